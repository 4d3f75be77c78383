/*
 * Draws one power-up at random, shows it, and has the director grant it once a rewarded ad has
 * been watched. Start picks from the candidates for the equipped sword and gun; OnclickWatch asks
 * for the ad, whose answer arrives in AfterAds, while OnclickCancel ends the offer with no reward.
 * Both endings set the time scale back to 1 and go through Close, whose flag makes later calls do
 * nothing.
 */
#include "battle/SystemWatchAdsGamePlay.h"
#include "audio/AudioController.h"
#include "battle/UIGamePlay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsController.h"
#include "services/App.h"
#include "state/GameManager.h"

// Equipped numbers count from 1 and ids from 0, so starting at idSword already skips the equipped
// sword. Sword 2 and gun 3 give 2, 3, 7; sword 4 and gun 4 give an empty list.
std::vector<int> SystemWatchAdsGamePlay::Candidates(int idSword, int idGun) {
    std::vector<int> out;
    for (int i = idSword; i <= 3; ++i) out.push_back(i);
    for (int i = idGun + 4; i <= 7; ++i) out.push_back(i);
    return out;
}

const char* SystemWatchAdsGamePlay::BonusTerm(int id) {
    if (id >= 0 && id <= 3) return "UIText/GamePlay_PowerUp_Sword";
    if (id >= 4 && id <= 7) return "UIText/GamePlay_PowerUp_Gun";
    if (id == 8) return "UIText/GamePlay_PowerUp_Health";
    return "UIText/GamePlay_PowerUp_Mana";
}

std::string SystemWatchAdsGamePlay::BonusPicture(int id) {
    // Sword idBonus + 1 is weapon idBonus + 1; gun idBonus - 3 is weapon
    // 5 + idBonus - 3.
    if (id >= 0 && id <= 3) return "IconWeapon/icon_weapon_" + std::to_string(id + 1);
    // Id 4 gives icon 6 and id 7 gives icon 9; icon 5 is skipped.
    if (id >= 4 && id <= 7) return "IconWeapon/icon_weapon_" + std::to_string(id + 2);
    return id == 8 ? "UI/potionHealth" : "UI/potionMana";
}

void SystemWatchAdsGamePlay::Start() {
    // The director hands itself over when it opens the offer; an offer made
    // some other way (the console) still finds the battle's director.
    if (!_UIGamePlay) _UIGamePlay = FindObjectOfType<UIGamePlay>();
    listBonus = Candidates(GameManager::idSword, GameManager::idGun);
    // Both draws rely on Range leaving out its upper bound, which keeps the index below size().
    if (listBonus.empty()) idBonus = Random::Range(0, 2) == 0 ? 8 : 9;
    else idBonus = listBonus[static_cast<size_t>(Random::Range(0, static_cast<int>(listBonus.size())))];
    if (Image* img = imageBonus.get()) {
        // A list too short for the id leaves the image's sprite as it was.
        if (idBonus < static_cast<int>(spriteBonus.size())) img->sprite = spriteBonus[static_cast<size_t>(idBonus)];
        img->SetNativeSize();
    }
    if (Text* t = textBonus.get()) t->term = BonusTerm(idBonus);
}

void SystemWatchAdsGamePlay::OnclickWatch() {
    if (asked_ || closed_) return;
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    // This blocks a second request but not Cancel, which tests closed_ alone. An answer that comes
    // after a cancel finds closed_ set and grants nothing.
    asked_ = true;
    Ref<SystemWatchAdsGamePlay> self(this);
    auto done = [self](bool ok) {
        SystemWatchAdsGamePlay* w = self.get();
        if (w && !w->gameObject->IsPendingDestroy()) w->AfterAds(ok);
    };
    // With no ad service the request counts as failed at once, so the window still closes and the
    // battle goes on.
    if (AdsController* ad = App::Ad.get()) ad->ShowRewardedAd(done);
    else done(false);
}

void SystemWatchAdsGamePlay::AfterAds(bool ok) {
    if (closed_) return;
    if (ok) {
        if (UIGamePlay* director = _UIGamePlay.get()) director->WatchVideoSuccess(idBonus);
    } else {
        // The notice goes under the parent because this window is about to be destroyed.
        GameManager::ShowNotification(4, gameObject->parent());
    }
    Time::timeScale = 1;
    Close();
}

void SystemWatchAdsGamePlay::OnclickCancel() {
    if (closed_) return;
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    Time::timeScale = 1;
    Close();
}

void SystemWatchAdsGamePlay::Close() {
    closed_ = true;
    Destroy(gameObject);
}

void SystemWatchAdsGamePlay::RegisterConsoleFields() {
    const char* cls = "SystemWatchAdsGamePlay";
    Reflection::RegisterComponent<SystemWatchAdsGamePlay>(cls);
    Reflection::Field(cls, "idBonus", &SystemWatchAdsGamePlay::idBonus);
    Reflection::Field(cls, "listBonus", &SystemWatchAdsGamePlay::listBonus);
    Reflection::Method<SystemWatchAdsGamePlay>(cls, "OnclickWatch", [](SystemWatchAdsGamePlay* w) { w->OnclickWatch(); });
    Reflection::Method<SystemWatchAdsGamePlay>(cls, "OnclickCancel",
                                               [](SystemWatchAdsGamePlay* w) { w->OnclickCancel(); });
}
