#pragma once
#include <functional>
#include <string>
#include "platform/core/GameObject.h"

class Button;

// Where the hub, the map and the stage window meet the tutorial's pointing
// hand. The hand is the template "Tutorial"; the controller on it lives
// above these screens, so it plugs itself in here when it registers:
//  * bind(hand, owner, control, home): tells the hand which screen made it
//    (the hub, the map or the stage window; the controller tells them apart
//    by type), which control it is about to hold and where that control
//    belongs, and that it has started;
//  * onclickHand(hand): the highlighted button was tapped: advance the step
//    and open what comes next.
// Until it does, a screen still makes the hand (when the template exists)
// and lifts the button into it, and taps only do what the button does.
class TutorialHook {
public:
    // Where a lifted control came from, so it can be put back.
    struct Home {
        Ref<GameObject> parent;
        int sibling = 0;
        Vector3 scale{1, 1, 1};
        Vector2 anchored{0, 0};
    };
    inline static std::function<void(GameObject* hand, Component* owner, Button* control, const Home& home)> bind;
    inline static std::function<void(GameObject* hand)> onclickHand;

    // Makes the hand under `parent` at `worldPosition`, binds it to `owner`,
    // lifts `btn` into it as its second child at scale 1 (and, when asked,
    // at anchored position (0, 0)) and makes a tap on the button reach the
    // hand; while the hand holds it the button's own wiring stands aside.
    // nullptr (and nothing changes) when there is no "Tutorial" template or
    // no button.
    static GameObject* Show(Component* owner, Button* btn, GameObject* parent, Vector3 worldPosition,
                            bool centreButton);
    // Puts a lifted control back where `home` says and drops the taps added
    // for the hand.
    static void PutBack(Button* btn, const Home& home);
};
