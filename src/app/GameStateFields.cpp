/*
 * Makes game state reachable by name through the console's reflection layer. Register describes
 * two classes field by field, then adds nodes for the two quest lists and two roots that need no
 * class name in front. The quest lists refer to their element class by text, so the description of
 * QuestMain and the list nodes belong together.
 */
#include "app/GameStateFields.h"
#include "missions/DataController.h"
#include "missions/QuestMain.h"
#include "platform/core/ConsoleClass.h"
#include "state/GameManager.h"

void GameStateFields::Register() {
    // The text is the name used in console paths. It is given apart from the C++ type, so renaming
    // the type alone leaves the paths as they are.
    auto gm = ConsoleClass<GameManager>::Class("GameManager");
    CONSOLE_FIELD(gm, key_sound);
    CONSOLE_FIELD(gm, key_stage);
    CONSOLE_FIELD(gm, key_rate);
    CONSOLE_FIELD(gm, idGun);
    CONSOLE_FIELD(gm, idSword);
    CONSOLE_FIELD(gm, idHero);
    CONSOLE_FIELD(gm, idWings);
    CONSOLE_FIELD(gm, totalGem);
    CONSOLE_FIELD(gm, totalCoin);
    CONSOLE_FIELD(gm, bonusStars);
    CONSOLE_FIELD(gm, Tutorial);
    CONSOLE_FIELD(gm, _saveDay);
    CONSOLE_FIELD(gm, levelMaster);
    CONSOLE_FIELD(gm, checkPieceRefresh);
    CONSOLE_FIELD(gm, unitBattle);
    CONSOLE_FIELD(gm, pieceWeapon);
    CONSOLE_FIELD(gm, levelWeapon);
    CONSOLE_FIELD(gm, levelHero);
    CONSOLE_FIELD(gm, levelSkill);
    CONSOLE_FIELD(gm, levelTierHero);
    CONSOLE_FIELD(gm, expTierHero);
    CONSOLE_FIELD(gm, bookTierHero);
    CONSOLE_FIELD(gm, itemSupport);
    CONSOLE_FIELD(gm, idPieceShop);
    CONSOLE_FIELD(gm, soldOutPiece);
    CONSOLE_FIELD(gm, _promoPack);
    CONSOLE_FIELD(gm, key_star);
    CONSOLE_FIELD(gm, BonusStage);
    CONSOLE_FIELD(gm, BonusDailyRewards);
    CONSOLE_FIELD(gm, saveTimePieceShop);
    // This list and Allies below are registered a second time as roots at the end of the function.
    CONSOLE_FIELD(gm, AllEnemies);
    CONSOLE_FIELD(gm, Allies);
    CONSOLE_FIELD(gm, isStop);
    CONSOLE_FIELD(gm, isWin);
    CONSOLE_FIELD(gm, isMSGamePlay);
    CONSOLE_FIELD(gm, countDailyReward);
    CONSOLE_FIELD(gm, countAds);
    CONSOLE_FIELD(gm, countLevelComplete);
    CONSOLE_FIELD(gm, TutorialNoSave);
    CONSOLE_FIELD(gm, stage);
    CONSOLE_FIELD(gm, BonusGift);
    CONSOLE_FIELD(gm, indexLoading);
    CONSOLE_FIELD(gm, indexMain);
    CONSOLE_FIELD(gm, isTestGame);
    CONSOLE_FIELD(gm, maxBulletGun);
    CONSOLE_FIELD(gm, infoPlayer);
    CONSOLE_FIELD(gm, IncreaseinfoPlayer);
    CONSOLE_FIELD(gm, infoMaster);
    CONSOLE_FIELD(gm, IncreaseinfoMaster);
    CONSOLE_FIELD(gm, expMaxTierHero);
    CONSOLE_FIELD(gm, maxPiece);
    CONSOLE_FIELD(gm, attackWeapon);
    CONSOLE_FIELD(gm, IncreaseWeapon);
    CONSOLE_FIELD(gm, damageAllEnemy);
    CONSOLE_FIELD(gm, healthAllEnemy);
    CONSOLE_FIELD(gm, DataEnemy);
    CONSOLE_FIELD(gm, hesoMau);
    CONSOLE_FIELD(gm, hesoDamage);
    CONSOLE_FIELD(gm, goldStage);
    CONSOLE_FIELD(gm, idDropStage);
    CONSOLE_FIELD(gm, maxProgressSystemMission);
    CONSOLE_FIELD(gm, idbonusSystemQuest);
    CONSOLE_FIELD(gm, bonusSystemQuest);
    // Each name must be spelled as the member is, unusual spellings included, or the line does not
    // compile.
    CONSOLE_FIELD(gm, maxProgressDailyission);
    CONSOLE_FIELD(gm, idbonusDailyQuest);
    CONSOLE_FIELD(gm, bonusDailyQuest);
    CONSOLE_FIELD(gm, nameSystemMission);
    CONSOLE_FIELD(gm, nameDailyMission);

    // Describes one quest record. A further member has to be listed here before the console can
    // name it on an element of either list.
    auto quest = ConsoleClass<QuestMain>::Class("QuestMain");
    CONSOLE_FIELD(quest, idQuest);
    CONSOLE_FIELD(quest, starQuest);
    CONSOLE_FIELD(quest, progress);
    CONSOLE_FIELD(quest, receive);
    // "QuestMain" must match the class name given above, as it ties the elements to their fields.
    // The list is passed by address, and as a static it lives as long as the program.
    Reflection::StaticNode("DataController", "ListSystemQuest",
                           [] { return MakeRecordList("QuestMain", &DataController::ListSystemQuest); });
    Reflection::StaticNode("DataController", "ListQuestDaily",
                           [] { return MakeRecordList("QuestMain", &DataController::ListQuestDaily); });
    // Lets a path start at AllEnemies directly; GameManager.AllEnemies leads to the same list.
    Reflection::Root("AllEnemies", [] { return MakeNode(&GameManager::AllEnemies); });
    Reflection::Root("Allies", [] { return MakeNode(&GameManager::Allies); });
}
