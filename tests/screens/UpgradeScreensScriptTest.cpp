/*
 * Runs text scripts against the game to check the hero, weapon and tier screens together with the
 * state behind them. A script is carried out from top to bottom: set prepares values, open brings
 * up a screen, click and call act on it, and expect compares. A value set while a screen is open
 * is followed by a call or click that makes the screen read it again, where a label or button
 * depends on it. Run returns a status and the output, and a status of 0 means the script passed.
 * State is saved when a run ends, so a later run in the same test can pick it up.
 */
#include <gtest/gtest.h>
#include <string>
#include "GameScriptFixture.h"

// The upgrade screens driven from outside, as a player taps them: each
// script opens a screen on its own, presses its buttons by name and checks
// what the screen shows and what the game state became.
namespace {
using UpgradeScreensScript = GameScriptFixture;

// Joined after a script's set lines, so that the screen opens on the prepared values. The wait
// gives it time to settle before the first expect or click.
constexpr const char* kOpenHero =
    "open UIMain/systemHero\n"
    "wait 0.3\n";
// The same opening for the weapon screen. It comes up on page 0, the swords.
constexpr const char* kOpenWeapon =
    "open UIMain/systemWeapon\n"
    "wait 0.3\n";

// Follows hero 0 across the change of currency at level 10 and up to the last level, 20, with a
// gem shortage in between.
TEST_F(UpgradeScreensScript, HeroLevelsSwitchFromCoinsToGemsAndStopAtTwenty) {
    // A new game has 22000 coins, so the step from level 9 leaves 22000 - 18500 = 3500. The next
    // step costs 50 gems against the 10 held. From level 10 to 20 the stats grow by 216, 92 and 20
    // a level: 2368 + 10 * 216 = 4528. Level 19 is set directly, so SetInfoPlayer must run before
    // the click, or the screen would still show level 11. The last call bypasses the hidden button
    // and must change nothing.
    auto r = Run(std::string("set GameManager.levelHero[0] 9\n") + kOpenHero +
                 "expect SystemHero.textPrice \"18500\"\n"
                 "expect SystemHero.ImgPrice \"UI/coin\"\n"
                 "click btnUpgrade\n"
                 "expect GameManager.levelHero[0] 10\n"
                 "expect GameManager.totalCoin 3500\n"
                 "expect SystemHero.textLevel \"Lv.10 >> Lv.11\"\n"
                 "expect SystemHero.textPrice \"50\"\n"
                 "expect SystemHero.ImgPrice \"UI/gem\"\n"
                 "expect SystemHero.textInfoCurrent [\"2368\", \"1008\", \"220\"]\n"
                 // 10 gems do not pay for 50: the gem notice, and nothing changes.
                 "click btnUpgrade\n"
                 "expect ScreenPreview.notices [0]\n"
                 "expect GameManager.levelHero[0] 10\n"
                 "expect GameManager.totalGem 10\n"
                 "wait 2\n"
                 "set GameManager.totalGem 50\n"
                 "click btnUpgrade\n"
                 "expect GameManager.levelHero[0] 11\n"
                 "expect GameManager.totalGem 0\n"
                 "expect DataController.ListQuestDaily[3].progress 50\n"
                 "set GameManager.levelHero[0] 19\n"
                 "set GameManager.totalGem 140\n"
                 "call SystemHero.SetInfoPlayer\n"
                 "click btnUpgrade\n"
                 "expect GameManager.levelHero[0] 20\n"
                 "expect SystemHero.textLevel \"Lv.20\"\n"
                 "expect SystemHero.textInfoCurrent [\"4528\", \"1928\", \"420\"]\n"
                 "expect SystemHero.clipStat [1, 1, 1]\n"
                 "expect SystemHero.btnUpgradeShown false\n"
                 "call SystemHero.OnclickUgrade\n"
                 "expect GameManager.levelHero[0] 20\n"
                 "expect GameManager.totalGem 0\n");
    // The output is printed on failure, since the status alone does not tell which line of the
    // script went wrong.
    EXPECT_EQ(r.status, 0) << r.out;
}

// Looking at a hero and picking one are separate: OnclickAllHeroes changes only what the screen
// shows, and idHero changes with btnPick. The pick button is offered for an owned hero that is not
// the current one.
TEST_F(UpgradeScreensScript, UnlockingAHeroCostsGemsSetsTierOneAndThePickButtonFollowsOwnership) {
    // The two locks stand for heroes 1 and 2, since hero 0 is owned from the start. The price is
    // tried at 199 and then at exactly 200 gems; only the second attempt moves the quest progress,
    // which counts gems spent. The wait before the label check matters: rising labels could appear
    // a little after the click, so an immediate check would prove nothing. Once hero 1 is picked,
    // going back to hero 0 brings its pick button back.
    auto r = Run(std::string(kOpenHero) +
                 "expect SystemHero.btnPickShown false\n"  // hero 0 is the one already picked
                 "expect SystemHero.locks [true, true]\n"
                 "call SystemHero.OnclickAllHeroes 1\n"
                 "expect SystemHero.textLevel \"Lv.1\"\n"
                 "expect SystemHero.textUpgrade \"Unlock\"\n"
                 "expect SystemHero.textPrice \"200\"\n"
                 "expect SystemHero.ImgPrice \"UI/gem\"\n"
                 "expect SystemHero.btnPickShown false\n"  // locked
                 "set GameManager.totalGem 199\n"
                 "click btnUpgrade\n"
                 "expect ScreenPreview.notices [0]\n"
                 "expect GameManager.levelHero[1] 0\n"
                 "set GameManager.totalGem 200\n"
                 "click btnUpgrade\n"
                 "expect GameManager.levelHero[1] 1\n"
                 "expect GameManager.levelTierHero[1] 1\n"
                 "expect GameManager.totalGem 0\n"
                 "expect DataController.ListQuestDaily[3].progress 200\n"
                 "expect SystemHero.locks [false, true]\n"
                 // An unlock plays the burst only, no rising stat labels.
                 "expect ScreenPreview.bursts 1\n"
                 "wait 0.3\n"
                 "expect ScreenPreview.labels 0\n"
                 "expect SystemHero.btnPickShown true\n"
                 "click btnPick\n"
                 "expect GameManager.idHero 1\n"
                 "expect SystemHero.btnPickShown false\n"
                 "call SystemHero.OnclickAllHeroes 0\n"
                 "expect SystemHero.btnPickShown true\n"
                 "expect SystemHero.SDA \"SkeletonHero/Hero0_0_Wing0\"\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

// The tier button does one of two things: it pays the tier cost when there is enough experience,
// and otherwise leads to learning. Its label tells which, as "Awaken" or "Learn", with "Unlock"
// for a hero not yet owned.
TEST_F(UpgradeScreensScript, AwakeningTakesExactlyTheTierCostAndTheLastTierHidesTheButton) {
    // The cost is subtracted and the rest is kept. Tier 1 takes 500 of 500 and leaves 0, while
    // tier 3 costs 2500 and leaves 100 of 2600. Tier 4 is the last, so the button goes.
    // SetInfoTier is needed after tier 3 is set directly, because the screen still shows tier 2.
    // Hero 1 needs 20000 experience to unlock; the 10 gems of a new game could not have paid the
    // other price of 200.
    auto r = Run(std::string("set GameManager.expTierHero[0] 500\n"
                             "set GameManager.expTierHero[1] 20000\n") +
                 kOpenHero +
                 "expect SystemHero.textExpTier \"500/500\"\n"
                 "expect SystemHero.textUpgradeTier \"Awaken\"\n"
                 "click btnUpgradeTier\n"
                 "expect GameManager.expTierHero[0] 0\n"
                 "expect GameManager.levelTierHero[0] 2\n"
                 "expect SystemHero.textUpgradeTier \"Learn\"\n"
                 "expect SystemHero.textExpTier \"0/1000\"\n"
                 "set GameManager.levelTierHero[0] 3\n"
                 "set GameManager.expTierHero[0] 2600\n"
                 "call SystemHero.SetInfoTier\n"
                 "click btnUpgradeTier\n"
                 "expect GameManager.levelTierHero[0] 4\n"
                 "expect GameManager.expTierHero[0] 100\n"
                 "expect SystemHero.btnUpgradeTierShown false\n"
                 // A locked hero with the unlock cost in experience is unlocked by it.
                 "call SystemHero.OnclickAllHeroes 1\n"
                 "expect SystemHero.textUpgradeTier \"Unlock\"\n"
                 "click btnUpgradeTier\n"
                 "expect GameManager.levelHero[1] 1\n"
                 "expect GameManager.levelTierHero[1] 1\n"
                 "expect GameManager.expTierHero[1] 0\n"
                 "expect SystemHero.textLevel \"Lv.1 >> Lv.2\"\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

// Two screens share the state here: the tier dialog opens over the hero screen and changes
// experience that the hero screen also shows.
TEST_F(UpgradeScreensScript, LearningBooksFillsTheDialogAndTheHeroScreenSeesItOnClose) {
    // Hero 1 has no experience yet, so the tier button opens the dialog instead of unlocking.
    // Learning turns the whole stock of 15000 into experience, and 15000 / 20000 fills the bar to
    // 0.75. A second click has no books left and gives notice 3. The experience is then raised to
    // 20000 directly in the state, so the hero screen can show that number only by reading it
    // again when the dialog closes.
    auto r = Run(std::string("set GameManager.bookTierHero[1] 15000\n") + kOpenHero +
                 "call SystemHero.OnclickAllHeroes 1\n"
                 "click btnUpgradeTier\n"
                 "frames 2\n"
                 "expect SystemUpgradeTier.idHr 1\n"
                 "expect SystemUpgradeTier.textTierNow \"Unlock\"\n"
                 "expect SystemUpgradeTier.textExp \"0/20000\"\n"
                 "expect SystemUpgradeTier.textBookTier \"15000\"\n"
                 "expect SystemUpgradeTier.imageBook \"UI/book1\"\n"
                 "click btnLearn\n"
                 "expect SystemUpgradeTier.textExp \"15000/20000\"\n"
                 "expect SystemUpgradeTier.clipExp 0.75\n"
                 "expect GameManager.bookTierHero[1] 0\n"
                 "expect GameManager.expTierHero[1] 15000\n"
                 "click btnLearn\n"
                 "expect ScreenPreview.notices [3]\n"
                 "expect GameManager.expTierHero[1] 15000\n"
                 "set GameManager.expTierHero[1] 20000\n"
                 "click btnCloseTier\n"
                 "wait 0.4\n"
                 "expect SystemHero.textExpTier \"20000/20000\"\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

// A hero at tier n has the first n - 1 bonuses lit, so tier 1 lights none and tier 4 all three.
TEST_F(UpgradeScreensScript, TierDescriptionsLightOnlyTheBonusesTheHeroHas) {
    // The last three fields are compared as text: the experience label, the name of the current
    // tier and the list of lit bonuses.
    struct Case { int tier, exp; const char* expText; const char* now; const char* reached; };
    // At tier 4 nothing is left to reach, so the label shows the experience alone, without a
    // target, and the name stays "Tier 3".
    const Case cases[] = {
        {1, 100, "100/500", "Tier 1", "[false, false, false]"},
        {2, 0, "0/1000", "Tier 2", "[true, false, false]"},
        {3, 0, "0/2500", "Tier 3", "[true, true, false]"},
        {4, 120, "120", "Tier 3", "[true, true, true]"},
    };
    // Each row is a run of its own. It sets both tier and experience first, so nothing saved by
    // the row before affects it.
    for (const Case& c : cases) {
        // The dialog is opened directly here, with no hero screen beneath it, so closing it must
        // also work without one. The full bar is checked only for tier 4, where there is no target
        // to divide by.
        auto r = Run("set GameManager.levelTierHero[0] " + std::to_string(c.tier) + "\n" +
                     "set GameManager.expTierHero[0] " + std::to_string(c.exp) + "\n" +
                     "open UIMain/systemUpgradeTier\n"
                     "wait 0.6\n"
                     "expect SystemUpgradeTier.textExp \"" + c.expText + "\"\n" +
                     "expect SystemUpgradeTier.textTierNow \"" + c.now + "\"\n" +
                     "expect SystemUpgradeTier.reached " + c.reached + "\n" +
                     "expect SystemUpgradeTier.textThreeTier [\"Tier 1\", \"Tier 2\", \"Tier 3\"]\n" +
                     (c.tier == 4 ? "expect SystemUpgradeTier.clipExp 1\n" : "") +
                     // Opened by the hub: closing touches nothing else.
                     "click btnCloseTier\n"
                     "wait 0.4\n");
        // The tier is added to the message because four different scripts report through this
        // line.
        EXPECT_EQ(r.status, 0) << "tier " << c.tier << "\n" << r.out;
    }
}

// Wings are unlocked by owning a piece, not by paying with it: the count is compared with 1 and
// stays 1 afterwards.
TEST_F(UpgradeScreensScript, WingsUnlockByOnePieceKeepThePiecesAndCanBeEquipped) {
    // Weapons share one numbering, and the wings begin at 10, so choosing weapon 10 stores 0 in
    // idWings. Without a piece the unlock is refused with notice 5. The piece is then set behind
    // the screen, and clicking btnWeapon10 again makes the label go from 0/1 to 1/1 before the
    // second attempt. The name ending in Wing1 goes with idWings 0, one higher than the stored
    // number.
    auto r = Run(std::string(kOpenWeapon) +
                 "expect SystemWeapon.page 0\n"
                 "expect SystemWeapon.idbtnWeapon 0\n"
                 "click btnWing\n"
                 "expect SystemWeapon.page 2\n"
                 "expect SystemWeapon.idbtnWeapon 10\n"  // no wings equipped: the first pair
                 "expect SystemWeapon.textPiece \"0/1\"\n"
                 "expect SystemWeapon.IconWeapon \"IconWeapon/icon_weapon_10\"\n"
                 "expect SystemWeapon.btnPickShown false\n"
                 "click btnUnlock\n"
                 "expect ScreenPreview.notices [5]\n"
                 "expect GameManager.levelWeapon[10] 0\n"
                 "set GameManager.pieceWeapon[10] 1\n"
                 "click btnWeapon10\n"
                 "expect SystemWeapon.textPiece \"1/1\"\n"
                 "click btnUnlock\n"
                 "expect GameManager.levelWeapon[10] 1\n"
                 "expect GameManager.pieceWeapon[10] 1\n"
                 "expect ScreenPreview.bursts 1\n"
                 "expect SystemWeapon.btnUnlockShown false\n"
                 "expect SystemWeapon.btnPickShown true\n"
                 "click btnPick\n"
                 "expect GameManager.idWings 0\n"
                 "expect SystemWeapon.btnPickShown false\n"
                 "expect SystemWeapon.SDA \"SkeletonHero/Hero0_0_Wing1\"\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

// Covers weapon upgrades in both currencies, an unlock paid in gems, and the display at the last
// level, 10.
TEST_F(UpgradeScreensScript, WeaponPricesGemUnlockAndTheLastLevel) {
    // Level 4 is the last paid in coins: 22000 - 14000 = 8000. From level 5 the price is in gems.
    // All 220 gems go on weapon 1, without touching its pieces, so the next upgrade of weapon 0 is
    // short of gems; weapon 1, now at level 1, is then short of coins. The notices are compared in
    // that order. The full level list shows that no other weapon moved. Guns begin at 5, so weapon
    // 7 is gun 2.
    auto r = Run(std::string("set GameManager.levelWeapon[0] 4\n"
                             "set GameManager.levelWeapon[7] 10\n"
                             "set GameManager.totalGem 220\n") +
                 kOpenWeapon +
                 "expect SystemWeapon.textPrice \"14000\"\n"
                 "expect SystemWeapon.ImgPrice \"UI/coin\"\n"
                 "click btnUpgrade\n"
                 "expect GameManager.levelWeapon[0] 5\n"
                 "expect GameManager.totalCoin 8000\n"
                 "expect SystemWeapon.textPrice \"36\"\n"
                 "expect SystemWeapon.ImgPrice \"UI/gem\"\n"
                 "expect SystemWeapon.textAttack \"160\"\n"
                 "expect ScreenPreview.labels 1\n"
                 // Gems unlock sword 1 for its unlock price, with no celebration.
                 "click btnWeapon1\n"
                 "expect SystemWeapon.textUpgrade \"Unlock\"\n"
                 "expect SystemWeapon.textPrice \"220\"\n"
                 "wait 1\n"
                 "click btnUpgrade\n"
                 "expect GameManager.levelWeapon[1] 1\n"
                 "expect GameManager.totalGem 0\n"
                 "expect GameManager.pieceWeapon[1] 0\n"
                 "expect DataController.ListQuestDaily[3].progress 220\n"
                 "expect ScreenPreview.bursts 0\n"
                 // Shortages by kind: gems (sword 0 at level 5), coins (sword 1 at 1).
                 "click btnWeapon0\n"
                 "click btnUpgrade\n"
                 "set GameManager.totalCoin 0\n"
                 "click btnWeapon1\n"
                 "click btnUpgrade\n"
                 "expect ScreenPreview.notices [0, 1]\n"
                 "expect GameManager.levelWeapon [5, 1, 0, 0, 0, 1, 0, 10, 0, 0, 0, 0, 0]\n"
                 // Gun 2 at level 10 shows the table's top attack.
                 "click btnGun\n"
                 "click btnWeapon7\n"
                 "expect SystemWeapon.textLevel \"Lv.10\"\n"
                 "expect SystemWeapon.textAttack \"2138\"\n"
                 "expect SystemWeapon.clipStat 1\n"
                 "expect SystemWeapon.btnUpgradeShown false\n"
                 "expect SystemWeapon.isGun true\n"
                 "expect SystemWeapon.animation \"w3_stand\"\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

// Follows the choices from the menus into the fight and then through a restart, so it needs two
// runs.
TEST_F(UpgradeScreensScript, WhatThePlayerPicksIsWhatFightsAndABoughtLevelSurvivesARestart) {
    // Each kind of weapon is stored by its place within the kind: weapon 3 is sword 3, weapon 8 is
    // gun 8 - 5 = 3, and weapon 12 is wings 12 - 10 = 2. The levels are set to 1 first because
    // only owned items can be picked. The hero screen is closed before the weapon screen opens.
    // The GamePlay scene gets three frames before the player's own ids are read, so they show what
    // was handed over rather than what the menus hold.
    auto first = Run(std::string("set GameManager.levelHero[2] 1\n"
                                 "set GameManager.levelWeapon[3] 1\n"
                                 "set GameManager.levelWeapon[8] 1\n"
                                 "set GameManager.levelWeapon[12] 1\n") +
                     kOpenHero +
                     "call SystemHero.OnclickAllHeroes 2\n"
                     "click btnPick\n"
                     "click btnUpgrade\n"
                     "expect GameManager.levelHero[2] 2\n"
                     "call SystemHero.OnclickClose\n"
                     "wait 0.4\n" +
                     kOpenWeapon +
                     "click btnWeapon3\n"
                     "click btnPick\n"
                     "click btnGun\n"
                     "click btnWeapon8\n"
                     "click btnPick\n"
                     "click btnWing\n"
                     "click btnWeapon12\n"
                     "click btnPick\n"
                     "expect GameManager.idSword 3\n"
                     "expect GameManager.idGun 3\n"
                     "expect GameManager.idWings 2\n"
                     "scene GamePlay\n"
                     "frames 3\n"
                     "expect PlayerController.idHero 2\n"
                     "expect PlayerController.idSword 3\n"
                     "expect PlayerController.idGun 3\n"
                     "expect PlayerController.idWing 2\n");
    // An assertion, because the second run depends on what this one saved; after a failed run its
    // results would mean nothing.
    ASSERT_EQ(first.status, 0) << first.out;
    // The quit at the end of the run wrote the game away.
    auto second = Run(
        "expect GameManager.levelHero[2] 2\n"
        "expect GameManager.totalCoin 10000\n"
        "expect GameManager.idHero 2\n"
        "expect GameManager.idWings 2\n");
    // The second script sets nothing, so its values must come from storage. The 10000 coins are
    // what the upgrade of hero 2 left from 22000, so the payment was kept together with the level.
    EXPECT_EQ(second.status, 0) << second.out;
}
}  // namespace
