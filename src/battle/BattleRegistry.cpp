/*
 * Adds the battle to the engine in two passes: first the scene and the object templates, then the
 * console fields of the components. The function holds no state and no checks of its own, so a
 * second call simply repeats each registration below.
 */
#include "battle/BattleRegistry.h"
#include "battle/BattleHud.h"
#include "battle/Battlefield.h"
#include "battle/EnemyController.h"
#include "battle/EnemyTemplates.h"
#include "battle/GamePlayScene.h"
#include "battle/HeroTemplates.h"
#include "battle/HouseTemplates.h"
#include "battle/MonsterHouse.h"
#include "battle/MyHouse.h"
#include "battle/PlayerController.h"
#include "battle/ProjectileTemplates.h"
#include "battle/ResultWindowTemplates.h"
#include "battle/SkillTemplates.h"
#include "battle/PlaneSupport.h"
#include "battle/SpawnEnemy.h"
#include "battle/SupportTemplates.h"
#include "battle/TextBlood.h"
#include "battle/SystemLoseController.h"
#include "battle/SystemPauseController.h"
#include "battle/SystemWatchAdsGamePlay.h"
#include "battle/SystemWinController.h"
#include "battle/UIGamePlay.h"
#include "battle/UnitController.h"

// Nothing here is discovered automatically: a new template group or a new component with console
// fields takes part only once its call is added to the matching pass.
void RegisterBattle() {
    RegisterGamePlayScene();
    Battlefield::RegisterTemplates();
    BattleHud::RegisterTemplates();
    ResultWindowTemplates::Register();
    RegisterHouseTemplates();
    RegisterEnemyTemplates();
    RegisterHeroTemplates();
    RegisterProjectileTemplates();
    RegisterSkillTemplates();
    RegisterSupportTemplates();

    // These are static calls on the component classes, so no battle object has to exist yet when
    // they run.
    UIGamePlay::RegisterConsoleFields();
    SpawnEnemy::RegisterConsoleFields();
    EnemyController::RegisterConsoleFields();
    PlayerController::RegisterConsoleFields();
    MyHouse::RegisterConsoleFields();
    MonsterHouse::RegisterConsoleFields();
    UnitController::RegisterConsoleFields();
    PlaneSupport::RegisterConsoleFields();
    TextBlood::RegisterConsoleFields();
    SystemWinController::RegisterConsoleFields();
    SystemLoseController::RegisterConsoleFields();
    SystemPauseController::RegisterConsoleFields();
    SystemWatchAdsGamePlay::RegisterConsoleFields();
}
