/*
 * Fits interface canvases to the display, converts between canvas and screen space, and draws
 * their object trees. Layout comes before drawing, since it sets the size, position and scale that
 * the drawing matrices are built from. Overlay roots are drawn directly in sorting order, while
 * world-space roots submit a callback to the render queue from Collect. Both paths end in the same
 * recursive walk, which hands alpha and clip down by value and keeps the renderer's clip in step
 * with the masks.
 */
#include "platform/ui/Canvas.h"
#include <algorithm>
#include "platform/camera/Camera.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/LiveInstances.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace {

// All four corners are mapped because a rotation can make any of them the extreme one. The result
// is axis-aligned: a 10 by 10 square turned 45 degrees gives bounds about 14.1 wide.
Rect pixelBounds(const Affine2D& m, const Rect& r) {
    Vector2 p[4] = {m.Apply(r.min()), m.Apply({r.xMax(), r.yMin()}), m.Apply(r.max()), m.Apply({r.xMin(), r.yMax()})};
    Vector2 lo = p[0], hi = p[0];
    for (auto& q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return Rect::MinMax(lo, hi);
}

// The context is a copy, so changes made here reach this node and its descendants but not its
// siblings.
void drawNode(GameObject* go, UIDrawContext ctx) {
    if (!go->activeSelf() || go->IsPendingDestroy()) return;
    // Groups are read in a pass of their own, so alpha applies to every graphic here whatever the
    // component order. A group of 0.5 under an inherited 0.5 gives 0.25, or 0.5 if it ignores its
    // parents.
    for (auto& c : go->components()) {
        if (auto* g = ComponentCast<CanvasGroup>::Of(c.get())) {
            if (g->enabled()) ctx.alpha = g->ignoreParentGroups ? g->alpha : ctx.alpha * g->alpha;
        }
    }
    if (ctx.alpha <= 0.f) return;
    Rect maskClip;
    bool masked = false;
    // By index: a graphic may add its missing rectangle while drawing.
    for (size_t i = 0; i < go->components().size(); ++i) {
        Component* comp = go->components()[i].get();
        if (comp->IsPendingDestroy() || !comp->enabled()) continue;
        // Cast through the per-class table: a canvas of 200 health bars
        // asks this of every component of every bar each frame.
        if (auto* g = ComponentCast<Graphic>::Of(comp)) g->Draw(ctx);
        if (ComponentCast<RectMask2D>::Of(comp)) {
            if (auto* rt = go->GetComponent<RectTransform>()) {
                // The mask is only noted here and takes effect for the children, so graphics on
                // the mask's own object are not cut by it.
                maskClip = pixelBounds(ctx.worldToPixel * go->transform.WorldMatrix(), rt->rect());
                masked = true;
            }
        }
    }
    if (masked) {
        // Intersecting with the inherited clip means a nested mask can only narrow the visible
        // area.
        Rect clip = ctx.clipped ? ctx.clip.Intersect(maskClip) : maskClip;
        UIDrawContext inner = ctx;
        inner.clipped = true;
        inner.clip = clip;
        Renderer2D::SetClip(&clip);
        for (auto& ch : go->children()) drawNode(ch.get(), inner);
        // The renderer's clip is shared state, so the outer one is put back before the siblings
        // draw.
        Renderer2D::SetClip(ctx.clipped ? &ctx.clip : nullptr);
        return;
    }
    for (auto& ch : go->children()) drawNode(ch.get(), ctx);
}
}  // namespace

// The smaller ratio makes the whole reference area fit: 1024 x 768 against 1280 x 720 gives
// min(0.8, 1.07) = 0.8, hence a canvas of 1280 x 960 units. Sizes that are not positive give 1,
// which keeps size() from dividing by zero.
float Canvas::ScaleFor(Vector2 ref, float w, float h) {
    if (ref.x <= 0 || ref.y <= 0 || w <= 0 || h <= 0) return 1.f;
    return std::min(w / ref.x, h / ref.y);
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1.f;
    return ScaleFor(referenceResolution, static_cast<float>(Display::Width()), static_cast<float>(Display::Height()));
}

Vector2 Canvas::size() const {
    if (renderMode == RenderMode::WorldSpace) {
        auto* rt = gameObject->GetComponent<RectTransform>();
        return rt ? rt->sizeDelta() : Vector2{0, 0};
    }
    float s = scaleFactor();
    return {static_cast<float>(Display::Width()) / s, static_cast<float>(Display::Height()) / s};
}

Affine2D Canvas::WorldToScreen() const {
    if (renderMode == RenderMode::WorldSpace) {
        Camera* cam = worldCamera ? worldCamera : Camera::main();
        return cam ? cam->WorldToScreenMatrix() : Affine2D{};
    }
    // Independent of whatever the canvas hangs under: canvas-relative space
    // mapped onto the display.
    float s = scaleFactor();
    Affine2D screen = Affine2D::TRS({Display::Width() * 0.5f, Display::Height() * 0.5f}, 0, {s, s});
    // The inverse strips the canvas object's own placement, leaving canvas units around its
    // origin. At scale 1.5 on 1920 x 1080, the point (100, 0) lands on (1110, 540).
    return screen * gameObject->transform.WorldMatrix().Inverse();
}

Vector2 Canvas::ScreenToCanvasWorld(Vector2 screen) const { return WorldToScreen().Inverse().Apply(screen); }

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject ? gameObject->parent() : nullptr; p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

// Keeps climbing after a match, so the outermost canvas wins rather than the nearest.
Canvas* Canvas::rootCanvas() {
    Canvas* top = this;
    for (GameObject* p = gameObject ? gameObject->parent() : nullptr; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) top = c;
    return top;
}

void Canvas::Awake() { RectOf(gameObject); }

void Canvas::OnEnable() {
    LiveInstances<Canvas>::Add(this);
}
void Canvas::OnDisable() { LiveInstances<Canvas>::Remove(this); }
void Canvas::OnDestroy() { LiveInstances<Canvas>::Remove(this); }

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> screen, world;
    const std::vector<Canvas*> live = LiveInstances<Canvas>::All();
    screen.reserve(live.size());
    for (Canvas* c : live) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        (c->renderMode == RenderMode::WorldSpace ? world : screen).push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep their order from the live list and do not
    // swap between frames.
    std::stable_sort(screen.begin(), screen.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    screen.insert(screen.end(), world.begin(), world.end());
    return screen;
}

void Canvas::Layout() {
    RectTransform* rt = RectOf(gameObject);
    if (renderMode == RenderMode::ScreenSpaceOverlay) {
        float s = scaleFactor();
        Vector2 sz = size();
        // The canvas object sits at the display's centre, scaled to pixels,
        // so its world space is screen pixels when it is a root.
        rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                {Display::Width() * 0.5f, Display::Height() * 0.5f}, sz);
        gameObject->transform.localScale = {s, s, 1};
        gameObject->transform.localRotationZ = 0;
    }
    // Runs for world canvases too, whose own rectangle and scale are left as set.
    RectTransform::ApplyLayoutChildren(gameObject);
}

void Canvas::LayoutAll() {
    for (Canvas* c : RootCanvases()) c->Layout();
}

void Canvas::Draw(const Affine2D& canvasWorldToPixel) {
    UIDrawContext ctx;
    ctx.worldToPixel = canvasWorldToPixel;
    drawNode(gameObject, ctx);
}

void Canvas::DrawScreenCanvases() {
    float H = static_cast<float>(Display::Height());
    // Screen space has y up and drawing has y down: at height 720, y = 700 becomes 20.
    Affine2D flip{1, 0, 0, -1, 0, H};
    for (Canvas* c : RootCanvases())
        if (c->renderMode == RenderMode::ScreenSpaceOverlay) c->Draw(flip * c->WorldToScreen());
    Renderer2D::SetClip(nullptr);
}

void Canvas::Collect(const DrawContext& ctx) {
    // Nested canvases are drawn by their root's tree walk, so submitting them as well would draw
    // them twice.
    if (renderMode != RenderMode::WorldSpace || !isRootCanvas()) return;
    if (worldCamera && worldCamera != ctx.camera) return;
    // The callback runs later, when the canvas may be gone; the Ref lets it check before drawing.
    Ref<Canvas> self(this);
    RenderQueue::SubmitCustom(sortKey(), [self](const DrawContext& c) {
        if (Canvas* cv = self.get()) {
            cv->Draw(c.worldToPixel);
            Renderer2D::SetClip(nullptr);
        }
    });
}
