/*
 * Sets up the start menu in Start and, on a press of its button, leads through the "Loading" scene
 * to the hub. The language is set before the mission lists are completed.
 */
#include "flow/MenuController.h"
#include "audio/AudioController.h"
#include "missions/DataController.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Tweens.h"
#include "platform/system/AppServices.h"
#include "platform/text/Localization.h"
#include "state/GameManager.h"

void MenuController::ApplySystemLanguage() {
    Localization::SetLanguage(AppServices::SystemLanguage() == Localization::Vietnamese ? Localization::Vietnamese
                                                                                          : Localization::English);
}

void MenuController::Start() {
    ApplySystemLanguage();
    LoadDataMission();
    if (GameObject* b = btnStart.get())
        Tweens::DOScale(b, 1.2f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void MenuController::LoadDataMission() { DataController::CompleteLists(); }

void MenuController::OnclickStart() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    // The loading screen reads this in its Start, so it is set before the scene change. With type
    // 0, index 0 resolves to "Main", while 1 would open "GamePlay".
    GameManager::indexLoading = 0;
    SceneManager::LoadScene("Loading");
}

void MenuController::RegisterConsoleFields() {
    auto c = ConsoleClass<MenuController>::Component();
    CONSOLE_METHOD(c, OnclickStart);
}
