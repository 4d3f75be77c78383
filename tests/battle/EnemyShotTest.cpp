/*
 * Steps small battle scenes frame by frame to check when enemy shots and boss attacks strike, how
 * often, and when their objects vanish. The crossbowman and the boss act through their own logic,
 * while the straight shot and the bomb are launched by calling the gun directly. Strikes are
 * counted as GetHitEnemy events, so listening has to start before the strike that is being
 * counted.
 */
#include "EnemyFixture.h"
#include "battle/BulletEnemyController.h"
#include "battle/GunTargetController.h"
#include "battle/HitTargetController.h"

using namespace enemy_test;

TEST_F(EnemyTest, ACrossbowmanShootsFromAfarAndTheBoltHurtsTheHero) {
    GameManager::stage = 10;
    PlayerController* hero = Hero(0);
    EnemyController* e = Enemy(1, 3.5f, 0, hero);
    Frames(1);
    Listen({"GetHitEnemy"});
    const float full = hero->currentHealth;
    bool sawBolt = false;
    int guard = 0;
    // Stops at the first loss of health, so the event count below covers a single bolt. The guard
    // ends the loop after 240 frames if nothing ever hits.
    while (hero->currentHealth == full && guard++ < 240) {
        Frames(1);
        for (BulletEnemyController* b : FindObjectsOfType<BulletEnemyController>()) {
            sawBolt = true;
            EXPECT_EQ(b->damageBl, e->damageEnemy);
            EXPECT_EQ(b->_hitTarget.get(), e->_HitTarget.get());
            EXPECT_LT(b->gameObject->transform.localScale.x, 0);  // mirrored to fly left
        }
    }
    EXPECT_TRUE(sawBolt);
    EXPECT_NEAR(X(e), 3.5f, 0.05f);  // it shot from where it stood
    ASSERT_EQ(HeardCount("GetHitEnemy"), 1);
    float loss = full - hero->currentHealth;
    // Integer arithmetic: 1995 / 100 gives 19 and 2394 / 100 gives 23, so a loss from 19 to 23
    // passes.
    EXPECT_GE(loss, 21 * 95 / 100);
    EXPECT_LE(loss, 21 * 114 / 100);
    Frames(2);
    EXPECT_TRUE(FindObjectsOfType<BulletEnemyController>().empty());  // removed on contact
}

TEST_F(EnemyTest, StraightShotsExpireAndNeverHurtTheBase) {
    GameObject* base = GameObject::Create("MyHouse");
    base->tag = "MyHouse";
    base->transform.localPosition = {-1, 0, 0};
    auto* box = base->AddComponent<BoxCollider2D>();
    box->SetSize({2, 3});
    box->SetOffset({0, 1.5f});
    GameObject* shooter = GameObject::Create("Shooter");
    shooter->transform.localPosition = {2, 0, 0};
    auto* gun = shooter->AddComponent<GunTargetController>();
    gun->damageBullet = 50;
    // With false as the last argument the x offset is mirrored: the shot starts at 2 + 0.7 = 2.7,
    // not at 1.3.
    GameObject* shot = gun->LoadBulletEnemyStraight("Bullet_Enemy2", {-0.7f, 0.65f, 0}, 400, false);
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->transform.position().x, 2.7f, 1e-4);
    // The Ref turns false once the object is destroyed, which the raw pointer could not show.
    Ref<GameObject> r(shot);
    Seconds(0.3f);
    EXPECT_TRUE(r);  // passed through the base
    Seconds(0.4f);
    EXPECT_FALSE(r);  // the launcher's 0.6 s
}

TEST_F(EnemyTest, ABombDroppedOnTheHeroBurstsOnceAfterATenthOfASecond) {
    GameManager::stage = 10;
    PlayerController* hero = Hero(0);
    Frames(1);
    GameObject* bomber = GameObject::Create("Bomber");
    bomber->transform.localPosition = {4, 0, 0};
    auto* gun = bomber->AddComponent<GunTargetController>();
    gun->_hitTarget = bomber->AddComponent<HitTargetController>();
    gun->damageBullet = 100;
    Listen({"GetHitEnemy"});
    GameObject* bomb = gun->LoadBulletEnemyOnTarget("Bullet_Enemy8", hero->transform().position());
    ASSERT_NE(bomb, nullptr);
    Ref<GameObject> r(bomb);
    Seconds(0.05f);
    EXPECT_EQ(HeardCount("GetHitEnemy"), 0);
    // Now 0.25 s after the drop, past the tenth of a second; the further second below would expose
    // a repeated burst.
    Seconds(0.2f);
    EXPECT_EQ(HeardCount("GetHitEnemy"), 1);
    Seconds(1.f);
    EXPECT_EQ(HeardCount("GetHitEnemy"), 1);
    EXPECT_FALSE(r);  // its own 0.8 s
}

namespace {
int CountRoots(const std::string& name) {
    int n = 0;
    // Adds one per match. Objects already marked for destruction are skipped, so an effect that is
    // ending does not count as a second one.
    for (GameObject* g : SceneTree::AllRoots()) n += g->name == name && !g->IsPendingDestroy();
    return n;
}
}  // namespace

TEST_F(EnemyTest, BossesAttackWithTheirEffectsAndOneActionInThreeIsTheSkill) {
    GameManager::stage = 14;
    PlayerController* hero = Hero(0);
    EnemyController* boss = Enemy(13, 2.5f, 0, hero);
    Frames(2);
    ASSERT_EQ(boss->PlayingAction(), "attack1");
    Listen({"GetHitEnemy"});
    // Every hit moment strikes; the crescent is made once per animation.
    std::string anim = boss->skeletonEnemy->CurrentAnimation(0);
    boss->ActiveSkill(anim, "attack1_1");
    boss->ActiveSkill(anim, "attack1_1");
    EXPECT_EQ(CountRoots("Eff_Attack_Boss13"), 1);
    EXPECT_EQ(HeardCount("GetHitEnemy"), 2);
    boss->ActiveSkill(anim, "attack1_change");  // other events are not hit moments
    EXPECT_EQ(HeardCount("GetHitEnemy"), 2);

    // The guard is not reset before the skill loop, so both waits draw on the same budget of
    // frames.
    int guard = 0;
    while (boss->isAttacking && guard++ < 300) Frames(1);
    ASSERT_FALSE(boss->isAttacking);
    EXPECT_EQ(boss->countA, 0);

    // The skill: both ways around the boss, so a hero behind it is hit too.
    hero->gameObject->transform.SetPosition({4.5f, 0, 0});
    // These two values make the next frame start the skill, without waiting through the ordinary
    // attacks.
    boss->countAttack = 1;
    boss->current_time = 3;
    Frames(1);
    ASSERT_EQ(boss->PlayingAction(), "skill1");
    // Drops the strikes of the first attack, so that only the skill can satisfy the count below.
    heard.clear();
    int shockWaves = 0;
    while (boss->PlayingAction() == "skill1" && guard++ < 600) {
        Frames(1);
        // Keeps the peak, because the effect may be gone before the animation ends. A peak of 1
        // means two waves never stood at once.
        shockWaves = std::max(shockWaves, CountRoots("Eff_Skill_Boss13"));
    }
    EXPECT_GE(HeardCount("GetHitEnemy"), 1);
    EXPECT_EQ(shockWaves, 1);
}
