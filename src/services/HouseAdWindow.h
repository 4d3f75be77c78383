#pragma once
#include "platform/core/Component.h"
#include "services/HouseAdProvider.h"

class Text;
class Button;

// The full-screen house advertisement. It counts down on the real-time clock
// and finishes by itself at zero (watched); the close button ends it early
// (a skip for a rewarded one). Leaving the scene while it shows counts as
// closing it, so every show is answered once.
class HouseAdWindow : public Component {
    BG_COMPONENT(HouseAdWindow)
public:
    HouseAdProvider* provider = nullptr;
    HouseAdProvider::Kind kind = HouseAdProvider::Kind::Rewarded;
    float remaining = 5;
    Ref<Text> textCountdown;
    Ref<Text> textTitle;
    Ref<Text> textBody;

    void OnclickClose();
    void Update() override;
    void OnDestroy() override;

    // Fills the window from the creative and the countdown.
    void Setup(HouseAdProvider* owner, HouseAdProvider::Kind k, const HouseAdProvider::Creative& creative,
               float seconds);

    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    void End(bool watched);
    void RefreshCountdown();
    bool ended_ = false;
};
