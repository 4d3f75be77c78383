#pragma once
#include "platform/core/Component.h"

// Test mode: with isTestGame on, the start-up hands the player a finished
// tutorial, 65 three-star stages and plenty of everything, in Vietnamese.
// It sits after the start menu's own set-up, so its language wins.
class TestGame : public Component {
    BG_COMPONENT(TestGame)
public:
    void Start() override;
    static void Apply();
};
