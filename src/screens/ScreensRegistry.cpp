#include "screens/ScreensRegistry.h"
#include "missions/QuestScreenTemplates.h"
#include "missions/SystemQuest.h"
#include "screens/MainController.h"
#include "screens/MainScene.h"

void RegisterScreens() {
    MainScene::Register();
    QuestScreenTemplates::Register();
    SystemQuest::mainSetPointRed = [](Component* main) {
        if (auto* hub = dynamic_cast<MainController*>(main)) hub->SetPointRed();
    };
    SystemQuest::mainShowShop = [](Component* main, int page) {
        if (auto* hub = dynamic_cast<MainController*>(main)) hub->ShowShop(page);
    };
    MainController::RegisterConsoleFields();
}
