#include "platform/render/Renderer2D.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>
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
    // on the software renderer), for copies written straight to the display.
    std::unordered_map<SDL_Texture*, bool> readable;
    bool sparse = true;
    const OcclusionMask* hidden = nullptr;
    long blended = 0, copied = 0;
    std::vector<OcclusionMask::Box> pieces;  // scratch
};
Batch& B() {
    static Batch b;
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
    t.x0 = std::max(0, -vp.x);
    t.y0 = std::max(0, -vp.y);
    t.x1 = std::min(vp.w, dst->w - vp.x);
    t.y1 = std::min(vp.h, dst->h - vp.y);
    if (SDL_RenderIsClipEnabled(ren)) {
        SDL_Rect c;
        SDL_RenderGetClipRect(ren, &c);
        t.x0 = std::max(t.x0, c.x);
        t.y0 = std::max(t.y0, c.y);
        t.x1 = std::min(t.x1, c.x + c.w);
        t.y1 = std::min(t.y1, c.y + c.h);
    }
    return true;
}

// The pixels of a texture made by TextureFromSurface, read in place.
struct DirectSource {
    const uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels
    bool alpha = false;  // ARGB8888; else RGB888 (no alpha)
};

bool directSource(SDL_Texture* tex, DirectSource& out) {
    if (!B().readable.count(tex)) return false;
    Uint32 format = 0;
    if (SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) != 0) return false;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    void* px = nullptr;
    int pitch = 0;
    // A streaming texture of the software renderer locks in place: this
    // hands out its own pixels, copies nothing, and unlocking is free.
    if (SDL_LockTexture(tex, nullptr, &px, &pitch) != 0) return false;
    SDL_UnlockTexture(tex);
    out.pixels = static_cast<const uint32_t*>(px);
    out.pitch = pitch / 4;
    out.alpha = format == SDL_PIXELFORMAT_ARGB8888;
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
    if (angle == 0 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(ren, tex, &src, &dst);
    else SDL_RenderCopyExF(ren, tex, &src, &dst, angle, nullptr, rf);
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
        SDL_SetRenderDrawColor(ren, to8(color.r), to8(color.g), to8(color.b), to8(color.a));
        countPixels(dst.x, dst.y, dst.w, dst.h, to8(color.a) < 255);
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

void Renderer2D::DrawQuad(SDL_Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], Color color) {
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

void Renderer2D::DrawQuad(SDL_Texture* texture, const Vertex corners[4]) {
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
    DrawTriangles(texture, corners, 4, idx, 6);
}

void Renderer2D::DrawTriangles(SDL_Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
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

void Renderer2D::SetClip(const Rect* r) {
    SDL_Renderer* ren = Display::Renderer();
    if (!ren) return;
    Flush();
    if (!r) {
        SDL_RenderSetClipRect(ren, nullptr);
        return;
    }
    SDL_Rect c{static_cast<int>(std::floor(r->x)), static_cast<int>(std::floor(r->y)),
               static_cast<int>(std::ceil(r->width)), static_cast<int>(std::ceil(r->height))};
    if (c.w <= 0 || c.h <= 0) c = {-10, -10, 1, 1};  // an empty clip hides everything
    SDL_RenderSetClipRect(ren, &c);
}

void Renderer2D::Clear(Color color) {
    SDL_Renderer* ren = Display::Renderer();
    if (!ren) return;
    B().vertices.clear();
    B().indices.clear();
    SDL_RenderSetClipRect(ren, nullptr);
    SDL_SetRenderDrawColor(ren, to8(color.r), to8(color.g), to8(color.b), 255);
    SDL_RenderClear(ren);
}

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
        if (t && SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) == 0) {
            B().readable[t] = true;
            return t;
        }
        if (t) SDL_DestroyTexture(t);
    }
    return SDL_CreateTextureFromSurface(ren, surface);
}

void Renderer2D::Forget(SDL_Texture* texture) {
    B().readable.erase(texture);
    B().spans.erase(texture);
    B().solid.erase(texture);
    PartBlitter::Forget(texture);
}

void Renderer2D::Flush() {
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
    b.blended = b.copied = 0;
    PartBlitter::Reset();
}

void Renderer2D::SetSparseCopies(bool on) { B().sparse = on; }
bool Renderer2D::SparseCopies() { return B().sparse; }
bool Renderer2D::Occludes() { return B().sparse && Display::Renderer() && softwareRenderer(); }
void Renderer2D::SetHidden(const OcclusionMask* mask) { B().hidden = mask; }

bool Renderer2D::GetClip(Rect& out) {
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
