#include "screens/ScreensRegistry.h"
#include "screens/BonusToast.h"
#include "screens/DailyReward.h"
#include "screens/ItemSuccess.h"
#include "screens/SkillPreviewEffect.h"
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
    SkillPreviewEffect::RegisterTemplates();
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
    SystemSkill::RegisterConsoleFields();
    SystemMaster::RegisterConsoleFields();
    SystemShop::RegisterConsoleFields();
    SystemShopPiece::RegisterConsoleFields();
    SystemPack::RegisterConsoleFields();
    DailyReward::RegisterConsoleFields();
    SystemSetting::RegisterConsoleFields();
    SystemWatchAds::RegisterConsoleFields();
}
