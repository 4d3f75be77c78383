#include "platform/render/OcclusionMask.h"
#include <algorithm>

void OcclusionMask::Reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    cols_ = (width_ + kCell - 1) / kCell;
    rows_ = (height_ + kCell - 1) / kCell;
    words_ = (cols_ + 63) / 64;
    bits_.assign(static_cast<size_t>(words_) * rows_, 0);
    covered_ = 0;
}

void OcclusionMask::Cover(const Box& b) {
    // A cell on the display's right or bottom edge may be cut short by it;
    // it counts as whole when the box reaches the edge.
    const int x1 = std::min(b.x + b.w, width_), y1 = std::min(b.y + b.h, height_);
    const int c0 = (std::max(b.x, 0) + kCell - 1) / kCell, r0 = (std::max(b.y, 0) + kCell - 1) / kCell;
    const int c1 = x1 >= width_ ? cols_ : x1 / kCell, r1 = y1 >= height_ ? rows_ : y1 / kCell;
    if (c1 <= c0 || r1 <= r0) return;
    // A word of cells at a time.
    for (int r = r0; r < r1; ++r) {
        uint64_t* w = &bits_[static_cast<size_t>(r) * words_];
        for (int c = c0; c < c1;) {
            const int end = std::min(c1, (c & ~63) + 64);
            const int n = end - c;
            const uint64_t bits = (n == 64 ? ~uint64_t{0} : ((uint64_t{1} << n) - 1)) << (c & 63);
            uint64_t& word = w[c / 64];
            covered_ += __builtin_popcountll(bits & ~word);
            word |= bits;
            c = end;
        }
    }
}

bool OcclusionMask::Full() const { return cols_ > 0 && covered_ == static_cast<long>(cols_) * rows_; }

void OcclusionMask::Visible(const Box& b, std::vector<Box>& out) const {
    if (b.w <= 0 || b.h <= 0) return;
    const int x1 = b.x + b.w, y1 = b.y + b.h;
    if (covered_ == 0 || x1 <= 0 || y1 <= 0 || b.x >= width_ || b.y >= height_) {
        out.push_back(b);  // nothing covered, or off the display (the renderer clips it)
        return;
    }
    // Columns and rows of cells the box touches, clamped to the display;
    // what lies beyond the display is left to the renderer's clipping.
    const int cx0 = std::max(b.x, 0), cy0 = std::max(b.y, 0);
    const int cx1 = std::min(x1, width_), cy1 = std::min(y1, height_);
    const int c0 = cx0 / kCell, c1 = (cx1 - 1) / kCell + 1;
    const int r0 = cy0 / kCell, r1 = (cy1 - 1) / kCell + 1;
    // Boxes that end at the bottom of the row above, still growing. The
    // lists are kept from call to call: a frame asks this of every copy it
    // makes, a thousand and more, and two fresh lists each were as many
    // allocations.
    thread_local std::vector<size_t> open, next;
    open.clear();
    for (int r = r0; r < r1; ++r) {
        const int top = r == r0 ? b.y : r * kCell;
        const int bottom = r == r1 - 1 ? y1 : (r + 1) * kCell;
        next.clear();
        for (int c = c0; c < c1;) {
            if (At(c, r)) {
                ++c;
                continue;
            }
            int e = c + 1;
            while (e < c1 && !At(e, r)) ++e;
            const int left = c == c0 ? b.x : c * kCell;
            const int right = e == c1 ? x1 : e * kCell;
            AddRun(out, open, next, left, right, top, bottom);
            c = e;
        }
        open.swap(next);
    }
}

void OcclusionMask::RowBits(int row, int col0, int n, uint64_t* out) const {
    const int words = (n + 63) / 64;
    if (row < 0 || row >= rows_) {
        std::fill(out, out + words, uint64_t{0});
        return;
    }
    const uint64_t* w = &bits_[static_cast<size_t>(row) * words_];
    // The 64 cells from column p on (the bits past the last column are
    // never set).
    const auto from = [w, this](int p) -> uint64_t {
        if (p >= words_ * 64 || p <= -64) return 0;
        if (p < 0) {
            const uint64_t first = w[0];
            return first << -p;
        }
        const int i = p >> 6, shift = p & 63;
        uint64_t v = w[i] >> shift;
        if (shift && i + 1 < words_) v |= w[i + 1] << (64 - shift);
        return v;
    };
    for (int i = 0; i < words; ++i) out[i] = from(col0 + 64 * i);
    if (n & 63) out[words - 1] &= (uint64_t{1} << (n & 63)) - 1;
}
