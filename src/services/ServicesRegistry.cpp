/*
 * Gathers the registration calls of the services in one place: first the two window templates,
 * then the console entries of six classes. A new service needs its own calls added here.
 */
#include "services/ServicesRegistry.h"
#include "services/AdsController.h"
#include "services/AdsFullController.h"
#include "services/App.h"
#include "services/HouseAdWindow.h"
#include "services/MainLoopQueue.h"
#include "services/RateController.h"

void RegisterServices() {
    HouseAdWindow::RegisterTemplates();
    RateController::RegisterTemplates();

    App::RegisterConsoleFields();
    AdsController::RegisterConsoleFields();
    AdsFullController::RegisterConsoleFields();
    RateController::RegisterConsoleFields();
    MainLoopQueue::RegisterConsoleFields();
    HouseAdWindow::RegisterConsoleFields();
}
