#include "platform/render/Display.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>
#if defined(__linux__)
#include <sys/prctl.h>
#include <cerrno>
#include <ctime>
#endif
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/FramePacer.h"
#include "platform/render/PictureCache.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextRenderer.h"

namespace {
struct State {
    bool open = false;
    bool headless = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* target = nullptr;  // headless drawing surface
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool pauseWhenFocusLost = true;
    bool appPaused = false;
    bool minimised = false, focusLost = false;
    FramePacer pacer = FramePacer::AtRate(60);  // holds the frame cap
    // The areas a partly redrawn frame hands the screen, kept between frames.
    std::vector<Rect> changed;
    std::vector<SDL_Rect> changedRects;
    bool presented = false;  // a paced present went out since the last PaceFrame
    Uint32 sdlFlags = 0;
    std::function<void()> frameDrawer;
    bool stale = false;
};
DisplayInput*& input() {
    static DisplayInput* in = nullptr;
    return in;
}
State& S() {
    static State s;
    return s;
}

void refreshSize() {
    State& s = S();
    if (s.renderer) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(s.renderer, &w, &h) == 0 && w > 0 && h > 0) {
            s.width = w;
            s.height = h;
        }
    }
}

void drawIfStale();

#ifndef BLADEGUARD_WEB
// The monotonic clock in nanoseconds: the one the frame schedule runs on.
int64_t nowNs() {
#if defined(__linux__)
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
#else
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
#endif
}

// Sleeps until the clock reads `deadline` (no spinning: a spin holds a whole
// core). On Linux the sleep is to the absolute time, so a wake-up that comes
// late is not carried into the next frame, and with the small timer slack
// set in Init it ends within tens of microseconds of the deadline.
void sleepUntil(int64_t deadline) {
#if defined(__linux__)
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(deadline / 1'000'000'000);
    ts.tv_nsec = static_cast<long>(deadline % 1'000'000'000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
#else
    const int64_t wait = deadline - nowNs();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
#endif
}

// Waits for the frame's slot under the cap (windowed, native builds only:
// the browser paces the web build with the screen).
void waitForFrameSlot() {
    State& s = S();
    if (!s.open || s.headless || s.pacer.Rate() <= 0) return;
    const int64_t now = nowNs();
    const int64_t show = s.pacer.Next(now);
    if (show > now) sleepUntil(show);
}

// Hands the frame's pixels to the screen so that the hand-over finishes on
// the frame's slot: the pacer says when to begin (its learnt cost of a
// present that size before the slot) and when to wake for that (its learnt
// lateness of a wake-up before the beginning); the little left between the
// wake-up and the beginning is waited awake, since a second sleep would be
// as late as the first.
template <typename PresentFn>
void presentOnSlot(int64_t pixels, PresentFn present) {
    State& s = S();
    if (s.pacer.Rate() <= 0) {
        present();
        return;
    }
    const FramePacer::Plan plan = s.pacer.PlanPresent(nowNs(), pixels);
    int64_t now = nowNs();
    if (plan.wake > now) {
        sleepUntil(plan.wake);
        now = nowNs();
        s.pacer.Woke(plan.wake, now);
    }
    while (now < plan.start) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        now = nowNs();
    }
    present();
    const int64_t end = nowNs();
    s.pacer.Presented(pixels, now, end);
}
#else
void waitForFrameSlot() {}
template <typename PresentFn>
void presentOnSlot(int64_t, PresentFn present) {
    present();
}
#endif

// The name of the GL implementation when it is a rasteriser running on the
// CPU (no GPU behind it), else empty. Only asked when nobody chose the
// renderer through SDL_RENDER_DRIVER.
std::string cpuRasteriser(SDL_Renderer* r) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return "";
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return "";
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString(kGlRenderer);
    if (!name) return "";
    const std::string n = reinterpret_cast<const char*>(name);
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (n.find(cpu) != std::string::npos) return n;
    return "";
}

void releaseDeviceResources() {
    // Textures belong to the renderer; drop every cached one before it goes.
    PictureCache::ReleaseTextures();
    TextRenderer::ReleaseTextures();
    Renderer2D::Reset();
}

bool createHeadlessTarget(int w, int h) {
    State& s = S();
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!surf) {
        Log::Error(std::string("display: cannot make an off-screen target: ") + SDL_GetError());
        return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
    if (!r) {
        Log::Error(std::string("display: cannot make a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surf);
        return false;
    }
    s.target = surf;
    s.renderer = r;
    s.width = w;
    s.height = h;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return true;
}

// True when the renderer says its present waits for the refresh but SDL only
// imitates that: the software renderer always, and a GL one whose driver
// turned down a swap interval (a virtual X server has no refresh to wait for).
bool fakedVsync(SDL_Renderer* r) {
#ifdef BLADEGUARD_WEB
    // The page's animation frames pace the web build, and there a swap
    // interval is how the main loop is timed: leave it as it is.
    (void)r;
    return false;
#else
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_PRESENTVSYNC)) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    const std::string name = info.name ? info.name : "";
    return name.rfind("opengl", 0) == 0 && SDL_GL_GetSwapInterval() == 0;
#endif
}

// Tells the pacer whether the renderer's present waits for the screen's
// refresh, and at what rate, so a frame does not sleep to its slot and then
// wait for the refresh as well.
void watchVsync() {
    State& s = S();
    SDL_RendererInfo info;
    const bool vsync = s.renderer && SDL_GetRendererInfo(s.renderer, &info) == 0 &&
                       (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_DisplayMode mode{};
    const int index = s.window ? SDL_GetWindowDisplayIndex(s.window) : -1;
    const int refresh = index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 ? mode.refresh_rate : 0;
    s.pacer.SetVsync(vsync, refresh);
    Log::Debug("display: " + std::string(vsync ? "vsync" : "no vsync") + ", refresh " + std::to_string(refresh) +
               " Hz, frames " + (s.pacer.PresentWaits() ? "paced by the present" : "paced by sleeping"));
}

void setAppPaused(bool paused) {
    State& s = S();
    if (!s.pauseWhenFocusLost || paused == s.appPaused) return;
    s.appPaused = paused;
    if (Engine* e = Engine::Current()) e->SendApplicationPause(paused);
}

void handleWindowEvent(const SDL_WindowEvent& w) {
    State& s = S();
    switch (w.event) {
        case SDL_WINDOWEVENT_CLOSE:
            if (Engine* e = Engine::Current()) e->Quit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED: s.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: s.minimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            s.focusLost = true;
            if (DisplayInput* in = input()) in->ReleaseAll();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: s.focusLost = false; break;
#ifdef BLADEGUARD_WEB
        // A page in a hidden tab is the browser's minimised window.
        case SDL_WINDOWEVENT_HIDDEN: s.minimised = true; break;
        case SDL_WINDOWEVENT_SHOWN: s.minimised = false; break;
#endif
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: refreshSize(); break;
        // Another screen may refresh at another rate.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: watchVsync(); break;
        default: break;
    }
    s.pacer.SetHidden(s.minimised);
    setAppPaused(s.minimised || s.focusLost);
}
}  // namespace

void Display::SetInput(DisplayInput* in) { input() = in; }

bool Display::Init(const DisplayOptions& o) {
    State& s = S();
    if (s.open) Shutdown();
    s.headless = o.headless;
    s.pacer.SetRate(o.frameCap);
    s.pacer.SetVsync(false, 0);
    s.pacer.SetHidden(false);
    s.pacer.Restart();
    s.presented = false;
    s.appPaused = s.minimised = s.focusLost = false;
    s.stale = false;
    int w = std::max(1, o.width), h = std::max(1, o.height);

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Touches arrive as finger events; synthetic mouse copies would click twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    // Headless frames are drawn whole: tests and benchmarks draw on demand.
    Renderer2D::SetFrameReuse(false);
    if (o.headless) {
        s.sdlFlags = SDL_INIT_EVENTS;
        if (SDL_InitSubSystem(s.sdlFlags) != 0) {
            Log::Error(std::string("display: SDL events: ") + SDL_GetError());
            return false;
        }
        if (!createHeadlessTarget(w, h)) {
            SDL_QuitSubSystem(s.sdlFlags);
            return false;
        }
    } else {
#if defined(__linux__)
        // Frames sleep to a moment a little before their present; the
        // kernel's default slack (50 us) would let those wake-ups drift by
        // more than the pacing allows, and since the pacer learns how late
        // they come, any slack only adds spread: the least there is.
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
        s.sdlFlags = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
        if (SDL_InitSubSystem(s.sdlFlags) != 0) {
            Log::Error(std::string("display: cannot start video: ") + SDL_GetError());
            return false;
        }
#ifdef BLADEGUARD_WEB
        // The page scales the canvas to the screen; its pixels stay the
        // game's own size, also on dense phone screens.
        Uint32 wf = 0;
#else
        Uint32 wf = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
        if (o.fullscreen) wf |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        s.window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, wf);
        if (!s.window) {
            Log::Error(std::string("display: cannot open a window: ") + SDL_GetError());
            SDL_QuitSubSystem(s.sdlFlags);
            return false;
        }
        SDL_SetWindowMinimumSize(s.window, 320, 180);
        Uint32 rf = SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        s.renderer = SDL_CreateRenderer(s.window, -1, rf);
        if (!s.renderer) {
            Log::Debug(std::string("display: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
            s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        } else if (std::string rasteriser = cpuRasteriser(s.renderer); !rasteriser.empty()) {
            // GL emulated on the CPU draws this game several times slower
            // than SDL's own software renderer, whose blits the picture cache
            // is shaped for; a renderer the user asked for by name stays.
            Log::Debug("display: GL runs on the CPU (" + rasteriser + "), drawing with the software renderer instead");
            SDL_DestroyRenderer(s.renderer);
            // The window's pixels go straight to the X server too, not
            // through another GL texture.
            if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        } else if (fakedVsync(s.renderer)) {
            // Where the renderer cannot wait for the screen's refresh, SDL
            // stands in with a sleep of whole milliseconds after each
            // present; stacked on the frame's own sleep to its slot, that
            // only makes the frames uneven. The frame cap paces them instead.
            Log::Debug("display: the renderer has no real vsync; the frame cap paces the frames");
            SDL_DestroyRenderer(s.renderer);
            s.renderer = SDL_CreateRenderer(s.window, -1, rf & ~static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC));
            if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!s.renderer) {
            Log::Error(std::string("display: cannot make a renderer: ") + SDL_GetError());
            SDL_DestroyWindow(s.window);
            s.window = nullptr;
            SDL_QuitSubSystem(s.sdlFlags);
            return false;
        }
        SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
        watchVsync();
        // The window's surface keeps the last frame between presents, so a
        // frame redraws only where it changed (software renderer only).
        Renderer2D::SetFrameReuse(true);
        s.fullscreen = o.fullscreen;
        refreshSize();
    }
    s.open = true;
    if (DisplayInput* in = input()) in->Reset();
    return true;
}

void Display::Shutdown() {
    State& s = S();
    if (!s.open) return;
    releaseDeviceResources();
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.target) SDL_FreeSurface(s.target);
    if (s.window) SDL_DestroyWindow(s.window);
    s.renderer = nullptr;
    s.target = nullptr;
    s.window = nullptr;
    if (DisplayInput* in = input()) in->CloseDevices();
    SDL_QuitSubSystem(s.sdlFlags);
    s.open = false;
    s.width = 1280;
    s.height = 720;
    s.fullscreen = false;
}

bool Display::IsOpen() { return S().open; }
bool Display::IsHeadless() { return S().headless; }
int Display::Width() { return S().width; }
int Display::Height() { return S().height; }

void Display::SetSize(int width, int height) {
    State& s = S();
    width = std::max(1, width);
    height = std::max(1, height);
    if (!s.open) {
        s.width = width;
        s.height = height;
        return;
    }
    if (s.headless) {
        releaseDeviceResources();
        SDL_DestroyRenderer(s.renderer);
        SDL_FreeSurface(s.target);
        s.renderer = nullptr;
        s.target = nullptr;
        if (!createHeadlessTarget(width, height)) s.open = false;
        return;
    }
    SDL_SetWindowSize(s.window, width, height);
    refreshSize();
}

void Display::PumpEvents() {
    State& s = S();
    if (!s.open) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (Engine* eng = Engine::Current()) eng->Quit();
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(e.window);
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                                      ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                                       (e.key.keysym.mod & KMOD_ALT)))) {
                    ToggleFullscreen();
                    break;  // the toggle is the window's, not a game key
                }
                if (DisplayInput* in = input()) in->HandleEvent(e);
                break;
            default:
                if (DisplayInput* in = input()) in->HandleEvent(e);
                break;
        }
    }
}

void Display::Present() {
    State& s = S();
    if (!s.open) return;
    Renderer2D::Flush();
    // Everything queued is drawn first, so what is left of the present is
    // the window's pixels handed to the screen, whose cost the pacer can
    // tell from how much changed; the frames then reach the screen at even
    // intervals, however long each took to draw.
    SDL_RenderFlush(s.renderer);
    if (s.headless) return;
    // A frame that redrew only parts of the window hands the screen only
    // those: the display server copies a few figures instead of the whole
    // window, and its answer comes back sooner and more evenly.
    std::vector<Rect>& changed = s.changed;
    const bool partial = Renderer2D::TakeChangedAreas(changed) && SoftwareSurface();
    s.presented = true;
    if (!partial) {
        presentOnSlot(static_cast<int64_t>(s.width) * s.height, [&] { SDL_RenderPresent(s.renderer); });
        return;
    }
    std::vector<SDL_Rect>& rects = s.changedRects;
    rects.clear();
    int64_t pixels = 0;
    for (const Rect& r : changed) {
        rects.push_back({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height)});
        pixels += static_cast<int64_t>(rects.back().w) * rects.back().h;
    }
    presentOnSlot(pixels, [&] { SDL_UpdateWindowSurfaceRects(s.window, rects.data(), static_cast<int>(rects.size())); });
}

bool Display::Screenshot(const std::string& path) {
    State& s = S();
    if (!s.open || !s.renderer) {
        Log::Error("screenshot: no display is open");
        return false;
    }
    SDL_Surface* shot = nullptr;
    if (s.headless) {
        drawIfStale();
        Renderer2D::Flush();
        SDL_RenderFlush(s.renderer);
        shot = SDL_ConvertSurfaceFormat(s.target, SDL_PIXELFORMAT_RGB24, 0);
    } else {
        // The back buffer is undefined after a present, so draw the current
        // state once more, read it, and show that frame.
        if (s.frameDrawer) s.frameDrawer();
        Renderer2D::Flush();
        shot = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 24, SDL_PIXELFORMAT_RGB24);
        if (shot && SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0) {
            Log::Error(std::string("screenshot: cannot read the window: ") + SDL_GetError());
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
        SDL_RenderPresent(s.renderer);
    }
    if (!shot) {
        if (s.headless) Log::Error(std::string("screenshot: ") + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

Color Display::PixelAt(int x, int y) {
    State& s = S();
    if (!s.open || !s.renderer || x < 0 || y < 0 || x >= s.width || y >= s.height) return Color::clear();
    if (s.headless) drawIfStale();
    Renderer2D::Flush();
    Uint8 px[4] = {0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(s.renderer, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0) return Color::clear();
    return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, 1.f};
}

void Display::SetFullscreen(bool on) {
    State& s = S();
    if (!s.window || on == s.fullscreen) return;
    if (SDL_SetWindowFullscreen(s.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) s.fullscreen = on;
    refreshSize();
}
bool Display::IsFullscreen() { return S().fullscreen; }
void Display::ToggleFullscreen() { SetFullscreen(!S().fullscreen); }

void Display::SetPauseWhenFocusLost(bool on) {
    State& s = S();
    if (!on && s.appPaused) {
        // Switching the setting off must not leave the game believing it is paused.
        s.appPaused = false;
        if (Engine* e = Engine::Current()) e->SendApplicationPause(false);
    }
    s.pauseWhenFocusLost = on;
}
bool Display::PauseWhenFocusLost() { return S().pauseWhenFocusLost; }
bool Display::ApplicationPaused() { return S().appPaused; }

void Display::PaceFrame() {
    State& s = S();
    // A frame that was shown waited for its slot before its present; one
    // that drew nothing (drawing off, a minimised window) waits here, so the
    // loop still keeps to the cap.
    if (s.presented) {
        s.presented = false;
        return;
    }
    waitForFrameSlot();
}
int Display::FrameCap() { return S().pacer.Rate(); }
void Display::SetFrameCap(int fps) { S().pacer.SetRate(fps); }

float Display::PointToPixel() {
    State& s = S();
    if (!s.window) return 1.f;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(s.window, &ww, &wh);
    return ww > 0 ? static_cast<float>(s.width) / static_cast<float>(ww) : 1.f;
}

SDL_Renderer* Display::Renderer() { return S().renderer; }
SDL_Window* Display::Window() { return S().window; }
SDL_Surface* Display::SoftwareSurface() {
    State& s = S();
    if (!s.open || !s.renderer) return nullptr;
    if (s.headless) return s.target;
    SDL_RendererInfo info;
    if (!s.window || SDL_GetRendererInfo(s.renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
    return SDL_GetWindowSurface(s.window);
}
void Display::SetFrameDrawer(std::function<void()> draw) { S().frameDrawer = std::move(draw); }
void Display::MarkFrameStale() { S().stale = true; }

namespace {
void drawIfStale() {
    State& s = S();
    if (s.stale && s.frameDrawer) {
        s.stale = false;
        s.frameDrawer();
    }
}
}  // namespace
