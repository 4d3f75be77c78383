/*
 * Keeps a copy of a target's pixels in square pieces, allocated as areas are first taken, so that
 * areas can be put back later. Hold sets the grid and must come before the rest; Take fills
 * pieces, Holds tells whether an area is fully covered, and Put copies it back. OnPieces widens
 * areas to the same grid beforehand.
 */
#include "platform/render/Backdrop.h"
#include <algorithm>
#include <cstring>

void Backdrop::Hold(size_t calls, int w, int h, const void* display) {
    calls_ = calls;
    width_ = w;
    height_ = h;
    display_ = display;
    // Rounds up so a partial piece at the right or bottom edge gets a slot: were kPiece 64, a
    // width of 100 would give (100 + 63) / 64 = 2 columns.
    cols_ = (w + kPiece - 1) / kPiece;
    rows_ = (h + kPiece - 1) / kPiece;
    pieces_.clear();
    pieces_.resize(static_cast<size_t>(cols_) * rows_);
    taken_ = 0;
}

void Backdrop::Drop() {
    calls_ = 0;
    pieces_.clear();
    pieces_.shrink_to_fit();
    taken_ = 0;
}

// The area must lie inside the held size, since the piece index is not checked.
bool Backdrop::Holds(const SDL_Rect& a) const {
    for (int row = a.y / kPiece; row * kPiece < a.y + a.h; ++row)
        for (int col = a.x / kPiece; col * kPiece < a.x + a.w; ++col)
            if (!pieces_[static_cast<size_t>(row) * cols_ + col]) return false;
    return true;
}

// Copies every piece the area touches in full, so the target must already show the wanted pixels
// beyond the area's own edges too. Pieces taken before are overwritten.
void Backdrop::Take(const Target& t, const SDL_Rect& a) {
    for (int row = a.y / kPiece; row * kPiece < a.y + a.h; ++row)
        for (int col = a.x / kPiece; col * kPiece < a.x + a.w; ++col) {
            auto& piece = pieces_[static_cast<size_t>(row) * cols_ + col];
            if (!piece) {
                piece = std::make_unique<uint32_t[]>(static_cast<size_t>(kPiece) * kPiece);
                ++taken_;
            }
            const int x0 = col * kPiece, y0 = row * kPiece;
            // Edge pieces are cut to the held size, yet their rows stay kPiece apart in memory,
            // which Put relies on.
            const int pw = std::min(kPiece, width_ - x0), ph = std::min(kPiece, height_ - y0);
            for (int y = 0; y < ph; ++y)
                std::memcpy(piece.get() + static_cast<size_t>(y) * kPiece,
                            t.pixels + static_cast<long>(y0 + y + t.vy) * t.pitch + t.vx + x0,
                            static_cast<size_t>(pw) * 4);
        }
}

// Call only when Holds is true for the area: a piece not yet taken is null here.
void Backdrop::Put(const Target& t, const SDL_Rect& a) const {
    for (int row = a.y / kPiece; row * kPiece < a.y + a.h; ++row) {
        const int y0 = std::max(a.y, row * kPiece), y1 = std::min(a.y + a.h, (row + 1) * kPiece);
        for (int col = a.x / kPiece; col * kPiece < a.x + a.w; ++col) {
            const int x0 = std::max(a.x, col * kPiece), x1 = std::min(a.x + a.w, (col + 1) * kPiece);
            const uint32_t* piece = pieces_[static_cast<size_t>(row) * cols_ + col].get();
            for (int y = y0; y < y1; ++y)
                std::memcpy(t.pixels + static_cast<long>(y + t.vy) * t.pitch + t.vx + x0,
                            piece + static_cast<size_t>(y - row * kPiece) * kPiece + (x0 - col * kPiece),
                            static_cast<size_t>(x1 - x0) * 4);
        }
    }
}

bool Backdrop::OnPieces(std::vector<SDL_Rect>& areas, int w, int h) {
    constexpr int P = kPiece;
    bool changed = false;
    for (SDL_Rect& a : areas) {
        const int x0 = a.x / P * P, y0 = a.y / P * P;
        // With a kPiece of 64, x = 70 and w = 10 become 64 to 128, or less if w ends sooner.
        const int x1 = std::min(w, (a.x + a.w + P - 1) / P * P), y1 = std::min(h, (a.y + a.h + P - 1) / P * P);
        const SDL_Rect snapped{x0, y0, x1 - x0, y1 - y0};
        changed = changed || snapped.x != a.x || snapped.y != a.y || snapped.w != a.w || snapped.h != a.h;
        a = snapped;
    }
    // A union can reach areas already compared, so the search restarts after each merge until no
    // two overlap. Areas that only share an edge stay apart.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i)
            for (size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (SDL_HasIntersection(&areas[i], &areas[j])) {
                    const int x0 = std::min(areas[i].x, areas[j].x), y0 = std::min(areas[i].y, areas[j].y);
                    const int x1 = std::max(areas[i].x + areas[i].w, areas[j].x + areas[j].w);
                    const int y1 = std::max(areas[i].y + areas[i].h, areas[j].y + areas[j].h);
                    areas[i] = {x0, y0, x1 - x0, y1 - y0};
                    areas.erase(areas.begin() + static_cast<long>(j));
                    merged = changed = true;
                }
    }
    return changed;
}
