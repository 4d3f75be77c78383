#pragma once
#include <functional>
#include <string>
#include "platform/core/GameObject.h"

class Button;

// Where the hub, the map and the stage window meet the tutorial's pointing
// hand. The hand is the template "Tutorial"; the controller on it lives
// above these screens, so it plugs itself in here when it registers:
//  * bind(hand, owner): tells the hand which screen made it (the hub, the
//    map or the stage window; the controller tells them apart by type) and
//    that it has started;
//  * onclickHand(hand): the highlighted button was tapped: advance the step
//    and open what comes next.
// Until it does, a screen still makes the hand (when the template exists)
// and lifts the button into it, and taps only do what the button does.
class TutorialHook {
public:
    inline static std::function<void(GameObject* hand, Component* owner)> bind;
    inline static std::function<void(GameObject* hand)> onclickHand;

    // Makes the hand under `parent` at `worldPosition`, binds it to `owner`,
    // lifts `btn` into it as its second child at scale 1 (and, when asked,
    // at anchored position (0, 0)) and makes a tap on the button reach the
    // hand. nullptr (and nothing changes) when there is no "Tutorial"
    // template or no button.
    static GameObject* Show(Component* owner, Button* btn, GameObject* parent, Vector3 worldPosition,
                            bool centreButton);
};
