#pragma once
#include <functional>
#include <string>
#include "platform/core/Component.h"

class HouseAdProvider;

// The game's one door to advertisements. Screens ask for a rewarded
// advertisement (a gift, a double bonus, a battle power-up) or an
// interstitial, and get exactly one answer per request through their
// callback, always on the main loop and never in the same frame as the
// request: true when the advertisement was watched to the end, false when it
// could not be shown, failed or was skipped.
//
// Callers reach the live controller through App::Ad:
//     if (AdsController* ad = App::Ad.get()) ad->ShowRewardedAd(done);
//     else done(false);
class AdsController : public Component {
    BG_COMPONENT(AdsController)
public:
    using Callback = std::function<void(bool)>;

    // The waiting caller's answer; empty when no advertisement is pending.
    // A new request replaces it, so only the latest caller is answered.
    Callback _onCompleteShowAd;

    bool IsRewardedAdReady() const;
    void ShowRewardedAd(Callback callback);
    void ShowInterstitialAd(Callback callback);
    void ShowInterstitialAd(const std::string& placement, Callback callback);
    static bool HasNetworkConnection();

    // Queues the answer for the main loop; safe to call from any thread.
    void EventAd(bool isComplete);

    // Answers handed out this run, for the console.
    int answeredTrue = 0;
    int answeredFalse = 0;

    // The provider the controller shows through (App's, unless a test hands
    // it another one before the controller is enabled).
    HouseAdProvider* provider = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void RegisterConsoleFields();

private:
    // Main loop: hands the stored answer over, clearing it first so a caller
    // that asks again from inside its callback keeps its new request.
    void DeliverResult(bool isComplete);
    bool subscribed_ = false;
};
