#include <cmath>
#include "EnemyFixture.h"

using namespace enemy_test;

TEST_F(EnemyTest, WalksToTheHeroAndStrikesAtTheHitMomentWithinTheBounds) {
    GameManager::stage = 10;  // kind 0 deals 110 x 10 / 11 = 100
    PlayerController* hero = Hero(0);
    EnemyController* e = Enemy(0, 5, 0, hero);
    Frames(2);
    ASSERT_EQ(e->damageEnemy, 100);
    const float full = hero->currentHealth;
    const float startX = X(e);

    // Walk left until in reach, then the first attack starts at once (a
    // fresh enemy's clock is already past the attack interval).
    int guard = 0;
    while (Playing(e) != "attack1" && guard++ < 600) Frames(1);
    ASSERT_EQ(Playing(e), "attack1");
    EXPECT_LT(X(e), startX - 2.f);
    EXPECT_LT(std::fabs(X(e) - X(hero)), e->distanceAttack);
    EXPECT_FALSE(e->isRight);
    EXPECT_TRUE(e->isattack);
    EXPECT_TRUE(e->isAttacking);
    EXPECT_FLOAT_EQ(hero->currentHealth, full);  // nothing lands before the moment

    while (hero->currentHealth == full && guard++ < 600) Frames(1);
    // Hero 0 at level 1: armour 40, so 100 - 40 = 60 is bounded to 5 % of
    // 424 (21), then 95..114 %.
    float loss = full - hero->currentHealth;
    EXPECT_GE(loss, 21 * 95 / 100);
    EXPECT_LE(loss, 21 * 114 / 100);

    // The next strike waits 1.5 s after the attack animation ended.
    Listen({"GetHitEnemy"});
    while (Playing(e) == "attack1" && guard++ < 600) Frames(1);
    EXPECT_EQ(Playing(e), "stand");
    EXPECT_LT(e->current_time, 0.1f);
    Seconds(1.3f);
    EXPECT_EQ(HeardCount("GetHitEnemy"), 0);
    EXPECT_NE(Playing(e), "attack1");
    Seconds(1.2f);
    EXPECT_EQ(HeardCount("GetHitEnemy"), 1);
}

TEST_F(EnemyTest, AHeroBehindIsMissedAndTheEnemyTurnsBetweenAttacks) {
    GameManager::stage = 10;
    PlayerController* hero = Hero(0);
    EnemyController* e = Enemy(0, 1.2f, 0, hero);
    Frames(2);
    ASSERT_TRUE(e->isAttacking);
    ASSERT_FALSE(e->isRight);
    // The hero slips behind while the blow is coming: facing left, it misses.
    hero->gameObject->transform.SetPosition({2.f, 0, 0});
    const float full = hero->currentHealth;
    int guard = 0;
    while (Playing(e) == "attack1" && guard++ < 300) Frames(1);
    EXPECT_FLOAT_EQ(hero->currentHealth, full);
    // Between attacks it faces the hero again; the next one lands.
    Seconds(0.2f);
    EXPECT_TRUE(e->isRight);
    EXPECT_FALSE(e->skeletonEnemy->flipX);
    Seconds(2.f);
    EXPECT_LT(hero->currentHealth, full);
}

TEST_F(EnemyTest, EverythingStandsStillWhileTheBattleIsStoppedOrOver) {
    GameManager::stage = 10;
    PlayerController* hero = Hero(0);
    EnemyController* e = Enemy(3, 6, 0, hero);
    Seconds(0.5f);
    ASSERT_EQ(Playing(e), "walk");
    GameManager::isStop = true;
    Seconds(0.5f);  // what was moving settles on the floor
    float x = X(e), clock = e->current_time, jumpClock = e->timeJump;
    Seconds(2.f);
    EXPECT_EQ(Playing(e), "stand");
    EXPECT_NEAR(X(e), x, 1e-3);
    EXPECT_FLOAT_EQ(e->current_time, clock);
    EXPECT_FLOAT_EQ(e->timeJump, jumpClock);

    // Resumed, it walks on; once the battle is decided nothing attacks.
    GameManager::isStop = false;
    Seconds(0.5f);
    EXPECT_LT(X(e), x - 0.2f);
    GameManager::isWin = true;
    const float full = hero->currentHealth;
    e->gameObject->transform.SetPosition({1.5f, 0, 0});
    Seconds(3.f);
    EXPECT_EQ(Playing(e), "stand");
    EXPECT_FLOAT_EQ(hero->currentHealth, full);
}

TEST_F(EnemyTest, DropsThroughALedgeToAHeroBelowAtMostEveryTwoSeconds) {
    Ledge(2, 1.5f, 4);
    PlayerController* hero = Hero(0.5f);
    EnemyController* e = Enemy(0, 3, 2.0f, hero);
    // It lands on the ledge; the hero below is in reach but not level.
    int guard = 0;
    while (e->isFall == false && guard++ < 60) Frames(1);
    while (e->isFall && guard++ < 200) Frames(1);
    ASSERT_NEAR(Y(e), 1.5f, 0.1f);
    e->timeJump = 0;  // the next drop is due in 2 s
    Seconds(1.5f);
    EXPECT_TRUE(e->isKet);
    EXPECT_NEAR(Y(e), 1.5f, 0.1f);
    EXPECT_TRUE(e->box->activeSelf());

    Seconds(0.6f);  // past 2 s: the drop starts, the standing box is off
    EXPECT_EQ(e->countJump, 1);
    EXPECT_FALSE(e->box->activeSelf());
    EXPECT_LT(e->timeJump, 0.6f);
    Seconds(1.f);
    EXPECT_TRUE(e->box->activeSelf());
    EXPECT_NEAR(Y(e), 0.f, 0.1f);
    EXPECT_EQ(e->countJump, 0);
    EXPECT_FALSE(e->isKet);
}

TEST_F(EnemyTest, JumpsUpToAHeroOnALedgeNoMoreThanEveryTwoSeconds) {
    Ledge(1, 1.5f, 3);
    PlayerController* hero = Hero(1, 1.6f);
    EnemyController* e = Enemy(0, 2.5f, 0.3f, hero);
    e->timeJump = 0;  // just decided: the next jump waits 2 s
    Frames(30);       // settles on the floor, in reach below the hero
    ASSERT_NEAR(Y(e), 0.f, 0.05f);
    ASSERT_EQ(e->countJump, 0);
    int frames = 30;
    while (e->countJump == 0 && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 2.f, 0.05f);
    float peak = 0;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        peak = std::max(peak, Y(e));
    }
    EXPECT_GT(peak, 1.5f);  // high enough for the ledge
}

TEST_F(EnemyTest, ChoosesTheBaseWhenItIsAsNearAsTheHero) {
    PlayerController* hero = Hero(0);
    GameObject* base = GameObject::Create("Base");
    base->transform.localPosition = {10, 0, 0};
    EnemyController* e = Enemy(0, 5, 0, hero, base);
    Frames(2);
    EXPECT_EQ(e->_target.get(), base);  // 5 from each: the base wins the tie
    e->gameObject->transform.SetPosition({4.9f, 0, 0});
    Frames(1);
    EXPECT_EQ(e->_target.get(), hero->gameObject);
}

TEST_F(EnemyTest, StaysInsideTheFieldEdges) {
    EnemyController* e = Enemy(9, 18);
    e->maxClamp = 8;
    Frames(2);
    EXPECT_FLOAT_EQ(X(e), 8.f);
    e->gameObject->transform.SetPosition({-9.f, 0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(X(e), -7.5f);
}

TEST_F(EnemyTest, AFigureWithoutAttackOrDeathArtStillFightsAndLeaves) {
    GameManager::stage = 10;
    PlayerController* hero = Hero(0);
    EnemyController* e = Enemy(0, 1.5f, 0, hero);
    // As if the figure had no such animations.
    e->animAlias["attack1"] = "no_attack";
    e->animAlias["dead"] = "no_dead";
    Frames(2);
    ASSERT_EQ(e->PlayingAction(), "attack1");
    Listen({"GetHitEnemy"});
    Seconds(0.7f);  // the moment comes half-way, the end after 0.6 s
    EXPECT_EQ(HeardCount("GetHitEnemy"), 1);
    EXPECT_FALSE(e->isAttacking);
    EXPECT_LT(e->current_time, 0.2f);

    Ref<GameObject> body(e->gameObject);
    e->get_hitPlayer(1000000, false);
    Seconds(1.f);
    EXPECT_FALSE(body);
    EXPECT_TRUE(GameManager::AllEnemies.empty());
}

// A fighter that stands still keeps its last look at the ground for its
// shadow; whatever changes under it must still move the shadow at once.
TEST_F(EnemyTest, ShadowsFollowTheGroundUnderFightersThatStandStill) {
    PlayerController* hero = Hero(0, 3);
    EnemyController* enemy = Enemy(0, 6, 3, hero);
    GameManager::isStop = true;
    Frames(2);
    struct Fighter {
        const char* who;
        GameObject* root;
        GameObject* shadow;
        float lift;  // how far above the surface the shadow is put
    };
    const Fighter fighters[] = {{"hero", hero->gameObject, hero->Shadow.get(), 0.f},
                                {"enemy", enemy->gameObject, enemy->Shadow.get(), 0.1f}};
    for (const Fighter& f : fighters) {
        ASSERT_NE(f.shadow, nullptr);
        auto* rb = f.root->GetComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);  // hangs where it is
        rb->SetVelocity({0, 0});
    }
    auto expectSurface = [&](float top, const char* after) {
        Frames(2);  // a physics step takes the change in, the next Update looks
        for (const Fighter& f : fighters) {
            SCOPED_TRACE(testing::Message() << f.who << " after " << after);
            EXPECT_NEAR(f.shadow->transform.position().y - f.lift, top, 0.03f);
        }
    };
    expectSurface(0, "nothing");
    GameObject* ledge = Ledge(3, 1.5f, 10);
    expectSurface(1.5f, "a ledge appears");
    ledge->transform.localPosition.y = 1.f;
    expectSurface(1.f, "the ledge moves");
    ledge->GetComponent<BoxCollider2D>()->SetOffset({0, -0.6f});
    expectSurface(0.5f, "the ledge's box moves");
    ledge->SetActive(false);
    expectSurface(0, "the ledge goes");
}
