#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The start menu "Menu": picks the language from the device, completes the
// mission lists after the save was loaded, and pulses the start button.
class MenuController : public Component {
    BG_COMPONENT(MenuController)
public:
    Ref<GameObject> btnStart;

    void Start() override;
    void LoadDataMission();
    void OnclickStart();

    // "Vietnamese" for a Vietnamese device, "English" for any other.
    static void ApplySystemLanguage();
    static void RegisterConsoleFields();
};
