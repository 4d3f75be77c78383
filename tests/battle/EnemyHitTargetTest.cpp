/*
 * Checks whom an area hit picks, by reach, height and side, for blows against the hero and base,
 * blows against enemies, and healing. The resolver sits on a bare object or is the enemy's own,
 * and it acts within the call, so results are read at once without running a frame. A hit is told
 * by the number of recorded events or by a change in health. Frames are run beforehand, to set the
 * fighters' stats or let a destroyed one go.
 */
#include "EnemyFixture.h"
#include "battle/HitTargetController.h"
#include "battle/MyHouse.h"

using namespace enemy_test;

namespace {

// An attacker that carries only a resolver, standing at (x, y).
HitTargetController* Attacker(float x, float y = 0) {
    // With no body or collider the attacker neither falls nor blocks, so distances are exactly
    // those given.
    GameObject* g = GameObject::Create("Attacker");
    g->transform.localPosition = {x, y, 0};
    return g->AddComponent<HitTargetController>();
}

}  // namespace

TEST_F(EnemyTest, EnemySideAreaHitsPickTheHeroByReachAndSide) {
    PlayerController* hero = Hero(0);
    Frames(1);
    Listen({"GetHitEnemy"});
    // The last argument of KillAllies is true for facing right. Reach is exclusive: at 2.2 from
    // the hero a reach of 2.2 misses. A target level in x counts as being on the right, so only
    // the right-facing blow takes it. The ring covers distances between 2 and 5.5 on the left side
    // only, hence a hit from x 3 but none from 1.5 or -3.
    struct Case {
        const char* what;
        Vector2 attacker;
        std::function<void(HitTargetController*)> call;
        bool hit;
    } cases[] = {
        {"in reach, facing it", {2, 0}, [](HitTargetController* h) { h->KillAllies(2.2f, 0.5f, 100, false); }, true},
        {"exactly at the reach", {2.2f, 0}, [](HitTargetController* h) { h->KillAllies(2.2f, 0.5f, 100, false); }, false},
        {"behind the attacker", {2, 0}, [](HitTargetController* h) { h->KillAllies(2.2f, 0.5f, 100, true); }, false},
        {"level in x, facing right", {0, 0}, [](HitTargetController* h) { h->KillAllies(2.2f, 0.5f, 100, true); }, true},
        {"level in x, facing left", {0, 0}, [](HitTargetController* h) { h->KillAllies(2.2f, 0.5f, 100, false); }, false},
        {"too high", {1, 0.6f}, [](HitTargetController* h) { h->KillAllies(2.2f, 0.5f, 100, false); }, false},
        {"both ways", {-1, 0}, [](HitTargetController* h) { h->KillAllies2Dir(2.f, 0.4f, 100); }, true},
        {"ring, left of attacker", {3, 0}, [](HitTargetController* h) { h->KillAlliesRegion(2, 5.5f, 100); }, true},
        {"ring, too close", {1.5f, 0}, [](HitTargetController* h) { h->KillAlliesRegion(2, 5.5f, 100); }, false},
        {"ring, right of attacker", {-3, 0}, [](HitTargetController* h) { h->KillAlliesRegion(2, 5.5f, 100); }, false},
    };
    for (auto& c : cases) {
        // Each row counts its own events only, so what an earlier row recorded must go.
        heard.clear();
        HitTargetController* h = Attacker(c.attacker.x, c.attacker.y);
        c.call(h);
        EXPECT_EQ(HeardCount("GetHitEnemy"), c.hit ? 1 : 0) << c.what;
        Destroy(h->gameObject);
    }
    // An explosion hurts within its radius of the blast point only.
    GameObject* blast = GameObject::Create("Blast");
    blast->transform.localPosition = {0.5f, 0.5f, 0};
    heard.clear();
    // The attacker stands 9 away, so only the blast point can explain a hit. From the hero's
    // origin that point is about 0.71 away, inside the radius of 1; moved to x 1.5 it is about
    // 1.58 away and misses.
    Attacker(9)->KillAlliesExplode(blast, 1.f, 100, true);
    blast->transform.localPosition = {1.5f, 0.5f, 0};
    Attacker(9)->KillAlliesExplode(blast, 1.f, 100, true);
    EXPECT_EQ(HeardCount("GetHitEnemy"), 1);
    (void)hero;
}

TEST_F(EnemyTest, OneMeleeBlowHitsTheHeroAndTheBase) {
    GameManager::stage = 2;
    PlayerController* hero = Hero(0);
    GameObject* base = GameObject::Create("MyHouse");
    base->tag = "MyHouse";
    base->transform.localPosition = {1, 0, 0};
    MyHouse* house = base->AddComponent<MyHouse>();
    EnemyController* e = Enemy(3, 2, 0, hero, base);
    Frames(1);
    const float houseHealth = house->currentHealthHouse;
    ASSERT_GT(houseHealth, 0);
    Listen({"GetHitEnemy"});
    // Facing left from x 2, the hero is 2 away and the base 1, both within 2.8. One call must
    // reach both and not stop at the first.
    e->_HitTarget->KillAllies(2.8f, 0.5f, 50, false);
    EXPECT_EQ(HeardCount("GetHitEnemy"), 1);
    EXPECT_LT(house->currentHealthHouse, houseHealth);

    // Without Init (a stage without a base) the house is never tested.
    HitTargetController* plain = Attacker(2);
    float now = house->currentHealthHouse;
    // Same place, reach and facing as the blow before, so the unchanged house can only come from
    // the resolver never having been told about it.
    plain->KillAllies(2.8f, 0.5f, 50, false);
    EXPECT_FLOAT_EQ(house->currentHealthHouse, now);
}

TEST_F(EnemyTest, PlayerSideHitsReachFliersOnlyWhenFacingRight) {
    EnemyController* low = Enemy(0, 2, 0);
    EnemyController* high = Enemy(0, 2.5f, 3);
    EnemyController* left = Enemy(0, -2, 0);
    Frames(1);
    // Stop the fall of the high one so its height holds for the test.
    high->gameObject->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    high->gameObject->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    // The frame already run has let it fall a little, so the height is restored after gravity and
    // speed are taken away.
    high->gameObject->transform.SetPosition({2.5f, 3, 0});
    Listen({"GetHit"});
    HitTargetController* h = Attacker(0);
    // The high enemy is 2.5 away in x, inside the reach of 3, and its height of 3 does not matter
    // although the band is 0.5. Facing right is what lifts that limit.
    h->KillEnemy(3, 0.5f, 10, false, true);
    EXPECT_EQ(HeardCount("GetHit"), 2);  // low and high, not the one behind
    EXPECT_LT(high->currentHealth, high->healthMax);
    heard.clear();
    h->KillEnemy(3, 0.5f, 10, false, false);
    EXPECT_EQ(HeardCount("GetHit"), 1);
    EXPECT_LT(left->currentHealth, left->healthMax);

    // A destroyed entry still in the list is skipped.
    Destroy(low->gameObject);
    Frames(1);
    heard.clear();
    // The two-way hit keeps the height band, so the high enemy is spared and the one on the left
    // is the single target left.
    h->KillEnemy2Dir(3, 0.5f, 10, true);
    EXPECT_EQ(HeardCount("GetHit"), 1);
    // Destroying an enemy directly leaves its entry in the list, so code that walks the list must
    // expect empty ones.
    EXPECT_EQ(GameManager::AllEnemies.size(), 3u);
}

TEST_F(EnemyTest, HealingBurstsRestoreEnemiesUpToTheirMaximum) {
    EnemyController* near = Enemy(4, 1);
    EnemyController* far = Enemy(4, 6);
    Frames(1);
    near->get_hitPlayer(500, true);
    far->get_hitPlayer(500, true);
    // Read after the hit, because the damage is random and the loss can't be known beforehand.
    float farHealth = far->currentHealth;
    GameObject* spot = GameObject::Create("Heal");
    spot->transform.localPosition = {1.5f, 0, 0};
    // Distance is taken from the healing spot: the near enemy is 0.5 from it and the far one 4.5,
    // against a radius of 2. The amount is far above the loss, so the near one must stop at its
    // maximum.
    Attacker(0)->BuffHpEnemies(spot, 2, 100000);
    EXPECT_FLOAT_EQ(near->currentHealth, near->healthMax);
    EXPECT_FLOAT_EQ(far->currentHealth, farHealth);
}
