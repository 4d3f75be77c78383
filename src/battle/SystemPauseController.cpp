/*
 * Ends a pause by resuming in place, going home or starting the battle again. Each way out sets
 * the time scale back to 1 itself, and a shared latch lets only the first press act.
 */
#include "battle/SystemPauseController.h"
#include "audio/AudioController.h"
#include "battle/ResultWindowTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"

void SystemPauseController::OnclickContinue() {
    if (leaving_) return;
    leaving_ = true;
    Time::timeScale = 1;
    Destroy(gameObject);
}

void SystemPauseController::OnclickHome() {
    if (leaving_) return;
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    leaving_ = true;
    // The time scale is global and outlives this window, so without this the pause would carry
    // over into whatever loads next.
    Time::timeScale = 1;
    GameManager::indexLoading = 0;
    ResultWindowTemplates::LoadAfterBattle();
}

void SystemPauseController::OnclickReplay() {
    if (leaving_) return;
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    leaving_ = true;
    Time::timeScale = 1;
    GameManager::indexLoading = 1;
    ResultWindowTemplates::LoadAfterBattle();
}

void SystemPauseController::RegisterConsoleFields() {
    const char* cls = "SystemPauseController";
    Reflection::RegisterComponent<SystemPauseController>(cls);
    Reflection::Method<SystemPauseController>(cls, "OnclickContinue",
                                              [](SystemPauseController* w) { w->OnclickContinue(); });
}
