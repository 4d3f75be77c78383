/*
 * Checks the player's base and the monsters' house: what their templates carry, how much health a
 * stage gives them, and what follows when either one falls. The battle tests load a stage, look
 * the houses up in the scene and pass damage straight to get_hitEnemy or get_hit. They then read
 * the outcome from GameManager::isWin, the director's star and the number of bosses. isWin becomes
 * true when the battle is over, lost or won, so star is what tells the two apart: 0 after a loss,
 * 3 after a win here.
 */
#include <gtest/gtest.h>
#include <string>
#include "BattleFixture.h"
#include "battle/EnemyController.h"
#include "battle/MonsterHouse.h"
#include "battle/MyHouse.h"
#include "battle/PlayerController.h"
#include "battle/SpawnEnemy.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Image.h"

namespace {

class HouseTest : public BattleFixture {
protected:
    SpawnEnemy* spawner() const { return Find<SpawnEnemy>(); }
    // An entry of AllEnemies can be empty or have no EnemyController, so both are ruled out before
    // isBoss is asked.
    static int BossCount() {
        int n = 0;
        for (auto& r : GameManager::AllEnemies)
            if (GameObject* g = r.get())
                if (auto* e = g->GetComponent<EnemyController>(); e && e->isBoss()) ++n;
        return n;
    }
    // A house without a box collider also gives false, so only a true result proves that the
    // collider exists.
    static bool ColliderOn(Component* house) {
        auto* box = house->gameObject->GetComponent<BoxCollider2D>();
        return box && box->enabled();
    }
};

TEST_F(HouseTest, TemplatesCarryTagsCollidersAndBars) {
    struct Case {
        const char* path;
        const char* tag;
        const char* layer;
    };
    for (const Case& c : {Case{"Battle/MyHouse", "MyHouse", "Allies"},
                          Case{"Battle/MonsterHouse", "MonsterHouse", "Enemy"}}) {
        SCOPED_TRACE(c.path);
        GameObject* go = Instantiate(c.path, Vector3{3, -2.6f, 0}, 0);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->tag, c.tag);
        EXPECT_EQ(go->layer, LayerMask::NameToLayer(c.layer));
        auto* box = go->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        // Whichever house component the template has supplies the bar. If it has neither, fill
        // stays null and the assert below ends the test before fill is used.
        Image* fill = nullptr;
        if (auto* h = go->GetComponent<MyHouse>()) fill = h->clipHealthHouse.get();
        if (auto* h = go->GetComponent<MonsterHouse>()) fill = h->clipHealthHouse.get();
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->type, Image::Type::Filled);
    }
    // Both pictures ship with the game, so no stand-in was needed.
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(HouseTest, HealthFollowsTheStage) {
    struct Case {
        int stage;
        float base;
        float monsters;
    };
    // The base has 500 plus 1000 per stage, so stage 2 gives 2 * 1000 + 500 = 2500. The monsters'
    // values are 5000 plus an amount per stage that grows itself: 5000 fits stages 2 and 4, 10000
    // fits stage 10 (10 * 10000 + 5000) and 40000 fits stage 74.
    const Case cases[] = {{0, 500, 5000}, {2, 2500, 15000}, {4, 4500, 25000}, {10, 10500, 105000}, {74, 74500, 2965000}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        EXPECT_FLOAT_EQ(MyHouse::HealthOfStage(c.stage), c.base);
        EXPECT_FLOAT_EQ(MonsterHouse::HealthOfStage(c.stage), c.monsters);
    }
}

TEST_F(HouseTest, BaseAtStageTwoFallsAtExactly2500AndLosesWithoutBanner) {
    LoadStage(2);
    // The checks below count single points of health, so no enemy may add damage of its own.
    spawner()->StopInstance();
    MyHouse* base = Find<MyHouse>();
    ASSERT_NE(base, nullptr);
    EXPECT_FLOAT_EQ(base->healthMaxHouse, 2500.f);
    // 1500 + 999 leaves exactly 1 of 2500 points, so the base must still stand. The last single
    // point then shows that it falls on reaching zero, not only below it.
    base->get_hitEnemy(1500);
    base->get_hitEnemy(999);
    EXPECT_FALSE(base->isExplode);
    EXPECT_FALSE(GameManager::isWin);
    EXPECT_FLOAT_EQ(base->clipHealthHouse->fillAmount, 1.f / 2500.f);
    EXPECT_TRUE(ColliderOn(base));

    base->get_hitEnemy(1);
    EXPECT_TRUE(base->isExplode);
    EXPECT_FALSE(ColliderOn(base));
    EXPECT_TRUE(GameManager::isWin);  // the battle is over: lost
    ASSERT_TRUE(director()->ImageWinLose);
    EXPECT_FALSE(director()->ImageWinLose->gameObject->activeSelf());  // no banner

    // Later hits still lower the bar but change nothing else, and the end of
    // the countdown after the fall does not turn the loss into a win.
    base->get_hitEnemy(100);
    // Health is not clamped at zero: the base had 0 left, and 100 more makes -100.
    EXPECT_FLOAT_EQ(base->currentHealthHouse, -100.f);
    StepGameSeconds(95.f);
    EXPECT_EQ(director()->star, 0);
}

TEST_F(HouseTest, EnemiesStrikeTheBaseInAProtectMission) {
    LoadStage(2);
    SpawnEnemy* s = spawner();
    s->StopInstance();
    MyHouse* base = Find<MyHouse>();
    ASSERT_NE(base, nullptr);
    // With the hero far off at the right, a kind-3 enemy (it deals damage at
    // this stage) in the middle is nearer to the base: it walks there and
    // strikes it through its hit controller, which finds it by its tag.
    PlayerController* hero = Find<PlayerController>();
    ASSERT_NE(hero, nullptr);
    hero->transform().SetPosition({7.5f, -2.6f, 0});
    s->SinhPlus(3, {-2.f, 0, 0});
    StepGameSeconds(8.f);
    EXPECT_LT(base->currentHealthHouse, base->healthMaxHouse);
    // An unhurt hero shows that the enemy picked its target by distance and struck only the base.
    EXPECT_FLOAT_EQ(hero->currentHealth, hero->healthMax);
}

TEST_F(HouseTest, MonsterHouseFallWinsOrBringsTheBoss) {
    struct Case {
        int stage;
        bool bossStage;
    };
    for (const Case& c : {Case{2, false}, Case{10, false}, Case{4, true}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        LoadStage(c.stage);
        MonsterHouse* house = Find<MonsterHouse>();
        ASSERT_NE(house, nullptr);
        EXPECT_FLOAT_EQ(house->healthMaxHouse, MonsterHouse::HealthOfStage(c.stage));
        // get_hit takes whole points while health is a float. The health at these stages is a
        // whole number, so the cast loses nothing and exactly 1 point remains, for example 15000 -
        // 14999 at stage 2.
        house->get_hit(static_cast<int>(house->healthMaxHouse) - 1);
        EXPECT_FALSE(house->isExplode);
        house->get_hit(1);
        EXPECT_TRUE(house->isExplode);
        EXPECT_FALSE(house->gameObject->activeSelf());
        EXPECT_FALSE(ColliderOn(house));
        if (c.bossStage) {
            // The boss comes at once instead of at 5 s, and only once.
            EXPECT_FALSE(GameManager::isWin);
            EXPECT_EQ(BossCount(), 1);
            // The fall must cancel the timed arrival when it brings the boss itself. Otherwise the
            // 6 s step below would pass the 5 s mark and the count would be 2.
            EXPECT_FALSE(spawner()->IsInvoking("SinhBoss"));
            StepGameSeconds(6.f);
            EXPECT_EQ(BossCount(), 1);
        } else {
            EXPECT_TRUE(GameManager::isWin);
            EXPECT_EQ(director()->star, 3);
        }
    }
}

TEST_F(HouseTest, MonsterHouseFallingAfterTheBossCameBringsASecondBoss) {
    LoadStage(4);
    // This goes just past the timed arrival at 5 s, so the first boss is already on the field and
    // there is no pending call left for the fall to cancel.
    StepGameSeconds(5.2f);
    ASSERT_EQ(BossCount(), 1);
    // 25000 is the full health at stage 4, so this one hit fells the house.
    Find<MonsterHouse>()->get_hit(25000);
    EXPECT_EQ(BossCount(), 2);
    EXPECT_FALSE(GameManager::isWin);
}

}  // namespace
