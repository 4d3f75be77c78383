#pragma once
#include <cstdint>
#include <vector>

struct SDL_Surface;

// Where a raster is see-through, fully covered or in between, as a few
// rectangles. The software renderer's blended copy costs several times its
// plain copy, and a landscape layer is mostly empty sky above a ragged edge
// and solid ground below it: the empty cells are not copied at all, the
// solid ones are copied without blending and only the edge is blended.
class TextureSpans {
public:
    struct Span {
        int x = 0, y = 0, w = 0, h = 0;  // texture pixels
        bool opaque = false;             // every pixel fully covered
    };

    // Reads the alpha of 32-bit pixels (alpha in the top byte, as in
    // ARGB8888). Cells of `cell` pixels are classified; runs of alike cells
    // in a row, and alike runs in the rows below, merge into one span.
    // Small rasters get one span, the box round what they show. A raster
    // whose cells break up into very many spans is classified again with
    // bigger cells, so drawing it stays a few dozen copies.
    static TextureSpans Classify(const uint32_t* pixels, int width, int height, int pitchBytes, int cell = 16);
    // The same for a surface; unclassified (`known()` false) unless it is
    // ARGB8888 and needs no locking.
    static TextureSpans Classify(const SDL_Surface* surface);

    bool known() const { return known_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The parts that show, none overlapping; what is not in a span is fully
    // transparent.
    const std::vector<Span>& spans() const { return spans_; }
    // Every pixel fully covered.
    bool opaque() const;
    long opaquePixels() const;
    long blendedPixels() const;

private:
    bool known_ = false;
    int width_ = 0, height_ = 0;
    std::vector<Span> spans_;
};
