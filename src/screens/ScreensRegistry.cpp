#include "screens/ScreensRegistry.h"
#include "screens/BonusToast.h"
#include "screens/ItemSuccess.h"
#include "screens/ScreenPreview.h"
#include "screens/SystemHero.h"
#include "screens/SystemUpgradeTier.h"
#include "screens/SystemWeapon.h"
#include "screens/UISkillEffect.h"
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

    Notification::RegisterConsoleFields();
    UpgradeSuccess::RegisterConsoleFields();
    ItemSuccess::RegisterConsoleFields();
    UISkillEffect::RegisterConsoleFields();
    SystemHero::RegisterConsoleFields();
    SystemUpgradeTier::RegisterConsoleFields();
    SystemWeapon::RegisterConsoleFields();
    ScreenPreview::RegisterConsoleFields();
}
