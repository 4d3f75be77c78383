#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Button;
class UIGamePlay;

// What the battle needs of the tutorial's pointing hand (the object made
// from the template "Tutorial"). The tutorial's own controller lives above
// the battle and derives from this: the battle binds the hand to its
// director and sends the highlighted button's taps to OnclickHandTutorial,
// which runs the tutorial's step.
//
// On its own this base only records the binding; a hand without a step
// machine ignores taps.
class TutorialHand : public Component {
    BG_COMPONENT(TutorialHand)
public:
    Ref<UIGamePlay> _UIGamePlay;
    bool isStart = false;  // bound to its screen; taps before that are ignored

    // Binds the hand to the battle's director and marks it started.
    virtual void UIGamePlayTut(UIGamePlay* _param);
    // A tap on the highlighted control.
    virtual void OnclickHandTutorial() {}
};
