#pragma once
#include <cstddef>
#include <memory>
#include <vector>
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

struct SDL_Surface;
struct SDL_Texture;
class OcclusionMask;
class TextureSpans;

// Immediate drawing onto the display. Every coordinate here is in display
// pixels with the origin at the top-left corner and y pointing down (what a
// screenshot shows). Consecutive shapes with the same texture are batched
// into one SDL_RenderGeometry call, so hundreds of sprites of the same
// picture cost a handful of calls.
//
// Most code should not draw here directly: world drawing goes through
// RenderQueue (sorted, camera-mapped) and interface drawing through the
// canvases. Skeletal attachments, debug shapes and overlays use it.
class Renderer2D {
public:
    struct Vertex {
        Vector2 position;  // pixels
        Color color;       // tint and opacity, multiplied with the texture
        Vector2 uv;        // 0..1, (0, 0) = top-left of the texture
    };

    // A textured quad with any affine (or even non-affine) corner layout.
    // Corners and uvs go round the quad; triangles (0,1,2) and (0,2,3).
    // texture nullptr fills the quad with the colour.
    static void DrawQuad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color);
    // Same with a per-corner colour.
    static void DrawQuad(SDL_Texture* texture, const Vertex corners[4]);
    // Arbitrary triangles (a mesh attachment, a radial fill).
    static void DrawTriangles(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount);

    static void FillRect(const Rect& pixels, Color color);
    static void DrawLine(Vector2 a, Vector2 b, Color color, float thickness = 1.f);
    static void DrawRectOutline(const Rect& pixels, Color color, float thickness = 1.f);
    static void DrawCircle(Vector2 center, float radius, Color color, float thickness = 1.f, int segments = 32);

    // Restricts drawing to a pixel rectangle (nullptr: the whole display).
    static void SetClip(const Rect* pixels);
    static void Clear(Color color);
    // Sends the pending batch to SDL.
    static void Flush();
    // Where the texture is see-through, opaque or in between (read from its
    // pixels when it was made): a 1:1 copy on the software renderer skips
    // the see-through cells, copies the opaque ones without blending and
    // blends the rest. Forget it before the texture is destroyed.
    static void SetSpans(SDL_Texture* texture, TextureSpans spans);
    // A plain white texture (solid-colour pictures): an unrotated quad of it
    // is filled as a rectangle of the tint instead of stretching the texture.
    static void MarkSolid(SDL_Texture* texture);
    // A texture of the surface's pixels (the surface stays the caller's).
    // On the software renderer an ARGB8888 or RGB888 surface becomes a
    // streaming texture whose pixels 1:1 copies read in place and write
    // straight to the display; elsewhere it is SDL's usual texture.
    static SDL_Texture* TextureFromSurface(SDL_Surface* surface);
    static void Forget(SDL_Texture* texture);
    // Forgets the batch and the statistics (the renderer went away).
    static void Reset();

    // Copies by spans and leaving out what opaque pictures drawn later hide
    // (on by default). Off, every picture is copied whole and blended, as a
    // reference the pixels can be compared against.
    static void SetSparseCopies(bool on);
    static bool SparseCopies();
    // Sparse copies apply: on, and the software renderer (its blits are
    // where the time goes; a GPU draws every quad as geometry anyway). The
    // hidden parts are not worked out for a recorded frame while the frames
    // before it redrew only small parts of the display.
    static bool Occludes();
    // Marks in the mask the display cells the quad covers with opaque
    // pixels, if it would be drawn as a 1:1 copy at full opacity (inside the
    // clip in force now). True when it marked anything.
    static bool CoverQuad(OcclusionMask& mask, SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4],
                          Color color);
    // Display cells the next copies need not fill (opaque pictures drawn
    // after them cover those); nullptr: none.
    static void SetHidden(std::shared_ptr<const OcclusionMask> mask);
    // Display cells that opaque pictures drawn after the last clear of the
    // frame being recorded cover: that clear leaves them alone (the
    // pictures put down every pixel there anyway). Nothing happens outside
    // a recorded frame or when that clear has such cells already.
    static void HideFromClear(std::shared_ptr<const OcclusionMask> mask);
    // The clip in force (false: none).
    static bool GetClip(Rect& pixels);

    // Frame reuse (on for the window on the software renderer; Display sets
    // it). With it on, what is drawn between BeginFrame and EndFrame is
    // recorded, not drawn, and EndFrame compares it with the frame before:
    // only the display tiles under calls that are new, gone or changed
    // (another place, tint, clip or picture) are drawn again, with every
    // call that reaches them, in order; the rest of the display already
    // shows them. A battle with the camera still redraws a few figures
    // instead of the whole landscape. The frame before must still be on the
    // display (the window's surface keeps it between presents); anything
    // drawn outside a recorded frame, a new display size or a texture
    // forgotten while the frame still uses it makes the next frame whole.
    static void SetFrameReuse(bool on);
    static bool FrameReuse();
    static void BeginFrame();
    static void EndFrame();
    // Display pixels drawn again by EndFrame, and frames that reused the
    // one before, counted from the start of the process (take differences).
    static long RedrawnPixels();
    // The display areas the last frame drew again, when it reused the one
    // before and nothing was drawn since (false: take the whole display);
    // asking forgets them.
    static bool TakeChangedAreas(std::vector<Rect>& areas);
    static int ReusedFrames();
    // While the camera holds, the frames begin with the same calls (the
    // sky, the landscape's layers, the ground): the display as those leave
    // it is kept, as a backdrop, and a part drawn again starts as a copy of
    // it instead of those pictures laid over one another. It is kept in
    // pieces, each taken the first time its part is drawn again. How many
    // calls it holds now (0: none), the memory its pieces take, and frames
    // drawn from it since the start of the process.
    static size_t BackdropCalls();
    static size_t BackdropBytes();
    static long BackdropFrames();
    // Calls recorded so far in the frame being recorded (0 outside one).
    static size_t RecordedCalls();
    // On by default; off, every redrawn part is drawn from all its calls
    // (for comparing the two).
    static void SetBackdrops(bool on);
    // Checking (tests): every reused frame is drawn whole once more and the
    // display pixels that differ between the two are counted.
    static void SetFrameReuseCheck(bool on);
    static long FrameReuseMismatches();

    // Geometry calls sent to SDL and triangles drawn since ResetStats.
    static int DrawCalls();
    static int Triangles();
    // Pixels the software renderer's copies blended, and copied without
    // blending, since ResetStats (on the display only; geometry not counted).
    static long BlendedPixels();
    static long CopiedPixels();
    static void ResetStats();
};
