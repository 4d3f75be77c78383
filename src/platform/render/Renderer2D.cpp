#include "platform/render/Renderer2D.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>
#include "platform/render/Display.h"
#include "platform/render/PartBlitter.h"

namespace {
struct Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int drawCalls = 0;
    int triangles = 0;
    SDL_Renderer* kindOf = nullptr;  // renderer the software flag was read for
    bool software = false;
    std::unordered_map<SDL_Texture*, std::pair<int, int>> opaqueRows;
    std::unordered_map<SDL_Texture*, bool> solid;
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
        const int x = static_cast<int>(std::lround(dst.x)), y = static_cast<int>(std::lround(dst.y));
        auto copyRows = [&](int from, int to) {
            if (to <= from) return;
            const bool up = flip & SDL_FLIP_VERTICAL;
            SDL_Rect s{0, from, tw, to - from};
            SDL_Rect d{x, up ? y + th - to : y + from, tw, to - from};
            if (flip == SDL_FLIP_NONE) SDL_RenderCopy(ren, tex, &s, &d);
            else SDL_RenderCopyEx(ren, tex, &s, &d, 0, nullptr, rf);
        };
        auto band = B().opaqueRows.find(tex);
        if (to8(color.a) == 255 && band != B().opaqueRows.end() && band->second.second - band->second.first >= 8) {
            // Blending is the costliest part of a copy on the software
            // renderer: the fully covered rows go without it.
            const auto [first, end] = band->second;
            copyRows(0, first);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
            copyRows(first, end);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            copyRows(end, th);
        } else {
            copyRows(0, th);
        }
        return;
    }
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
    if (softwareRenderer() && PartBlitter::Draw(texture, corners, uvs, color)) {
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
        if (PartBlitter::Draw(texture, c, uv, corners[0].color)) {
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

void Renderer2D::MarkOpaqueRows(SDL_Texture* texture, int first, int end) {
    if (texture && end > first) B().opaqueRows[texture] = {first, end};
}
void Renderer2D::MarkSolid(SDL_Texture* texture) {
    if (texture) B().solid[texture] = true;
}
void Renderer2D::Forget(SDL_Texture* texture) {
    B().opaqueRows.erase(texture);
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
    b.opaqueRows.clear();
    b.solid.clear();
    PartBlitter::Reset();
}

int Renderer2D::DrawCalls() { return B().drawCalls; }
int Renderer2D::Triangles() { return B().triangles; }
void Renderer2D::ResetStats() {
    B().drawCalls = 0;
    B().triangles = 0;
}
