#pragma once
#include "platform/core/Component.h"

// The pause window ("UIGamePlay/systemPause"): the game stands still behind
// it until Continue; Home and Replay leave the battle.
class SystemPauseController : public Component {
    BG_COMPONENT(SystemPauseController)
public:
    void OnclickContinue();
    void OnclickHome();
    void OnclickReplay();

    static void RegisterConsoleFields();

private:
    bool leaving_ = false;
};
