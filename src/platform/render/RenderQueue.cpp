#include "platform/render/RenderQueue.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include "platform/render/Display.h"
#include "platform/render/OcclusionMask.h"
#include "platform/render/Renderer2D.h"

namespace {
struct Item {
    SortKey key;
    uint32_t seq = 0;
    bool quad = false;   // free corners instead of world * localRect
    int custom = -1;     // index into customs
    Picture picture;
    Affine2D world;
    Rect local;
    Rect uv{0, 0, 1, 1};
    Vector2 corners[4];
    Color tint;
};

struct State {
    std::vector<Item> frameItems;   // submitted outside a camera pass
    std::vector<Item> cameraItems;  // collected for the current camera
    std::vector<std::function<void(const DrawContext&)>> frameCustoms, cameraCustoms;
    bool collecting = false;
    bool drawing = false;  // submissions from inside a draw are dropped
    uint32_t seq = 0;
    int drawn = 0;
};
State& S() {
    static State s;
    return s;
}

Item* push(SortKey key) {
    State& s = S();
    if (s.drawing) return nullptr;
    auto& v = s.collecting ? s.cameraItems : s.frameItems;
    v.emplace_back();
    Item& it = v.back();
    it.key = key;
    it.seq = s.seq++;
    return &it;
}

bool offscreen(const Vector2 p[4]) {
    float W = static_cast<float>(Display::Width()), H = static_cast<float>(Display::Height());
    float lx = p[0].x, hx = p[0].x, ly = p[0].y, hy = p[0].y;
    for (int i = 1; i < 4; ++i) {
        lx = std::min(lx, p[i].x);
        hx = std::max(hx, p[i].x);
        ly = std::min(ly, p[i].y);
        hy = std::max(hy, p[i].y);
    }
    return hx < 0 || hy < 0 || lx > W || ly > H;
}

// A picture quad made ready to draw: its texture and where it goes.
struct Ready {
    SDL_Texture* tex = nullptr;
    Vector2 px[4];
    Vector2 uvs[4];
    Color color;
    // A big picture drawn in tiles: the tiles that show, each a quad of its own.
    bool tiled = false;
    std::vector<Ready> parts;
};

// An upright, unflipped picture drawn whole may come in tiles (a landscape
// layer): only those on the display are made and drawn. At its raster's
// own size a tile lands on whole pixels as the whole raster would; a
// stretched stand-in's tiles meet on whole pixels, so no seam shows.
bool prepareTiles(const Picture& pic, const Vector2 px[4], Color color, const Rect& uv, Ready& out) {
    if (uv.x != 0 || uv.y != 0 || uv.width != 1 || uv.height != 1) return false;
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::fabs(a - b) < e; };
    // Corners 0..3 run bottom-left, bottom-right, top-right, top-left.
    if (!(same(px[0].y, px[1].y) && same(px[2].y, px[3].y) && same(px[0].x, px[3].x) && same(px[1].x, px[2].x)))
        return false;
    const float x0 = px[3].x, y0 = px[3].y, w = px[1].x - px[3].x, h = px[1].y - px[3].y;
    if (w <= 0 || h <= 0) return false;
    const Rect shown = Rect{-x0, -y0, static_cast<float>(Display::Width()), static_cast<float>(Display::Height())}
                           .Intersect({0, 0, w, h});
    static std::vector<Picture::Tile> tiles;
    if (!pic.TilesFor(w, h, shown, tiles)) return false;
    out.tiled = true;
    out.color = color;
    out.parts.resize(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Rect& r = tiles[i].pixels;
        Ready& part = out.parts[i];
        part.tex = tiles[i].texture;
        part.color = color;
        float l = x0 + r.xMin(), rt = x0 + r.xMax(), t = y0 + r.yMin(), b = y0 + r.yMax();
        if (std::fabs(r.width - std::round(r.width)) > e || std::fabs(r.height - std::round(r.height)) > e ||
            std::fabs(r.x - std::round(r.x)) > e || std::fabs(r.y - std::round(r.y)) > e) {
            l = std::round(l);
            rt = std::round(rt);
            t = std::round(t);
            b = std::round(b);
        }
        part.px[0] = {l, b};
        part.px[1] = {rt, b};
        part.px[2] = {rt, t};
        part.px[3] = {l, t};
        const Rect& tuv = tiles[i].uv;
        part.uvs[0] = {tuv.xMin(), tuv.yMax()};
        part.uvs[1] = {tuv.xMax(), tuv.yMax()};
        part.uvs[2] = {tuv.xMax(), tuv.yMin()};
        part.uvs[3] = {tuv.xMin(), tuv.yMin()};
    }
    return true;
}

bool prepare(const Picture& pic, const Vector2 px[4], Color tint, Rect uv, Ready& out) {
    if (!pic.valid() || tint.a <= 0.f || offscreen(px)) return false;
    Color sc = pic.solidColor();
    const Color color{tint.r * sc.r, tint.g * sc.g, tint.b * sc.b, tint.a * sc.a};
    if (!pic.solid() && prepareTiles(pic, px, color, uv, out)) return true;
    float w = Vector2::Distance(px[0], px[1]), h = Vector2::Distance(px[0], px[3]);
    float fullW = uv.width > 0 ? w / uv.width : w, fullH = uv.height > 0 ? h / uv.height : h;
    out.tex = pic.TextureFor(fullW, fullH);
    if (!out.tex) return false;
    out.color = color;
    for (int i = 0; i < 4; ++i) out.px[i] = px[i];
    out.uvs[0] = {uv.x, uv.y + uv.height};
    out.uvs[1] = {uv.x + uv.width, uv.y + uv.height};
    out.uvs[2] = {uv.x + uv.width, uv.y};
    out.uvs[3] = {uv.x, uv.y};
    return true;
}

void draw(const Ready& r) {
    if (r.tiled)
        for (const Ready& part : r.parts) Renderer2D::DrawQuad(part.tex, part.px, part.uvs, part.color);
    else
        Renderer2D::DrawQuad(r.tex, r.px, r.uvs, r.color);
    ++S().drawn;
}

// Marks in the mask what the prepared picture covers opaquely.
bool cover(OcclusionMask& mask, const Ready& r) {
    if (!r.tiled) return Renderer2D::CoverQuad(mask, r.tex, r.px, r.uvs, r.color);
    bool any = false;
    for (const Ready& part : r.parts) any = Renderer2D::CoverQuad(mask, part.tex, part.px, part.uvs, part.color) || any;
    return any;
}

void drawCorners(const Picture& pic, const Vector2 px[4], Color tint, Rect uv) {
    Ready r;
    if (prepare(pic, px, tint, uv, r)) draw(r);
}

// The item's picture quad in display pixels.
void cornersOf(const Item& it, const DrawContext& ctx, Vector2 px[4]) {
    if (it.quad) {
        for (int i = 0; i < 4; ++i) px[i] = ctx.worldToPixel.Apply(it.corners[i]);
        return;
    }
    const Affine2D m = ctx.worldToPixel * it.world;
    const Rect& r = it.local;
    px[0] = m.Apply({r.xMin(), r.yMin()});
    px[1] = m.Apply({r.xMax(), r.yMin()});
    px[2] = m.Apply({r.xMax(), r.yMax()});
    px[3] = m.Apply({r.xMin(), r.yMax()});
}
}  // namespace

void RenderQueue::Submit(const Picture& picture, const Affine2D& world, const Rect& localRect, Color tint,
                         SortKey key, Rect uv) {
    if (!picture.valid() || tint.a <= 0.f) return;
    Item* it = push(key);
    if (!it) return;
    it->picture = picture;
    it->world = world;
    it->local = localRect;
    it->tint = tint;
    it->uv = uv;
}

void RenderQueue::SubmitQuad(const Picture& picture, const Vector2 worldCorners[4], Color tint, SortKey key) {
    if (!picture.valid() || tint.a <= 0.f) return;
    Item* it = push(key);
    if (!it) return;
    it->quad = true;
    it->picture = picture;
    for (int i = 0; i < 4; ++i) it->corners[i] = worldCorners[i];
    it->tint = tint;
}

void RenderQueue::SubmitCustom(SortKey key, std::function<void(const DrawContext&)> draw) {
    if (!draw) return;
    State& s = S();
    auto& customs = s.collecting ? s.cameraCustoms : s.frameCustoms;
    Item* it = push(key);
    if (!it) return;
    it->custom = static_cast<int>(customs.size());
    customs.push_back(std::move(draw));
}

int RenderQueue::PendingCount() {
    return static_cast<int>(S().frameItems.size() + S().cameraItems.size());
}
int RenderQueue::TakeDrawnCount() {
    int n = S().drawn;
    S().drawn = 0;
    return n;
}

void RenderQueue::BeginCamera() {
    State& s = S();
    s.cameraItems.clear();
    s.cameraCustoms.clear();
    s.collecting = true;
}

void RenderQueue::DrawCamera(const DrawContext& ctx) {
    State& s = S();
    s.collecting = false;
    struct Entry {
        const Item* item;
        bool frame;
    };
    std::vector<Entry> order;
    order.reserve(s.frameItems.size() + s.cameraItems.size());
    for (auto& i : s.frameItems) order.push_back({&i, true});
    for (auto& i : s.cameraItems) order.push_back({&i, false});
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        const SortKey &ka = a.item->key, &kb = b.item->key;
        if (ka.layer != kb.layer) return ka.layer < kb.layer;
        if (ka.order != kb.order) return ka.order < kb.order;
        if (ka.z != kb.z) return ka.z > kb.z;
        return a.item->seq < b.item->seq;
    });
    s.drawing = true;
    // Every picture made ready first, so that walking them from the top
    // down can tell each one which display cells the opaque pictures above
    // it cover: the software renderer then leaves those out of its copies
    // (a landscape's far hills behind the near ones, the sky behind them
    // all). The masks are shared until an opaque picture adds to them.
    std::vector<Ready> ready(order.size());
    std::vector<char> ok(order.size(), 0);
    for (size_t i = 0; i < order.size(); ++i) {
        const Item& it = *order[i].item;
        if (it.custom >= 0) continue;
        Vector2 px[4];
        cornersOf(it, ctx, px);
        ok[i] = prepare(it.picture, px, it.tint, it.uv, ready[i]);
    }
    std::vector<std::shared_ptr<const OcclusionMask>> hidden(order.size());
    Rect clip;
    const bool clipped = Renderer2D::GetClip(clip);
    if (Renderer2D::Occludes()) {
        // The pictures the backdrop holds (the first of the frame, while
        // the camera holds) are not drawn again: what they cover only
        // matters to one another. Should the backdrop not hold after all,
        // they are drawn whole, which looks the same.
        const size_t kept = Renderer2D::BackdropCalls();
        size_t calls = Renderer2D::RecordedCalls(), first = 0;
        for (; kept > 0 && first < order.size() && order[first].item->custom < 0; ++first) {
            const size_t n = !ok[first] ? 0 : ready[first].tiled ? ready[first].parts.size() : 1;
            if (calls + n > kept) break;
            calls += n;
        }
        std::shared_ptr<const OcclusionMask> above;
        OcclusionMask work;  // what `above` holds, grown in place
        work.Reset(Display::Width(), Display::Height());
        for (size_t i = order.size(); i-- > first;) {
            hidden[i] = above;
            if (ok[i] && cover(work, ready[i]))
                above = std::make_shared<OcclusionMask>(work);
        }
        // What they all cover need not be cleared first (the sky).
        Renderer2D::HideFromClear(above);
    }
    for (size_t i = 0; i < order.size(); ++i) {
        const Item& it = *order[i].item;
        Renderer2D::SetHidden(hidden[i]);
        if (it.custom >= 0) {
            auto& fn = order[i].frame ? s.frameCustoms[it.custom] : s.cameraCustoms[it.custom];
            if (fn) fn(ctx);
            // The masks were made for the clip in force when the pass
            // began; a custom draw's clip ends with it.
            Renderer2D::SetClip(clipped ? &clip : nullptr);
            continue;
        }
        if (ok[i]) draw(ready[i]);
    }
    Renderer2D::SetHidden(nullptr);
    s.drawing = false;
    s.cameraItems.clear();
    s.cameraCustoms.clear();
}

void RenderQueue::EndFrame() {
    State& s = S();
    s.frameItems.clear();
    s.frameCustoms.clear();
    s.cameraItems.clear();
    s.cameraCustoms.clear();
    s.collecting = false;
}

void RenderQueue::DrawPictureNow(const Picture& picture, const Affine2D& m, const Rect& r, Color tint, Rect uv) {
    Vector2 px[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMax(), r.yMin()}), m.Apply({r.xMax(), r.yMax()}),
                     m.Apply({r.xMin(), r.yMax()})};
    drawCorners(picture, px, tint, uv);
}
