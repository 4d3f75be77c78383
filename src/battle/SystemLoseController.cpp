/*
 * Shows the result of a lost battle and leads out of it. Awake claims the result slot shared with
 * the win screen, or marks this screen a duplicate and destroys it; Start then fills in hero and
 * stage, saves, and runs the ad pacing. The exits share one latch, so the first press decides
 * where to go, and they write the destination to GameManager before asking for the load.
 */
#include "battle/SystemLoseController.h"
#include "audio/AudioController.h"
#include "battle/ResultWindowTemplates.h"
#include "battle/SystemWinController.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"
#include "services/AdsFullController.h"
#include "state/GameManager.h"
#include "state/SaveGameController.h"

void SystemLoseController::Awake() {
    crrStage = GameManager::stage;
    // Shares the one-result rule with the win screen.
    Ref<GameObject>& shown = SystemWinController::resultShown_;
    if (shown && shown.get() != gameObject) {
        // Start tests this flag, so a rejected screen plays no sound and saves nothing even if
        // Start still runs.
        duplicate_ = true;
        Destroy(gameObject);
        return;
    }
    shown = gameObject;
    _adsFull = gameObject->AddComponent<AdsFullController>();
}

void SystemLoseController::Start() {
    if (duplicate_) return;
    if (AudioController* a = AudioController::Instance()) a->SoundLose();
    SystemWinController::ShowHeroFigure(skeletonHero.get());
    SystemWinController::ShowStageTitle(textStage.get(), crrStage);
    // Nothing was won, but the battle's pickups and the counters were.
    SaveGameController::SaveProgress();
    if (AdsFullController* pacing = _adsFull.get()) pacing->CheckshowAdsFull();
}

void SystemLoseController::OnclickHome() {
    if (leaving_) return;
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    leaving_ = true;
    // 0 leads to the hub and 1 back into the battle; it has to be set before the load that depends
    // on it.
    GameManager::indexLoading = 0;
    ResultWindowTemplates::LoadAfterBattle();
}

void SystemLoseController::OnclickReplay() {
    if (leaving_) return;
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    leaving_ = true;
    // stage is unchanged, so the same battle starts again.
    GameManager::indexLoading = 1;
    ResultWindowTemplates::LoadAfterBattle();
}

void SystemLoseController::OnclickBtnUpgradePower(int idUp) {
    if (leaving_) return;
    leaving_ = true;
    // The destination is the same as for OnclickHome; indexMain adds which upgrade screen the hub
    // is to show.
    GameManager::indexMain = idUp;
    GameManager::indexLoading = 0;
    ResultWindowTemplates::LoadAfterBattle();
}

void SystemLoseController::RegisterConsoleFields() {
    const char* cls = "SystemLoseController";
    Reflection::RegisterComponent<SystemLoseController>(cls);
    Reflection::Field(cls, "crrStage", &SystemLoseController::crrStage);
    Reflection::Method<SystemLoseController>(cls, "OnclickHome", [](SystemLoseController* w) { w->OnclickHome(); });
    Reflection::Method<SystemLoseController>(cls, "OnclickReplay", [](SystemLoseController* w) { w->OnclickReplay(); });
}
