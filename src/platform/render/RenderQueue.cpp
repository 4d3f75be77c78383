#include "platform/render/RenderQueue.h"
#include <algorithm>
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
};

bool prepare(const Picture& pic, const Vector2 px[4], Color tint, Rect uv, Ready& out) {
    if (!pic.valid() || tint.a <= 0.f || offscreen(px)) return false;
    float w = Vector2::Distance(px[0], px[1]), h = Vector2::Distance(px[0], px[3]);
    float fullW = uv.width > 0 ? w / uv.width : w, fullH = uv.height > 0 ? h / uv.height : h;
    out.tex = pic.TextureFor(fullW, fullH);
    if (!out.tex) return false;
    Color sc = pic.solidColor();
    out.color = {tint.r * sc.r, tint.g * sc.g, tint.b * sc.b, tint.a * sc.a};
    for (int i = 0; i < 4; ++i) out.px[i] = px[i];
    out.uvs[0] = {uv.x, uv.y + uv.height};
    out.uvs[1] = {uv.x + uv.width, uv.y + uv.height};
    out.uvs[2] = {uv.x + uv.width, uv.y};
    out.uvs[3] = {uv.x, uv.y};
    return true;
}

void draw(const Ready& r) {
    Renderer2D::DrawQuad(r.tex, r.px, r.uvs, r.color);
    ++S().drawn;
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
        std::shared_ptr<const OcclusionMask> above;
        OcclusionMask work;  // what `above` holds, grown in place
        work.Reset(Display::Width(), Display::Height());
        for (size_t i = order.size(); i-- > 0;) {
            hidden[i] = above;
            if (ok[i] && Renderer2D::CoverQuad(work, ready[i].tex, ready[i].px, ready[i].uvs, ready[i].color))
                above = std::make_shared<OcclusionMask>(work);
        }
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
