#pragma once
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The display as the first calls of a frame leave it (the sky, the
// landscape's layers, the ground: what stays put while the camera holds),
// kept while the frames begin with those very calls: a redrawn part of the
// display starts as a copy of it instead of all those pictures laid over
// one another again. Kept in square pieces, each taken the first time its
// part of the display is drawn again: most of the display never is while
// the camera holds, and a whole screenful would be memory spent on nothing
// there.
class Backdrop {
public:
    static constexpr int kPiece = 32;  // pixels square (less at the right and bottom edges)

    // The display's memory: rows `pitch` pixels apart, the viewport's
    // top-left pixel at (vx, vy).
    struct Target {
        uint32_t* pixels = nullptr;
        int pitch = 0;
        int vx = 0, vy = 0;
    };

    // Starts over, with no pieces, standing for the first `calls` calls of
    // frames drawn on `display` (its memory) at w x h.
    void Hold(size_t calls, int w, int h, const void* display);
    void Drop();
    // How many calls it stands for; 0: none.
    size_t Calls() const { return calls_; }
    bool BelongsTo(int w, int h, const void* display) const {
        return width_ == w && height_ == h && display_ == display;
    }
    // Whether it has every piece under the area (whose edges lie on the
    // pieces' grid or the display's).
    bool Holds(const SDL_Rect& area) const;
    // The pieces under the area (edges on the grid) taken from the display.
    void Take(const Target& t, const SDL_Rect& area);
    // A rectangle of it (all of whose pieces it has) put on the display.
    void Put(const Target& t, const SDL_Rect& area) const;
    size_t Bytes() const { return taken_ * kPiece * kPiece * sizeof(uint32_t); }

    // The areas widened to the pieces (and kept within the w x h display),
    // overlapping ones made one: a piece is taken whole. True when any
    // changed.
    static bool OnPieces(std::vector<SDL_Rect>& areas, int w, int h);

private:
    int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
    const void* display_ = nullptr;
    size_t calls_ = 0;
    std::vector<std::unique_ptr<uint32_t[]>> pieces_;  // by row * cols + column; null: not taken yet
    size_t taken_ = 0;
};
