/*
 * Computes stats from the balance tables and the current levels, and holds the few operations that
 * change the shared state as a whole. The formulas check their indices before touching a table and
 * read the class-wide arrays afresh on each call, so a level change shows in the next result with
 * nothing to refresh. The process-reset hook and ResetToInitialValues bring the state back to that
 * of a first start.
 */
#include "state/GameManager.h"
#include <algorithm>
#include <limits>
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Resources.h"
#include "platform/ui/RectTransform.h"
#include "state/Notification.h"

namespace {
// Out-of-range indices read as 0 rather than past the end of a table: a
// caller with a bad index gets a harmless value instead of a crash.
bool InRange(int i, size_t size) { return i >= 0 && static_cast<size_t>(i) < size; }
}  // namespace

int GameManager::HeroStat(int hero, int stat) {
    // The order matters: the hero index is checked first because the second test already uses it
    // to pick a row.
    if (!InRange(hero, infoPlayer.size()) || !InRange(stat, infoPlayer[hero].size())) return 0;
    // Level 1 gives the table value and each further level adds one increase. Hero 0 at level 3
    // has 424 + 216 * 2 = 856 health. MasterStat and WeaponDamage follow the same rule.
    return infoPlayer[hero][stat] + IncreaseinfoPlayer[hero][stat] * (levelHero[hero] - 1);
}

int GameManager::MasterStat(int stat) {
    if (!InRange(stat, infoMaster.size())) return 0;
    return infoMaster[stat] + IncreaseinfoMaster[stat] * (levelMaster - 1);
}

int GameManager::WeaponDamage(int weapon) {
    if (!InRange(weapon, attackWeapon.size())) return 0;
    return attackWeapon[weapon] + IncreaseWeapon[weapon] * (levelWeapon[weapon] - 1);
}

float GameManager::EnemyHealth(int stageIndex, int kind) {
    if (!InRange(stageIndex, hesoMau.size()) || !InRange(kind, healthAllEnemy.size())) return 0.f;
    return hesoMau[stageIndex] * static_cast<float>(healthAllEnemy[kind]);
}

int GameManager::EnemyDamage(int stageIndex, int kind) {
    if (!InRange(stageIndex, hesoDamage.size()) || !InRange(kind, damageAllEnemy.size())) return 0;
    // Multiplying before dividing keeps the precision: kind 0 in stage index 4 deals 110 * 3 / 5 =
    // 66, while 3 / 5 taken first would truncate to 0. The divisor is at least 1 because negative
    // indices have been turned away.
    return damageAllEnemy[kind] * hesoDamage[stageIndex] / (stageIndex + 1);
}

bool GameManager::CanUnlockWeapon(int weapon) {
    if (!InRange(weapon, maxPiece.size())) return false;
    // Only compares, spending no pieces. Weapons 0 and 5 cost 0 pieces, so they pass with none
    // held.
    return pieceWeapon[weapon] >= maxPiece[weapon];
}

bool GameManager::CanAdvanceTier(int hero) {
    if (!InRange(hero, expMaxTierHero.size())) return false;
    const int tier = levelTierHero[hero];
    // Tier 4 is the last one: there is no next tier to reach.
    if (!InRange(tier, expMaxTierHero[hero].size())) return false;
    // The current tier picks the column: hero 0 at tier 1 needs 500, and hero 1, not owned at tier
    // 0, needs 20000.
    return expTierHero[hero] >= expMaxTierHero[hero][tier];
}

void GameManager::AddSaturated(int& value, int amount) {
    // Summed in 64 bits, where two ints cannot overflow, then clamped: 2147483000 + 1000 is stored
    // as 2147483647. A negative amount stops at the lower end in the same way.
    const long long sum = static_cast<long long>(value) + amount;
    value = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Every new run starts from the values a first start of the game has.
BG_ON_PROCESS_RESET(ProcessReset::kGame) {
    GameManager::ResetToInitialValues();
    GameManager::AllEnemies.clear();
    GameManager::Allies.clear();
}

// These values repeat the initializers in the class, so a changed default or a new state member
// has to be entered in both places, or a reset run will differ from a fresh process.
void GameManager::ResetToInitialValues() {
    key_sound = 1;
    key_stage = 0;
    key_rate = 0;
    idGun = 0;
    idSword = 0;
    idHero = 0;
    idWings = -1;
    totalGem = 10;
    totalCoin = 22000;
    bonusStars = 0;
    Tutorial = 0;
    _saveDay = 0;
    levelMaster = 1;
    checkPieceRefresh = 0;
    unitBattle = {-1, -1, -1, -1};
    pieceWeapon.fill(0);
    levelWeapon = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    levelHero = {1, 0, 0};
    levelSkill.fill(1);
    levelTierHero = {1, 0, 0};
    expTierHero.fill(0);
    bookTierHero.fill(0);
    itemSupport = {1, 1};
    idPieceShop.fill(-1);
    soldOutPiece.fill(0);
    _promoPack.fill(0);
    key_star.fill(0);
    BonusStage.fill(0);
    BonusDailyRewards.fill(0);
    saveTimePieceShop.clear();

    AllEnemies.clear();
    Allies.clear();
    isStop = false;
    isWin = false;
    isMSGamePlay = false;
    countDailyReward = 0;
    countAds = 0;
    countLevelComplete = 0;
    TutorialNoSave = 0;
    stage = 0;
    BonusGift = 0;
    indexLoading = 0;
    indexMain = -1;
    isTestGame = false;
}

void GameManager::ShowNotification(int type, GameObject* pointParent) {
    GameObject* toast = Instantiate("NotificeToast", pointParent);
    if (!toast) {
        Log::Error("no notice toast to show type " + std::to_string(type));
        return;
    }
    toast->transform.localPosition = {0, 0, 0};
    toast->transform.localScale = {1, 1, 1};
    if (RectTransform* r = RectOf(toast)) r->SetAnchoredPosition({0, 150});
    if (auto* n = toast->GetComponent<Notification>()) n->typeNotifice = type;
}

int GameManager::TutorialPhaseAtOrBelow(int tutorial) {
    // Relies on TutorialPhases being in ascending order, since the last phase that fits wins: 8
    // gives 6, 15 gives 12, and anything above 20 gives 20. A negative value matches none and
    // keeps the first phase, 0.
    int phase = TutorialPhases.front();
    for (int p : TutorialPhases)
        if (p <= tutorial) phase = p;
    return phase;
}
