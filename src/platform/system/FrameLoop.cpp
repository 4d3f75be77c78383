#include "platform/system/FrameLoop.h"
#include <cstdint>
#include <utility>
#include "platform/storage/PlayerPrefs.h"
#ifdef BLADEGUARD_WEB
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#ifdef BLADEGUARD_WEB
namespace {
struct BrowserLoop {
    std::function<bool()> frame;
    std::function<void()> finish;
    uint64_t flushedRevision = 0;
};

// The data folder is an in-memory copy of the browser's storage; the page
// copies it back (one write at a time, coalescing requests) when asked.
void FlushStorage() {
    EM_ASM({
        if (Module.bgFlush) Module.bgFlush();
    });
}

void Step(void* arg) {
    auto* loop = static_cast<BrowserLoop*>(arg);
    const bool more = loop->frame();
    if (!more) {
        // Nothing calls Step again: the loop and the visibility hook go first.
        emscripten_cancel_main_loop();
        emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
        loop->finish();
    }
    if (PlayerPrefs::Revision() != loop->flushedRevision) {
        loop->flushedRevision = PlayerPrefs::Revision();
        FlushStorage();
    }
    if (!more) {
        FlushStorage();
        EM_ASM({
            if (Module.bgEnded) Module.bgEnded();
        });
        delete loop;
    }
}

// A hidden tab gets no more animation frames, perhaps never again: run one
// frame at once so the game hears of the pause (and saves), and the save is
// written through before the page may be closed.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* arg) {
    if (e->hidden) Step(arg);
    return EM_FALSE;
}
}  // namespace

void FrameLoop::Run(std::function<bool()> frame, std::function<void()> finish) {
    auto* loop = new BrowserLoop{std::move(frame), std::move(finish), PlayerPrefs::Revision()};
    // 0 frames per second: follow the browser's animation frames.
    emscripten_set_main_loop_arg(Step, loop, 0, 0);
    emscripten_set_visibilitychange_callback(loop, false, OnVisibility);
}
#else
void FrameLoop::Run(std::function<bool()> frame, std::function<void()> finish) {
    while (frame()) {
    }
    finish();
}
#endif
