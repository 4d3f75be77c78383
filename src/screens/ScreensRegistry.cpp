#include "screens/ScreensRegistry.h"
#include "screens/BonusToast.h"
#include "screens/ItemSuccess.h"
#include "screens/UpgradeSuccess.h"
#include "state/Notification.h"

void RegisterScreens() {
    Notification::RegisterTemplates();
    UpgradeSuccess::RegisterTemplates();
    BonusToast::RegisterTemplates();

    Notification::RegisterConsoleFields();
    UpgradeSuccess::RegisterConsoleFields();
    ItemSuccess::RegisterConsoleFields();
}
