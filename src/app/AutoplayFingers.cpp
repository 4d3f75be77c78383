/*
 * Turns wishes such as tap, hold, push the stick or swipe into pointer events for Input, and
 * remembers each finger that is down so it can be lifted under the same number. Presses go out at
 * once, while BeginFrame does what must wait for a later frame: it lifts taps, drops fingers whose
 * button has gone, renews the stick and plays the next point of a swipe. It therefore has to run
 * once a frame. LiftAll ends everything at once.
 */
#include "app/AutoplayFingers.h"
#include <algorithm>
#include <cmath>
#include "app/ControlTouch.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"

namespace {
// Finger numbers of the autoplayer: clear of real fingers (0..), the
// console's press and hold (90) and its taps (100..).
constexpr int kFirstFinger = 60;
// Buttons get 60 to 83, the stick 84 and the swipe 85, all below the console's 90. Raising this by
// five or more would run into it.
constexpr int kFingers = 24;
constexpr int kStickFinger = kFirstFinger + kFingers;
constexpr int kSwipeFinger = kStickFinger + 1;

// Gives the centre and half the shorter side in screen pixels: a control 200 by 160 has radius 80.
// The radius is at least 1, and false means there is no rectangle or canvas to measure.
bool screenRect(GameObject* g, Vector2& centre, float& radius) {
    auto* rt = g->GetComponent<RectTransform>();
    Canvas* canvas = g->GetComponentInParent<Canvas>();
    if (!rt || !canvas) return false;
    Vector2 c[4];
    rt->GetWorldCorners(c);
    const auto toScreen = canvas->rootCanvas()->WorldToScreen();
    Vector2 a = toScreen.Apply(c[0]), b = toScreen.Apply(c[2]);
    centre = {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
    radius = std::max(1.f, std::min(std::fabs(b.x - a.x), std::fabs(b.y - a.y)) * 0.5f);
    return true;
}
}  // namespace

// Goes round the numbers in turn and skips those still down, so a number just lifted is not the
// first to be used again. Returns -1 when all 24 are down.
int AutoplayFingers::NewId() {
    for (int tries = 0; tries < kFingers; ++tries) {
        const int id = kFirstFinger + (nextId_++ % kFingers);
        if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; })) return id;
    }
    return -1;
}

// True for a tap as well until BeginFrame lifts it, which keeps one button from being pressed
// twice in a frame.
bool AutoplayFingers::Holding(const Button* b) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [b](const Finger& f) { return f.button.get() == b; });
}

bool AutoplayFingers::Tap(Button* b) {
    Vector2 at;
    std::string why;
    // Null is tested first because a finger whose button has gone could otherwise match it.
    if (!b || Holding(b) || !ControlTouch::Aim(b, at, why)) return false;
    const int id = NewId();
    if (id < 0) return false;
    Input::InjectPointer(PointerEvent::Type::Down, id, at);
    fingers_.push_back({id, Ref<Button>(b), at, true});
    return true;
}

bool AutoplayFingers::Tap(const std::string& name, GameObject* scope) { return Tap(ControlTouch::Find(name, scope)); }

bool AutoplayFingers::Hold(Button* b) {
    if (b && Holding(b)) return true;
    if (!Tap(b)) return false;
    // Tap has just put its finger at the back of the list. Clearing the flag keeps BeginFrame from
    // lifting it while the button stays usable.
    fingers_.back().tap = false;
    return true;
}

void AutoplayFingers::Lift(Button* b) {
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (it->button.get() == b) {
            Input::InjectPointer(PointerEvent::Type::Up, it->id, it->at);
            it = fingers_.erase(it);
        } else {
            ++it;
        }
    }
}

void AutoplayFingers::Stick(float x) {
    stickX_ = std::clamp(x, -1.f, 1.f);
    MoveThumb();
}

void AutoplayFingers::MoveThumb() {
    Joystick* j = Joystick::Active();
    GameObject* g = j ? j->gameObject : nullptr;
    // Lets go when the stick is gone, has been replaced by another or is back at zero. This comes
    // before a new press, which overwrites the centre the old finger is lifted at.
    if (stickDown_ && (!g || g != stickObject_.get() || stickX_ == 0)) {
        Input::InjectPointer(PointerEvent::Type::Up, kStickFinger, stickCentre_);
        stickDown_ = false;
    }
    if (!g || stickX_ == 0 || !g->activeInHierarchy()) return;
    if (!stickDown_) {
        // Measured only at the press, so later moves are taken from the same centre until the
        // thumb is lifted.
        if (!screenRect(g, stickCentre_, stickRadius_)) return;
        stickObject_ = Ref<GameObject>(g);
        Input::InjectPointer(PointerEvent::Type::Down, kStickFinger, stickCentre_);
        stickDown_ = true;
    }
    // Stays within nine tenths of the radius and moves only sideways: with radius 80, a push of 1
    // lands 72 pixels to the right and -0.5 lands 36 to the left.
    Input::InjectPointer(PointerEvent::Type::Move, kStickFinger,
                         {stickCentre_.x + stickX_ * stickRadius_ * 0.9f, stickCentre_.y});
}

void AutoplayFingers::Swipe(Vector2 from, Vector2 to) {
    // One swipe at a time: a new one is dropped until the last has been lifted.
    if (!swipe_.empty() || swipeDown_) return;
    // Slowly, and resting at the end before lifting, so the view does not
    // fly on past the place wanted.
    constexpr int kSteps = 16, kRest = 10;
    // Queues 17 points, both ends included. With the 10 resting ones that is 27 frames, and the
    // lift comes on the 28th.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        swipe_.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    for (int i = 0; i < kRest; ++i) swipe_.push_back(to);
}

void AutoplayFingers::BeginFrame() {
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        ++it->age;
        Button* b = it->button.get();
        // A hold ends here too when its button is destroyed, hidden or disabled.
        if (it->tap || !b || !b->isActiveAndEnabled()) {
            Input::InjectPointer(PointerEvent::Type::Up, it->id, it->at);
            it = fingers_.erase(it);
        } else {
            ++it;
        }
    }
    if (stickDown_) MoveThumb();
    if (!swipe_.empty()) {
        const Vector2 p = swipe_.front();
        swipe_.erase(swipe_.begin());
        // The first point presses and the later ones move.
        Input::InjectPointer(swipeDown_ ? PointerEvent::Type::Move : PointerEvent::Type::Down, kSwipeFinger, p);
        swipeDown_ = true;
        swipeLast_ = p;
    } else if (swipeDown_) {
        Input::InjectPointer(PointerEvent::Type::Up, kSwipeFinger, swipeLast_);
        swipeDown_ = false;
    }
}

void AutoplayFingers::LiftAll() {
    for (const Finger& f : fingers_) Input::InjectPointer(PointerEvent::Type::Up, f.id, f.at);
    fingers_.clear();
    stickX_ = 0;
    if (stickDown_) Input::InjectPointer(PointerEvent::Type::Up, kStickFinger, stickCentre_);
    stickDown_ = false;
    // Emptied along with the lift, or the next BeginFrame would press again at the points left
    // over.
    swipe_.clear();
    if (swipeDown_) Input::InjectPointer(PointerEvent::Type::Up, kSwipeFinger, swipeLast_);
    swipeDown_ = false;
}
