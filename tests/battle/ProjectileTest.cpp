/*
 * Tests how shots, bursts, heals and launched strikes choose whom they affect, how often they
 * count and when they disappear. Most tests build a shot with Shot(), which copies a ShotSetup
 * into a BulletController on a trigger body, and then let physics carry it into contact. Bursts
 * and heals also need _hitTarget, the controller that finds who is in reach, and tests assign it
 * after Shot() returns and before any time passes. The launcher tests go through
 * GunTargetController instead, which makes the object from a template. Results are read from the
 * number of hit events heard and from changes in health.
 */
#include "EnemyFixture.h"
#include "battle/BulletController.h"
#include "battle/BulletEnemyController.h"
#include "battle/GunTargetController.h"
#include "battle/HouseTemplates.h"
#include "battle/HitTargetController.h"
#include "battle/MonsterHouse.h"
#include "battle/ProjectileTemplates.h"
#include "battle/SkillPlayerController.h"
#include "battle/SkillTemplates.h"
#include "platform/physics/CircleCollider2D.h"

using namespace enemy_test;

namespace {

// The hero's side of the field: shots made by hand with the settings their
// templates would give, enemies frozen in place so only the shots move.
class ProjectileTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // SetUp runs before each test, but registered templates outlast a single test, so the
        // static flag keeps registration to once per process.
        static bool registered = false;
        if (!registered) {
            RegisterHouseTemplates();
            RegisterProjectileTemplates();
            RegisterSkillTemplates();  // the allied unit's strike
            registered = true;
        }
        GameManager::isStop = true;  // enemies stand still; hits still land
    }

    // The defaults describe a plain shot that hurts the first enemy it touches and is gone.
    // isDestroy = false lets it pierce, isExplode turns the contact into a burst, and
    // isExplodeStart sets off a burst after a tenth of a second without any contact. Adding
    // isBuffHp to a timed shot makes it heal the hero instead of hitting.
    struct ShotSetup {
        bool isExplode = false;
        bool isExplodeStart = false;
        bool isBuffHp = false;
        bool isDestroy = true;
        // Path of the impact left at the point of contact. A shot that has one is removed at its
        // first contact step even when isDestroy is false.
        std::string Eff;
        // Reach of a burst in world units; plain contacts do not depend on it.
        float distanceExplode = 1.f;
    };

    // A flying contact shot like the gun's: a trigger on a weightless body,
    // pushed once to the right (16 units per second).
    BulletController* Shot(Vector2 at, const ShotSetup& s, int damage = 100, float force = 800) {
        GameObject* g = GameObject::Create("Shot");
        g->layer = LayerMask::NameToLayer("Bullet");
        g->transform.localPosition = {at.x, at.y, 0};
        auto* rb = g->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetMass(1.f);
        rb->SetFreezeRotation(true);
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetTrigger(true);
        box->SetSize({0.6f, 0.15f});
        auto* b = g->AddComponent<BulletController>();
        // The settings arrive after the component has been added, and _hitTarget later still, so
        // BulletController cannot count on them until the next frame runs.
        b->damageBl = damage;
        b->isExplode = s.isExplode;
        b->isExplodeStart = s.isExplodeStart;
        b->isBuffHp = s.isBuffHp;
        b->isDestroy = s.isDestroy;
        b->Eff = s.Eff;
        b->distanceExplode = s.distanceExplode;
        // The force acts for one physics step of 0.02 s on a mass of 1, so 800 gives 16 units per
        // second and 1000 gives 20. A force of 0 leaves the shot hanging where it was made, which
        // the timed tests rely on.
        if (force != 0) rb->AddForce({force, 0});
        return b;
    }

    static int Roots(const std::string& name) {
        int n = 0;
        // Destroyed objects can still be listed until they are really removed, so those pending
        // are left out. Objects below a parent are not counted.
        for (GameObject* g : SceneTree::AllRoots()) n += g->name == name && !g->IsPendingDestroy();
        return n;
    }
};

TEST_F(ProjectileTest, AStraightShotHitsTheFirstEnemyOnceAndIsGone) {
    EnemyController* a = Enemy(0, 3);
    EnemyController* b = Enemy(0, 5);
    Frames(1);
    Listen({"GetHit"});
    Ref<GameObject> shot(Shot({0, 0.8f}, {}, 100)->gameObject);
    Frames(1);
    EXPECT_GT(shot->transform.position().x, 0.1f);  // it flies
    // At 16 units per second the shot would cover 8 units in this time and pass the enemy at x = 5
    // as well, so that one's full health proves the shot was stopped.
    Seconds(0.5f);
    EXPECT_FALSE(shot);
    EXPECT_EQ(HeardCount("GetHit"), 1);
    EXPECT_LT(a->currentHealth, a->healthMax);
    EXPECT_EQ(b->currentHealth, b->healthMax);  // the first one stopped it
}

TEST_F(ProjectileTest, APiercingShotHitsEveryEnemyItPassesOnceThenExpires) {
    std::vector<EnemyController*> row = {Enemy(0, 2), Enemy(0, 4), Enemy(0, 6)};
    Frames(1);
    Listen({"GetHit"});
    ShotSetup pierce;
    pierce.isDestroy = false;
    Ref<GameObject> shot(Shot({0, 0.8f}, pierce, 100)->gameObject);
    // 0.7 s carries the shot about 11 units, well past the last enemy at x = 6, yet within its
    // life of 0.8 s. The 0.2 s further down takes it over that limit.
    Seconds(0.7f);
    EXPECT_TRUE(shot);
    EXPECT_EQ(HeardCount("GetHit"), 3);
    for (EnemyController* e : row) EXPECT_LT(e->currentHealth, e->healthMax);
    Seconds(0.2f);
    EXPECT_FALSE(shot);  // its own 0.8 s
}

TEST_F(ProjectileTest, AShotWithAnImpactHitsWhatItTouchesInOneStepAndLeavesOneImpact) {
    Enemy(0, 3);
    Enemy(0, 3);  // side by side: touched in the same step
    Enemy(0, 5);
    Frames(1);
    Listen({"GetHit"});
    ShotSetup s;
    s.isDestroy = false;
    s.Eff = "Enemies/EffHit";
    Ref<GameObject> shot(Shot({0, 0.8f}, s)->gameObject);
    int sparks = 0, guard = 0;
    // The impact may be gone again by the time the loop ends, so it is counted after every frame
    // and the highest count is kept. The guard stops the loop after 60 frames if the shot is never
    // removed.
    while (shot && guard++ < 60) {
        Frames(1);
        sparks = std::max(sparks, Roots("EffHit"));
    }
    EXPECT_FALSE(shot);  // removed at its first contact although it would pierce
    // The two enemies at x = 3 both count because they are touched in the same step; the one at x
    // = 5 is spared because the shot is gone by then.
    EXPECT_EQ(HeardCount("GetHit"), 2);
    EXPECT_EQ(sparks, 1);
}

TEST_F(ProjectileTest, AStillImpactFindsTheMonsterHouseItself) {
    GameObject* monster = Instantiate("Battle/MonsterHouse", Vector3{4, 0, 0}, 0);
    ASSERT_NE(monster, nullptr);
    auto* house = monster->GetComponent<MonsterHouse>();
    Frames(2);
    const float full = house->currentHealthHouse;
    GameObject* impact = Instantiate("BulletPlayer/EffBulletSpecial", Vector3{4, 1, 0}, 0);
    ASSERT_NE(impact, nullptr);
    // Taken from the template's component, so the check holds whatever damage is set there, and
    // read before the wait because the impact may not outlast it.
    const int damage = impact->GetComponent<BulletController>()->damageBl;
    Seconds(0.5f);
    EXPECT_EQ(full - house->currentHealthHouse, static_cast<float>(damage));  // once, not every step
}

TEST_F(ProjectileTest, OnlyEnemiesAndTheMonsterHouseAreHit) {
    PlayerController* hero = Hero(2);
    GameObject* base = StaticBox("MyHouse", "MyHouse", {4, 1}, {1, 2});
    GameObject* monster = Instantiate("Battle/MonsterHouse", Vector3{7, 0, 0}, 0);
    ASSERT_NE(monster, nullptr);
    auto* house = monster->GetComponent<MonsterHouse>();
    ASSERT_NE(house, nullptr);
    Frames(2);
    const float heroHealth = hero->currentHealth;
    const float houseHealth = house->currentHealthHouse;
    ShotSetup pierce;
    pierce.isDestroy = false;
    Shot({0, 0.8f}, pierce, 100, 1000);  // 20 units per second: through all three
    // 0.75 s at 20 units per second is 15 units, so the shot is clear of the house at x = 7 before
    // its 0.8 s run out.
    Seconds(0.75f);
    EXPECT_EQ(hero->currentHealth, heroHealth);
    EXPECT_TRUE(base->activeSelf());
    EXPECT_EQ(houseHealth - house->currentHealthHouse, 100.f);  // a trigger house: hit once, not every step  // the trigger house is hit once, not every step
}

TEST_F(ProjectileTest, AContactBurstHitsEveryoneInItsReachOnce) {
    PlayerController* hero = Hero(0);
    EnemyController* touched = Enemy(0, 3);
    EnemyController* near = Enemy(0, 4.2f);
    EnemyController* far = Enemy(0, 6);
    Frames(1);
    Listen({"GetHit"});
    ShotSetup burst;
    burst.isExplode = true;
    // Contact comes just left of x = 3, which puts the enemy at 4.2 within reach and the one at 6
    // well outside it.
    burst.distanceExplode = 1.8f;
    BulletController* b = Shot({0, 0.8f}, burst);
    b->_hitTarget = hero->_HitTarget;
    Ref<GameObject> shot(b->gameObject);
    Seconds(0.6f);
    EXPECT_FALSE(shot);
    EXPECT_EQ(HeardCount("GetHit"), 2);  // no extra hit for the one touched
    EXPECT_LT(touched->currentHealth, touched->healthMax);
    EXPECT_LT(near->currentHealth, near->healthMax);
    EXPECT_EQ(far->currentHealth, far->healthMax);
}

TEST_F(ProjectileTest, TimedBurstsAndHealsRunAfterATenthOfASecondUnlessTheShotIsGone) {
    PlayerController* hero = Hero(0);
    EnemyController* e = Enemy(0, 1);
    Frames(1);
    Listen({"GetHit"});

    ShotSetup timed;
    timed.isExplodeStart = true;
    timed.distanceExplode = 2;
    // Hung at y = 3 with no push, the bomb stays above the enemy, so a hit can come only from the
    // burst and not from contact.
    BulletController* bomb = Shot({0.5f, 3}, timed, 100, 0);
    bomb->_hitTarget = hero->_HitTarget;
    // At 0.05 s the delay of 0.1 s is still running; the next step brings the total to 0.15 s. The
    // full second after that shows that the burst does not repeat.
    Seconds(0.05f);
    EXPECT_EQ(HeardCount("GetHit"), 0);
    Seconds(0.1f);
    EXPECT_EQ(HeardCount("GetHit"), 1);
    Seconds(1.f);
    EXPECT_EQ(HeardCount("GetHit"), 1);

    BulletController* early = Shot({0.5f, 3}, timed, 100, 0);
    early->_hitTarget = hero->_HitTarget;
    Frames(2);
    // Two frames are about 0.03 s, so the burst is still pending here and must be dropped together
    // with its object.
    Destroy(early->gameObject);  // its launcher took it away first
    Seconds(0.3f);
    EXPECT_EQ(HeardCount("GetHit"), 1);

    // The hero is brought to half health first, since at full health a heal would have no room to
    // show.
    hero->currentHealth = hero->healthMax / 2;
    const float hurt = hero->currentHealth;
    ShotSetup heal = timed;
    // The copy keeps isExplodeStart, so the heal waits out the same delay as a timed burst.
    heal.isBuffHp = true;
    BulletController* potion = Shot({0.2f, 1}, heal, 50, 0);
    potion->_hitTarget = hero->_HitTarget;
    Seconds(0.2f);
    EXPECT_GT(hero->currentHealth, hurt);
    // The count has not moved: the heal does not also hit the enemy standing close by.
    EXPECT_EQ(HeardCount("GetHit"), 1);
    (void)e;
}

TEST_F(ProjectileTest, WithoutAResolverABurstIsDroppedButContactsStillCount) {
    EnemyController* e = Enemy(0, 1);
    Frames(1);
    Listen({"GetHit"});
    ShotSetup timed;
    timed.isExplodeStart = true;
    timed.distanceExplode = 3;
    // _hitTarget stays unset here. When the delay is over nothing can find who is in reach, so the
    // burst passes without an event or any loss of health.
    Shot({0.5f, 3}, timed, 100, 0);
    Seconds(0.3f);
    EXPECT_EQ(HeardCount("GetHit"), 0);
    EXPECT_EQ(e->currentHealth, e->healthMax);
}

// ---- the launcher ----------------------------------------------------------------

TEST_F(ProjectileTest, TheUnitsStrikeIsMadeInFrontMirroredAndGivenTheOwnersDamage) {
    GameObject* unit = GameObject::Create("Unit");
    unit->transform.localPosition = {2, 0, 0};
    auto* gun = unit->AddComponent<GunTargetController>();
    gun->_hitTarget = unit->AddComponent<HitTargetController>();
    gun->damageBullet = 10000;
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "left");
        GameObject* fx = gun->LoadEffectHaveEvent("Bullet_ThienThanHoaQua", {1.5f, 0, 0}, right);
        ASSERT_NE(fx, nullptr);
        // The offset is mirrored along with the picture: from the unit at x = 2 it gives 2 + 1.5 =
        // 3.5 to the right and 2 - 1.5 = 0.5 to the left.
        EXPECT_NEAR(fx->transform.position().x, right ? 3.5f : 0.5f, 1e-4);
        EXPECT_EQ(fx->transform.localScale.x, right ? 1.f : -1.f);
        auto* skill = fx->GetComponent<SkillPlayerController>();
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->damage, 10000);
        EXPECT_EQ(skill->isRight, right);
        EXPECT_EQ(skill->hitTarget.get(), gun->_hitTarget.get());
    }
    // A name without a template gives null, so callers have to check the result before using it.
    EXPECT_EQ(gun->LoadEffectHaveEvent("NoSuchStrike", {}, true), nullptr);

    // The strike lands at its "attack" event with the unit's damage.
    EnemyController* e = Enemy(0, 4);
    Frames(1);
    gun->LoadEffectHaveEvent("Bullet_ThienThanHoaQua", {1.5f, 0, 0}, true);
    Seconds(0.4f);
    // The bound is 9000 and not the full 10000, so the damage that arrives may fall a little short
    // of the unit's own.
    EXPECT_LE(e->currentHealth, e->healthMax - 9000);
}

TEST_F(ProjectileTest, AnEnemyContactBurstHurtsTheHeroAndNeverTheBase) {
    GameManager::stage = 10;
    PlayerController* hero = Hero(3);
    GameObject* base = StaticBox("MyHouse", "MyHouse", {1, 1}, {1, 2});
    Frames(1);
    Listen({"GetHitEnemy"});
    GameObject* shooter = GameObject::Create("Shooter");
    shooter->transform.localPosition = {0, 0, 0};
    auto* gun = shooter->AddComponent<GunTargetController>();
    gun->_hitTarget = shooter->AddComponent<HitTargetController>();
    gun->damageBullet = 60;
    GameObject* shot = gun->LoadBulletEnemyStraight("Bullet_Enemy2", {0, 0.8f, 0}, 400, true);
    ASSERT_NE(shot, nullptr);
    auto* b = shot->GetComponent<BulletEnemyController>();
    // The template's shot is turned into a burst after it has been launched but before any frame
    // runs, so the new settings are in place at the first contact.
    b->isExplode = true;
    b->distanceExplode = 1.5f;
    b->Eff.clear();
    Seconds(0.6f);
    // The shot passes the base at x = 1 on its way to the hero at x = 3. A single event means the
    // base neither set off the burst nor was counted in it, although its edge at x = 1.5 is within
    // reach when the hero is struck.
    EXPECT_EQ(HeardCount("GetHitEnemy"), 1);
    EXPECT_TRUE(base->activeSelf());
    EXPECT_LT(hero->currentHealth, hero->healthMax);
}

}  // namespace
