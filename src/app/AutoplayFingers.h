#pragma once
#include <string>
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class Button;

// The autoplayer's fingers: taps and held presses on named controls and a
// thumb on the on-screen stick, all as touches through the input system, so
// they reach the game exactly as a player's would (a covered or greyed-out
// control gets nothing).
class AutoplayFingers {
public:
    // Down now, up on the next frame. False when the control cannot be
    // touched (missing, greyed out, covered) or a finger is already on it.
    bool Tap(Button* b);
    bool Tap(const std::string& name, GameObject* scope = nullptr);
    // Keeps a finger on the control until Lift (or until it goes away).
    bool Hold(Button* b);
    void Lift(Button* b);
    bool Holding(const Button* b) const;
    // The stick: -1..1 left to right; 0 lets go.
    void Stick(float x);
    float StickX() const { return stickX_; }
    // A drag across the screen (for scrolling views), over a few frames.
    void Swipe(Vector2 from, Vector2 to);
    bool Busy() const { return !swipe_.empty(); }

    // Once a frame, before deciding: lifts the taps of the last frame and
    // the holds whose control went away, moves the thumb and the swipe.
    void BeginFrame();
    void LiftAll();

private:
    struct Finger {
        int id;
        Ref<Button> button;
        Vector2 at;
        bool tap;     // lift on the next frame
        int age = 0;  // frames down
    };
    std::vector<Finger> fingers_;
    int nextId_ = 0;
    int NewId();

    Ref<GameObject> stickObject_;
    bool stickDown_ = false;
    float stickX_ = 0;
    Vector2 stickCentre_;
    float stickRadius_ = 0;
    void MoveThumb();

    std::vector<Vector2> swipe_;  // remaining points, then the lift
    bool swipeDown_ = false;
    Vector2 swipeLast_;
};
