#include "screens/ScreensRegistry.h"
#include "audio/AudioController.h"
#include "missions/QuestScreenTemplates.h"
#include "missions/SystemQuest.h"
#include "screens/BonusToast.h"
#include "screens/ItemSuccess.h"
#include "screens/MainController.h"
#include "screens/MainScene.h"
#include "screens/UpgradeSuccess.h"
#include "state/Notification.h"

void RegisterScreens() {
    Notification::RegisterTemplates();
    UpgradeSuccess::RegisterTemplates();
    BonusToast::RegisterTemplates();

    Notification::RegisterConsoleFields();
    UpgradeSuccess::RegisterConsoleFields();
    ItemSuccess::RegisterConsoleFields();

    MainScene::Register();
    QuestScreenTemplates::Register();
    SystemQuest::mainSetPointRed = [](Component* main) {
        if (auto* hub = dynamic_cast<MainController*>(main)) hub->SetPointRed();
    };
    SystemQuest::mainShowShop = [](Component* main, int page) {
        if (auto* hub = dynamic_cast<MainController*>(main)) hub->ShowShop(page);
    };
    SystemQuest::buttonSound = [] {
        if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    };
    MainController::RegisterConsoleFields();
}
