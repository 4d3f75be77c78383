#pragma once
#include <functional>
#include "platform/core/GameObject.h"

class Camera;

// One finger (or the held mouse button, an injected tap, a held hotkey) as
// the touch layer reports it.
struct Finger {
    int index = 0;               // pointer id (see PointerEvent)
    Vector2 screenPosition;      // pixels, origin bottom-left, y up
    Vector2 startScreenPosition;
    Vector2 screenDelta;         // movement this frame
    float age = 0;               // seconds since it went down
    bool down = false;           // first frame
    bool up = false;             // last frame
    bool isOverGui = false;      // over an interface raycast target
    GameObject* element = nullptr;  // that target, if any

    // The finger's point in the world, `distance` in front of the camera
    // (main camera when none is given).
    Vector3 GetWorldPosition(float distance, Camera* camera = nullptr) const;
    Vector3 GetStartWorldPosition(float distance, Camera* camera = nullptr) const;
};

// Finger and swipe notifications, sent once per frame in the input phase:
//  * FingerHeld: every frame while a finger rests or moves on the screen,
//    including its first frame, telling whether it is over the interface
//    and which element it is over;
//  * FingerDown / FingerUp: its first and last frame;
//  * SwipeStart, Swipe, SwipeEnd: a finger that moved more than
//    swipeThreshold pixels from where it went down starts a swipe; Swipe is
//    sent on every frame it moves, SwipeEnd when it lifts. Fingers that went
//    down over the interface do not swipe unless swipesFromUI is on (the
//    stick's thumb is not a swipe on the battlefield).
class TouchInput {
public:
    enum class Event { FingerHeld, FingerDown, FingerUp, SwipeStart, Swipe, SwipeEnd };
    using Handler = std::function<void(const Finger&)>;

    // With an owner, the handler is skipped once the owner is destroyed.
    static int Subscribe(Event e, Handler fn, Component* owner = nullptr);
    static void Unsubscribe(int id);
    static int SubscriberCount();

    static float swipeThreshold;  // pixels at 720 px display height (scaled)
    static bool swipesFromUI;

    static void Reset();
    // Builds the frame's fingers from the pointers and sends the notifications.
    static void Process();
    static const std::vector<Finger>& Fingers();
};
