#include "services/AdsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/system/AppServices.h"
#include "services/App.h"
#include "services/HouseAdProvider.h"
#include "services/MainLoopQueue.h"

void AdsController::Awake() {
    App::Ad = this;
    if (!provider)
        if (App* app = App::Instance()) provider = app->provider();
}

void AdsController::OnEnable() {
    if (subscribed_ || !provider) return;
    subscribed_ = true;
    provider->SetListener([this](HouseAdProvider::Event e) {
        EventAd(e != HouseAdProvider::Event::RewardedSkipped);
    });
}

void AdsController::OnDisable() {
    if (!subscribed_ || !provider) return;
    subscribed_ = false;
    provider->SetListener(nullptr);
}

bool AdsController::HasNetworkConnection() { return AppServices::IsNetworkReachable(); }

bool AdsController::IsRewardedAdReady() const {
    return provider && provider->IsReady(HouseAdProvider::Kind::Rewarded);
}

void AdsController::ShowRewardedAd(Callback callback) {
    _onCompleteShowAd = std::move(callback);
    if (!HasNetworkConnection() || !IsRewardedAdReady() ||
        !provider->Show(HouseAdProvider::Kind::Rewarded)) {
        EventAd(false);
    }
}

void AdsController::ShowInterstitialAd(Callback callback) { ShowInterstitialAd("", std::move(callback)); }

void AdsController::ShowInterstitialAd(const std::string& placement, Callback callback) {
    _onCompleteShowAd = std::move(callback);
    if (!HasNetworkConnection() || !provider || !provider->IsReady(HouseAdProvider::Kind::Interstitial) ||
        !provider->Show(HouseAdProvider::Kind::Interstitial, placement)) {
        EventAd(false);
    }
}

void AdsController::EventAd(bool isComplete) {
    // May run on the provider's worker thread: only the handle is made here
    // (the controller is alive, its listener is being called), everything
    // else waits for the main loop.
    Ref<AdsController> self(this);
    MainLoopQueue::Enqueue([self, isComplete] {
        if (AdsController* c = self.get()) c->DeliverResult(isComplete);
    });
}

void AdsController::DeliverResult(bool isComplete) {
    Callback done = std::move(_onCompleteShowAd);
    _onCompleteShowAd = nullptr;
    if (done) done(isComplete);
}

void AdsController::RegisterConsoleFields() {
    Reflection::RegisterComponent<AdsController>("AdsController");
}
