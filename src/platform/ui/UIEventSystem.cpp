/*
 * Turns the frame's pointer events into calls on the handler components of interface objects,
 * keeping one record per pointer id between frames. Process drops the records of pointers lifted
 * in the previous frame, applies the new events in order, hit-tests resting pointers again, and
 * then handles the wheel and the hotkeys. A hit test walks the canvases from the top down, and an
 * event goes to the nearest object at or above the hit that has a matching handler. A lifted
 * pointer's record stays until the next Process, so queries about it still answer during the frame
 * of the lift.
 */
#include "platform/ui/UIEventSystem.h"
#include "platform/core/ProcessReset.h"
#include <algorithm>
#include <cmath>
#include <map>
#include "platform/camera/Camera.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Display.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

float UIEventSystem::dragThreshold = 10.f;
bool UIEventSystem::hotkeysEnabled = true;

namespace {
// One pointer's record. `hit` follows the pointer, while `press` and `drag` are chosen once at the
// down event; beginDrag may clear `press` later.
struct PState {
    PointerEventData data;
    Ref<GameObject> hit, press, drag;
    // Set by the up event. From then on the record ignores moves and further ups, and the next
    // Process erases it.
    bool ended = false;
};
struct State {
    std::map<int, PState> pointers;
};
State& S() {
    static State s;
    return s;
}
BG_ON_PROCESS_RESET(ProcessReset::kEngine) { S().pointers.clear(); }

bool usable(GameObject* g) { return g && !g->IsPendingDestroy() && g->activeInHierarchy(); }

// Looks at the component alone; whether its object is shown is the business of usable.
bool componentLive(Component* c) { return c && !c->IsPendingDestroy() && c->enabled(); }

// Starts at g itself, so an object with its own handler wins over its parents. A null g gives
// null.
template <class T>
GameObject* handlerAbove(GameObject* g) {
    for (; g; g = g->parent())
        for (auto& c : g->components())
            if (componentLive(c.get()) && dynamic_cast<T*>(c.get())) return g;
    return nullptr;
}

// Calls every live handler of type T on this one object. The targets are gathered before the first
// call because a handler may add or destroy components, which would upset a loop over the live
// list. Both checks are repeated before each call, so a handler that hides the object stops the
// remaining ones.
template <class T, class F>
void sendTo(GameObject* g, F&& f) {
    if (!usable(g)) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : g->components())
        if (componentLive(c.get()) && dynamic_cast<T*>(c.get())) targets.push_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.get())
            if (usable(g) && componentLive(c)) f(dynamic_cast<T*>(c));
}

// A down handler or a click handler is enough to take the press. A child that handles only the
// down therefore keeps the click from a clickable parent, while a plain label inside a button lets
// the walk go on to the button.
GameObject* pressHandler(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent())
        for (auto& c : g->components())
            if (componentLive(c.get()) &&
                (dynamic_cast<IPointerDownHandler*>(c.get()) || dynamic_cast<IPointerClickHandler*>(c.get())))
                return g;
    return nullptr;
}

// A false result makes hitNode skip the object with its whole subtree, so a group further down
// cannot turn hits back on.
bool blocksRaycasts(GameObject* g) {
    for (auto& c : g->components())
        if (auto* cg = dynamic_cast<CanvasGroup*>(c.get()))
            if (cg->enabled() && !cg->blocksRaycasts) return false;
    return true;
}

// Depth-first from the top: later children first, then the node itself.
// With `first`, stops (returning true) at the first hit.
bool hitNode(GameObject* g, const Affine2D& worldToScreen, Vector2 screen, std::vector<GameObject*>& out, bool first) {
    // activeSelf is enough for the nodes below the starting one, as the walk only reaches them
    // through parents that passed this same check.
    if (!g->activeSelf() || g->IsPendingDestroy() || !blocksRaycasts(g)) return false;
    Affine2D m = worldToScreen * g->transform.WorldMatrix();
    // Scaled to nothing (a dialog about to grow): neither it nor anything
    // under it can be hit.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false;
    // Testing in the node's own space lets the mask and graphic tests ignore rotation and scale.
    Affine2D inv = m.Inverse();
    Vector2 local = inv.Apply(screen);
    bool masked = false;
    for (auto& c : g->components())
        if (dynamic_cast<RectMask2D*>(c.get()) && c->enabled()) masked = true;
    bool insideMask = true;
    if (masked)
        if (auto* rt = g->GetComponent<RectTransform>()) insideMask = rt->rect().Contains(local);
    // The mask limits the children only: a point outside it still goes on to this node's own
    // graphics below. A mask on an object without a RectTransform limits nothing.
    if (insideMask) {
        auto& kids = g->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (hitNode(it->get(), worldToScreen, screen, out, first)) return true;
    }
    for (size_t i = g->components().size(); i-- > 0;) {
        if (i >= g->components().size()) continue;  // a hit test added a component
        auto* gr = dynamic_cast<Graphic*>(g->components()[i].get());
        if (!gr || !componentLive(gr) || !gr->raycastTarget) continue;
        if (gr->HitTest(local)) {
            out.push_back(g);
            // An object is listed once, however many of its graphics are hit. Without `first` this
            // returns false, so the callers go on to collect what lies beneath.
            return first;
        }
    }
    return false;
}

// Every screen canvas comes before every world canvas. Reversing the screen list means the last
// one in RootCanvases is tested first.
std::vector<Canvas*> topFirst() {
    std::vector<Canvas*> all = Canvas::RootCanvases();
    std::vector<Canvas*> screen, world;
    for (Canvas* c : all) (c->renderMode == Canvas::RenderMode::WorldSpace ? world : screen).push_back(c);
    std::reverse(screen.begin(), screen.end());
    // Higher layer first, then higher order, then smaller z; full ties keep their order from
    // RootCanvases.
    std::stable_sort(world.begin(), world.end(), [](Canvas* a, Canvas* b) {
        SortKey ka = a->sortKey(), kb = b->sortKey();
        if (ka.layer != kb.layer) return ka.layer > kb.layer;
        if (ka.order != kb.order) return ka.order > kb.order;
        return ka.z < kb.z;
    });
    screen.insert(screen.end(), world.begin(), world.end());
    return screen;
}

// Scales the setting to the real display: the default 10 becomes 20 pixels at a height of 1440.
float threshold() { return UIEventSystem::dragThreshold * static_cast<float>(Display::Height()) / 720.f; }

// Runs either from onDown, when the handler wants no threshold, or from the onMove that crosses
// it. When the same object holds press and drag, the press is kept and a click can still follow at
// the lift.
void beginDrag(PState& st) {
    GameObject* drag = st.drag.get();
    if (!drag) return;
    GameObject* press = st.press.get();
    if (press && press != drag) {
        // The drag belongs to a scroll view behind the pressed control: the
        // control lets go and will not click.
        sendTo<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(st.data); });
        st.press = nullptr;
        st.data.eligibleForClick = false;
    }
    // Set before the call, so OnBeginDrag already sees `dragging` as true.
    st.data.dragging = true;
    sendTo<IDragHandler>(drag, [&](IDragHandler* h) { h->OnBeginDrag(st.data); });
}

// One handler that declines the threshold is enough to start the drag at once.
bool dragNeedsThreshold(GameObject* drag) {
    bool needs = true;
    sendTo<IDragHandler>(drag, [&](IDragHandler* h) { needs = needs && h->UseDragThreshold(); });
    return needs;
}

void onDown(const PointerEvent& e) {
    State& s = S();
    PState st;
    st.data.pointerId = e.id;
    st.data.position = st.data.pressPosition = e.position;
    GameObject* hit = UIEventSystem::RaycastTop(e.position);
    st.hit = hit;
    st.data.hit = hit;
    GameObject* press = pressHandler(hit);
    st.press = press;
    // Looked up apart from the press, so a button inside a scroll view gets the press while the
    // view becomes the drag target.
    st.drag = handlerAbove<IDragHandler>(hit);
    st.data.pressTarget = press;
    // Stored before any handler runs, so ElementUnder already knows the pointer during
    // OnPointerDown. The calls below use the stored record, not the local copy, so that changes
    // made to its data are kept. An ended record with the same id is overwritten.
    s.pointers[e.id] = st;
    PState& ref = s.pointers[e.id];
    if (press) sendTo<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(ref.data); });
    if (GameObject* drag = ref.drag.get())
        if (!dragNeedsThreshold(drag)) beginDrag(ref);
}

// A pointer without a down has no record, so a hovering mouse sends nothing from here.
void onMove(const PointerEvent& e) {
    State& s = S();
    auto it = s.pointers.find(e.id);
    if (it == s.pointers.end() || it->second.ended) return;
    PState& st = it->second;
    st.data.delta = e.position - st.data.position;
    st.data.position = e.position;
    st.hit = UIEventSystem::RaycastTop(e.position);
    st.data.hit = st.hit.get();
    // Measured from the press point, not summed along the path. With a threshold of 10, two moves
    // of 6 pixels to the right start the drag on the second (12). That same event then also sends
    // OnDrag, after OnBeginDrag.
    if (!st.data.dragging && st.drag &&
        Vector2::Distance(e.position, st.data.pressPosition) >= threshold())
        beginDrag(st);
    if (st.data.dragging)
        if (GameObject* d = st.drag.get()) sendTo<IDragHandler>(d, [&](IDragHandler* h) { h->OnDrag(st.data); });
}

// Lets a lift over a child, such as a button's label, count as a lift over the button. A null hit
// gives false.
bool isAtOrBelow(GameObject* hit, GameObject* ancestor) {
    for (GameObject* g = hit; g; g = g->parent())
        if (g == ancestor) return true;
    return false;
}

// Handlers are told in the order up, click, end of drag, and `dragging` stays true until the last
// of them has run.
void onUp(const PointerEvent& e) {
    State& s = S();
    auto it = s.pointers.find(e.id);
    if (it == s.pointers.end() || it->second.ended) return;
    PState& st = it->second;
    st.data.delta = e.position - st.data.position;
    st.data.position = e.position;
    GameObject* hit = UIEventSystem::RaycastTop(e.position);
    st.hit = hit;
    st.data.hit = hit;
    st.ended = true;
    GameObject* press = st.press.get();
    if (press) sendTo<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(st.data); });
    // Read again because OnPointerUp may have destroyed the pressed object.
    press = st.press.get();
    // Only the lift point matters: a finger that slides off and comes back still clicks, unless a
    // drag has taken the press away.
    if (press && st.data.eligibleForClick && isAtOrBelow(hit, press))
        sendTo<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(st.data); });
    if (st.data.dragging)
        if (GameObject* d = st.drag.get()) sendTo<IDragHandler>(d, [&](IDragHandler* h) { h->OnEndDrag(st.data); });
    st.data.dragging = false;
}

void processHotkeys() {
    for (Button* b : Button::ButtonsWithHotkeys()) {
        // Press runs the button's listeners, which may destroy it, so it is reached through the
        // Ref afterwards.
        Ref<Button> ref(b);
        auto action = static_cast<InputAction>(b->hotkey);
        bool usableNow = UIEventSystem::hotkeysEnabled && b->isActiveAndEnabled();
        bool held = usableNow && InputBindings::ActionHeld(action);
        if (usableNow && InputBindings::ActionDown(action)) b->Press();
        // Also sent when hotkeys are off or the button is disabled, with false, so a button does
        // not stay held.
        if (Button* still = ref.get()) still->SetHotkeyHeld(held);
    }
}

// Lists parents before children and earlier siblings before later ones; a hidden object leaves out
// its whole subtree.
void collectNamed(GameObject* g, const std::string& name, std::vector<GameObject*>& out) {
    if (!usable(g)) return;
    if (g->name == name) out.push_back(g);
    for (auto& ch : g->children()) collectNamed(ch.get(), name, out);
}
}  // namespace

namespace {
// Objects under a canvas use their root canvas's matrix, others the main camera's.
Affine2D objectToScreen(const GameObject* obj) {
    Affine2D worldToScreen;
    if (Canvas* canvas = obj->GetComponentInParent<Canvas>()) worldToScreen = canvas->rootCanvas()->WorldToScreen();
    else if (Camera* cam = Camera::main()) worldToScreen = cam->WorldToScreenMatrix();
    return worldToScreen * obj->transform.WorldMatrix();
}
}  // namespace

Vector2 PointerEventData::ScreenToLocal(const GameObject* obj, Vector2 screen) {
    return obj ? objectToScreen(obj).Inverse().Apply(screen) : screen;
}

Vector2 PointerEventData::LocalToScreen(const GameObject* obj, Vector2 local) {
    return obj ? objectToScreen(obj).Apply(local) : local;
}

void UIEventSystem::Reset() { S().pointers.clear(); }

void UIEventSystem::Process() {
    State& s = S();
    for (auto it = s.pointers.begin(); it != s.pointers.end();) {
        if (it->second.ended) it = s.pointers.erase(it);
        else ++it;
    }
    // Events are applied one by one, so a tap whose down and up fall in the same frame still gets
    // its press and its click.
    for (const PointerEvent& e : Input::PointerEvents()) {
        switch (e.type) {
            case PointerEvent::Type::Down: onDown(e); break;
            case PointerEvent::Type::Move: onMove(e); break;
            case PointerEvent::Type::Up: onUp(e); break;
        }
    }
    // The interface may have moved under a resting finger.
    for (auto& [id, st] : s.pointers) {
        if (st.ended) continue;
        st.hit = RaycastTop(st.data.position);
        st.data.hit = st.hit.get();
        // Clears the movement once the handlers have had it, so a resting finger does not keep its
        // last delta.
        st.data.delta = {0, 0};
    }
    if (float wheel = Input::MouseWheel(); wheel != 0) {
        // The wheel needs no pointer record: the mouse position is hit-tested afresh.
        PointerEventData d;
        d.position = Input::MousePosition();
        d.hit = RaycastTop(d.position);
        if (GameObject* target = handlerAbove<IScrollHandler>(d.hit))
            sendTo<IScrollHandler>(target, [&](IScrollHandler* h) { h->OnScroll(wheel, d); });
    }
    processHotkeys();
}

bool UIEventSystem::IsPointerOverUI(int pointerId) { return ElementUnder(pointerId) != nullptr; }

GameObject* UIEventSystem::ElementUnder(int pointerId) {
    State& s = S();
    auto it = s.pointers.find(pointerId);
    if (it != s.pointers.end()) {
        GameObject* g = it->second.hit.get();
        // An object hidden since the last hit test gives null, not whatever lies behind it.
        return usable(g) ? g : nullptr;
    }
    if (pointerId == -1) return RaycastTop(Input::MousePosition());
    return nullptr;
}

std::vector<GameObject*> UIEventSystem::RaycastAll(Vector2 screen) {
    std::vector<GameObject*> out;
    for (Canvas* c : topFirst()) hitNode(c->gameObject, c->WorldToScreen(), screen, out, false);
    return out;
}

GameObject* UIEventSystem::RaycastTop(Vector2 screen) {
    // Same walk as RaycastAll, stopping at the first hit of the top canvas
    // that has one.
    std::vector<GameObject*> out;
    for (Canvas* c : topFirst())
        if (hitNode(c->gameObject, c->WorldToScreen(), screen, out, true)) return out.front();
    return nullptr;
}

Button* UIEventSystem::FindButton(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* root : SceneTree::AllRoots()) collectNamed(root, name, found);
    // Later in the walk is drawn later, so on top; screen canvases are
    // above the world.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (auto* b = (*it)->GetComponent<Button>())
            if (b->enabled()) return b;
    return nullptr;
}

// Unlike FindButton, this passes over a button that is not interactable and tries the next one
// below. The result is what Press returns.
bool UIEventSystem::ClickByName(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* root : SceneTree::AllRoots()) collectNamed(root, name, found);
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        auto* b = (*it)->GetComponent<Button>();
        if (b && b->enabled() && b->IsInteractable()) return b->Press();
    }
    return false;
}
