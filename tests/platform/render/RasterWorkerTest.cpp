#include <gtest/gtest.h>
#include <SDL.h>
#include <chrono>
#include <thread>
#include "platform/render/RasterWorker.h"

namespace {
const char* kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" viewBox=\"0 0 200 100\">"
    "<rect x=\"0\" y=\"50\" width=\"200\" height=\"50\" fill=\"#00ff00\"/></svg>";

// Waits for the worker to hand back `count` results (it is a thread; the
// wait is bounded so a lost job fails instead of hanging).
std::vector<RasterWorker::Done> waitFor(size_t count) {
    std::vector<RasterWorker::Done> all;
    for (int i = 0; i < 2000 && all.size() < count; ++i) {
        for (auto& d : RasterWorker::TakeFinished()) all.push_back(std::move(d));
        if (all.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return all;
}

TEST(RasterWorkerTest, RastersComeBackWithTheirTicketSizeAndSpans) {
    const uint64_t a = RasterWorker::Submit(kSvg, 200, 100);
    const uint64_t b = RasterWorker::Submit(kSvg, 30, 15);
    auto done = waitFor(2);
    ASSERT_EQ(done.size(), 2u);
    for (auto& d : done) {
        if (d.ticket == a) {
            ASSERT_NE(d.surface, nullptr);
            EXPECT_EQ(d.surface->w, 200);
            EXPECT_EQ(d.surface->h, 100);
            EXPECT_EQ(d.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_TRUE(d.spans.known());
            // The empty top half is not in any span; the bottom is opaque.
            EXPECT_GE(d.spans.opaquePixels(), 200 * 32);
            EXPECT_LE(d.spans.opaquePixels() + d.spans.blendedPixels(), 200 * 64);
        } else {
            EXPECT_EQ(d.ticket, b);
            ASSERT_NE(d.surface, nullptr);
            EXPECT_GE(d.surface->w, 30);  // the rasteriser may round up
        }
        SDL_FreeSurface(d.surface);
    }
    EXPECT_EQ(RasterWorker::Pending(), 0);
}

TEST(RasterWorkerTest, CancelledWorkIsNeverHandedBack) {
    for (int i = 0; i < 20; ++i) RasterWorker::Submit(kSvg, 400, 200);
    RasterWorker::Cancel();
    for (int i = 0; i < 2000 && RasterWorker::Pending() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(RasterWorker::Pending(), 0);
    EXPECT_TRUE(RasterWorker::TakeFinished().empty());
}
}  // namespace
