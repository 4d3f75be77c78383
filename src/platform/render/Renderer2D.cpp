#include "platform/render/Renderer2D.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "platform/render/Backdrop.h"
#include "platform/render/Display.h"
#include "platform/render/OcclusionMask.h"
#include "platform/render/PartBlitter.h"
#include "platform/render/SurfaceCopy.h"
#include "platform/render/TextureSpans.h"

namespace {
struct Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int drawCalls = 0;
    int triangles = 0;
    SDL_Renderer* kindOf = nullptr;  // renderer the software flag was read for
    bool software = false;
    std::unordered_map<SDL_Texture*, TextureSpans> spans;
    std::unordered_map<SDL_Texture*, bool> solid;
    // Textures made here whose pixels can be read in place (streaming ones
    // on the software renderer), for copies written straight to the display:
    // where their pixels are, read once when the texture is made (a
    // streaming texture of the software renderer keeps its memory).
    struct Readable {
        const uint32_t* pixels = nullptr;
        int pitch = 0;  // pixels
        bool alpha = false;
    };
    std::unordered_map<SDL_Texture*, Readable> readable;
    bool sparse = true;
    const OcclusionMask* hidden = nullptr;
    std::shared_ptr<const OcclusionMask> hiddenHeld;
    long blended = 0, copied = 0;
    std::vector<OcclusionMask::Box> pieces;  // scratch
};

// One drawing call of a recorded frame, as it was made.
struct Op {
    enum Kind : uint8_t { kQuad, kVertexQuad, kTriangles, kClear };
    Kind kind = kQuad;
    SDL_Texture* tex = nullptr;
    Vector2 c[4], uv[4];
    Color color;
    int v0 = 0, vn = 0, i0 = 0, in = 0;  // kVertexQuad, kTriangles: into the frame's pools
    bool clipped = false;
    SDL_Rect clip{0, 0, 0, 0};
    std::shared_ptr<const OcclusionMask> hidden;
    SDL_Rect box{0, 0, 0, 0};  // display pixels it may touch; empty: none
};

struct Recorded {
    std::vector<Op> ops;
    std::vector<Renderer2D::Vertex> vertices;
    std::vector<int> indices;
    int width = 0, height = 0;
    const void* pixels = nullptr;  // the display's memory it was drawn into
    void clear() {
        ops.clear();
        vertices.clear();
        indices.clear();
    }
};

// Frames drawn between BeginFrame and EndFrame are recorded first; at the
// end only the parts of the display where they differ from the last frame
// are drawn again (see EndFrame).
struct Reuse {
    bool enabled = false;
    bool recording = false;
    Recorded current, last;
    bool lastValid = false;
    std::unordered_set<SDL_Texture*> changed;  // pointers whose pixels are not the ones the last frame drew
    bool clipped = false;                       // the clip of the frame being recorded
    SDL_Rect clip{0, 0, 0, 0};
    std::shared_ptr<const OcclusionMask> hidden;
    bool areasKnown = false;          // the last frame changed the display only in `areas`
    bool lastSmall = false;           // the last frame redrew a small part of the display
    std::vector<SDL_Rect> areas;
    long redrawnPixels = 0;  // statistics: display area drawn again
    int reusedFrames = 0;
    bool check = false;  // draw every reused frame in full again and count the pixels that differ
    long mismatches = 0;
    Backdrop backdrop;  // while the camera holds
    // How many calls each of the last frames had in common with the one
    // before, from the start (0: not comparable); a backdrop holds no more
    // calls than all of them, so one picture changing now and then early in
    // the frame does not make it over every few frames.
    static constexpr int kHeads = 16;
    size_t heads[kHeads] = {};
    int headCount = 0, headNext = 0;
    long backdropFrames = 0;  // statistics: frames that started from a backdrop
    bool backdrops = true;
};
// Both live to the end of the process and are never destroyed: caches held
// by other statics (pictures, text) free their textures while the program
// exits, in an order no file controls, and every freed texture is forgotten
// here.
Reuse& R() {
    static Reuse& r = *new Reuse;
    return r;
}
Batch& B() {
    static Batch& b = *new Batch;
    return b;
}

Uint8 to8(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<Uint8>(v * 255.f + 0.5f);
}
SDL_Vertex toSdl(Vector2 p, Color c, Vector2 uv) {
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
    v.tex_coord = {uv.x, uv.y};
    return v;
}

// The software renderer fills triangles pixel by pixel, many times slower
// than its rectangle blits; axis-aligned quads (most interface pictures and
// unrotated sprites) take the blit path there. Accelerated renderers keep
// everything in batched geometry.
bool softwareRenderer() {
    Batch& b = B();
    SDL_Renderer* r = Display::Renderer();
    if (r != b.kindOf) {
        b.kindOf = r;
        SDL_RendererInfo info;
        b.software = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    return b.software;
}

// Counts what a copy puts on the display (statistics).
void countPixels(float x, float y, float w, float h, bool blended) {
    const float W = static_cast<float>(Display::Width()), H = static_cast<float>(Display::Height());
    const float cw = std::min(x + w, W) - std::max(x, 0.f), ch = std::min(y + h, H) - std::max(y, 0.f);
    if (cw <= 0 || ch <= 0) return;
    (blended ? B().blended : B().copied) += static_cast<long>(cw * ch);
}

// Where 1:1 copies may write the display's pixels themselves instead of
// queueing them with SDL: the software renderer drawing to the display
// (no render target, no scaling) in a layout SurfaceCopy writes. Box in
// viewport pixels; origin of the viewport in the surface.
struct DirectTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;                   // pixels
    int vx = 0, vy = 0;              // viewport origin on the surface
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // what the clip and the surface leave, in viewport pixels
};

bool directTarget(SDL_Renderer* ren, DirectTarget& t) {
    if (!B().sparse || SDL_GetRenderTarget(ren)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(ren, &sx, &sy);
    if (sx != 1.f || sy != 1.f) return false;
    SDL_Surface* dst = Display::SoftwareSurface();
    if (!dst || dst->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(dst)) return false;
    SDL_Rect vp{0, 0, dst->w, dst->h};
    SDL_RenderGetViewport(ren, &vp);
    t.pixels = static_cast<uint32_t*>(dst->pixels);
    t.pitch = dst->pitch / 4;
    t.vx = vp.x;
    t.vy = vp.y;
    const PartBlitter::Area area = PartBlitter::DrawableArea(ren, dst, vp);
    t.x0 = area.x0, t.y0 = area.y0, t.x1 = area.x1, t.y1 = area.y1;
    return true;
}

// The pixels of a texture made by TextureFromSurface, read in place.
struct DirectSource {
    const uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels
    bool alpha = false;  // ARGB8888; else RGB888 (no alpha)
};

bool directSource(SDL_Texture* tex, DirectSource& out) {
    auto found = B().readable.find(tex);
    if (found == B().readable.end()) return false;
    out.pixels = found->second.pixels;
    out.pitch = found->second.pitch;
    out.alpha = found->second.alpha;
    return true;
}

// A whole texture copied 1:1 with its top-left corner at (x, y). With its
// spans known, the see-through cells are left out, the opaque ones go
// without blending at full opacity (blending is the costliest part of a
// copy on the software renderer) and what later opaque pictures hide is
// not copied at all. The blend mode is left on blending.
void copyWhole(SDL_Texture* tex, int x, int y, int tw, int th, int flip, SurfaceCopy::Tint tint) {
    const bool fullOpacity = tint.a == 255;
    Batch& b = B();
    SDL_Renderer* ren = Display::Renderer();
    const auto rf = static_cast<SDL_RendererFlip>(flip);
    const bool flipX = flip & SDL_FLIP_HORIZONTAL, flipY = flip & SDL_FLIP_VERTICAL;
    const int W = Display::Width(), H = Display::Height();
    // Written straight into the display where that is possible: SDL's
    // per-pixel loops, and for a mirrored copy a rotated scratch surface,
    // cost several times these row copies, which give the same pixels.
    DirectTarget target;
    DirectSource source;
    const bool direct = directTarget(ren, target) && directSource(tex, source);
    bool flushed = false;
    auto copy = [&](const SDL_Rect& s, const SDL_Rect& d, bool blend) {
        if (d.x >= W || d.y >= H || d.x + d.w <= 0 || d.y + d.h <= 0) return;
        countPixels(static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.w),
                    static_cast<float>(d.h), blend);
        if (direct && (source.alpha || !blend)) {
            const int x0 = std::max(d.x, target.x0), y0 = std::max(d.y, target.y0);
            const int x1 = std::min(d.x + d.w, target.x1), y1 = std::min(d.y + d.h, target.y1);
            if (x0 >= x1 || y0 >= y1) return;
            if (!flushed) {
                SDL_RenderFlush(ren);  // what SDL still has queued lies below
                flushed = true;
            }
            // The source block that lands on [x0, x1) x [y0, y1), mirrored
            // within the copied rectangle as SDL does.
            const int sx = flipX ? s.x + (d.x + d.w - x1) : s.x + (x0 - d.x);
            const int sy = flipY ? s.y + (d.y + d.h - y1) : s.y + (y0 - d.y);
            SurfaceCopy::Copy(target.pixels + static_cast<long>(y0 + target.vy) * target.pitch + x0 + target.vx,
                              target.pitch, source.pixels + static_cast<long>(sy) * source.pitch + sx, source.pitch,
                              x1 - x0, y1 - y0, flipX, flipY, blend, tint);
            return;
        }
        if (flip == SDL_FLIP_NONE) SDL_RenderCopy(ren, tex, &s, &d);
        else SDL_RenderCopyEx(ren, tex, &s, &d, 0, nullptr, rf);
        flushed = false;
    };
    auto found = b.sparse ? b.spans.find(tex) : b.spans.end();
    if (found == b.spans.end() || !found->second.known() || found->second.width() != tw ||
        found->second.height() != th) {
        SDL_Rect s{0, 0, tw, th}, d{x, y, tw, th};
        copy(s, d, true);
        return;
    }
    const TextureSpans& spans = found->second;
    // Opaque spans first, all in one blend mode, then the blended ones (the
    // spans never overlap, so their order does not show).
    for (int pass = fullOpacity ? 0 : 1; pass < 2; ++pass) {
        const bool plain = pass == 0;
        if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        for (const TextureSpans::Span& sp : spans.spans()) {
            if ((fullOpacity && sp.opaque) != plain) continue;
            const OcclusionMask::Box d{flipX ? x + tw - sp.x - sp.w : x + sp.x, flipY ? y + th - sp.y - sp.h : y + sp.y,
                                       sp.w, sp.h};
            if (d.x >= W || d.y >= H || d.x + d.w <= 0 || d.y + d.h <= 0) continue;
            // Outside the clip (a redrawn part of the display): nothing to do.
            if (direct && (d.x >= target.x1 || d.y >= target.y1 || d.x + d.w <= target.x0 || d.y + d.h <= target.y0))
                continue;
            b.pieces.clear();
            if (b.hidden) b.hidden->Visible(d, b.pieces);
            else b.pieces.push_back(d);
            for (const OcclusionMask::Box& p : b.pieces) {
                const SDL_Rect src{flipX ? sp.x + (d.x + d.w - p.x - p.w) : sp.x + (p.x - d.x),
                                   flipY ? sp.y + (d.y + d.h - p.y - p.h) : sp.y + (p.y - d.y), p.w, p.h};
                copy(src, SDL_Rect{p.x, p.y, p.w, p.h}, !plain);
            }
        }
        if (plain) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
}

// A rectangle whose corner and size fit an int when truncated (NaN does not).
bool castable(const SDL_FRect& r) {
    constexpr float kFar = 1e6f;
    return std::fabs(r.x) < kFar && std::fabs(r.y) < kFar && r.w < kFar && r.h < kFar;
}

// A part of a texture stretched over dst (unturned, unmirrored) written
// straight into the display, with the pixels SDL's software renderer puts
// down for the same copy: it takes dst to whole pixels by truncating, copies
// 1:1 where that leaves the part's own size and otherwise stretches the part
// (linear filtering) into a scratch picture of the drawn size that it then
// copies blended and tinted; the scratch picture is what SurfaceCopy makes
// too. False (SDL draws it) where the result could differ: a stretched copy
// that the clip cuts inside the display (SDL then moves its sampling), a
// texture without linear filtering or not readable in place.
bool copyScaled(SDL_Texture* tex, int tw, int th, const SDL_Rect& src, const SDL_FRect& dst, SurfaceCopy::Tint tint) {
    // A part reaching past the texture (uvs outside 0..1): SDL cuts it.
    if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > tw || src.y + src.h > th) return false;
    if (tint.a == 0) return true;
    SDL_Renderer* ren = Display::Renderer();
    DirectTarget target;
    DirectSource source;
    if (!directTarget(ren, target) || !directSource(tex, source) || !source.alpha) return false;
    if (!castable(dst)) return false;
    const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
    if (d.w <= 0 || d.h <= 0) return true;
    // What shows of the copy, in viewport pixels.
    const int x0 = std::max(d.x, target.x0), y0 = std::max(d.y, target.y0);
    const int x1 = std::min(d.x + d.w, target.x1), y1 = std::min(d.y + d.h, target.y1);
    const bool oneToOne = d.w == src.w && d.h == src.h;
    uint32_t* from = nullptr;
    int fromPitch = 0, fromX = d.x, fromY = d.y;  // from: the display pixel (fromX, fromY)
    if (oneToOne) {
        from = const_cast<uint32_t*>(source.pixels) + static_cast<long>(src.y) * source.pitch + src.x;
        fromPitch = source.pitch;
    } else {
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        if (SDL_GetTextureScaleMode(tex, &mode) != 0 || mode != SDL_ScaleModeLinear) return false;
        if (src.w < 2 || src.h < 2 || d.w > 0xffff || d.h > 0xffff) return false;
        SDL_Surface* surface = Display::SoftwareSurface();
        const int sx = d.x + target.vx, sy = d.y + target.vy;
        const bool onSurface = sx >= 0 && sy >= 0 && sx + d.w <= surface->w && sy + d.h <= surface->h;
        const bool inClip = d.x >= target.x0 && d.y >= target.y0 && d.x + d.w <= target.x1 && d.y + d.h <= target.y1;
        // Off the display SDL stretches the whole part first and copies what
        // shows; on it, the clip must leave the copy whole.
        if (onSurface && !inClip) return false;
        if (x0 >= x1 || y0 >= y1) return true;
        // Only what shows is stretched, into a scratch picture of its size.
        static std::vector<uint32_t> scratch;
        scratch.resize(static_cast<size_t>(x1 - x0) * (y1 - y0));
        SurfaceCopy::Stretch(scratch.data(), x1 - x0, d.w, d.h,
                             source.pixels + static_cast<long>(src.y) * source.pitch + src.x, source.pitch, src.w, src.h,
                             {x0 - d.x, y0 - d.y, x1 - x0, y1 - y0});
        from = scratch.data();
        fromPitch = x1 - x0;
        fromX = x0;
        fromY = y0;
    }
    if (x0 >= x1 || y0 >= y1) return true;
    SDL_RenderFlush(ren);  // what SDL still has queued lies below
    SurfaceCopy::Copy(target.pixels + static_cast<long>(y0 + target.vy) * target.pitch + x0 + target.vx, target.pitch,
                      from + static_cast<long>(y0 - fromY) * fromPitch + (x0 - fromX), fromPitch, x1 - x0, y1 - y0, false,
                      false, true, tint);
    return true;
}

// Copies the part of a texture that uv spans into dst, turned by angle
// (degrees, clockwise on screen) and flipped, tinted by color.
void copyTexture(SDL_Texture* tex, const Vector2 uv[4], const SDL_FRect& dst, double angle, int flip, Color color) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                 std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))),
                 std::max(1, static_cast<int>(std::lround((v1 - v0) * th)))};
    Renderer2D::Flush();
    SDL_SetTextureColorMod(tex, to8(color.r), to8(color.g), to8(color.b));
    SDL_SetTextureAlphaMod(tex, to8(color.a));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_Renderer* ren = Display::Renderer();
    const auto rf = static_cast<SDL_RendererFlip>(flip);
    if (angle == 0 && src.w == tw && src.h == th && std::fabs(dst.w - static_cast<float>(tw)) < 0.51f &&
        std::fabs(dst.h - static_cast<float>(th)) < 0.51f) {
        // A whole texture at its own size (the cache rasterises steady
        // pictures at the size they are drawn) lands on whole pixels, so the
        // renderer copies it 1:1 instead of stretching it through a filter.
        copyWhole(tex, static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)), tw, th, flip,
                  {to8(color.r), to8(color.g), to8(color.b), to8(color.a)});
        return;
    }
    countPixels(dst.x, dst.y, dst.w, dst.h, true);
    if (angle == 0 && flip == SDL_FLIP_NONE &&
        copyScaled(tex, tw, th, src, dst, {to8(color.r), to8(color.g), to8(color.b), to8(color.a)}))
        return;
    if (angle == 0 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(ren, tex, &src, &dst);
    else SDL_RenderCopyExF(ren, tex, &src, &dst, angle, nullptr, rf);
}

// A rectangle of one colour blended straight into the display, as SDL's
// software renderer fills it (dst taken to whole pixels by truncating, at
// least one pixel each way). False: SDL fills it.
bool fillDirect(const SDL_FRect& dst, SurfaceCopy::Tint color) {
    SDL_Renderer* ren = Display::Renderer();
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (SDL_GetRenderDrawBlendMode(ren, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;
    DirectTarget target;
    if (!directTarget(ren, target)) return false;
    if (!castable(dst)) return false;
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    const int w = std::max(static_cast<int>(dst.w), 1), h = std::max(static_cast<int>(dst.h), 1);
    const int x0 = std::max(x, target.x0), y0 = std::max(y, target.y0);
    const int x1 = std::min(x + w, target.x1), y1 = std::min(y + h, target.y1);
    if (x0 >= x1 || y0 >= y1) return true;
    SDL_RenderFlush(ren);  // what SDL still has queued lies below
    SurfaceCopy::Fill(target.pixels + static_cast<long>(y0 + target.vy) * target.pitch + x0 + target.vx, target.pitch,
                      x1 - x0, y1 - y0, color);
    return true;
}

// A quad turned a quarter: drawn as a copy rotated about its centre, since
// the software rasteriser squashes such quads when it meets them as
// triangles.
bool blitQuarterTurn(SDL_Texture* tex, const Vector2 c[4], const Vector2 uv[4], Color color) {
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::fabs(a - b) < e; };
    if (!tex) return false;
    if (!(same(c[0].x, c[1].x) && same(c[1].y, c[2].y) && same(c[2].x, c[3].x) && same(c[3].y, c[0].y))) return false;
    if (!(same(uv[0].y, uv[1].y) && same(uv[1].x, uv[2].x) && same(uv[2].y, uv[3].y) && same(uv[3].x, uv[0].x)))
        return false;
    Vector2 e1 = c[1] - c[0];  // where the texture's u axis runs on screen
    Vector2 e3 = c[3] - c[0];  // where its v axis runs
    float w = std::fabs(e1.y), h = std::fabs(e3.x);
    if (w < 0.5f || h < 0.5f) return true;
    // Screen y points down and angles turn clockwise: +90 sends +x to +y.
    double angle = e1.y > 0 ? 90.0 : 270.0;
    // After that turn the texture's +v runs along -x (90) or +x (270).
    bool vAlongE3 = angle == 90.0 ? e3.x < 0 : e3.x > 0;
    bool uReversed = uv[1].x < uv[0].x;
    bool vReversed = uv[3].y < uv[0].y;
    int flip = (uReversed ? SDL_FLIP_HORIZONTAL : 0) | ((vAlongE3 == vReversed) ? SDL_FLIP_VERTICAL : 0);
    Vector2 centre = (c[0] + c[2]) * 0.5f;
    copyTexture(tex, uv, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, angle, flip, color);
    return true;
}

bool blitQuad(SDL_Texture* tex, const Vector2 c[4], const Vector2 uv[4], Color color) {
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::fabs(a - b) < e; };
    if (!(same(c[0].y, c[1].y) && same(c[1].x, c[2].x) && same(c[2].y, c[3].y) && same(c[3].x, c[0].x)))
        return blitQuarterTurn(tex, c, uv, color);
    if (!(same(uv[0].y, uv[1].y) && same(uv[1].x, uv[2].x) && same(uv[2].y, uv[3].y) && same(uv[3].x, uv[0].x)))
        return false;
    float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
    float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
    if (x1 - x0 < 0.5f || y1 - y0 < 0.5f) return true;  // nothing to see
    SDL_Renderer* ren = Display::Renderer();
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    Renderer2D::Flush();
    // A plain colour (also a solid picture's white texture) is a filled
    // rectangle: a screen-wide dimming panel costs a fraction of a stretched,
    // tinted texture copy.
    if (!tex || B().solid.count(tex)) {
        countPixels(dst.x, dst.y, dst.w, dst.h, to8(color.a) < 255);
        if (fillDirect(dst, {to8(color.r), to8(color.g), to8(color.b), to8(color.a)})) return true;
        SDL_SetRenderDrawColor(ren, to8(color.r), to8(color.g), to8(color.b), to8(color.a));
        SDL_RenderFillRectF(ren, &dst);
        return true;
    }
    // A flip shows as the texture running against the screen axis.
    bool flipX = (c[1].x - c[0].x) * (uv[1].x - uv[0].x) < 0;
    bool flipY = (c[3].y - c[0].y) * (uv[3].y - uv[0].y) < 0;
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    copyTexture(tex, uv, dst, 0, flip, color);
    return true;
}

// Whether blitQuad takes this textured quad (straight or a quarter turn),
// rather than leaving it to the turned-part blitter.
bool blitTakes(const Vector2 c[4], const Vector2 uv[4]) {
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::fabs(a - b) < e; };
    if (same(c[0].y, c[1].y) && same(c[1].x, c[2].x) && same(c[2].y, c[3].y) && same(c[3].x, c[0].x))
        return same(uv[0].y, uv[1].y) && same(uv[1].x, uv[2].x) && same(uv[2].y, uv[3].y) && same(uv[3].x, uv[0].x);
    return same(c[0].x, c[1].x) && same(c[1].y, c[2].y) && same(c[2].x, c[3].x) && same(c[3].y, c[0].y) &&
           same(uv[0].y, uv[1].y) && same(uv[1].x, uv[2].x) && same(uv[2].y, uv[3].y) && same(uv[3].x, uv[0].x);
}

// Whether blitQuad would copy this quad 1:1 (unrotated, the whole texture
// at its own size), and where: the top-left pixel and the flip.
bool oneToOne(SDL_Texture* tex, const Vector2 c[4], const Vector2 uv[4], int& x, int& y, int& flip) {
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::fabs(a - b) < e; };
    if (!(same(c[0].y, c[1].y) && same(c[1].x, c[2].x) && same(c[2].y, c[3].y) && same(c[3].x, c[0].x))) return false;
    if (!(same(uv[0].y, uv[1].y) && same(uv[1].x, uv[2].x) && same(uv[2].y, uv[3].y) && same(uv[3].x, uv[0].x)))
        return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
    if (std::lround(u0 * tw) != 0 || std::lround(v0 * th) != 0 || std::lround((u1 - u0) * tw) != tw ||
        std::lround((v1 - v0) * th) != th)
        return false;
    const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
    const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
    if (std::fabs(x1 - x0 - static_cast<float>(tw)) >= 0.51f || std::fabs(y1 - y0 - static_cast<float>(th)) >= 0.51f)
        return false;
    x = static_cast<int>(std::lround(x0));
    y = static_cast<int>(std::lround(y0));
    const bool flipX = (c[1].x - c[0].x) * (uv[1].x - uv[0].x) < 0;
    const bool flipY = (c[3].y - c[0].y) * (uv[3].y - uv[0].y) < 0;
    flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    return true;
}

void use(SDL_Texture* tex) {
    Batch& b = B();
    if (tex != b.texture) {
        Renderer2D::Flush();
        b.texture = tex;
    }
}
}  // namespace

namespace {
void trianglesNow(SDL_Texture* texture, const Renderer2D::Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount);

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

// Adds a call to the frame being recorded, with the clip and hidden cells
// in force and the display pixels its points can reach (a pixel more on
// every side for filtering and rounding).
void record(Op& op, const Vector2* p, int n) {
    Reuse& r = R();
    op.clipped = r.clipped;
    op.clip = r.clip;
    op.hidden = r.hidden;
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    const SDL_Rect screen{0, 0, Display::Width(), Display::Height()};
    constexpr float kFar = 1e6f;  // keeps the casts in range
    x0 = std::clamp(x0, -kFar, kFar);
    x1 = std::clamp(x1, -kFar, kFar);
    y0 = std::clamp(y0, -kFar, kFar);
    y1 = std::clamp(y1, -kFar, kFar);
    const int bx = static_cast<int>(std::floor(x0)) - 1, by = static_cast<int>(std::floor(y0)) - 1;
    SDL_Rect box{bx, by, static_cast<int>(std::ceil(x1)) + 1 - bx, static_cast<int>(std::ceil(y1)) + 1 - by};
    box = intersect(box, screen);
    if (op.clipped) box = intersect(box, op.clip);
    op.box = box;
    r.current.ops.push_back(std::move(op));
}

void quadNow(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    if (!Display::Renderer() || color.a <= 0.f) return;
    if (softwareRenderer() && blitQuad(texture, corners, uvs, color)) {
        ++B().drawCalls;
        B().triangles += 2;
        return;
    }
    // Turned quads go through our own affine blitter there (no SDL call).
    if (softwareRenderer() && PartBlitter::Draw(texture, corners, uvs, color, B().hidden)) {
        B().triangles += 2;
        return;
    }
    use(texture);
    Batch& b = B();
    int base = static_cast<int>(b.vertices.size());
    for (int i = 0; i < 4; ++i) b.vertices.push_back(toSdl(corners[i], color, uvs[i]));
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

void vertexQuadNow(SDL_Texture* texture, const Renderer2D::Vertex corners[4]) {
    // The software rasteriser maps big textured triangles wrongly (a seam
    // across full-screen pictures); a plain rectangle of one colour goes
    // through the blitter instead, exactly as the other quad path does.
    if (softwareRenderer() && corners[0].color == corners[1].color && corners[0].color == corners[2].color &&
        corners[0].color == corners[3].color) {
        Vector2 c[4], uv[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = corners[i].position;
            uv[i] = corners[i].uv;
        }
        if (corners[0].color.a <= 0.f) return;
        if (blitQuad(texture, c, uv, corners[0].color)) {
            ++B().drawCalls;
            B().triangles += 2;
            return;
        }
        if (PartBlitter::Draw(texture, c, uv, corners[0].color, B().hidden)) {
            B().triangles += 2;
            return;
        }
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    trianglesNow(texture, corners, 4, idx, 6);
}

void trianglesNow(SDL_Texture* texture, const Renderer2D::Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount) {
    if (!Display::Renderer() || vertexCount <= 0) return;
    use(texture);
    Batch& b = B();
    int base = static_cast<int>(b.vertices.size());
    for (int i = 0; i < vertexCount; ++i)
        b.vertices.push_back(toSdl(vertices[i].position, vertices[i].color, vertices[i].uv));
    if (indices) {
        for (int i = 0; i < indexCount; ++i)
            if (indices[i] >= 0 && indices[i] < vertexCount) b.indices.push_back(base + indices[i]);
    } else {
        for (int i = 0; i + 2 < vertexCount; i += 3)
            for (int k = 0; k < 3; ++k) b.indices.push_back(base + i + k);
    }
}
}  // namespace

void Renderer2D::DrawQuad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
    if (R().recording) {
        if (!Display::Renderer() || color.a <= 0.f) return;
        Op op;
        op.kind = Op::kQuad;
        op.tex = texture;
        for (int i = 0; i < 4; ++i) {
            op.c[i] = corners[i];
            op.uv[i] = uvs[i];
        }
        op.color = color;
        record(op, corners, 4);
        return;
    }
    R().lastValid = R().areasKnown = false;  // drawn outside a recorded frame
    quadNow(texture, corners, uvs, color);
}

void Renderer2D::DrawQuad(SDL_Texture* texture, const Vertex corners[4]) {
    if (R().recording) {
        if (!Display::Renderer()) return;
        Recorded& f = R().current;
        Op op;
        op.kind = Op::kVertexQuad;
        op.tex = texture;
        op.v0 = static_cast<int>(f.vertices.size());
        op.vn = 4;
        Vector2 p[4];
        for (int i = 0; i < 4; ++i) {
            f.vertices.push_back(corners[i]);
            p[i] = corners[i].position;
        }
        record(op, p, 4);
        return;
    }
    R().lastValid = R().areasKnown = false;
    vertexQuadNow(texture, corners);
}

void Renderer2D::DrawTriangles(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount) {
    if (R().recording) {
        if (!Display::Renderer() || vertexCount <= 0) return;
        Recorded& f = R().current;
        Op op;
        op.kind = Op::kTriangles;
        op.tex = texture;
        op.v0 = static_cast<int>(f.vertices.size());
        op.vn = vertexCount;
        f.vertices.insert(f.vertices.end(), vertices, vertices + vertexCount);
        op.i0 = static_cast<int>(f.indices.size());
        op.in = indices ? indexCount : -1;  // -1: consecutive triples
        if (indices && indexCount > 0) f.indices.insert(f.indices.end(), indices, indices + indexCount);
        std::vector<Vector2> p(static_cast<size_t>(vertexCount));
        for (int i = 0; i < vertexCount; ++i) p[static_cast<size_t>(i)] = vertices[i].position;
        record(op, p.data(), vertexCount);
        return;
    }
    R().lastValid = R().areasKnown = false;
    trianglesNow(texture, vertices, vertexCount, indices, indexCount);
}

void Renderer2D::FillRect(const Rect& r, Color color) {
    Vector2 c[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Vector2 uv[4] = {};
    DrawQuad(nullptr, c, uv, color);
}

void Renderer2D::DrawLine(Vector2 a, Vector2 b, Color color, float thickness) {
    Vector2 d = b - a;
    float len = d.Length();
    if (len <= 0.0001f) return;
    Vector2 n{-d.y / len * thickness * 0.5f, d.x / len * thickness * 0.5f};
    Vector2 c[4] = {a + n, b + n, b - n, a - n};
    Vector2 uv[4] = {};
    DrawQuad(nullptr, c, uv, color);
}

void Renderer2D::DrawRectOutline(const Rect& r, Color color, float t) {
    FillRect({r.x, r.y, r.width, t}, color);
    FillRect({r.x, r.y + r.height - t, r.width, t}, color);
    FillRect({r.x, r.y + t, t, r.height - 2 * t}, color);
    FillRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, color);
}

void Renderer2D::DrawCircle(Vector2 center, float radius, Color color, float thickness, int segments) {
    segments = segments < 8 ? 8 : segments;
    Vector2 prev{center.x + radius, center.y};
    for (int i = 1; i <= segments; ++i) {
        float a = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        Vector2 p{center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
        DrawLine(prev, p, color, thickness);
        prev = p;
    }
}

namespace {
SDL_Rect sdlClip(const Rect& r) {
    SDL_Rect c{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
               static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
    if (c.w <= 0 || c.h <= 0) c = {-10, -10, 1, 1};  // an empty clip hides everything
    return c;
}

void setClipNow(const SDL_Rect* c) {
    SDL_Renderer* ren = Display::Renderer();
    if (!ren) return;
    Renderer2D::Flush();
    SDL_RenderSetClipRect(ren, c);
}

void clearNow(Color color) {
    SDL_Renderer* ren = Display::Renderer();
    if (!ren) return;
    B().vertices.clear();
    B().indices.clear();
    SDL_RenderSetClipRect(ren, nullptr);
    SDL_SetRenderDrawColor(ren, to8(color.r), to8(color.g), to8(color.b), 255);
    SDL_RenderClear(ren);
}
}  // namespace

void Renderer2D::SetClip(const Rect* r) {
    if (R().recording) {
        R().clipped = r != nullptr;
        if (r) R().clip = sdlClip(*r);
        return;
    }
    if (!r) {
        setClipNow(nullptr);
        return;
    }
    const SDL_Rect c = sdlClip(*r);
    setClipNow(&c);
}

void Renderer2D::Clear(Color color) {
    if (R().recording) {
        if (!Display::Renderer()) return;
        Op op;
        op.kind = Op::kClear;
        op.color = {color.r, color.g, color.b, 1};
        R().clipped = false;  // as SDL's clear, it ends the clip
        const Vector2 corners[2] = {{-2.f, -2.f}, {static_cast<float>(Display::Width()) + 2.f,
                                                   static_cast<float>(Display::Height()) + 2.f}};
        record(op, corners, 2);
        return;
    }
    R().lastValid = R().areasKnown = false;
    clearNow(color);
}

namespace {
// Draws one recorded call again, inside `area` when one is given (and
// inside its own clip), with the hidden cells it was recorded with unless
// `masks` is off: then every pixel is drawn, as a picture of only the calls
// drawn so far must be (the cells were hidden by calls drawn after it).
void replay(const Op& op, const Recorded& f, const SDL_Rect* area, bool masks = true) {
    SDL_Rect clip = op.clip;
    if (area) {
        clip = op.clipped ? intersect(op.clip, *area) : *area;
        if (clip.w <= 0 || clip.h <= 0) return;
    }
    setClipNow(area || op.clipped ? &clip : nullptr);
    const OcclusionMask* hidden = masks ? op.hidden.get() : nullptr;
    B().hidden = hidden;
    switch (op.kind) {
        case Op::kQuad: quadNow(op.tex, op.c, op.uv, op.color); break;
        case Op::kVertexQuad: vertexQuadNow(op.tex, &f.vertices[static_cast<size_t>(op.v0)]); break;
        case Op::kTriangles:
            trianglesNow(op.tex, &f.vertices[static_cast<size_t>(op.v0)], op.vn,
                         op.in >= 0 ? f.indices.data() + op.i0 : nullptr, std::max(op.in, 0));
            break;
        case Op::kClear:
            if (hidden) {
                // Only where no opaque picture drawn later puts down every
                // pixel: the cleared colour, exactly as SDL's clear writes it.
                const SDL_Rect box = area ? clip : SDL_Rect{0, 0, Display::Width(), Display::Height()};
                std::vector<OcclusionMask::Box> pieces;
                hidden->Visible({box.x, box.y, box.w, box.h}, pieces);
                SDL_Renderer* ren = Display::Renderer();
                if (!area) {
                    B().vertices.clear();
                    B().indices.clear();
                    SDL_RenderSetClipRect(ren, nullptr);
                }
                SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(ren, to8(op.color.r), to8(op.color.g), to8(op.color.b), 255);
                for (const OcclusionMask::Box& p : pieces) {
                    const SDL_Rect r{p.x, p.y, p.w, p.h};
                    SDL_RenderFillRect(ren, &r);
                }
                SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
            } else if (!area) {
                clearNow(op.color);
            } else {
                // The cleared colour, exactly as SDL's clear writes it.
                SDL_Renderer* ren = Display::Renderer();
                SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(ren, to8(op.color.r), to8(op.color.g), to8(op.color.b), 255);
                SDL_RenderFillRect(ren, &clip);
                SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
            }
            break;
    }
    Renderer2D::Flush();
}

// Puts SDL's clip and the hidden cells back to what the frame being drawn
// has in force, after a replay.
void restoreState(const Reuse& r) {
    setClipNow(r.clipped ? &r.clip : nullptr);
    B().hidden = r.hidden.get();
    B().hiddenHeld = r.hidden;
}

void drawRecordedInFull() {
    Reuse& r = R();
    if (!r.recording) return;
    r.recording = false;
    for (const Op& op : r.current.ops) replay(op, r.current, nullptr);
    restoreState(r);
    r.current.clear();
    r.lastValid = false;  // this frame is not all recorded: the next one is drawn in full
}

bool sameCall(const Op& a, const Recorded& fa, const Op& b, const Recorded& fb,
              const std::unordered_set<SDL_Texture*>& changed) {
    if (a.kind != b.kind || a.tex != b.tex || a.clipped != b.clipped) return false;
    if (a.clipped && (a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w || a.clip.h != b.clip.h))
        return false;
    if (a.tex && changed.count(a.tex)) return false;
    if (std::memcmp(&a.color, &b.color, sizeof(Color)) != 0) return false;
    switch (a.kind) {
        case Op::kClear: return true;
        case Op::kQuad: return std::memcmp(a.c, b.c, sizeof(a.c)) == 0 && std::memcmp(a.uv, b.uv, sizeof(a.uv)) == 0;
        case Op::kVertexQuad:
        case Op::kTriangles:
            if (a.vn != b.vn || a.in != b.in) return false;
            for (int i = 0; i < a.vn; ++i) {
                const Renderer2D::Vertex &va = fa.vertices[static_cast<size_t>(a.v0 + i)],
                                         &vb = fb.vertices[static_cast<size_t>(b.v0 + i)];
                if (std::memcmp(&va.position, &vb.position, sizeof(Vector2)) != 0 ||
                    std::memcmp(&va.color, &vb.color, sizeof(Color)) != 0 ||
                    std::memcmp(&va.uv, &vb.uv, sizeof(Vector2)) != 0)
                    return false;
            }
            return a.in <= 0 || std::memcmp(fa.indices.data() + a.i0, fb.indices.data() + b.i0,
                                            static_cast<size_t>(a.in) * sizeof(int)) == 0;
    }
    return false;
}

// Display tiles that must be drawn again: under every call of one frame
// that has no equal, in the same order, in the other.
constexpr int kTile = 32;
struct Damage {
    int cols = 0, rows = 0;
    std::vector<uint8_t> tiles;
    long count = 0;
    void reset(int w, int h) {
        cols = (w + kTile - 1) / kTile;
        rows = (h + kTile - 1) / kTile;
        tiles.assign(static_cast<size_t>(cols) * rows, 0);
        count = 0;
    }
    void add(const SDL_Rect& b) {
        if (b.w <= 0 || b.h <= 0) return;
        const int c0 = std::max(0, b.x / kTile), c1 = std::min(cols, (b.x + b.w + kTile - 1) / kTile);
        const int r0 = std::max(0, b.y / kTile), r1 = std::min(rows, (b.y + b.h + kTile - 1) / kTile);
        for (int y = r0; y < r1; ++y)
            for (int x = c0; x < c1; ++x) {
                uint8_t& t = tiles[static_cast<size_t>(y) * cols + x];
                count += t == 0;
                t = 1;
            }
    }
};

// Returns how many calls both frames begin with.
size_t findDamage(const Recorded& last, const Recorded& cur, const std::unordered_set<SDL_Texture*>& changed,
                  Damage& d) {
    const size_t n = last.ops.size(), m = cur.ops.size();
    size_t head = 0, tail = 0;
    while (head < n && head < m && sameCall(last.ops[head], last, cur.ops[head], cur, changed)) ++head;
    while (tail < n - head && tail < m - head &&
           sameCall(last.ops[n - 1 - tail], last, cur.ops[m - 1 - tail], cur, changed))
        ++tail;
    const size_t a = n - head - tail, b = m - head - tail;
    std::vector<char> keptLast(a, 0), keptCur(b, 0);
    if (a > 0 && b > 0 && a * b <= 60000) {
        // The longest run of calls both frames make in the same order.
        std::vector<uint16_t> len((a + 1) * (b + 1), 0);
        auto L = [&](size_t i, size_t j) -> uint16_t& { return len[i * (b + 1) + j]; };
        for (size_t i = a; i-- > 0;)
            for (size_t j = b; j-- > 0;)
                L(i, j) = sameCall(last.ops[head + i], last, cur.ops[head + j], cur, changed)
                              ? static_cast<uint16_t>(L(i + 1, j + 1) + 1)
                              : std::max(L(i + 1, j), L(i, j + 1));
        for (size_t i = 0, j = 0; i < a && j < b;) {
            if (sameCall(last.ops[head + i], last, cur.ops[head + j], cur, changed)) {
                keptLast[i++] = keptCur[j++] = 1;
            } else if (L(i + 1, j) >= L(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (size_t i = 0; i < a; ++i)
        if (!keptLast[i]) d.add(last.ops[head + i].box);
    for (size_t j = 0; j < b; ++j)
        if (!keptCur[j]) d.add(cur.ops[head + j].box);
    return head;
}

// The reused frame as it stands, against the same frame drawn whole.
void checkAgainstFullFrame(Reuse& r) {
    SDL_Renderer* ren = Display::Renderer();
    SDL_Surface* dst = Display::SoftwareSurface();
    if (!ren || !dst) return;
    SDL_RenderFlush(ren);
    std::vector<uint32_t> reused(static_cast<size_t>(dst->w) * dst->h);
    for (int y = 0; y < dst->h; ++y)
        std::memcpy(&reused[static_cast<size_t>(y) * dst->w], static_cast<const uint8_t*>(dst->pixels) + y * dst->pitch,
                    static_cast<size_t>(dst->w) * 4);
    for (const Op& op : r.current.ops) replay(op, r.current, nullptr);
    SDL_RenderFlush(ren);
    for (int y = 0; y < dst->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(dst->pixels) + y * dst->pitch);
        for (int x = 0; x < dst->w; ++x) {
            r.mismatches += ((row[x] ^ reused[static_cast<size_t>(y) * dst->w + x]) & 0xffffff) != 0;
        }
    }
}

// Whether drawing the call inside a clip that cuts it gives, inside the
// clip, exactly the pixels of drawing it whole: true of fills and 1:1
// copies; not of SDL's scaled, turned and triangle copies (a cut moves their
// sampling) nor of the affine blitter (its steps start from the cut).
bool clipStable(const Op& op, const Recorded& f) {
    if (op.kind == Op::kClear) return true;
    if (op.kind == Op::kTriangles) return false;
    Vector2 c[4], uv[4];
    if (op.kind == Op::kVertexQuad) {
        const Renderer2D::Vertex* v = &f.vertices[static_cast<size_t>(op.v0)];
        for (int i = 0; i < 4; ++i) {
            if (!(v[i].color == v[0].color)) return false;
            c[i] = v[i].position;
            uv[i] = v[i].uv;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            c[i] = op.c[i];
            uv[i] = op.uv[i];
        }
    }
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::fabs(a - b) < e; };
    if (!(same(c[0].y, c[1].y) && same(c[1].x, c[2].x) && same(c[2].y, c[3].y) && same(c[3].x, c[0].x))) return false;
    if (!op.tex || B().solid.count(op.tex)) return true;
    int x = 0, y = 0, flip = 0;
    return oneToOne(op.tex, c, uv, x, y, flip);
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) { return intersect(a, b).w > 0; }
SDL_Rect bounding(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Grows the areas until every call that a cut would change lies wholly
// inside one of them, keeping them apart (a part drawn twice would blend
// twice).
void closeOverUnstable(std::vector<SDL_Rect>& areas, const Recorded& f) {
    // Whether a call is stable is asked only of those an area reaches (most
    // calls lie far from the few redrawn areas), once each.
    std::vector<int8_t> stable(f.ops.size(), -1);
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t i = 0; i < f.ops.size(); ++i) {
            const Op* op = &f.ops[i];
            if (op->box.w <= 0) continue;
            SDL_Rect merged{0, 0, 0, 0};
            int touching = 0;
            bool inside = false;
            for (const SDL_Rect& a : areas) {
                if (!overlaps(a, op->box)) continue;
                ++touching;
                inside = intersect(a, op->box).w == op->box.w && intersect(a, op->box).h == op->box.h;
            }
            if (touching == 0 || (touching == 1 && inside)) continue;
            if (stable[i] < 0) stable[i] = clipStable(*op, f) ? 1 : 0;
            if (stable[i]) continue;
            merged = op->box;
            std::vector<SDL_Rect> kept;
            for (const SDL_Rect& a : areas) {
                if (overlaps(a, op->box)) merged = bounding(merged, a);
                else kept.push_back(a);
            }
            kept.push_back(merged);
            areas.swap(kept);
            grown = true;
        }
        // Areas that came to overlap become one.
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                if (overlaps(areas[i], areas[j])) {
                    areas[i] = bounding(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<long>(j));
                    j = i;
                    grown = true;
                }
    }
}

// The display's memory for the whole viewport (no clip), when the backdrop
// can be copied straight to and from it, as the direct copies write it.
bool wholeViewport(DirectTarget& t, int w, int h) {
    SDL_Renderer* ren = Display::Renderer();
    if (!ren) return false;
    setClipNow(nullptr);
    return directTarget(ren, t) && t.x0 == 0 && t.y0 == 0 && t.x1 == w && t.y1 == h;
}

// The area of the backdrop put on the display where no opaque picture drawn
// after it puts down every pixel anyway (the first call after the backdrop
// carries the cells those cover).
void showBackdrop(const Backdrop& bd, const Backdrop::Target& t, const SDL_Rect& a, const Recorded& f) {
    SDL_RenderFlush(Display::Renderer());  // what SDL still has queued lies below
    const OcclusionMask* hidden = bd.Calls() < f.ops.size() ? f.ops[bd.Calls()].hidden.get() : nullptr;
    if (!hidden) {
        bd.Put(t, a);
        return;
    }
    std::vector<OcclusionMask::Box>& pieces = B().pieces;
    pieces.clear();
    hidden->Visible({a.x, a.y, a.w, a.h}, pieces);
    for (const OcclusionMask::Box& p : pieces) bd.Put(t, {p.x, p.y, p.w, p.h});
}

// Which calls a backdrop would hold now: as many as every one of the last
// frames began with, if among them are pictures enough to be worth a copy
// (a clear and one picture are a copy already). 0: none.
size_t backdropCalls(const Reuse& r, const Recorded& cur) {
    if (r.headCount < Reuse::kHeads) return 0;
    size_t least = r.heads[0];
    for (size_t h : r.heads) least = std::min(least, h);
    least = std::min(least, cur.ops.size());
    int pictures = 0;
    for (size_t i = 0; i < least && pictures < 2; ++i) pictures += cur.ops[i].kind != Op::kClear;
    return pictures >= 2 ? least : 0;
}

// The damaged tiles as a few rectangles: runs along each row, merged with
// alike runs below.
std::vector<SDL_Rect> damageRects(const Damage& d, int w, int h) {
    std::vector<SDL_Rect> out;
    std::vector<size_t> open, next;
    for (int y = 0; y < d.rows; ++y) {
        next.clear();
        for (int x = 0; x < d.cols;) {
            if (!d.tiles[static_cast<size_t>(y) * d.cols + x]) {
                ++x;
                continue;
            }
            int e = x + 1;
            while (e < d.cols && d.tiles[static_cast<size_t>(y) * d.cols + e]) ++e;
            const int left = x * kTile, right = std::min(w, e * kTile), top = y * kTile;
            const int bottom = std::min(h, (y + 1) * kTile);
            OcclusionMask::AddRun(out, open, next, left, right, top, bottom);
            x = e;
        }
        open.swap(next);
    }
    return out;
}
}  // namespace

void Renderer2D::SetFrameReuseCheck(bool on) { R().check = on; }
long Renderer2D::FrameReuseMismatches() { return R().mismatches; }

void Renderer2D::SetFrameReuse(bool on) {
    R().enabled = on;
    if (!on) {
        R().lastValid = false;
        R().backdrop.Drop();
    }
}
bool Renderer2D::FrameReuse() { return R().enabled; }

void Renderer2D::BeginFrame() {
    Reuse& r = R();
    if (r.recording) EndFrame();
    SDL_Renderer* ren = Display::Renderer();
    SDL_Surface* surface = ren && r.enabled && Occludes() && !SDL_GetRenderTarget(ren) ? Display::SoftwareSurface()
                                                                                      : nullptr;
    r.areasKnown = false;
    if (!surface) {
        r.lastValid = false;
        return;
    }
    Flush();
    r.current.clear();
    r.current.width = Display::Width();
    r.current.height = Display::Height();
    r.current.pixels = surface->pixels;
    r.clipped = SDL_RenderIsClipEnabled(ren);
    if (r.clipped) SDL_RenderGetClipRect(ren, &r.clip);
    r.hidden.reset();
    r.recording = true;
}

void Renderer2D::EndFrame() {
    Reuse& r = R();
    if (!r.recording) {
        Flush();
        return;
    }
    r.recording = false;
    const Recorded& cur = r.current;
    const int w = cur.width, h = cur.height;
    const bool comparable = r.lastValid && r.last.width == w && r.last.height == h && r.last.pixels == cur.pixels;
    Damage d;
    d.reset(w, h);
    const size_t head = comparable ? findDamage(r.last, cur, r.changed, d) : 0;
    r.heads[r.headNext] = head;
    r.headNext = (r.headNext + 1) % Reuse::kHeads;
    r.headCount = std::min(r.headCount + 1, Reuse::kHeads);
    // The backdrop stands for this frame's first calls while the frame
    // begins with the calls it was drawn from (and so on, frame by frame);
    // it is started over, with no pieces, for more calls once the frames
    // share more (the camera settled).
    Backdrop& bd = r.backdrop;
    DirectTarget direct;
    const bool onDisplay = r.backdrops && wholeViewport(direct, w, h);
    const Backdrop::Target target{direct.pixels, direct.pitch, direct.vx, direct.vy};
    if (!comparable || !onDisplay || head < bd.Calls() || !bd.BelongsTo(w, h, cur.pixels)) bd.Drop();
    if (const size_t want = onDisplay ? backdropCalls(r, cur) : 0; want > bd.Calls()) bd.Hold(want, w, h, cur.pixels);
    const size_t kept = bd.Calls();
    const long all = static_cast<long>(d.cols) * d.rows;
    const bool whole = !comparable || d.count >= all * 3 / 4;
    std::vector<SDL_Rect> rects;
    if (!whole) rects = damageRects(d, w, h);
    if (!whole && rects.size() > 48) {
        // Many scattered spots: one box round them all.
        SDL_Rect box = rects[0];
        for (const SDL_Rect& q : rects) {
            const int x1 = std::max(box.x + box.w, q.x + q.w), y1 = std::max(box.y + box.h, q.y + q.h);
            box.x = std::min(box.x, q.x);
            box.y = std::min(box.y, q.y);
            box.w = x1 - box.x;
            box.h = y1 - box.y;
        }
        rects.assign(1, box);
    }
    if (!whole) {
        closeOverUnstable(rects, cur);
        if (kept > 0)
            while (Backdrop::OnPieces(rects, w, h)) closeOverUnstable(rects, cur);
    }
    r.lastSmall = false;
    if (whole) {
        for (const Op& op : cur.ops) replay(op, cur, nullptr);
        r.redrawnPixels += static_cast<long>(w) * h;
    } else {
        long redrawn = 0;
        for (const SDL_Rect& a : rects) redrawn += static_cast<long>(a.w) * a.h;
        r.lastSmall = redrawn * 2 < static_cast<long>(w) * h;
        bool fromBackdrop = false;
        for (const SDL_Rect& area : rects) {
            size_t i = 0;
            if (kept > 0 && bd.Holds(area)) {
                showBackdrop(bd, target, area, cur);
                i = kept;
                fromBackdrop = true;
            } else if (kept > 0) {
                // The backdrop's calls drawn here with every pixel (what
                // opaque pictures after them hide is part of it), and the
                // pieces taken.
                for (; i < kept; ++i) {
                    const Op& op = cur.ops[i];
                    if (op.box.w > 0 && intersect(op.box, area).w > 0) replay(op, cur, &area, false);
                }
                SDL_RenderFlush(Display::Renderer());  // what SDL still has queued is part of it
                bd.Take(target, area);
            }
            for (; i < cur.ops.size(); ++i) {
                const Op& op = cur.ops[i];
                if (op.box.w > 0 && intersect(op.box, area).w > 0) replay(op, cur, &area);
            }
            r.redrawnPixels += static_cast<long>(area.w) * area.h;
        }
        if (fromBackdrop) ++r.backdropFrames;
        ++r.reusedFrames;
        if (r.check) checkAgainstFullFrame(r);
        else {
            r.areasKnown = true;
            r.areas = rects;
        }
    }
    restoreState(r);
    std::swap(r.last, r.current);
    r.current.clear();
    r.lastValid = true;
    r.changed.clear();
}

bool Renderer2D::TakeChangedAreas(std::vector<Rect>& out) {
    Reuse& r = R();
    out.clear();
    if (!r.areasKnown) return false;
    r.areasKnown = false;
    for (const SDL_Rect& a : r.areas)
        out.push_back({static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.w),
                       static_cast<float>(a.h)});
    return true;
}

long Renderer2D::RedrawnPixels() { return R().redrawnPixels; }
long Renderer2D::BackdropFrames() { return R().backdropFrames; }
size_t Renderer2D::BackdropCalls() { return R().backdrop.Calls(); }
size_t Renderer2D::BackdropBytes() { return R().backdrop.Bytes(); }
size_t Renderer2D::RecordedCalls() { return R().recording ? R().current.ops.size() : 0; }
void Renderer2D::SetBackdrops(bool on) {
    R().backdrops = on;
    if (!on) R().backdrop.Drop();
}
int Renderer2D::ReusedFrames() { return R().reusedFrames; }

void Renderer2D::SetSpans(SDL_Texture* texture, TextureSpans spans) {
    if (texture && spans.known()) B().spans[texture] = std::move(spans);
}
void Renderer2D::MarkSolid(SDL_Texture* texture) {
    if (texture) B().solid[texture] = true;
}
SDL_Texture* Renderer2D::TextureFromSurface(SDL_Surface* surface) {
    SDL_Renderer* ren = Display::Renderer();
    if (!ren || !surface) return nullptr;
    const Uint32 format = surface->format->format;
    if (softwareRenderer() && !SDL_MUSTLOCK(surface) &&
        (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888)) {
        SDL_Texture* t = SDL_CreateTexture(ren, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
        void* px = nullptr;
        int pitch = 0;
        // A streaming texture of the software renderer locks in place: this
        // hands out its own pixels, copies nothing, and unlocking is free.
        if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) == 0 &&
            SDL_LockTexture(t, nullptr, &px, &pitch) == 0) {
            SDL_UnlockTexture(t);
            B().readable[t] = {static_cast<const uint32_t*>(px), pitch / 4, format == SDL_PIXELFORMAT_ARGB8888};
            R().changed.insert(t);
            return t;
        }
        if (t) SDL_DestroyTexture(t);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(ren, surface);
    if (t) R().changed.insert(t);
    return t;
}

void Renderer2D::Forget(SDL_Texture* texture) {
    Reuse& r = R();
    if (texture) r.changed.insert(texture);
    if (r.recording) {
        // The frame so far still draws it: draw everything recorded now, in
        // full, and the rest of the frame as it comes.
        bool used = false;
        for (const Op& op : r.current.ops) used = used || op.tex == texture;
        if (used) drawRecordedInFull();
    }
    B().readable.erase(texture);
    B().spans.erase(texture);
    B().solid.erase(texture);
    PartBlitter::Forget(texture);
}

void Renderer2D::Flush() {
    if (R().recording) return;  // nothing is sent before the frame ends
    Batch& b = B();
    SDL_Renderer* ren = Display::Renderer();
    if (ren && !b.indices.empty()) {
        if (b.texture) SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(ren, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                           static_cast<int>(b.indices.size()));
        ++b.drawCalls;
        b.triangles += static_cast<int>(b.indices.size() / 3);
    }
    b.vertices.clear();
    b.indices.clear();
}

void Renderer2D::Reset() {
    Batch& b = B();
    b.texture = nullptr;
    b.vertices.clear();
    b.indices.clear();
    b.drawCalls = b.triangles = 0;
    b.kindOf = nullptr;
    b.spans.clear();
    b.solid.clear();
    b.readable.clear();
    b.hidden = nullptr;
    b.hiddenHeld.reset();
    R().recording = false;
    R().current.clear();
    R().last.clear();
    R().lastValid = false;
    R().changed.clear();
    R().hidden.reset();
    R().backdrop.Drop();
    R().headCount = 0;
    b.blended = b.copied = 0;
    PartBlitter::Reset();
}

void Renderer2D::SetSparseCopies(bool on) { B().sparse = on; }
bool Renderer2D::SparseCopies() { return B().sparse; }
bool Renderer2D::Occludes() {
    // While the frames redraw only small parts, working out for the whole
    // display what opaque pictures hide costs more than the little
    // overdraw it saves in those parts; a frame drawn whole or mostly (the
    // camera moving) turns it back on for the next one, and so do big turned
    // figures (the boss), whose parts cover one another many times over.
    if (R().recording && R().lastSmall && !PartBlitter::Busy()) return false;
    return B().sparse && Display::Renderer() && softwareRenderer();
}
void Renderer2D::SetHidden(std::shared_ptr<const OcclusionMask> mask) {
    if (R().recording) {
        R().hidden = std::move(mask);
        return;
    }
    B().hidden = mask.get();
    B().hiddenHeld = std::move(mask);
}

void Renderer2D::HideFromClear(std::shared_ptr<const OcclusionMask> mask) {
    Reuse& r = R();
    if (!r.recording || !mask) return;
    for (auto op = r.current.ops.rbegin(); op != r.current.ops.rend(); ++op)
        if (op->kind == Op::kClear) {
            if (!op->hidden) op->hidden = std::move(mask);
            return;
        }
}

bool Renderer2D::GetClip(Rect& out) {
    if (R().recording) {
        if (!R().clipped) return false;
        const SDL_Rect& c = R().clip;
        out = {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h)};
        return true;
    }
    SDL_Renderer* ren = Display::Renderer();
    if (!ren || !SDL_RenderIsClipEnabled(ren)) return false;
    SDL_Rect c;
    SDL_RenderGetClipRect(ren, &c);
    out = {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w), static_cast<float>(c.h)};
    return true;
}

bool Renderer2D::CoverQuad(OcclusionMask& mask, SDL_Texture* tex, const Vector2 c[4], const Vector2 uv[4],
                           Color color) {
    if (!tex || !Occludes() || to8(color.a) != 255) return false;
    int x = 0, y = 0, flip = 0;
    // A turned part the blitter draws covers what its opaque texels hide.
    if (!oneToOne(tex, c, uv, x, y, flip)) return !blitTakes(c, uv) && PartBlitter::Cover(mask, tex, c, uv, color);
    auto found = B().spans.find(tex);
    if (found == B().spans.end() || !found->second.known()) return false;
    const TextureSpans& spans = found->second;
    const int tw = spans.width(), th = spans.height();
    Rect clip;
    const bool clipped = GetClip(clip);
    const int cx0 = clipped ? static_cast<int>(clip.x) : INT32_MIN / 2, cy0 = clipped ? static_cast<int>(clip.y) : INT32_MIN / 2;
    const int cx1 = clipped ? static_cast<int>(clip.x + clip.width) : INT32_MAX / 2;
    const int cy1 = clipped ? static_cast<int>(clip.y + clip.height) : INT32_MAX / 2;
    bool any = false;
    for (const TextureSpans::Span& sp : spans.spans()) {
        if (!sp.opaque) continue;
        int x0 = (flip & SDL_FLIP_HORIZONTAL) ? x + tw - sp.x - sp.w : x + sp.x;
        int y0 = (flip & SDL_FLIP_VERTICAL) ? y + th - sp.y - sp.h : y + sp.y;
        int x1 = std::min(x0 + sp.w, cx1), y1 = std::min(y0 + sp.h, cy1);
        x0 = std::max(x0, cx0);
        y0 = std::max(y0, cy0);
        if (x1 - x0 < OcclusionMask::kCell || y1 - y0 < OcclusionMask::kCell) continue;
        mask.Cover({x0, y0, x1 - x0, y1 - y0});
        any = true;
    }
    return any;
}

int Renderer2D::DrawCalls() { return B().drawCalls; }
int Renderer2D::Triangles() { return B().triangles; }
long Renderer2D::BlendedPixels() { return B().blended; }
long Renderer2D::CopiedPixels() { return B().copied; }
void Renderer2D::ResetStats() {
    B().drawCalls = 0;
    B().triangles = 0;
    B().blended = B().copied = 0;
}
