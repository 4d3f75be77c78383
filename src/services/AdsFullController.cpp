/*
 * Counts finished stages in GameManager's counters when the component wakes, then uses them to
 * pick a rating prompt, an interstitial or nothing. CheckshowAdsFull relies on Awake having
 * counted the current stage first.
 */
#include "services/AdsFullController.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "services/AdsController.h"
#include "services/App.h"
#include "services/RateController.h"
#include "state/GameManager.h"

void AdsFullController::Awake() {
    if (counted_) return;
    counted_ = true;
    if (GameManager::key_stage > 3) GameManager::countAds += 1;
    GameManager::countLevelComplete += 1;
}

// The prompt is tested first, so it wins when both are due. Past stage 3 with keyRate 0, a count
// of 14 gives the prompt and 16 an interstitial; with keyRate 1, 14 gives an interstitial and 7
// nothing.
AdsFullController::Outcome AdsFullController::Decide(int countAds, int keyStage, int keyRate) {
    if (countAds % 7 == 0 && keyStage > 3 && keyRate == 0) return Outcome::RatePrompt;
    if (keyStage > 3 && countAds % 2 == 0) return Outcome::Interstitial;
    return Outcome::None;
}

AdsFullController::Outcome AdsFullController::CheckshowAdsFull() {
    Outcome o = Decide(GameManager::countAds, GameManager::key_stage, GameManager::key_rate);
    if (o == Outcome::RatePrompt) {
        Log::Debug("Rate");
        if (RateController* rate = App::Rate.get()) rate->ShowPrompt();
    } else if (o == Outcome::Interstitial) {
        Log::Debug("Ads Full");
        if (AdsController* ad = App::Ad.get()) ad->ShowInterstitialAd(nullptr);
    }
    return o;
}

void AdsFullController::RegisterConsoleFields() {
    Reflection::RegisterComponent<AdsFullController>("AdsFullController");
}
