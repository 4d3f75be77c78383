// The enemies and the stand-in hero inside the real "GamePlay" scene.
#include "BattleFixture.h"
#include "battle/EnemyController.h"
#include "battle/PlayerController.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"

namespace {

class EnemyBattleTest : public BattleFixture {
protected:
    // Returns the first match in list order, or nullptr. The list holds references that can be
    // empty once their object is destroyed, so each is checked before its component is asked for.
    EnemyController* FirstEnemyOfKind(int kind) {
        for (auto& r : GameManager::AllEnemies)
            if (GameObject* g = r.get())
                if (auto* e = g->GetComponent<EnemyController>(); e && e->typeOfEnemy == kind) return e;
        return nullptr;
    }
    std::vector<std::string> heard;
    // Appends every trigger to heard as "key(data,data2)", in the order they fire, so a single
    // comparison checks both the values and the sequence. The key is copied into the lambda
    // because the handler runs long after the loop has ended.
    void Listen(GameObject* ear, const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            EventManager::RegisterListener(key, ear, "Heard", [this, key](const EventParam& p) {
                heard.push_back(key + "(" + p.data.ToString() + "," + p.data2.ToString() + ")");
            });
    }
};

}  // namespace

TEST_F(EnemyBattleTest, ABossDeathCountsForTheBossMissionsAndWinsTheBattle) {
    LoadStage(4);
    StepGameSeconds(6);  // the boss of stage 4 comes at 5 s
    EnemyController* boss = FirstEnemyOfKind(12);
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->healthMax, 15000.f);
    EXPECT_EQ(boss->damageEnemy, 150);
    EXPECT_EQ(boss->_UIGamePlay.get(), director());
    ASSERT_FALSE(GameManager::isWin);

    GameObject* ear = GameObject::Create("Ear");
    Listen(ear, {"MissionSystem", "MissionDaily", "EnemyKiller"});
    // Even the lowest spread, 95 %, leaves 950000 of this hit against 15000 health, so one blow
    // kills whatever the roll.
    boss->get_hitPlayer(1000000, false);
    std::vector<std::string> expect = {"MissionSystem(25,1)", "MissionSystem(26,1)", "MissionSystem(27,1)",
                                       "MissionSystem(28,1)", "MissionSystem(29,1)", "MissionDaily(1,1)",
                                       "EnemyKiller(,)"};
    EXPECT_EQ(heard, expect);
    EXPECT_TRUE(GameManager::isWin);
    EXPECT_EQ(director()->star, 3);

    // Everyone left stands still now; the boss leaves when "dead" ends.
    Ref<GameObject> body(boss->gameObject);
    StepGameSeconds(3);
    EXPECT_FALSE(body);
    // An entry may be empty or belong to an enemy that is still dying, so only living ones are
    // held to the "stand" animation.
    for (auto& r : GameManager::AllEnemies) {
        GameObject* g = r.get();
        auto* e = g ? g->GetComponent<EnemyController>() : nullptr;
        if (e && !e->isDeath) {
            EXPECT_EQ(e->skeletonEnemy->CurrentAnimation(0), "stand");
        }
    }
}

TEST_F(EnemyBattleTest, TheHeroFallsToEnemyBlowsAndTheBattleIsLost) {
    LoadStage(10);
    auto* hero = Find<PlayerController>();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(GameManager::Allies.size(), 1u);
    EXPECT_EQ(GameManager::Allies[0].get(), hero->gameObject);
    EXPECT_FLOAT_EQ(hero->healthMax, 424.f);
    // Armour and the 5 % bound bring a blow of 100 down to 21 and the spread to no less than 19,
    // so with 5 health left it is surely fatal.
    hero->currentHealth = 5;
    hero->get_hitEnemy(100);
    EXPECT_TRUE(hero->isDeath);
    // The flag turns true on defeat as well, so it means that the battle is decided and can't tell
    // a win from a loss.
    EXPECT_TRUE(GameManager::isWin);  // the director's Lose decided the battle
    EXPECT_FALSE(hero->checkHp());
}

TEST_F(EnemyBattleTest, TheStandInHeroCutsDownTheEnemyInFront) {
    LoadStage(0);
    auto* hero = Find<PlayerController>();
    ASSERT_NE(hero, nullptr);
    StepGameSeconds(1);
    Vector3 at = hero->transform().position();
    GameObject* g = Instantiate("Enemies/0", at + Vector3{1.5f, 0, 0}, 0);
    // Instantiate only makes the object; the list entry that the spawner would add has to be added
    // by hand.
    GameManager::AllEnemies.emplace_back(g);
    GameObject* behind = Instantiate("Enemies/0", at + Vector3{-1.5f, 0, 0}, 0);
    GameManager::AllEnemies.emplace_back(behind);
    Frames(1);
    auto* e = g->GetComponent<EnemyController>();
    auto* b = behind->GetComponent<EnemyController>();
    // The facing is set before the attack so that "in front" is certain: the enemy at +1.5 is
    // ahead and the one at -1.5 is behind.
    hero->isright = true;
    director()->OnclickAttack();
    StepGameSeconds(1);
    // Sword 0 and hero 0 at level 1: 180 + 40 = 220, with the enemies' spread.
    EXPECT_EQ(hero->damageSword, 220);
    float loss = e->healthMax - e->currentHealth;
    // A plain blow at the lowest spread gives 220 x 95 / 100 = 209, a critical at the highest 330
    // x 114 / 100 = 376. Two blows would take at least 418, so the upper bound also shows that the
    // sword landed once.
    EXPECT_GE(loss, 220 * 95 / 100);
    EXPECT_LE(loss, 220 * 3 / 2 * 114 / 100);
    EXPECT_FLOAT_EQ(b->currentHealth, b->healthMax);
}

TEST_F(EnemyBattleTest, ConsoleReadsAndKillsEnemies) {
    LoadStage(0);
    StepGameSeconds(4);
    ASSERT_FALSE(GameManager::AllEnemies.empty());
    // The game's start-up names the list as a console root; so does this test.
    Reflection::Root("AllEnemies", [] { return MakeNode(&GameManager::AllEnemies); });
    std::string error;
    NodePtr count = Reflection::Resolve("AllEnemies.count", error);
    ASSERT_TRUE(count) << error;
    EXPECT_EQ(count->Format(), std::to_string(GameManager::AllEnemies.size()));
    NodePtr kind = Reflection::Resolve("AllEnemies[0].typeOfEnemy", error);
    ASSERT_TRUE(kind) << error;
    EXPECT_EQ(kind->Format(), "0");
    NodePtr health = Reflection::Resolve("AllEnemies[0].currentHealth", error);
    ASSERT_TRUE(health) << error;
    // This is the full health of kind 0 on stage 0, so it also shows that nothing has hurt the
    // enemy yet.
    EXPECT_EQ(health->Format(), "500");

    NodePtr hit = Reflection::Resolve("AllEnemies[0].EnemyController.get_hitPlayer", error);
    ASSERT_TRUE(hit) << error;
    std::string result;
    // Text that is not a number must be refused, and the error must quote it so that the console
    // user sees which argument was wrong.
    EXPECT_FALSE(hit->Call({"lots"}, result, error));
    EXPECT_NE(error.find("lots"), std::string::npos);
    // One argument is enough through the console, although the C++ calls in these tests pass two.
    ASSERT_TRUE(hit->Call({"100000"}, result, error)) << error;
    EXPECT_TRUE(GameManager::AllEnemies[0]->GetComponent<EnemyController>()->isDeath);

    NodePtr heroHealth = Reflection::Resolve("PlayerController.currentHealth", error);
    ASSERT_TRUE(heroHealth) << error;
    EXPECT_EQ(heroHealth->Format(), ValueText::FormatFloat(Find<PlayerController>()->currentHealth, true));
}
