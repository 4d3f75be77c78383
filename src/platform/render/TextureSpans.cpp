/*
 * Turns a 32-bit raster's alpha into rectangles to be copied plain or blended, leaving out what is
 * clear. The surface overload checks the format and passes its pixels to the pointer overload,
 * which boxes a small raster or, for a larger one, grades a grid of cells and merges alike
 * neighbours, first along each row and then downwards. The queries at the end read the finished
 * result. A refused input gives a result that is not known, unlike a known one without spans,
 * which is wholly transparent.
 */
#include "platform/render/TextureSpans.h"
#include <SDL.h>
#include <algorithm>
#include <map>
#include <tuple>

namespace {
// Below this many pixels a raster is one copy: splitting it saves less than
// the extra copies cost.
constexpr long kSmallPixels = 96 * 96;
// More spans than this and the cells double in size.
constexpr size_t kMaxSpans = 400;

// A cell holding both alpha 0 and alpha 255 is mixed, just like one with a half-transparent pixel.
enum Kind : uint8_t { kClear = 0, kMixed = 1, kOpaque = 2 };
}  // namespace

TextureSpans TextureSpans::Classify(const uint32_t* pixels, int width, int height, int pitchBytes, int cell) {
    TextureSpans out;
    if (!pixels || width <= 0 || height <= 0 || pitchBytes < width * 4) return out;
    out.known_ = true;
    out.width_ = width;
    out.height_ = height;
    const auto row = [&](int y) {
        // Rows are stepped in bytes because the pitch may include padding after the last pixel.
        return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + static_cast<long>(y) * pitchBytes);
    };
    if (static_cast<long>(width) * height <= kSmallPixels) {
        // The box round every visible pixel, opaque when nothing in it shows
        // through.
        int x0 = width, x1 = 0, y0 = height, y1 = 0;
        bool full = true;
        for (int y = 0; y < height; ++y) {
            const uint32_t* r = row(y);
            for (int x = 0; x < width; ++x) {
                const uint32_t a = r[x] >> 24;
                if (a != 0xff) full = false;
                if (a == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y + 1);
            }
        }
        // x1 and y1 lie one past the last visible pixel. If nothing is visible x1 stays 0, so the
        // result is known but has no spans.
        if (x1 > x0) out.spans_.push_back({x0, y0, x1 - x0, y1 - y0, full});
        return out;
    }
    // Each pass grades the raster afresh with the current cell size, which must start above zero
    // since it divides and is doubled.
    for (;; cell *= 2) {
        // Rounded up so the edges are covered: 100 pixels in cells of 16 give 7 columns, the last
        // only 4 pixels wide.
        const int cols = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
        // Lowest and highest alpha in each cell.
        std::vector<uint8_t> lo(static_cast<size_t>(cols) * rows, 0xff), hi(static_cast<size_t>(cols) * rows, 0);
        for (int y = 0; y < height; ++y) {
            const uint32_t* r = row(y);
            uint8_t* l = &lo[static_cast<size_t>(y / cell) * cols];
            uint8_t* h = &hi[static_cast<size_t>(y / cell) * cols];
            for (int c = 0; c < cols; ++c) {
                const int end = std::min(width, (c + 1) * cell);
                uint32_t mn = l[c], mx = h[c];
                for (int x = c * cell; x < end; ++x) {
                    const uint32_t a = r[x] >> 24;
                    mn = std::min(mn, a);
                    mx = std::max(mx, a);
                }
                l[c] = static_cast<uint8_t>(mn);
                h[c] = static_cast<uint8_t>(mx);
            }
        }
        out.spans_.clear();
        // Spans that end at the bottom of the cell row above, by their
        // left edge, width and kind: a run just like one of them extends it.
        std::map<std::tuple<int, int, bool>, size_t> open, next;
        for (int cr = 0; cr < rows; ++cr) {
            const int y = cr * cell, h = std::min(height, y + cell) - y;
            next.clear();
            for (int c = 0; c < cols;) {
                const size_t i = static_cast<size_t>(cr) * cols + c;
                const Kind k = hi[i] == 0 ? kClear : (lo[i] == 0xff ? kOpaque : kMixed);
                int e = c + 1;
                while (e < cols) {
                    const size_t j = static_cast<size_t>(cr) * cols + e;
                    const Kind kj = hi[j] == 0 ? kClear : (lo[j] == 0xff ? kOpaque : kMixed);
                    if (kj != k) break;
                    ++e;
                }
                if (k != kClear) {
                    const int x = c * cell, w = std::min(width, e * cell) - x;
                    const auto key = std::make_tuple(x, w, k == kOpaque);
                    auto above = open.find(key);
                    if (above != open.end()) {
                        // For example, two full 16-pixel rows with the same run give one span 32
                        // high.
                        out.spans_[above->second].h += h;
                        next[key] = above->second;
                    } else {
                        next[key] = out.spans_.size();
                        out.spans_.push_back({x, y, w, h, k == kOpaque});
                    }
                }
                c = e;
            }
            // Only runs from the row directly above stay open; extending an older one would
            // stretch its span across the gap between.
            open.swap(next);
        }
        // Once a cell covers the longer side there is one cell and at most one span, so the loop
        // must end.
        if (out.spans_.size() <= kMaxSpans || cell >= std::max(width, height)) return out;
    }
}

TextureSpans TextureSpans::Classify(const SDL_Surface* s) {
    if (!s || !s->format || s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return {};
    return Classify(static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch);
}

// Full coverage merges into a single span, so checking one is enough.
bool TextureSpans::opaque() const {
    return known_ && spans_.size() == 1 && spans_[0].opaque && spans_[0].w == width_ && spans_[0].h == height_;
}

long TextureSpans::opaquePixels() const {
    long n = 0;
    for (const Span& s : spans_)
        if (s.opaque) n += static_cast<long>(s.w) * s.h;
    return n;
}

// Counts the whole area of mixed spans, including clear or solid pixels inside them.
long TextureSpans::blendedPixels() const {
    long n = 0;
    for (const Span& s : spans_)
        if (!s.opaque) n += static_cast<long>(s.w) * s.h;
    return n;
}
