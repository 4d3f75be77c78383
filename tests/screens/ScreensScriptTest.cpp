/*
 * Feeds command scripts to the game's console and judges them by the returned status and output. A
 * script opens a screen, waits for it to settle, then clicks, sets or calls something and compares
 * fields by name. Status 0 means the whole script held, and the output is printed when it did not.
 */
#include <gtest/gtest.h>
#include "GameScriptFixture.h"

namespace {
// The screens driven from outside, through the console of the real game.
using ScreensScriptTest = GameScriptFixture;

TEST_F(ScreensScriptTest, AKeyReboundOnTheSettingsScreenJumpsInTheNextBattleAfterARestart) {
    Result bind = Run(
        "open UIMain/systemSetting\n"
        "wait 0.5\n"
        "click btnControls\n"
        "click btnKey_Jump\n"
        "key H\n"
        "frames 3\n"
        "expect SystemSetting.textBindMessage \"Jump is now on H.\"\n");
    // Stops here on failure, since the second run depends on the binding that this one stored.
    ASSERT_EQ(bind.status, 0) << bind.out;
    // Past the first battle's lessons, so the jump is the player's own.
    Result battle = Run(
        "set GameManager.Tutorial 1\n"
        "set GameManager.stage 0\n"
        "scene GamePlay\n"
        "wait 1\n"
        "key H 0.1\n"
        "wait 0.1\n"
        "expect PlayerController.isJump true\n");
    EXPECT_EQ(battle.status, 0) << battle.out;
}

TEST_F(ScreensScriptTest, UpgradeScreensReadTheirValuesOnTheConsole) {
    // One script walks through four screens in turn. After levelSkill[0] is set to 10, the call to
    // OnclickAllHeroes makes the skill screen show the new level, where no upgrade is left. The
    // refresh time is read with get and compared with nothing, as it has no fixed value.
    Result r = Run(
        "open UIMain/systemSkill\n"
        "wait 0.5\n"
        "expect SystemSkill.textInfoCurrent \"20\"\n"
        "expect SystemSkill.textPrice \"3700\"\n"
        "set GameManager.levelSkill[0] 10\n"
        "call SystemSkill.OnclickAllHeroes 0\n"
        "expect SystemSkill.textInfoCurrent \"11\"\n"
        "expect SystemSkill.btnUpgrade false\n"
        "open UIMain/systemMaster\n"
        "wait 0.5\n"
        "expect SystemMaster.textInfoCurrent[0] \"4240\"\n"
        "expect SystemMaster.textPrice \"15600\"\n"
        "open UIMain/systemShopPiece\n"
        "wait 0.5\n"
        "get SystemShopPiece.textTimeRefresh\n"
        "open UIMain/dailyReward\n"
        "wait 0.6\n"
        "expect DailyReward.btnCollect false\n");
    EXPECT_EQ(r.status, 0) << r.out;
}
TEST_F(ScreensScriptTest, OpenNamesTheTemplateItCannotFind) {
    Result r = Run("open UIMain/noSuchScreen\n");
    EXPECT_EQ(r.status, 1) << r.out;
    // The message must give both the place in the script and the full path that was asked for.
    EXPECT_NE(r.out.find("line 1: no template at UIMain/noSuchScreen"), std::string::npos) << r.out;
    // Windows that are not screens open the same way.
    Result w = Run("open UISelectMap/windowStage\nwait 0.3\nexpect WindowStage.crrStage 0\n");
    EXPECT_EQ(w.status, 0) << w.out;
}
}  // namespace
