#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include "GameScriptFixture.h"

// The whole way round as a player makes it, through the real game's
// console: start-up, the menu and the loading screen to the hub, the map,
// the first stage fought and won with the on-screen controls and the keys,
// home through the win window, quit; then a second start on the same data
// folder must show what the first one earned.
namespace {
using RoundTripScriptTest = GameScriptFixture;

std::string valueOf(const std::string& out, const std::string& field) {
    std::smatch m;
    const std::regex line(std::regex_replace(field, std::regex(R"([\[\].])"), R"(\$&)") + R"( = (\S+))");
    return std::regex_search(out, m, line) ? m[1].str() : std::string("(not printed)");
}

// Start-up to the hub. The first run's lessons are another script's
// business: this player has finished them, so the first battle is a plain
// fight.
constexpr const char* kStartToHub =
    "scene LoadingFirst\n"
    "wait 1.5\n"
    "set GameManager.Tutorial 20\n"
    "click btnStart\n"  // the menu's tap to start
    "wait 1.5\n"
    "expect MainController.tu none\n";

TEST_F(RoundTripScriptTest, StageZeroWonByFightingIsKeptForTheNextStart) {
    std::ostringstream s;
    s << kStartToHub
      << "click btnStart\n"  // the hub's Play: the map
         "wait 1.5\n"
         "click btnStage0\n"
         "wait 0.5\n"
         "expect WindowStage.crrStage 0\n"
         "click btnBattle\n"
         "wait 3\n"
         "press btnAtk\n";
    // Turn to each side and hold the attack button: the combo repeats
    // while the finger rests on it; then the keys, which keep working once
    // the battle is decided.
    for (int i = 0; i < 3; ++i)
        s << "joystick -1 0\nwait 0.1\njoystick release\nhold btnAtk 2.5\n"
             "joystick 1 0\nwait 0.1\njoystick release\nhold btnAtk 2.5\n";
    for (int i = 0; i < 12; ++i) s << "key A 0.1\nwait 0.1\nkey J 2.5\nwait 2.5\nkey D 0.1\nwait 0.1\nkey J 2.5\nwait 2.5\n";
    s << "expect GameManager.isWin true\n"
         "wait 3\n"
         "click btnHome\n"
         "wait 3\n"
         "expect MainController.tu none\n"  // the hub again
         "expect GameManager.key_star[0] 3\n"
         "expect GameManager.key_stage 1\n"
         "get GameManager.totalCoin\n"
         "quit\n";
    Result first = Run(s.str());
    ASSERT_EQ(first.status, 0) << first.out;
    const std::string coins = valueOf(first.out, "GameManager.totalCoin");
    EXPECT_GT(std::stoll(coins), 22000) << "the stage's reward and the dropped coins were added";

    Result second = Run(std::string(kStartToHub) +
                        "expect GameManager.key_star[0] 3\n"
                        "expect GameManager.key_stage 1\n"
                        "expect GameManager.totalCoin " + coins + "\n"
                        "click btnStart\n"
                        "wait 1.5\n"
                        "expect SelectMapController.countStars 3\n"
                        "click btnStage1\n"  // open now, and its window comes up
                        "wait 0.5\n"
                        "expect WindowStage.crrStage 1\n"
                        "quit\n");
    EXPECT_EQ(second.status, 0) << second.out;
}
}  // namespace
