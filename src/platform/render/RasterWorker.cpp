/*
 * Turns SVG text into ARGB8888 surfaces on one lazily started SDL thread. A submitted job waits in
 * a queue under a ticket, is drawn with the mutex released, and lands in a list of results that
 * the caller empties by polling. Queue, results and counters belong to one static worker and are
 * guarded by its mutex while the thread runs. Cancelling raises a generation number, which is how
 * a raster already under way is recognised as stale when it ends.
 */
#include "platform/render/RasterWorker.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

namespace {
struct Job {
    uint64_t ticket;
    // Worker generation at submit time; a mismatch when the raster is finished means Cancel ran in
    // between.
    uint64_t generation;
    std::string svg;
    int w, h;
    int tile;  // > 0: handed back cut in squares of this size
};

struct Worker {
    std::mutex m;
    std::condition_variable cv;
    std::deque<Job> queue;
    std::vector<RasterWorker::Done> done;
    // An SDL thread, so SDL frees what it keeps per thread (its error
    // message) when the thread ends.
    SDL_Thread* thread = nullptr;
    bool stop = false;
    // Jobs taken off the queue but not finished, so Pending still counts them.
    int busy = 0;
    // Starts at 1, so no queued job gets 0, the default ticket of a Done.
    uint64_t nextTicket = 1;
    uint64_t generation = 0;

    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(m);
            stop = true;
            queue.clear();
        }
        cv.notify_all();
        // Waits out a raster in progress; after that no other thread touches `done`, so it is
        // emptied without the lock.
        if (thread) SDL_WaitThread(thread, nullptr);
        for (auto& d : done) dispose(d);
    }

    static void dispose(RasterWorker::Done& d) {
        SDL_FreeSurface(d.surface);
        for (auto& p : d.pieces) SDL_FreeSurface(p.surface);
    }

    void run() {
        std::unique_lock<std::mutex> lock(m);
        for (;;) {
            cv.wait(lock, [this] { return stop || !queue.empty(); });
            if (stop) return;
            Job job = std::move(queue.front());
            queue.pop_front();
            ++busy;
            // Drawing is the slow part: with the lock held, Submit and TakeFinished would stall
            // the calling thread for the whole raster.
            lock.unlock();
            RasterWorker::Done d;
            d.ticket = job.ticket;
            d.surface = RasterWorker::Raster(job.svg, job.w, job.h);
            if (d.surface && job.tile > 0) {
                d.pieces = RasterWorker::Cut(d.surface, job.tile);
                // Cut has already freed the raster, so a pointer left here would be freed a second
                // time by dispose or the taker.
                d.surface = nullptr;
            } else if (d.surface) {
                d.spans = TextureSpans::Classify(d.surface);
            }
            lock.lock();
            --busy;
            if (job.generation == generation && !stop) {
                done.push_back(std::move(d));
            } else {
                dispose(d);
            }
        }
    }
};

Worker& W() {
    static Worker w;
    return w;
}
}  // namespace

SDL_Surface* RasterWorker::Raster(const std::string& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    // The loader leaves the stream open, and the stream reads straight from `svg` without a copy,
    // so it is closed only after loading.
    if (rw) SDL_RWclose(rw);
    // ARGB8888 is the layout the software blitters have fast paths for
    // (the SVG rasteriser hands out RGBA); accelerated renderers take it too.
    if (surf && surf->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        if (conv) {
            SDL_FreeSurface(surf);
            surf = conv;
        }
    }
    return surf;
}

std::vector<RasterWorker::Piece> RasterWorker::Cut(SDL_Surface* raster, int tile) {
    std::vector<Piece> out;
    if (!raster) return out;
    // The pixels are read directly as 32-bit values below, which needs this format and no locking.
    // The raster is freed on this path too, as the caller has given it up.
    if (tile <= 0 || raster->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(raster)) {
        SDL_FreeSurface(raster);
        return out;
    }
    const auto* base = static_cast<const uint8_t*>(raster->pixels);
    for (int y = 0; y < raster->h; y += tile)
        for (int x = 0; x < raster->w; x += tile) {
            // With a tile of 256, a raster 500 wide gives columns at x 0 and 256, 256 and 244
            // wide.
            const int w = std::min(tile, raster->w - x), h = std::min(tile, raster->h - y);
            const auto* at = base + static_cast<long>(y) * raster->pitch + static_cast<long>(x) * 4;
            Piece p;
            p.x = x;
            p.y = y;
            p.spans = TextureSpans::Classify(reinterpret_cast<const uint32_t*>(at), w, h, raster->pitch);
            // A square where nothing shows needs no pixels (the empty sky
            // above a range of hills).
            if (!p.spans.spans().empty()) {
                p.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
                if (!p.surface) continue;
                // Copied row by row because a raster row spans the full width and either pitch may
                // include padding.
                for (int row = 0; row < h; ++row)
                    std::memcpy(static_cast<uint8_t*>(p.surface->pixels) + static_cast<long>(row) * p.surface->pitch,
                                at + static_cast<long>(row) * raster->pitch, static_cast<size_t>(w) * 4);
            }
            out.push_back(std::move(p));
        }
    SDL_FreeSurface(raster);
    return out;
}

uint64_t RasterWorker::Submit(std::string svg, int width, int height) {
    return SubmitCut(std::move(svg), width, height, 0);
}

uint64_t RasterWorker::SubmitCut(std::string svg, int width, int height, int tile) {
    Worker& w = W();
    std::lock_guard<std::mutex> lock(w.m);
    if (!w.thread)
        w.thread = SDL_CreateThread(
            [](void* self) {
                static_cast<Worker*>(self)->run();
                return 0;
            },
            "rasters", &w);
    const uint64_t ticket = w.nextTicket++;
    w.queue.push_back({ticket, w.generation, std::move(svg), width, height, tile});
    w.cv.notify_one();
    return ticket;
}

std::vector<RasterWorker::Done> RasterWorker::TakeFinished() {
    Worker& w = W();
    std::lock_guard<std::mutex> lock(w.m);
    std::vector<Done> out;
    out.swap(w.done);
    return out;
}

void RasterWorker::Cancel() {
    Worker& w = W();
    std::lock_guard<std::mutex> lock(w.m);
    // The job being drawn can't be interrupted; its older generation makes run() dispose of the
    // result.
    ++w.generation;
    w.queue.clear();
    for (auto& d : w.done) Worker::dispose(d);
    w.done.clear();
}

int RasterWorker::Pending() {
    Worker& w = W();
    std::lock_guard<std::mutex> lock(w.m);
    // Finished results not yet taken are left out, while a cancelled raster counts until its
    // drawing ends.
    return static_cast<int>(w.queue.size()) + w.busy;
}
