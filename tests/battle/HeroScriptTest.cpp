#include <gtest/gtest.h>
#include "GameScriptFixture.h"
#include <sstream>
#include <string>

namespace {
// Plays a battle through the game's console alone: the real binary,
// headless, seeded, reading a script.
using HeroScriptTest = GameScriptFixture;

TEST_F(HeroScriptTest, TheFirstStageIsWonWithTheStickAndTheButtons) {
    std::ostringstream s;
    // A player past the first battle's lessons: no hand, no held spawner, and
    // still too early for the support plane.
    s << "set GameManager.Tutorial 1\n"
         "set GameManager.stage 0\n"
         "scene GamePlay\n"
         "wait 1\n"
         "press btnAtk\n";
    // Turn to each side in turn and hold the attack button: the combo
    // repeats while the finger rests on it.
    for (int i = 0; i < 3; ++i)
        s << "joystick -1 0\nwait 0.1\njoystick release\nhold btnAtk 2.5\n"
             "joystick 1 0\nwait 0.1\njoystick release\nhold btnAtk 2.5\n";
    s << "expect PlayerController.isDeath false\n";
    // The keys reach the same controls, and keep working once the battle is
    // decided and the on-screen controls have gone.
    for (int i = 0; i < 12; ++i) s << "key A 0.1\nwait 0.1\nkey J 2.5\nwait 2.5\nkey D 0.1\nwait 0.1\nkey J 2.5\nwait 2.5\n";
    s << "expect GameManager.isWin true\n"
         "expect PlayerController.isDeath false\n"
         "get SpawnEnemy.countEnemyDie\n"
         "get UIGamePlay.star\n";
    Result r = Run(s.str());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("SpawnEnemy.countEnemyDie = 20"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("UIGamePlay.star = 3"), std::string::npos) << r.out;
}

TEST_F(HeroScriptTest, ButtonCommandsRefuseBadInput) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"press", "usage: press NAME"},
        {"press btnNothing", "no control named btnNothing"},
        {"hold btnAtk", "usage: hold NAME SECONDS"},
        {"hold btnAtk soon", "hold time must be"},
        {"hold btnAtk -1", "hold time must be"},
        {"hold btnAtk 1e9", "hold time must be"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Result r = Run(std::string("set GameManager.Tutorial 1\nset GameManager.stage 0\nscene GamePlay\nwait 0.5\n") + c.line + "\n");
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
    }
    // A press on the attack button reaches the hero.
    Result ok = Run("set GameManager.Tutorial 1\nset GameManager.stage 0\nscene GamePlay\nwait 0.5\npress btnAtk\nexpect PlayerController.isAttack true\n");
    EXPECT_EQ(ok.status, 0) << ok.out;
}
}  // namespace
