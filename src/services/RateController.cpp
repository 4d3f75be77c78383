#include "services/RateController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/system/AppServices.h"
#include "services/App.h"
#include "state/GameManager.h"

std::string RateController::DefaultStoreUrl() {
    return "https://play.google.com/store/apps/details?id=" + AppServices::ApplicationIdentifier();
}
std::string RateController::DefaultIosStoreUrl() { return "https://apps.apple.com/app/id"; }
std::string RateController::DefaultSupportMail() { return "support@bladeguard.game"; }

void RateController::Awake() { App::Rate = this; }

std::string RateController::StoreAddress() const {
    if (AppServices::PlatformKind() == "iOS")
        return PlayerPrefs::GetString(IosStoreUrlKey, DefaultIosStoreUrl()) + IosAppId + "?action=write-review";
    return PlayerPrefs::GetString(StoreUrlKey, DefaultStoreUrl());
}

std::string RateController::SupportMailAddress() {
    return PlayerPrefs::GetString(SupportMailKey, DefaultSupportMail());
}

bool RateController::OpenStore() {
    return AppServices::OpenURL(PlayerPrefs::GetString(StoreUrlKey, DefaultStoreUrl()));
}

void RateController::ShowPrompt() {
    // The dialog arrives with its template; until then nothing is asked.
}

void RateController::OnPromptAnswer(int answer) {
    switch (answer) {
        case Rate:
            AppServices::OpenURL(StoreAddress());
            GameManager::key_rate = 1;
            break;
        case Feedback:
            AppServices::OpenMail(SupportMailAddress(), AppServices::ApplicationName());
            break;
        default: break;
    }
}

void RateController::RegisterConsoleFields() {
    Reflection::RegisterComponent<RateController>("RateController");
    Reflection::Field("RateController", "IosAppId", &RateController::IosAppId);
}

void RateController::RegisterTemplates() {}
