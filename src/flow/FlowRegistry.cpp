/*
 * Gathers the registration calls of the start-up, map, stage and tutorial code behind one
 * function. Scenes and the map's templates go in first, then console fields; the tutorial adds its
 * own templates and hooks before its console fields.
 */
#include "flow/FlowRegistry.h"
#include "flow/FlowScenes.h"
#include "flow/LoadingController.h"
#include "flow/MenuController.h"
#include "flow/QuestionTest.h"
#include "flow/SelectMapController.h"
#include "flow/SelectMapScene.h"
#include "flow/StageController.h"
#include "flow/TutorialController.h"
#include "flow/WindowStage.h"

void RegisterFlow() {
    FlowScenes::Register();
    SelectMapScene::Register();
    LoadingController::RegisterConsoleFields();
    MenuController::RegisterConsoleFields();
    QuestionTest::RegisterConsoleFields();
    SelectMapController::RegisterConsoleFields();
    StageController::RegisterConsoleFields();
    WindowStage::RegisterConsoleFields();
    TutorialController::RegisterTemplates();
    TutorialController::RegisterHooks();
    TutorialController::RegisterConsoleFields();
}
