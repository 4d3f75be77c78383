#include "app/GameStateFields.h"
#include "missions/DataController.h"
#include "missions/QuestMain.h"
#include "platform/core/Reflection.h"
#include "state/GameManager.h"

void GameStateFields::Register() {
    Reflection::Static("GameManager", "key_sound", &GameManager::key_sound);
    Reflection::Static("GameManager", "key_stage", &GameManager::key_stage);
    Reflection::Static("GameManager", "key_rate", &GameManager::key_rate);
    Reflection::Static("GameManager", "idGun", &GameManager::idGun);
    Reflection::Static("GameManager", "idSword", &GameManager::idSword);
    Reflection::Static("GameManager", "idHero", &GameManager::idHero);
    Reflection::Static("GameManager", "idWings", &GameManager::idWings);
    Reflection::Static("GameManager", "totalGem", &GameManager::totalGem);
    Reflection::Static("GameManager", "totalCoin", &GameManager::totalCoin);
    Reflection::Static("GameManager", "bonusStars", &GameManager::bonusStars);
    Reflection::Static("GameManager", "Tutorial", &GameManager::Tutorial);
    Reflection::Static("GameManager", "_saveDay", &GameManager::_saveDay);
    Reflection::Static("GameManager", "levelMaster", &GameManager::levelMaster);
    Reflection::Static("GameManager", "checkPieceRefresh", &GameManager::checkPieceRefresh);
    Reflection::Static("GameManager", "unitBattle", &GameManager::unitBattle);
    Reflection::Static("GameManager", "pieceWeapon", &GameManager::pieceWeapon);
    Reflection::Static("GameManager", "levelWeapon", &GameManager::levelWeapon);
    Reflection::Static("GameManager", "levelHero", &GameManager::levelHero);
    Reflection::Static("GameManager", "levelSkill", &GameManager::levelSkill);
    Reflection::Static("GameManager", "levelTierHero", &GameManager::levelTierHero);
    Reflection::Static("GameManager", "expTierHero", &GameManager::expTierHero);
    Reflection::Static("GameManager", "bookTierHero", &GameManager::bookTierHero);
    Reflection::Static("GameManager", "itemSupport", &GameManager::itemSupport);
    Reflection::Static("GameManager", "idPieceShop", &GameManager::idPieceShop);
    Reflection::Static("GameManager", "soldOutPiece", &GameManager::soldOutPiece);
    Reflection::Static("GameManager", "_promoPack", &GameManager::_promoPack);
    Reflection::Static("GameManager", "key_star", &GameManager::key_star);
    Reflection::Static("GameManager", "BonusStage", &GameManager::BonusStage);
    Reflection::Static("GameManager", "BonusDailyRewards", &GameManager::BonusDailyRewards);
    Reflection::Static("GameManager", "saveTimePieceShop", &GameManager::saveTimePieceShop);
    Reflection::Static("GameManager", "AllEnemies", &GameManager::AllEnemies);
    Reflection::Static("GameManager", "Allies", &GameManager::Allies);
    Reflection::Static("GameManager", "isStop", &GameManager::isStop);
    Reflection::Static("GameManager", "isWin", &GameManager::isWin);
    Reflection::Static("GameManager", "isMSGamePlay", &GameManager::isMSGamePlay);
    Reflection::Static("GameManager", "countDailyReward", &GameManager::countDailyReward);
    Reflection::Static("GameManager", "countAds", &GameManager::countAds);
    Reflection::Static("GameManager", "countLevelComplete", &GameManager::countLevelComplete);
    Reflection::Static("GameManager", "TutorialNoSave", &GameManager::TutorialNoSave);
    Reflection::Static("GameManager", "stage", &GameManager::stage);
    Reflection::Static("GameManager", "BonusGift", &GameManager::BonusGift);
    Reflection::Static("GameManager", "indexLoading", &GameManager::indexLoading);
    Reflection::Static("GameManager", "indexMain", &GameManager::indexMain);
    Reflection::Static("GameManager", "isTestGame", &GameManager::isTestGame);
    Reflection::Static("GameManager", "maxBulletGun", &GameManager::maxBulletGun);
    Reflection::Static("GameManager", "infoPlayer", &GameManager::infoPlayer);
    Reflection::Static("GameManager", "IncreaseinfoPlayer", &GameManager::IncreaseinfoPlayer);
    Reflection::Static("GameManager", "infoMaster", &GameManager::infoMaster);
    Reflection::Static("GameManager", "IncreaseinfoMaster", &GameManager::IncreaseinfoMaster);
    Reflection::Static("GameManager", "expMaxTierHero", &GameManager::expMaxTierHero);
    Reflection::Static("GameManager", "maxPiece", &GameManager::maxPiece);
    Reflection::Static("GameManager", "attackWeapon", &GameManager::attackWeapon);
    Reflection::Static("GameManager", "IncreaseWeapon", &GameManager::IncreaseWeapon);
    Reflection::Static("GameManager", "damageAllEnemy", &GameManager::damageAllEnemy);
    Reflection::Static("GameManager", "healthAllEnemy", &GameManager::healthAllEnemy);
    Reflection::Static("GameManager", "DataEnemy", &GameManager::DataEnemy);
    Reflection::Static("GameManager", "hesoMau", &GameManager::hesoMau);
    Reflection::Static("GameManager", "hesoDamage", &GameManager::hesoDamage);
    Reflection::Static("GameManager", "goldStage", &GameManager::goldStage);
    Reflection::Static("GameManager", "idDropStage", &GameManager::idDropStage);
    Reflection::Static("GameManager", "maxProgressSystemMission", &GameManager::maxProgressSystemMission);
    Reflection::Static("GameManager", "idbonusSystemQuest", &GameManager::idbonusSystemQuest);
    Reflection::Static("GameManager", "bonusSystemQuest", &GameManager::bonusSystemQuest);
    Reflection::Static("GameManager", "maxProgressDailyission", &GameManager::maxProgressDailyission);
    Reflection::Static("GameManager", "idbonusDailyQuest", &GameManager::idbonusDailyQuest);
    Reflection::Static("GameManager", "bonusDailyQuest", &GameManager::bonusDailyQuest);
    Reflection::Static("GameManager", "nameSystemMission", &GameManager::nameSystemMission);
    Reflection::Static("GameManager", "nameDailyMission", &GameManager::nameDailyMission);

    Reflection::Field("QuestMain", "idQuest", &QuestMain::idQuest);
    Reflection::Field("QuestMain", "starQuest", &QuestMain::starQuest);
    Reflection::Field("QuestMain", "progress", &QuestMain::progress);
    Reflection::Field("QuestMain", "receive", &QuestMain::receive);
    Reflection::StaticNode("DataController", "ListSystemQuest",
                           [] { return MakeRecordList("QuestMain", &DataController::ListSystemQuest); });
    Reflection::StaticNode("DataController", "ListQuestDaily",
                           [] { return MakeRecordList("QuestMain", &DataController::ListQuestDaily); });
    Reflection::Root("AllEnemies", [] { return MakeNode(&GameManager::AllEnemies); });
    Reflection::Root("Allies", [] { return MakeNode(&GameManager::Allies); });
}
