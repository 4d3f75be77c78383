/*
 * Ties the screens to the shared registries: templates by path, then console fields, with the hub
 * scene and the quest hooks set in between. Registering a template stores its builder, which runs
 * when the path is instantiated, so one screen's template may use another's, as the hero screen
 * does with the upgrade celebration. The quest screen calls the hub through function hooks and
 * passes its main object as a plain Component.
 */
#include "screens/ScreensRegistry.h"
#include "audio/AudioController.h"
#include "missions/QuestScreenTemplates.h"
#include "missions/SystemQuest.h"
#include "screens/BonusToast.h"
#include "screens/DailyReward.h"
#include "screens/ItemSuccess.h"
#include "screens/MainController.h"
#include "screens/MainScene.h"
#include "screens/ScreenPreview.h"
#include "screens/SystemHero.h"
#include "screens/SystemUpgradeTier.h"
#include "screens/SystemWeapon.h"
#include "screens/UISkillEffect.h"
#include "screens/SystemMaster.h"
#include "screens/SystemPack.h"
#include "screens/SystemSetting.h"
#include "screens/SystemShop.h"
#include "screens/SystemShopPiece.h"
#include "screens/SystemSkill.h"
#include "screens/SystemWatchAds.h"
#include "screens/UpgradeSuccess.h"
#include "state/Notification.h"

void RegisterScreens() {
    Notification::RegisterTemplates();
    UpgradeSuccess::RegisterTemplates();
    BonusToast::RegisterTemplates();
    UISkillEffect::RegisterTemplates();
    SystemHero::RegisterTemplates();
    SystemUpgradeTier::RegisterTemplates();
    SystemWeapon::RegisterTemplates();
    SystemSkill::RegisterTemplates();
    SystemMaster::RegisterTemplates();
    SystemShop::RegisterTemplates();
    SystemShopPiece::RegisterTemplates();
    SystemPack::RegisterTemplates();
    DailyReward::RegisterTemplates();
    SystemSetting::RegisterTemplates();
    SystemWatchAds::RegisterTemplates();

    Notification::RegisterConsoleFields();
    UpgradeSuccess::RegisterConsoleFields();
    ItemSuccess::RegisterConsoleFields();
    UISkillEffect::RegisterConsoleFields();
    SystemHero::RegisterConsoleFields();
    SystemUpgradeTier::RegisterConsoleFields();
    SystemWeapon::RegisterConsoleFields();
    ScreenPreview::RegisterConsoleFields();

    MainScene::Register();
    QuestScreenTemplates::Register();
    // The cast gives null both for a missing main and for one that is not a MainController, so the
    // quest screen can run without the hub and the call then does nothing.
    SystemQuest::mainSetPointRed = [](Component* main) {
        if (auto* hub = dynamic_cast<MainController*>(main)) hub->SetPointRed();
    };
    // Guarded in the same way; the page number is passed on unchanged.
    SystemQuest::mainShowShop = [](Component* main, int page) {
        if (auto* hub = dynamic_cast<MainController*>(main)) hub->ShowShop(page);
    };
    // The audio controller is looked up at each press, not captured here, so the hook also works
    // when the controller is created later or is absent.
    SystemQuest::buttonSound = [] {
        if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    };
    MainController::RegisterConsoleFields();
    SystemSkill::RegisterConsoleFields();
    SystemMaster::RegisterConsoleFields();
    SystemShop::RegisterConsoleFields();
    SystemShopPiece::RegisterConsoleFields();
    SystemPack::RegisterConsoleFields();
    DailyReward::RegisterConsoleFields();
    SystemSetting::RegisterConsoleFields();
    SystemWatchAds::RegisterConsoleFields();
}
