#pragma once
#include "platform/core/Component.h"

// Paces the interstitial advertisements and the rating prompt between
// stages. It sits on the win and the lose screen: making it counts the
// finished stage (countLevelComplete, and countAds once the player is past
// the first stages), and the screen asks CheckshowAdsFull when it opens.
class AdsFullController : public Component {
    BG_COMPONENT(AdsFullController)
public:
    enum class Outcome { None, RatePrompt, Interstitial };

    void Awake() override;
    // Shows the rating prompt or an interstitial when their turn has come.
    Outcome CheckshowAdsFull();
    // The choice alone, from the counters (for tests and the console).
    static Outcome Decide(int countAds, int keyStage, int keyRate);

    static void RegisterConsoleFields();

private:
    bool counted_ = false;
};
