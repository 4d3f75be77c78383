#pragma once
#include <string>
#include <vector>
#include "platform/core/GameObject.h"

class Button;

// Routes pointers to the interface. Each frame (input phase) it takes the
// frame's pointer events in order, hit-tests them against the raycast
// targets of every shown canvas (top canvas first; within a canvas the last
// sibling is on top), and sends down, up, click, drag and scroll to the
// nearest handler at or above the hit object. It also clicks buttons whose
// hotkey action went down.
class UIEventSystem {
public:
    static void Reset();
    static void Process();

    // True when that pointer (-1 the mouse, also when just hovering) is
    // over an interface raycast target.
    static bool IsPointerOverUI(int pointerId = -1);
    // The raycast target under that pointer (nullptr when none).
    static GameObject* ElementUnder(int pointerId);

    // The topmost raycast target at a screen point (pixels, y up), and all
    // of them from the top down.
    static GameObject* RaycastTop(Vector2 screen);
    static std::vector<GameObject*> RaycastAll(Vector2 screen);

    // Presses the interactable button on the shown object named `name`, as
    // a tap would (its listeners fire once). The topmost one wins when
    // several share the name. False when there is none.
    static bool ClickByName(const std::string& name);
    // The shown button of that name (interactable or not), topmost first.
    static Button* FindButton(const std::string& name);

    // Movement (pixels at 720 px display height) that turns a press into a drag.
    static float dragThreshold;
    // Keyboard and pad shortcuts of buttons (off while the console types).
    static bool hotkeysEnabled;
};
