/*
 * Pins down the values the game starts with, its balance tables and the formulas that read them. A
 * snapshot of the static GameManager state taken before main() is compared first with written-out
 * values and then with the state after a reset. Tables are checked by sample rows, by totals and
 * by the pattern the stages follow, so a deliberate balance change means updating the numbers here
 * too. Tests that write to GameManager run in the GameStateTest fixture, while the table tests
 * just read.
 */
#include <gtest/gtest.h>
#include <numeric>
#include "state/GameManager.h"
#include "state/GameStateFixture.h"

namespace {
using G = GameManager;

// Every state member, so two moments of the game state can be compared.
struct StateSnapshot {
    // The order of these fields is the order of the values in Take, which fills them by position.
    // Two ints swapped in one of the places would still compile and put values under the wrong
    // names.
    int key_sound, key_stage, key_rate, idGun, idSword, idHero, idWings, totalGem, totalCoin, bonusStars, Tutorial,
        _saveDay, levelMaster, checkPieceRefresh;
    std::array<int, 4> unitBattle;
    std::array<int, 13> pieceWeapon, levelWeapon;
    std::array<int, 3> levelHero;
    std::array<int, 6> levelSkill;
    std::array<int, 3> levelTierHero, expTierHero, bookTierHero;
    std::array<int, 2> itemSupport;
    std::array<int, 6> idPieceShop, soldOutPiece, _promoPack;
    std::array<int, 75> key_star, BonusStage;
    std::array<int, 7> BonusDailyRewards;
    std::string saveTimePieceShop;
    // The two lists are kept as sizes, so a changed element in a list of the same length goes
    // unnoticed.
    size_t allEnemies, allies;
    bool isStop, isWin, isMSGamePlay;
    int countDailyReward, countAds, countLevelComplete, TutorialNoSave, stage, BonusGift, indexLoading, indexMain;
    bool isTestGame;

    static StateSnapshot Take() {
        // A new state member needs a field above, a value here and a line in the part of the reset
        // test that dirties everything. A value left off the end still compiles: its field is then
        // zero in every snapshot and compares equal whatever the game does.
        return {G::key_sound, G::key_stage, G::key_rate, G::idGun, G::idSword, G::idHero, G::idWings, G::totalGem,
                G::totalCoin, G::bonusStars, G::Tutorial, G::_saveDay, G::levelMaster, G::checkPieceRefresh,
                G::unitBattle, G::pieceWeapon, G::levelWeapon, G::levelHero, G::levelSkill, G::levelTierHero,
                G::expTierHero, G::bookTierHero, G::itemSupport, G::idPieceShop, G::soldOutPiece, G::_promoPack,
                G::key_star, G::BonusStage, G::BonusDailyRewards, G::saveTimePieceShop, G::AllEnemies.size(),
                G::Allies.size(), G::isStop, G::isWin, G::isMSGamePlay, G::countDailyReward, G::countAds,
                G::countLevelComplete, G::TutorialNoSave, G::stage, G::BonusGift, G::indexLoading, G::indexMain,
                G::isTestGame};
    }
    // The defaulted comparison covers every field, arrays element by element, so a new field is
    // included without a change here.
    bool operator==(const StateSnapshot&) const = default;
};

// Taken before main(), so it holds the values the program starts with.
const StateSnapshot g_atProgramStart = StateSnapshot::Take();

using GameManagerState = GameStateTest;

TEST_F(GameManagerState, ProgramStartsWithTheInitialValuesAndResetRestoresThem) {
    // The early snapshot is read instead of the live values, which the fixture or an earlier test
    // may have changed.
    const StateSnapshot& s = g_atProgramStart;
    EXPECT_EQ(s.key_sound, 1);
    EXPECT_EQ(s.key_stage, 0);
    EXPECT_EQ(s.key_rate, 0);
    EXPECT_EQ(s.idGun, 0);
    EXPECT_EQ(s.idSword, 0);
    EXPECT_EQ(s.idHero, 0);
    // -1 means no wings, because 0 is already the index of a pair.
    EXPECT_EQ(s.idWings, -1);
    EXPECT_EQ(s.totalGem, 10);
    EXPECT_EQ(s.totalCoin, 22000);
    EXPECT_EQ(s.bonusStars, 0);
    EXPECT_EQ(s.Tutorial, 0);
    EXPECT_EQ(s._saveDay, 0);
    EXPECT_EQ(s.levelMaster, 1);
    EXPECT_EQ(s.checkPieceRefresh, 0);
    EXPECT_EQ(s.unitBattle, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(s.pieceWeapon, (std::array<int, 13>{}));
    // Level 0 means locked. Items 0 and 5, a sword and a gun, are owned from the start.
    EXPECT_EQ(s.levelWeapon, (std::array<int, 13>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.levelHero, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(s.levelSkill, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.levelTierHero, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(s.expTierHero, (std::array<int, 3>{}));
    EXPECT_EQ(s.bookTierHero, (std::array<int, 3>{}));
    EXPECT_EQ(s.itemSupport, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(s.idPieceShop, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(s.soldOutPiece, (std::array<int, 6>{}));
    EXPECT_EQ(s._promoPack, (std::array<int, 6>{}));
    EXPECT_EQ(s.key_star, (std::array<int, 75>{}));
    EXPECT_EQ(s.BonusStage, (std::array<int, 75>{}));
    EXPECT_EQ(s.BonusDailyRewards, (std::array<int, 7>{}));
    EXPECT_EQ(s.saveTimePieceShop, "");
    EXPECT_EQ(s.allEnemies, 0u);
    EXPECT_EQ(s.allies, 0u);
    EXPECT_FALSE(s.isStop || s.isWin || s.isMSGamePlay || s.isTestGame);
    // One sum stands for seven counters that all start at 0, so a failure does not tell which one
    // is off. indexMain is checked apart because it starts at -1.
    EXPECT_EQ(s.countDailyReward + s.countAds + s.countLevelComplete + s.TutorialNoSave + s.stage + s.BonusGift +
                  s.indexLoading,
              0);
    EXPECT_EQ(s.indexMain, -1);

    // Dirty every member, then the reset must land exactly on the start.
    G::key_sound = G::key_stage = G::key_rate = G::idGun = G::idSword = G::idHero = G::idWings = 7;
    // 7 is not the start value of any member in these two chains, so each of them really changes.
    G::totalGem = G::totalCoin = G::bonusStars = G::Tutorial = G::_saveDay = G::levelMaster = G::checkPieceRefresh = 7;
    // Plain pointers let arrays of different lengths share one loop. Index 1 exists in all of
    // them, as the shortest has two entries, and 9 is no array's start value. One entry per array
    // is dirtied, so the reset of the other entries is not put to the test.
    for (auto* a : {G::unitBattle.data(), G::pieceWeapon.data(), G::levelWeapon.data(), G::levelHero.data(),
                    G::levelSkill.data(), G::levelTierHero.data(), G::expTierHero.data(), G::bookTierHero.data(),
                    G::itemSupport.data(), G::idPieceShop.data(), G::soldOutPiece.data(), G::_promoPack.data(),
                    G::key_star.data(), G::BonusStage.data(), G::BonusDailyRewards.data()})
        a[1] = 9;
    G::saveTimePieceShop = "x";
    G::AllEnemies.push_back({});
    G::Allies.push_back({});
    G::isStop = G::isWin = G::isMSGamePlay = G::isTestGame = true;
    G::countDailyReward = G::countAds = G::countLevelComplete = G::TutorialNoSave = G::stage = G::BonusGift =
        G::indexLoading = G::indexMain = 5;
    // Without a visible difference here, the equality after the reset would prove nothing.
    ASSERT_FALSE(StateSnapshot::Take() == g_atProgramStart);
    G::ResetToInitialValues();
    EXPECT_TRUE(StateSnapshot::Take() == g_atProgramStart);
}

struct StageRow {
    int stage;
    std::vector<int> enemies;
    float hesoMau;
    int hesoDamage, goldStage, idDropStage;
};

TEST(BalanceTables, StageRowsMatchTheBalanceSheet) {
    // The samples cover the kinds of stage: 4, 9, 34 and 74 hold a boss, 68 has the lone kind 10
    // and a drop of -1, and 0 and 46 are ordinary.
    const StageRow rows[] = {
        {0, {0}, 1.f, 0, 500, 100},
        {4, {0, 1, 12}, 2.5f, 3, 750, 10},
        {9, {1, 3, 4, 14}, 7.f, 8, 900, 1},
        {34, {2, 7, 12}, 36.f, 130, 1650, 8},
        {46, {9, 7, 1}, 80.f, 250, 1900, 300},
        {68, {10}, 700.f, 400, 7500, -1},
        {74, {3, 9, 13}, 1000.f, 520, 3000, 12},
    };
    for (const StageRow& r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage));
        EXPECT_EQ(G::DataEnemy[r.stage], r.enemies);
        EXPECT_FLOAT_EQ(G::hesoMau[r.stage], r.hesoMau);
        EXPECT_EQ(G::hesoDamage[r.stage], r.hesoDamage);
        EXPECT_EQ(G::goldStage[r.stage], r.goldStage);
        EXPECT_EQ(G::idDropStage[r.stage], r.idDropStage);
    }
    // Column totals of the whole sheet catch a typo in any row.
    ASSERT_EQ(G::DataEnemy.size(), 75u);
    // Entries counts the enemies listed and kinds adds up their numbers: the row {0, 1, 12} gives
    // 3 and 13. Kind 0 adds nothing to the second sum, so a missing one shows in the first alone.
    // Two rows swapped would pass both.
    int entries = 0, kinds = 0;
    for (const auto& row : G::DataEnemy) {
        entries += static_cast<int>(row.size());
        kinds += std::accumulate(row.begin(), row.end(), 0);
    }
    EXPECT_EQ(entries, 176);
    EXPECT_EQ(kinds, 787);
    // The start value 0.0 makes the sum a double; with a plain 0 the total would be cut to a whole
    // number after each step and fractions such as 2.5 would be lost. The tolerance allows for
    // float rounding.
    EXPECT_NEAR(std::accumulate(G::hesoMau.begin(), G::hesoMau.end(), 0.0), 14838.2, 1e-3);
    EXPECT_EQ(std::accumulate(G::hesoDamage.begin(), G::hesoDamage.end(), 0), 13821);
    EXPECT_EQ(std::accumulate(G::goldStage.begin(), G::goldStage.end(), 0), 166800);
    EXPECT_EQ(std::accumulate(G::idDropStage.begin(), G::idDropStage.end(), 0), 9994);
}

TEST(BalanceTables, RostersBossesAndDropsFollowTheStagePattern) {
    for (int s = 0; s < 75; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const auto& row = G::DataEnemy[s];
        EXPECT_GE(row.size(), 1u);
        EXPECT_LE(row.size(), 4u);
        // Kinds from 12 upwards count as bosses. Stages run in fives: the last of each five holds
        // exactly one, so stage 74, with 74 % 5 = 4, has kind 13 in {3, 9, 13}, and the other
        // stages have none.
        const auto bosses = std::count_if(row.begin(), row.end(), [](int k) { return k >= 12; });
        EXPECT_EQ(bosses, s % 5 == 4 ? 1 : 0);
        for (int k : row) EXPECT_TRUE(k >= 0 && k < 17) << "kind 17 is in no roster";
        // The fourth stage of each five is kind 10 alone, and that kind appears nowhere else: 68 %
        // 5 = 3 gives {10}.
        if (s % 5 == 3) EXPECT_EQ(row, std::vector<int>{10});
        else EXPECT_EQ(std::count(row.begin(), row.end(), 10), 0);
        const int drop = G::idDropStage[s];
        // Four marker values are let through; any other drop must lie from 1 to 12, so a 0 fails.
        if (drop != -1 && drop != 100 && drop != 200 && drop != 300) {
            EXPECT_GE(drop, 1);
            EXPECT_LE(drop, 12);
        }
    }
}

TEST(BalanceTables, HeroWeaponEnemyAndMissionTables) {
    // The three columns are health, damage and armour, as the formula test below reads them: 1260
    // is the damage of hero 2 and 320 the armour of the master.
    EXPECT_EQ(G::infoPlayer[2], (std::array<int, 3>{2120, 1260, 200}));
    EXPECT_EQ(G::IncreaseinfoPlayer[1], (std::array<int, 3>{290, 166, 26}));
    EXPECT_EQ(G::infoMaster, (std::array<int, 3>{4240, 9000, 320}));
    EXPECT_EQ(G::IncreaseinfoMaster, (std::array<int, 3>{730, 548, 53}));
    EXPECT_EQ(G::expMaxTierHero[2], (std::array<int, 4>{200000, 90000, 150000, 150000}));
    // Longer tables are checked by their total, which catches one wrong number but not two entries
    // that changed places.
    EXPECT_EQ(std::accumulate(G::maxPiece.begin(), G::maxPiece.end(), 0), 475);
    EXPECT_EQ(std::accumulate(G::attackWeapon.begin(), G::attackWeapon.end(), 0), 28702);
    EXPECT_EQ(std::accumulate(G::IncreaseWeapon.begin(), G::IncreaseWeapon.end(), 0), 2358);
    EXPECT_EQ(G::maxBulletGun, (std::array<float, 6>{60, 70, 80, 100, 120, 150}));
    EXPECT_EQ(std::accumulate(G::damageAllEnemy.begin(), G::damageAllEnemy.end(), 0), 3370);
    EXPECT_EQ(std::accumulate(G::healthAllEnemy.begin(), G::healthAllEnemy.end(), 0), 42200);
    EXPECT_EQ(std::accumulate(G::maxProgressSystemMission.begin(), G::maxProgressSystemMission.end(), 0), 59491);
    EXPECT_EQ(std::accumulate(G::bonusSystemQuest.begin(), G::bonusSystemQuest.end(), 0), 283750);
    EXPECT_EQ(std::accumulate(G::idbonusSystemQuest.begin(), G::idbonusSystemQuest.end(), 0), 12);
    EXPECT_EQ(G::maxProgressDailyission, (std::array<int, 6>{10, 5, 100, 50, 1, 5}));
    EXPECT_EQ(G::idbonusDailyQuest, (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(G::bonusDailyQuest, (std::array<int, 6>{1200, 2400, 2400, 1200, 1200, 10}));
    // The space at the end belongs to the stored text, and the comparison is exact.
    EXPECT_EQ(G::nameSystemMission[17], "Use 10 mana ");
    EXPECT_EQ(G::nameSystemMission[29], "Kill 400 bosses");
    EXPECT_EQ(G::nameDailyMission[4], "Call unit 30 times");
}

TEST_F(GameManagerState, StatFormulas) {
    // Enemies: the strongest boss of the last stage, and the harmless first stage.
    EXPECT_FLOAT_EQ(G::EnemyHealth(74, 13), 6000000.f);
    EXPECT_EQ(G::EnemyDamage(74, 13), 2080);
    // The damage factor of stage 0 is 0, so no kind can hurt there, whatever its own damage is.
    for (int k = 0; k < 18; ++k) EXPECT_EQ(G::EnemyDamage(0, k), 0) << "kind " << k;
    EXPECT_EQ(G::EnemyDamage(1, 0), 55);  // 110 * 1 / 2
    EXPECT_FLOAT_EQ(G::EnemyHealth(1, 0), 600.f);

    // Hero, master and weapon values follow their owner's level.
    EXPECT_EQ(G::HeroStat(0, G::StatHealth), 424);
    G::levelHero[2] = 10;
    // Level 10 is nine steps above level 1: 1260 + 2160 = 3420.
    EXPECT_EQ(G::HeroStat(2, G::StatDamage), 1260 + 240 * 9);
    G::levelMaster = 5;
    EXPECT_EQ(G::MasterStat(G::StatArmour), 320 + 53 * 4);
    EXPECT_EQ(G::WeaponDamage(5), 32);
    // Level 3 is two steps up, so 6400 grows by 800 to 7200.
    G::levelWeapon[12] = 3;
    EXPECT_EQ(G::WeaponDamage(12), 6400 + 400 * 2);

    // Bad indices read as nothing instead of past the tables.
    EXPECT_EQ(G::HeroStat(3, 0), 0);
    EXPECT_EQ(G::WeaponDamage(-1), 0);
    // 13, 75 and 18 are each one past the end: weapons run from 0 to 12, stages from 0 to 74 and
    // kinds from 0 to 17.
    EXPECT_EQ(G::WeaponDamage(13), 0);
    EXPECT_EQ(G::EnemyDamage(75, 0), 0);
    EXPECT_FLOAT_EQ(G::EnemyHealth(0, 18), 0.f);
}

TEST_F(GameManagerState, UnlockAndTierThresholds) {
    // An owned weapon passes this check too, so a caller that unlocks has to look at ownership
    // itself.
    EXPECT_TRUE(G::CanUnlockWeapon(0)) << "owned from the start: costs 0 pieces";
    G::pieceWeapon[10] = 0;
    EXPECT_FALSE(G::CanUnlockWeapon(10));
    G::pieceWeapon[10] = 1;
    EXPECT_TRUE(G::CanUnlockWeapon(10));

    // The threshold is included: 499 is one short and 500 is enough for hero 0 at tier 1.
    G::expTierHero[0] = 499;
    EXPECT_FALSE(G::CanAdvanceTier(0));
    G::expTierHero[0] = 500;
    EXPECT_TRUE(G::CanAdvanceTier(0));
    // expMaxTierHero holds four entries per hero, enough for tiers 0 to 3, so tier 4 has nothing
    // left to reach.
    G::levelTierHero[0] = 4;
    EXPECT_FALSE(G::CanAdvanceTier(0)) << "tier 4 is the last";
    EXPECT_FALSE(G::CanAdvanceTier(1)) << "hero 1 needs 20000 to be owned";
}
}  // namespace
