#pragma once
#include <cstdint>

// 1:1 copies of 32-bit pictures (alpha in the top byte, as in ARGB8888)
// onto a 32-bit display surface without alpha (RGB888), for the software
// renderer. They put down exactly the pixels SDL's own blitters do for the
// same copy, in a fraction of the time: an opaque copy is a row of memory
// copies instead of a loop over pixels, and the blended ones work on four
// pixels at a time and pass over the fully clear and fully covered ones.
// What lands in the top byte of a display pixel is unspecified (the display
// ignores it), as with SDL.
//
// Pure pixel work on memory the caller owns: no SDL calls, no clipping
// (the caller hands in the block that lands inside the display).
class SurfaceCopy {
public:
    // Colour and opacity the picture is multiplied with (SDL's colour and
    // alpha modulation); all 255 leaves it as it is.
    struct Tint {
        uint8_t r = 255, g = 255, b = 255, a = 255;
        bool White() const { return (r & g & b) == 255; }
        bool Plain() const { return (r & g & b & a) == 255; }
    };

    // Copies a w x h block. `src` is the block's top-left pixel in the
    // picture and `srcPitch`/`dstPitch` are row lengths in pixels; flipX and
    // flipY mirror the block as it is put down. Without `blend` the
    // picture's pixels replace the display's (tinted, opacity ignored);
    // with it they are laid over them by their alpha, times the tint's.
    static void Copy(uint32_t* dst, int dstPitch, const uint32_t* src, int srcPitch, int w, int h, bool flipX,
                     bool flipY, bool blend, Tint tint);

    // A w x h block filled with a colour laid over what is there by its
    // opacity (`color.a`; 255 replaces it), as SDL's blended rectangle
    // fill on the same surface: the colour is first multiplied by its
    // opacity, then out = d * (255 - a) / 255 + colour, truncating.
    static void Fill(uint32_t* dst, int dstPitch, int w, int h, Tint color);

    // The src block (sw x sh pixels, both at least 2) stretched to dw x dh
    // with linear filtering, into dst (no blending: the pixels, alpha
    // included, are replaced), exactly as SDL's own linear stretch of one
    // 32-bit surface onto another. With it and Copy, a scaled copy puts
    // down SDL's pixels: SDL stretches a blended or tinted picture into a
    // scratch surface of the drawn size and copies that as Copy does.
    static void Stretch(uint32_t* dst, int dstPitch, int dw, int dh, const uint32_t* src, int srcPitch, int sw,
                        int sh);
    // Only the part of the same stretched picture inside `part` (in its
    // pixels), written with its top-left pixel at dst: what shows of a copy
    // over the display's edge or a clip, each pixel as the whole stretch
    // gives it.
    struct Window {
        int x = 0, y = 0, w = 0, h = 0;
    };
    static void Stretch(uint32_t* dst, int dstPitch, int dw, int dh, const uint32_t* src, int srcPitch, int sw,
                        int sh, Window part);

    // Blended rows eight pixels at a time where the processor can (on by
    // default); off, four at a time, for comparing the two (tests). True
    // when the eight-pixel rows are in use.
    static bool SetWideRows(bool on);

    // One pixel of the same copies, for reference (tests).
    static uint32_t BlendPixel(uint32_t src, uint32_t dst, Tint tint);
    static uint32_t CopyPixel(uint32_t src, Tint tint);
};
