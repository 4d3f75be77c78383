/*
 * Pins down an enemy's numbers and its life from the first frame to its removal: stats by stage
 * and kind, the arithmetic of a hit, the states that ignore hits, and what a death sends and
 * drops. The tests that need a live enemy place one, run a frame so that its stats are set, and
 * only then hit it. Results are read from its fields, its health bar and the recorded events.
 * Drops and removal come some frames after the death, so those tests step time further before they
 * count.
 */
#include <climits>
#include <cmath>
#include "EnemyFixture.h"
#include "battle/BarHpController.h"
#include "battle/CoinDrop.h"
#include "battle/GunTargetController.h"
#include "battle/ItemDrop.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace enemy_test;

namespace {

// A stage and kind with the stats expected from them. Health is a stage factor times the kind's
// base; damage is multiplied first and then divided by stage + 1, so stage 9 gives 300 x 8 / 10 =
// 240.
struct StatCase {
    int stage, kind;
    float health;
    int damage;
};

}  // namespace

TEST_F(EnemyTest, StatsComeFromTheTablesOfTheStage) {
    const StatCase cases[] = {
        {0, 0, 500.f, 0},            // the first stage's enemies deal nothing
        {4, 12, 15000.f, 150},       // 2.5 x 6000; 250 x 3 / 5
        {9, 14, 42000.f, 240},       // 7 x 6000; 300 x 8 / 10
        {74, 13, 6000000.f, 2080},   // 1000 x 6000; 300 x 520 / 75
        {10, 1, 4000.f, 100},        // 8 x 500; 110 x 10 / 11
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " kind " + std::to_string(c.kind));
        // The stage has to be set before the enemy is made and run, since its stats are worked out
        // from it.
        GameManager::stage = c.stage;
        EnemyController* e = Enemy(c.kind, 3);
        Frames(1);
        EXPECT_FLOAT_EQ(e->healthMax, c.health);
        EXPECT_FLOAT_EQ(e->currentHealth, c.health);
        EXPECT_EQ(e->damageEnemy, c.damage);
        // Not every kind has a gun; where there is one, its bullets must carry the same damage as
        // the enemy itself.
        if (GunTargetController* g = e->_GunTarget.get()) {
            EXPECT_EQ(g->damageBullet, c.damage);
        }
        ASSERT_TRUE(e->_BarHp);
        EXPECT_FLOAT_EQ(e->_BarHp->HpMax, c.health);
        Destroy(e->gameObject);
        Frames(1);
    }
}

// HitDamage takes both rolls as arguments, so the sums can be checked without chance: r decides
// the critical, v is the spread in percent. Each step truncates on its own, which is why 7 becomes
// 10 and then 9. A result too large for an int is held at INT_MAX and does not wrap to a negative
// hit.
TEST_F(EnemyTest, HitArithmeticCriticalAndSpread) {
    struct Case {
        int damage, r, v, expect;
        bool critical;
    } cases[] = {
        {100, 80, 100, 100, false},  // 80 is the last plain roll
        {100, 81, 100, 150, true},   // 81..99 is a critical: x 3 / 2
        {100, 81, 95, 142, true},    // then the spread, truncated: 150 x 95 / 100
        {100, 0, 114, 114, false},
        {7, 99, 95, 9, true},        // 7 x 3 / 2 = 10, x 95 / 100 = 9
        {INT_MAX, 99, 114, INT_MAX, true},  // a huge console hit stays a hit
    };
    for (const Case& c : cases) {
        bool crit = false;
        EXPECT_EQ(EnemyController::HitDamage(c.damage, c.r, c.v, crit), c.expect) << c.damage << " r " << c.r;
        EXPECT_EQ(crit, c.critical);
    }
}

TEST_F(EnemyTest, HitsLowerHealthWithCriticalsSparkAndRedFlash) {
    // The enemy must outlive forty hits, which can add up to 40 x 1710 = 68400, so a late stage
    // with large health factors is used.
    GameManager::stage = 74;
    EnemyController* e = Enemy(3, 4);
    Frames(1);
    Listen({"GetHit"});
    float before = e->currentHealth;
    long long dealt = 0;
    int criticals = 0;
    for (int i = 0; i < 40; ++i) {
        // The second argument alternates so that both values are covered. Exactly one GetHit per
        // call is required, which makes heard.back() the record of this very hit.
        e->get_hitPlayer(1000, i % 2 == 0);
        ASSERT_EQ(heard.size(), static_cast<size_t>(i + 1));
        // The event carries the damage as text in its third value and the critical as "True" in
        // its second.
        int d = std::stoi(heard.back().v3);
        bool crit = heard.back().v2 == "True";
        criticals += crit;
        // The spread of 95..114 % over the (critical) damage.
        int base = crit ? 1500 : 1000;
        EXPECT_GE(d, base * 95 / 100);
        EXPECT_LE(d, base * 114 / 100);
        dealt += d;
    }
    // Rolls 81 to 99 are critical, 19 in 100, so the seeded run of forty should show both kinds of
    // hit.
    EXPECT_GT(criticals, 0);
    EXPECT_LT(criticals, 40);
    EXPECT_FLOAT_EQ(e->currentHealth, before - static_cast<float>(dealt));
    EXPECT_FLOAT_EQ(e->_BarHp->clipHP->fillAmount, e->currentHealth / e->healthMax);

    // The flash: pure red at once, white again a quarter second later.
    EXPECT_TRUE(e->isHitRed);
    EXPECT_EQ(e->skeletonEnemy->color, Color::red());
    Seconds(0.3f);
    EXPECT_FALSE(e->isHitRed);
    EXPECT_EQ(e->skeletonEnemy->color, Color::white());
    EXPECT_FALSE(e->isDeath);
}

TEST_F(EnemyTest, GhostsAndTheDeadTakeNoHits) {
    EnemyController* e = Enemy(0, 4);
    Frames(1);
    Listen({"GetHit"});
    e->returnGhost();
    e->get_hitPlayer(100, false);
    EXPECT_FLOAT_EQ(e->currentHealth, e->healthMax);
    EXPECT_FALSE(e->isHitRed);
    EXPECT_FALSE(e->gameObject->GetComponent<Collider2D>()->enabled());
    // Leaving the ghost state makes the enemy open to hits again. The next one is fatal and is the
    // only GetHit counted below, because the hits before and after it are ignored.
    e->returnNormal();
    e->get_hitPlayer(100000, false);
    ASSERT_TRUE(e->isDeath);
    float left = e->currentHealth;
    e->get_hitPlayer(100, false);
    EXPECT_FLOAT_EQ(e->currentHealth, left);
    EXPECT_EQ(HeardCount("GetHit"), 1);
}

TEST_F(EnemyTest, DeathSendsTheMissionEventsInOrderAndLeavesAfterDead) {
    EnemyController* e = Enemy(2, 4);
    Frames(1);
    Listen({"MissionSystem", "MissionDaily", "EnemyKiller", "GetHit"});
    e->get_hitPlayer(100000, false);
    // The values of GetHit depend on random rolls, so its expected text is built from the record
    // itself; what is checked is that it comes first, before the mission events.
    std::vector<std::string> expect = {
        "GetHit(" + heard[0].v1 + "," + heard[0].v2 + "," + heard[0].v3 + ")",
        "MissionSystem(11,1,)", "MissionSystem(12,1,)", "MissionSystem(13,1,)", "MissionSystem(14,1,)",
        "MissionSystem(15,1,)", "MissionDaily(2,1,)", "EnemyKiller(,,)"};
    EXPECT_EQ(HeardTexts(), expect);
    EXPECT_TRUE(e->isDeath);
    EXPECT_FALSE(e->gameObject->GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(e->_canvasHp->gameObject->activeSelf());
    // The hit is far larger than the health, yet the bar must stop at empty and not go below it.
    EXPECT_FLOAT_EQ(e->_BarHp->clipHP->fillAmount, 0.f);

    // Still listed while "dead" plays, gone once it has ended.
    Ref<GameObject> body(e->gameObject);
    Frames(2);
    ASSERT_TRUE(body);
    EXPECT_EQ(Playing(e), "dead");
    EXPECT_EQ(GameManager::AllEnemies.size(), 1u);
    Seconds(2.f);
    EXPECT_FALSE(body);
    EXPECT_TRUE(GameManager::AllEnemies.empty());
}

TEST_F(EnemyTest, CoinCarrierAlwaysDropsEightCoinsThatPayTheHero) {
    PlayerController* hero = Hero(-2);
    EnemyController* e = Enemy(10, 2, 0, hero);
    Frames(1);
    Listen({"GetCoin"});
    const int coins = GameManager::totalCoin;
    e->get_hitPlayer(100000, false);
    // The coins come out a few frames after the death. Ten frames are enough for all eight to
    // exist and too few for one to have been collected.
    Frames(10);
    EXPECT_EQ(FindObjectsOfType<CoinDrop>().size(), 8u);
    EXPECT_TRUE(FindObjectsOfType<ItemDrop>().empty());
    // They fall onto the floor, fly to the hero and pay 3 each.
    Seconds(4.f);
    EXPECT_TRUE(FindObjectsOfType<CoinDrop>().empty());
    // Eight coins at 3 each add 24 to the total read before the death.
    EXPECT_EQ(GameManager::totalCoin, coins + 8 * CoinDrop::kValue);
    EXPECT_EQ(HeardCount("GetCoin"), 8);
}

TEST_F(EnemyTest, RegularKindsDropDebrisOrCoinsOrNothing) {
    // 40 % debris, 20 % coins, 40 % nothing: over a seeded run of deaths
    // each outcome shows up, and debris always comes as the kind's 3 pieces.
    int debris = 0, coins = 0, nothing = 0;
    // The rarest outcome has a 20 % chance, so thirty deaths would miss it with a chance of 0.8 to
    // the power 30, about 0.1 %. The fixed seed makes the run repeat exactly.
    for (int i = 0; i < 30; ++i) {
        EnemyController* e = Enemy(3, 4);
        Frames(1);
        e->get_hitPlayer(1000000, false);
        Frames(12);
        auto pieces = FindObjectsOfType<ItemDrop>();
        size_t c = FindObjectsOfType<CoinDrop>().size();
        if (!pieces.empty()) {
            ++debris;
            ASSERT_EQ(pieces.size(), 3u);
            EXPECT_EQ(c, 0u);
            // The pieces can be found in any order, so their indexes are checked by their sum.
            int indexSum = 0;
            for (ItemDrop* p : pieces) {
                EXPECT_EQ(p->type, 3);
                indexSum += p->index;
            }
            EXPECT_EQ(indexSum, 0 + 1 + 2);
        } else if (c > 0) {
            ++coins;
            EXPECT_EQ(c, 8u);
        } else {
            ++nothing;
        }
        // Drops left over would be counted in the next round. The enemy is removed before its
        // "dead" animation has ended, so its list entry is cleared by hand too.
        for (auto* p : pieces) Destroy(p->gameObject);
        for (auto* k : FindObjectsOfType<CoinDrop>()) Destroy(k->gameObject);
        Destroy(e->gameObject);
        GameManager::AllEnemies.clear();
        Frames(1);
    }
    EXPECT_GT(debris, 0);
    EXPECT_GT(coins, 0);
    EXPECT_GT(nothing, 0);
    EXPECT_EQ(ItemDrop::nameItem(3, 2), "3_2");
}
