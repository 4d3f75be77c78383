/*
 * Rebuilds the finger list on each Process call from the pointers and the held hotkeys, then sends
 * subscribers the finger events and after them the swipe events. It reads what Input and
 * UIEventSystem already hold, so both must have handled the frame first, as
 * RenderModule::ProcessInput arranges. Subscriptions, swipe tracks and the hotkeys held in the
 * last pass stay in one shared State between calls.
 */
#include "platform/ui/TouchInput.h"
#include "platform/core/ProcessReset.h"
#include <algorithm>
#include <map>
#include "platform/camera/Camera.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Display.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventSystem.h"

float TouchInput::swipeThreshold = 12.f;
bool TouchInput::swipesFromUI = false;

namespace {
struct Sub {
    int id;
    TouchInput::Event event;
    TouchInput::Handler fn;
    bool owned;
    Ref<Component> owner;
    bool alive = true;
};
struct Track {
    bool fromUI = false;
    bool swiping = false;
    Vector2 start;
    float age = 0;
};
struct State {
    std::vector<std::shared_ptr<Sub>> subs;
    int nextId = 1;
    std::vector<Finger> fingers;
    std::map<int, Track> tracks;
    std::map<int, Vector2> hotkeyFingers;  // virtual fingers of held hotkey buttons
};
State& S() {
    static State s;
    return s;
}

void send(TouchInput::Event e, const Finger& f) {
    // Handlers may subscribe or unsubscribe while this runs, so a copy is walked. The shared
    // pointers keep removed entries in existence, and the alive flag stops those not yet called.
    std::vector<std::shared_ptr<Sub>> copy;
    for (auto& s : S().subs)
        if (s->event == e) copy.push_back(s);
    for (auto& s : copy) {
        if (!s->alive) continue;
        if (s->owned && !s->owner) continue;
        s->fn(f);
    }
}

Vector3 toWorld(Vector2 screen, float distance, Camera* cam) {
    if (!cam) cam = Camera::main();
    // With no camera at all, the screen position itself is returned with the distance as z.
    if (!cam) return {screen.x, screen.y, distance};
    return cam->ScreenToWorldPoint({screen.x, screen.y, distance});
}

}  // namespace

Vector3 Finger::GetWorldPosition(float distance, Camera* cam) const { return toWorld(screenPosition, distance, cam); }
Vector3 Finger::GetStartWorldPosition(float distance, Camera* cam) const {
    return toWorld(startScreenPosition, distance, cam);
}

int TouchInput::Subscribe(Event e, Handler fn, Component* owner) {
    State& s = S();
    auto sub = std::make_shared<Sub>();
    sub->id = s.nextId++;
    sub->event = e;
    sub->fn = std::move(fn);
    // Remembered separately, because an empty owner alone could not tell a subscription made
    // without one from one whose owner has gone.
    sub->owned = owner != nullptr;
    sub->owner = owner;
    s.subs.push_back(sub);
    return sub->id;
}

void TouchInput::Unsubscribe(int id) {
    auto& v = S().subs;
    for (auto& s : v)
        if (s->id == id) s->alive = false;
    v.erase(std::remove_if(v.begin(), v.end(), [](auto& s) { return !s->alive; }), v.end());
}

int TouchInput::SubscriberCount() {
    int n = 0;
    for (auto& s : S().subs)
        if (s->alive && (!s->owned || s->owner)) ++n;
    return n;
}

// Subscriptions and fingers belong to the world and go with it.
BG_ON_PROCESS_RESET(ProcessReset::kEngine) { TouchInput::Reset(); }

// nextId is not rewound, so an id from before the reset cannot remove a later subscription.
void TouchInput::Reset() {
    State& s = S();
    s.subs.clear();
    s.fingers.clear();
    s.tracks.clear();
    s.hotkeyFingers.clear();
}

const std::vector<Finger>& TouchInput::Fingers() { return S().fingers; }

void TouchInput::Process() {
    State& s = S();
    s.fingers.clear();
    // The threshold is in pixels at a height of 720: 12 becomes 18 on a display 1080 high.
    float thr = swipeThreshold * static_cast<float>(Display::Height()) / 720.f;

    for (const Pointer& p : Input::Pointers()) {
        Finger f;
        f.index = p.id;
        f.screenPosition = p.position;
        f.startScreenPosition = p.startPosition;
        f.screenDelta = p.delta;
        f.age = p.heldSeconds;
        f.down = p.began;
        f.up = p.ended;
        f.element = UIEventSystem::ElementUnder(p.id);
        f.isOverGui = f.element != nullptr;
        s.fingers.push_back(f);
    }
    // A held hotkey rests a finger on its button, so controls that act
    // while a finger stays on them work from the keyboard and pad too.
    std::map<int, Vector2> nowHeld;
    if (UIEventSystem::hotkeysEnabled) {
        for (Button* b : Button::ButtonsWithHotkeys()) {
            if (!b->isActiveAndEnabled() || !b->IsPressed()) continue;
            auto action = static_cast<InputAction>(b->hotkey);
            if (!InputBindings::ActionHeld(action)) continue;
            Finger f;
            // Hotkey fingers are numbered from 1000, which is how the swipe pass below tells them
            // from pointers; hotkey 3 becomes finger 1003.
            f.index = 1000 + b->hotkey;
            // When several pressed buttons share a hotkey, the first one found gets the finger.
            if (nowHeld.count(f.index)) continue;
            GameObject* target = b->targetGraphic ? b->targetGraphic->gameObject : b->gameObject;
            f.element = target;
            f.isOverGui = true;
            auto* rt = target->GetComponent<RectTransform>();
            f.screenPosition = f.startScreenPosition =
                PointerEventData::LocalToScreen(target, rt ? rt->rect().center() : Vector2{0, 0});
            // A key may already be held when its button starts to qualify; the finger is new then
            // too and must send its down.
            f.down = InputBindings::ActionDown(action) || !s.hotkeyFingers.count(f.index);
            nowHeld[f.index] = {};
            s.fingers.push_back(f);
        }
    }
    // A finger held in the last pass but not in this one was released, or its button stopped
    // qualifying. Its closing event carries just the index and the up flag.
    for (auto& [id, pos] : s.hotkeyFingers)
        if (!nowHeld.count(id)) {
            Finger f;
            f.index = id;
            f.up = true;
            s.fingers.push_back(f);
        }
    s.hotkeyFingers = nowHeld;

    // A press that begins and ends within one pass sends down and up, with no held between them.
    for (const Finger& f : s.fingers) {
        if (f.down) send(Event::FingerDown, f);
        if (!f.up) send(Event::FingerHeld, f);
        if (f.up) send(Event::FingerUp, f);
    }

    // Swipes (real pointers only).
    for (const Finger& f : s.fingers) {
        if (f.index >= 1000) continue;
        Track& t = s.tracks[f.index];
        // Whether a press began on the interface is settled here and stays so, even if the finger
        // later slides off it.
        if (f.down) t = Track{f.isOverGui, false, f.screenPosition, 0};
        // The straight distance from the start counts, not the path travelled, and a finger lifted
        // in this pass cannot begin a swipe.
        if (!t.swiping && !f.up && (!t.fromUI || swipesFromUI) &&
            Vector2::Distance(f.screenPosition, f.startScreenPosition) >= thr) {
            t.swiping = true;
            send(Event::SwipeStart, f);
        }
        // The pass that starts a swipe can also send its first Swipe, right after SwipeStart.
        if (t.swiping && (f.screenDelta.x != 0 || f.screenDelta.y != 0)) send(Event::Swipe, f);
        if (f.up) {
            if (t.swiping) send(Event::SwipeEnd, f);
            s.tracks.erase(f.index);
        }
    }
}
