#include "platform/render/RenderQueue.h"
#include <algorithm>
#include <vector>
#include "platform/render/Display.h"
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

void drawCorners(const Picture& pic, const Vector2 px[4], Color tint, Rect uv) {
    if (!pic.valid() || tint.a <= 0.f || offscreen(px)) return;
    float w = Vector2::Distance(px[0], px[1]), h = Vector2::Distance(px[0], px[3]);
    float fullW = uv.width > 0 ? w / uv.width : w, fullH = uv.height > 0 ? h / uv.height : h;
    SDL_Texture* tex = pic.TextureFor(fullW, fullH);
    if (!tex) return;
    Color sc = pic.solidColor();
    Color c{tint.r * sc.r, tint.g * sc.g, tint.b * sc.b, tint.a * sc.a};
    Vector2 uvs[4] = {{uv.x, uv.y + uv.height},
                      {uv.x + uv.width, uv.y + uv.height},
                      {uv.x + uv.width, uv.y},
                      {uv.x, uv.y}};
    Renderer2D::DrawQuad(tex, px, uvs, c);
    ++S().drawn;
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
    for (auto& r : order) {
        const Item& it = *r.item;
        if (it.custom >= 0) {
            auto& fn = r.frame ? s.frameCustoms[it.custom] : s.cameraCustoms[it.custom];
            if (fn) fn(ctx);
            continue;
        }
        if (it.quad) {
            Vector2 px[4];
            for (int i = 0; i < 4; ++i) px[i] = ctx.worldToPixel.Apply(it.corners[i]);
            drawCorners(it.picture, px, it.tint, it.uv);
        } else {
            DrawPictureNow(it.picture, ctx.worldToPixel * it.world, it.local, it.tint, it.uv);
        }
    }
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
