#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Which cells of the display are already fully covered by opaque pictures
// drawn later in the frame: what lies under them cannot be seen and need
// not be copied. Cells are kCell pixels square; a cell counts as covered
// only when a covering rectangle holds all of it, so the answer errs on
// the side of drawing.
class OcclusionMask {
public:
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;  // display pixels
    };
    static constexpr int kCell = 8;

    void Reset(int width, int height);
    // Marks the cells that lie wholly inside the box.
    void Cover(const Box& box);
    // The parts of the box that may show, as a few boxes (appended to out):
    // cells that are covered drop out, runs of open cells in a row become
    // one box and alike runs in the rows below merge into it.
    void Visible(const Box& box, std::vector<Box>& out) const;
    // One step of that merging, for any list of boxes built row by row: the
    // run [left, right) of the row [top, bottom) lengthens the box in `open`
    // (the boxes that end at this row's top) spanning the same columns, or
    // starts a new one; either way it goes into `next`, the boxes that may
    // grow into the row below.
    template <class Rect>
    static void AddRun(std::vector<Rect>& out, const std::vector<size_t>& open, std::vector<size_t>& next, int left,
                       int right, int top, int bottom) {
        size_t grown = out.size();
        for (size_t i : open)
            if (out[i].x == left && out[i].w == right - left) {
                grown = i;
                break;
            }
        if (grown < out.size()) {
            out[grown].h = bottom - out[grown].y;
        } else {
            out.push_back({left, top, right - left, bottom - top});
            grown = out.size() - 1;
        }
        next.push_back(grown);
    }
    bool Empty() const { return covered_ == 0; }
    // The whole display is covered.
    bool Full() const;
    // One cell, by column and row (false outside the display): the turned
    // picture blitter asks row by row.
    bool CellCovered(int col, int row) const {
        return col >= 0 && row >= 0 && col < cols_ && row < rows_ && At(col, row);
    }

    // Cells [col0, col0 + n) of a row, covered ones as set bits from bit 0
    // of out[0] up, 64 to a word ((n + 63) / 64 words; cells off the
    // display read as open): a row of cells in a few word operations.
    void RowBits(int row, int col0, int n, uint64_t* out) const;

private:
    bool At(int col, int row) const { return (bits_[static_cast<size_t>(row) * words_ + col / 64] >> (col % 64)) & 1u; }
    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0, words_ = 0;
    long covered_ = 0;
    std::vector<uint64_t> bits_;
};
