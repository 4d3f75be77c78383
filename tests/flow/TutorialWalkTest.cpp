#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include "GameScriptFixture.h"

namespace {
// A fresh install played through the whole tutorial by the real binary:
// every tap goes to the control the hand holds (checked before each tap),
// and the battles are fought with the keys.
using TutorialWalkTest = GameScriptFixture;

// Taps the control the hand holds, after checking it is the one expected.
std::string Tap(const std::string& control, float wait = 1) {
    std::ostringstream s;
    s << "expect TutorialController.held " << control << "\nclick " << control << "\nwait " << wait << "\n";
    return s.str();
}

// Turns left and right in turn with the sword going, `rounds` times.
std::string Fight(int rounds) {
    std::string s;
    for (int i = 0; i < rounds; ++i) s += "key A 0.1\nwait 0.1\nkey J 2.5\nwait 2.5\nkey D 0.1\nwait 0.1\nkey J 2.5\nwait 2.5\n";
    return s;
}

TEST_F(TutorialWalkTest, AFreshInstallFollowsTheHandFromTheFirstTapToTheFirstWings) {
    std::ostringstream s;
    s << "expect GameManager.Tutorial 0\n"
         "scene Main\nwait 1\n"
      // Phase 0: the map, the stage window, the first battle's controls.
      << Tap("btnStart", 2) << Tap("btnStage0") << Tap("btnBattle", 4)
      << Tap("btnJump", 1) << "expect Time.timeScale 0\n"
      << Tap("btnJump", 0.3f) << "expect Time.timeScale 1\n"
      << Tap("btnAtk", 0.3f) << Tap("btnGun", 0.5f) << Tap("btnSkill1", 0.5f)
      << Fight(12)
      << "expect GameManager.isWin true\nwait 4\n"
         "expect GameManager.Tutorial 1\n"
      // Phases 1 to 4: the three upgrade screens, then the second stage.
      << Tap("btnHome", 5) << Tap("btnHero") << Tap("btnUpgrade")
      << "expect GameManager.levelHero[0] 2\nexpect GameManager.Tutorial 2\n"
      << Tap("btnClose") << Tap("btnWp") << Tap("btnUpgrade")
      << "expect GameManager.levelWeapon[0] 2\nexpect GameManager.Tutorial 3\n"
      << Tap("btnClose") << Tap("btnUnit") << Tap("btnUpgrade")
      << "expect GameManager.levelSkill[0] 2\nexpect GameManager.Tutorial 4\n"
      << Tap("btnClose") << Tap("btnStart", 2) << Tap("btnStage1") << Tap("btnBattle", 4)
      // Phase 5: the master summon; phase 6: the free unit in the third stage.
      << "expect GameManager.Tutorial 5\n"
      << Tap("btnSpecial", 5) << "expect GameManager.Tutorial 6\n"
      << Fight(10) << "expect GameManager.isWin true\nwait 4\n"
         "click btnNext\nwait 5\n"
         "expect GameManager.stage 2\n"
      << Tap("btnCallUnit") << "expect GameManager.Tutorial 10\n"
      << Fight(20) << "expect GameManager.isWin true\nwait 4\n"
      // Phase 10: the fourth and fifth stages without a hand.
      << "click btnNext\nwait 5\n" << Fight(14) << "expect GameManager.isWin true\nwait 4\n"
      << "click btnNext\nwait 5\nexpect GameManager.stage 4\n" << Fight(16)
      << "expect GameManager.isWin true\nwait 4\n"
         "expect GameManager.Tutorial 11\n"
         "expect GameManager.pieceWeapon[10] 1\n"
      // Phases 11 and 12: unlock and wear the first wings, then off to the map.
      << Tap("btnHome", 5) << Tap("btnWp") << Tap("btnWing") << Tap("btnUnlock")
      << "expect GameManager.levelWeapon[10] 1\nexpect GameManager.Tutorial 12\n"
      << Tap("btnPick") << "expect GameManager.idWings 0\n"
      << Tap("btnClose") << Tap("btnStart", 3)
      << "expect GameManager.Tutorial 20\n"
         "expect GameManager.idWings 0\n"
         "save\n";
    Result r = Run(s.str());
    ASSERT_EQ(r.status, 0) << r.out;
}

TEST_F(TutorialWalkTest, ARestartInTheMiddleOfAPhaseStartsItAgainOnTheHub) {
    // Leave in phase 2 with the weapon screen open, then start again.
    Result first = Run("set GameManager.Tutorial 2\nscene Main\nwait 1\n" + Tap("btnWp") +
                       "expect TutorialController.held btnUpgrade\nsave\n");
    ASSERT_EQ(first.status, 0) << first.out;
    Result again = Run("scene Main\nwait 1\nexpect GameManager.Tutorial 2\nexpect GameManager.TutorialNoSave 0\n"
                       "expect TutorialController.held btnWp\n");
    EXPECT_EQ(again.status, 0) << again.out;
}
}  // namespace
