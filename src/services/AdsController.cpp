/*
 * Turns advertisement requests into a single stored callback and a queued true or false. A request
 * stores its callback and asks the provider to show; the result comes back through the listener,
 * or directly as false when nothing could be shown. Both ways meet in EventAd, which queues
 * DeliverResult on the main loop. Enabling subscribes to the provider and disabling unsubscribes,
 * so the provider must be known by the time OnEnable runs.
 */
#include "services/AdsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/system/AppServices.h"
#include "services/App.h"
#include "services/HouseAdProvider.h"
#include "services/MainLoopQueue.h"

void AdsController::Awake() {
    App::Ad = this;
    // A provider set beforehand is kept. Otherwise App's is taken, which App::Awake creates before
    // it adds this component.
    if (!provider)
        if (App* app = App::Instance()) provider = app->provider();
}

void AdsController::OnEnable() {
    if (subscribed_ || !provider) return;
    subscribed_ = true;
    // The listener captures a bare this, so OnDisable has to remove it before the controller goes.
    // Only a skipped rewarded advertisement becomes false; an interstitial counts as complete even
    // when closed early.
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
    // The order matters: the readiness check also rejects a null provider, so Show is reached only
    // with a valid one. A refusal takes the queued route too, so the caller is not called back
    // from inside its own request.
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
        // The controller may be destroyed while the result waits in the queue; the result is then
        // dropped.
        if (AdsController* c = self.get()) c->DeliverResult(isComplete);
    });
}

void AdsController::DeliverResult(bool isComplete) {
    Callback done = std::move(_onCompleteShowAd);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    _onCompleteShowAd = nullptr;
    (isComplete ? answeredTrue : answeredFalse) += 1;
    if (done) done(isComplete);
}

void AdsController::RegisterConsoleFields() {
    const char* cls = "AdsController";
    Reflection::RegisterComponent<AdsController>(cls);
    Reflection::Field(cls, "answeredTrue", &AdsController::answeredTrue);
    Reflection::Field(cls, "answeredFalse", &AdsController::answeredFalse);
    Reflection::Class(cls).members["ready"] = [](void* self) {
        auto* c = static_cast<AdsController*>(self);
        return MakeReadOnlyNode([c] { return c->IsRewardedAdReady() ? std::string("true") : std::string("false"); });
    };
    Reflection::Class(cls).members["network"] = [](void*) {
        return MakeReadOnlyNode([] { return HasNetworkConnection() ? std::string("true") : std::string("false"); });
    };
    // "call AdsController.SetNetworkConnection 0" tries a phone without internet.
    Reflection::Class(cls).methods["SetNetworkConnection"] = [](void*, const std::vector<std::string>& args,
                                                                std::string&, std::string& error) {
        bool on = false;
        if (args.size() != 1 || !ValueText::ParseBool(args[0], on)) {
            error = "usage: call AdsController.SetNetworkConnection 0|1";
            return false;
        }
        AppServices::SetNetworkReachable(on);
        return true;
    };
    // Passes no callback, so the outcome shows only in answeredTrue and answeredFalse.
    Reflection::Method<AdsController>(cls, "ShowRewardedAd", [](AdsController* c) { c->ShowRewardedAd(nullptr); });
}
