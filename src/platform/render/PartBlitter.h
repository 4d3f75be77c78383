#pragma once
#include <cstddef>
#include "platform/core/Math.h"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
class OcclusionMask;

// Turned and scaled pictures (the parts of skeleton figures, mostly) on
// SDL's software renderer. SDL fills such quads as textured triangles one
// pixel at a time through its slowest blitter; this copies the parallelogram
// straight into the software target with a bilinear affine blitter of its
// own: one tinted, blended pass over the covered pixels, a fraction of the
// triangles' cost. Pixels look as the filtered copies of the GL path do.
//
// The pixels of a texture are read back once, the first time it is drawn
// here, and kept (premultiplied, with a table of its opaque texels) until
// the texture is forgotten. With the render queue's occlusion mask, what
// opaque parts drawn later cover is not drawn at all: a crowd's figures
// overlap many times over.
// Accelerated renderers and drawing into a texture never come here.
class PartBlitter {
public:
    // Draws the quad (corners and uvs as Renderer2D::DrawQuad takes them)
    // now, after whatever is pending. False when this path does not apply
    // (not the software renderer, another render target, a quad that is no
    // parallelogram, a target format it does not write); the caller then
    // draws it as geometry. True also for a quad too thin to cover a pixel.
    // The display cells `hidden` marks (opaque pictures drawn later cover
    // them) are left out.
    static bool Draw(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color,
                     const OcclusionMask* hidden = nullptr);
    // Marks the display cells that this quad, drawn here, would cover with
    // opaque pixels only: whatever is drawn there before it cannot show.
    // False when it adds none to the mask (or Draw would not take it).
    static bool Cover(OcclusionMask& mask, SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4],
                      Color color);

    // What a draw straight into the software display may touch, in pixels
    // of the renderer's viewport (which starts at `viewport`'s corner): the
    // part of the viewport on the surface, inside the renderer's clip.
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    static Area DrawableArea(SDL_Renderer* renderer, const SDL_Surface* surface, const SDL_Rect& viewport);

    // On by default; off sends everything back to SDL's triangles (the
    // pixel comparison test draws a frame both ways).
    static void SetEnabled(bool on);
    static bool Enabled();

    // On by default: rows are cut to an octagon round the picture's visible
    // texels, not only to their box. Off visits the whole box; the pixels
    // are the same either way (a test draws both to compare).
    static void SetOutlineBounds(bool on);

    // The pixel loops: the plain C++ one (every build, the web's too), the
    // SSE2 one where the build targets it, and on x86-64 AVX2 and AVX-512
    // ones where the processor has them; all draw the same pixels. Draw uses BestPath
    // unless a test picks another to compare them; a loop this build or
    // processor lacks falls back to the next simpler one.
    enum class Path { Plain, Sse2, Avx2, Avx512 };
    static Path BestPath();
    static void SetPath(Path path);
    static Path CurrentPath();

    // Big quads in busy frames (a crowd of figures) are drawn by two
    // threads, a row of display cells each at a time; the pixels are the
    // same either way. Tests force it on or off to compare.
    enum class Splitting { Auto, Always, Never };
    static void SetSplitting(Splitting when);
    // Quads drawn by two threads so far in this process.
    static long SplitQuads();

    // The texture is going away (its pixels copy is dropped).
    static void Forget(SDL_Texture* texture);
    // Drops every copy (the renderer went away).
    static void Reset();

    // Whether the frames just drawn had many part pixels (a figure filling
    // much of the display, like the boss): leaving out what opaque parts
    // hide then pays even where a frame redraws only part of the display.
    static bool Busy();

    // Quads drawn here and pixels visited since the last ResetStats, and
    // the bytes the texture copies hold now.
    static int Drawn();
    static long Pixels();
    static void ResetStats();
    static size_t SourceBytes();
};
