#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using ContactTest = PhysicsTest;

// Platform 4 wide, 0.2 thick, top at y = 0.1.
GameObject* MakePlatform(const std::string& tag = "Platform") {
    GameObject* p = GameObject::Create("platform");
    p->tag = tag;
    p->layer = LayerMask::NameToLayer("Platform");
    p->AddComponent<BoxCollider2D>()->SetSize({4, 0.2f});
    p->AddComponent<ContactLog>();
    return p;
}

TEST_F(ContactTest, OneWayPlatformIsPassedFromBelowAndLandedOnFromAbove) {
    MakePlatform();
    Rigidbody2D* hero = DynamicBox("hero", {0, -2}, {0.5f, 1}, "Player");
    auto* log = hero->gameObject->AddComponent<ContactLog>();
    hero->SetVelocity({0, 12});  // rises well past the platform, then falls back
    float highest = -100;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        highest = std::max(highest, Y(hero));
    }
    EXPECT_GT(highest, 3);
    EXPECT_NEAR(Y(hero), 0.1f + 0.5f, 0.02f);  // standing on top
    EXPECT_EQ(log->events, std::vector<std::string>{"enter:Platform"});
    EXPECT_NEAR(log->lastEnter.normal.y, 1, 1e-3f);
    EXPECT_LT(log->lastEnter.relativeVelocity.y, -5);  // it was falling when it landed
}

TEST_F(ContactTest, OneWayRulesByTagAndEffector) {
    struct Case { const char* tag; int effector; bool passesFromBelow; };
    // effector: 0 none, 1 one-way, 2 solid
    const Case cases[] = {
        {"Platform", 0, true}, {"Ground", 0, false}, {"Platform", 2, false}, {"Untagged", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " effector " << c.effector);
        GameObject* p = MakePlatform(c.tag);
        if (c.effector) p->AddComponent<PlatformEffector2D>()->useOneWay = c.effector == 1;
        Rigidbody2D* rb = DynamicBox("b", {0, -2}, {0.5f, 0.5f});
        rb->SetGravityScale(0);
        rb->SetVelocity({0, 5});
        Steps(60);
        EXPECT_EQ(Y(rb) > 1, c.passesFromBelow);
        // Every kind stops a body that falls onto it.
        rb->gameObject->transform.localPosition = {0, 2, 0};
        rb->SetGravityScale(1);
        rb->SetVelocity({0, 0});
        Steps(100);
        EXPECT_NEAR(Y(rb), 0.1f + 0.25f, 0.02f);
        Destroy(p);
        Destroy(rb->gameObject);
        Steps(1);
    }
}

TEST_F(ContactTest, OneWayPlatformLetsBodiesInFromTheSide) {
    MakePlatform();
    StaticBox("ground", {0, -1.5f}, {30, 1}, "Ground");
    Rigidbody2D* rb = DynamicBox("walker", {-4, -0.5f}, {0.5f, 1});  // feet on the ground, head in the platform's band
    Steps(10);
    for (int i = 0; i < 120; ++i) {
        rb->SetVelocity({4, rb->velocity().y});
        Steps(1);
    }
    EXPECT_GT(X(rb), 3);
    EXPECT_NEAR(Y(rb), -0.5f, 0.02f);
}

TEST_F(ContactTest, SwitchingTheStandingBoxOffDropsThroughThePlatform) {
    MakePlatform();
    StaticBox("ground", {0, -3.5f}, {30, 1}, "Ground");  // top at -3
    GameObject* enemy = GameObject::Create("enemy");
    enemy->tag = "Enemy";
    enemy->transform.localPosition = {0, 0.7f, 0};
    auto* rb = enemy->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);
    auto* log = enemy->AddComponent<ContactLog>();
    GameObject* box = GameObject::Create("box", enemy);
    box->AddComponent<BoxCollider2D>()->SetSize({0.5f, 1});
    box->transform.localPosition = {0, 0.5f, 0};  // feet at the object's origin
    Steps(50);
    ASSERT_NEAR(Y(rb), 0.1f, 0.02f);
    ASSERT_EQ(log->events, std::vector<std::string>{"enter:Platform"});

    box->SetActive(false);
    EXPECT_FALSE(box->GetComponent<BoxCollider2D>()->HasShape());
    Steps(8);  // now half-way through the platform
    ASSERT_LT(Y(rb), 0.1f);
    ASSERT_GT(Y(rb), -0.9f);
    box->SetActive(true);  // back on while still inside: keeps falling through
    Steps(100);
    EXPECT_NEAR(Y(rb), -3, 0.02f);
    // The exit was heard on switching off; the platform was not entered again.
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter:Platform", "exit:Platform", "enter:Ground"}));
}

TEST_F(ContactTest, SolidAndTriggerContactsReachBothSidesWithTheOthersTag) {
    GameObject* ground = StaticBox("ground", {0, -0.5f}, {20, 1}, "Ground");
    auto* groundLog = ground->AddComponent<ContactLog>();
    Rigidbody2D* hero = DynamicBox("hero", {0, 1}, {0.5f, 1}, "Player");
    auto* heroLog = hero->gameObject->AddComponent<ContactLog>();
    Steps(50);
    EXPECT_EQ(heroLog->events, std::vector<std::string>{"enter:Ground"});
    EXPECT_EQ(groundLog->events, std::vector<std::string>{"enter:Player"});
    EXPECT_EQ(heroLog->lastEnter.gameObject, ground);
    EXPECT_EQ(heroLog->lastEnter.otherRigidbody, hero);
    EXPECT_EQ(heroLog->lastEnter.rigidbody, nullptr);
    EXPECT_NEAR(heroLog->lastEnter.normal.y, 1, 1e-3f);
    EXPECT_NEAR(groundLog->lastEnter.normal.y, -1, 1e-3f);
    EXPECT_NEAR(heroLog->lastEnter.point.y, 0, 0.02f);

    // A trigger bullet flying through an enemy: both hear the enter and the exit.
    GameObject* enemy = StaticBox("enemy", {5, 0.5f}, {1, 1}, "Enemy");
    auto* enemyLog = enemy->AddComponent<ContactLog>();
    GameObject* bullet = GameObject::Create("bullet");
    bullet->tag = "Bullet";
    bullet->transform.localPosition = {2, 0.5f, 0};
    auto* brb = bullet->AddComponent<Rigidbody2D>();
    brb->SetGravityScale(0);
    auto* bulletShape = bullet->AddComponent<CircleCollider2D>();
    bulletShape->SetRadius(0.1f);
    bulletShape->SetTrigger(true);
    auto* bulletLog = bullet->AddComponent<ContactLog>();
    brb->SetVelocity({10, 0});
    Steps(60);
    EXPECT_EQ(bulletLog->events, (std::vector<std::string>{"trigger:Enemy", "untrigger:Enemy"}));
    EXPECT_EQ(enemyLog->events, (std::vector<std::string>{"trigger:Bullet", "untrigger:Bullet"}));
    EXPECT_EQ(groundLog->Count("trigger:Bullet"), 0);  // flew above it
}

TEST_F(ContactTest, ChildCollidersReportToTheirObjectAndTheBodysObject) {
    StaticBox("ground", {0, -0.5f}, {20, 1}, "Ground");
    GameObject* hero = GameObject::Create("hero");
    hero->transform.localPosition = {0, 2, 0};
    hero->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    auto* rootLog = hero->AddComponent<ContactLog>();
    GameObject* feet = GameObject::Create("feet", hero);
    feet->AddComponent<BoxCollider2D>();
    auto* feetLog = feet->AddComponent<ContactLog>();
    auto* quiet = feet->AddComponent<ContactLog>();
    quiet->SetEnabled(false);  // disabled components hear nothing
    Steps(60);
    EXPECT_EQ(rootLog->events, std::vector<std::string>{"enter:Ground"});
    EXPECT_EQ(feetLog->events, std::vector<std::string>{"enter:Ground"});
    EXPECT_TRUE(quiet->events.empty());
}

TEST_F(ContactTest, CollisionMatrixStopsSolidAndTriggerContacts) {
    const int enemy = LayerMask::NameToLayer("Enemy");
    const int allies = LayerMask::NameToLayer("Allies");
    Physics2D::IgnoreLayerCollision(enemy, allies);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(allies, enemy));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(enemy, enemy));
    EXPECT_FALSE(LayerMask(Physics2D::GetLayerCollisionMask(enemy)).Contains(allies));

    GameObject* floor = StaticBox("hero floor", {0, -0.5f}, {10, 1}, "Player", allies);
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* zone = StaticBox("zone", {0, 3}, {2, 2}, "Player", allies);
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    StaticBox("ground", {0, -10.5f}, {10, 1}, "Ground");
    Rigidbody2D* rb = DynamicBox("enemy", {0, 5}, {0.5f, 0.5f}, "Enemy", enemy);
    Steps(150);
    EXPECT_NEAR(Y(rb), -9.75f, 0.02f);  // fell through floor and zone alike
    EXPECT_TRUE(floorLog->events.empty());

    // Switching the pair back on works for bodies already lying there.
    Physics2D::IgnoreLayerCollision(enemy, allies, false);
    floor->transform.localPosition = {0, -10, 0};  // right into the resting enemy
    Steps(30);
    EXPECT_EQ(floorLog->events, std::vector<std::string>{"enter:Enemy"});

    // A layer change at run time is followed.
    rb->gameObject->transform.localPosition = {0, 5, 0};
    floor->transform.localPosition = {0, -0.5f, 0};
    Steps(60);
    ASSERT_NEAR(Y(rb), 0.25f, 0.02f);
    Physics2D::IgnoreLayerCollision(enemy, allies);
    Steps(1);
    rb->gameObject->layer = allies;
    Steps(60);
    EXPECT_NEAR(Y(rb), 0.25f, 0.02f);
}

TEST_F(ContactTest, HandlersMayDestroyOrSwitchOffAnythingDuringDelivery) {
    GameObject* ground = StaticBox("ground", {0, -0.5f}, {40, 1}, "Ground");
    auto* groundLog = ground->AddComponent<ContactLog>();
    // Three enemies land in the same step. At the first landing it hears, the
    // ground destroys that enemy and another one, and switches the last
    // one's collider off before its landing was delivered.
    std::vector<Ref<GameObject>> enemies;
    for (int i = 0; i < 3; ++i) {
        Rigidbody2D* rb = DynamicBox("enemy" + std::to_string(i), {i * 2.f, 0.6f}, {1, 1}, "Enemy");
        rb->gameObject->AddComponent<ContactLog>();
        enemies.emplace_back(rb->gameObject);
    }
    GameObject* switchedOff = nullptr;
    groundLog->onEnter = [&](ContactLog& self, const Collision2D& c) {
        if (self.events.size() > 1) return;
        std::vector<GameObject*> others;
        for (auto& e : enemies)
            if (e.get() != c.gameObject) others.push_back(e.get());
        Destroy(c.gameObject);
        Destroy(others[0]);
        switchedOff = others[1];
        switchedOff->GetComponent<BoxCollider2D>()->SetEnabled(false);
    };
    Steps(10);
    ASSERT_NE(switchedOff, nullptr);
    // The second destroyed enemy still heard its landing in that step; the
    // switched-off one never landed as far as anybody can tell.
    EXPECT_EQ(groundLog->events, (std::vector<std::string>{"enter:Enemy", "enter:Enemy"}));
    EXPECT_TRUE(switchedOff->GetComponent<ContactLog>()->events.empty());
    int alive = 0;
    for (auto& e : enemies) alive += e ? 1 : 0;
    EXPECT_EQ(alive, 1);
    Steps(50);
    EXPECT_LT(switchedOff->transform.position().y, 0);  // nothing left to stand on
    EXPECT_EQ(Physics2D::BodyCount(), 2);  // ground and the switched-off enemy
}

TEST_F(ContactTest, AShotTouchingTwoTargetsInOneStepHitsBothEvenIfDestroyedAtTheFirst) {
    for (int i = 0; i < 2; ++i) {
        GameObject* e = StaticBox("enemy" + std::to_string(i), {i * 0.3f, 0}, {0.5f, 0.5f}, "Enemy");
        e->AddComponent<ContactLog>();
    }
    GameObject* shot = GameObject::Create("shot");
    shot->transform.localPosition = {0.15f, 0, 0};
    shot->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* shape = shot->AddComponent<CircleCollider2D>();
    shape->SetTrigger(true);
    shape->SetRadius(0.2f);
    std::vector<std::string> hits;  // outlives the shot
    shot->AddComponent<ContactLog>()->onTrigger = [&hits](ContactLog& self, Collider2D* other) {
        hits.push_back(other->gameObject->name);
        Destroy(self.gameObject);
    };
    Steps(1);
    std::sort(hits.begin(), hits.end());
    EXPECT_EQ(hits, (std::vector<std::string>{"enemy0", "enemy1"}));
    EXPECT_EQ(Physics2D::BodyCount(), 2);
    for (GameObject* e : GameObject::FindGameObjectsWithTag("Enemy")) {
        // The shot is gone: enemies hear no exit from a freed partner.
        EXPECT_EQ(e->GetComponent<ContactLog>()->events, std::vector<std::string>{"trigger:Untagged"});
    }
}

TEST_F(ContactTest, SwitchingAColliderOffAndOnGivesExitThenEnter) {
    GameObject* zone = StaticBox("pickup zone", {0, 0}, {2, 2}, "Platform");
    auto* zoneShape = zone->GetComponent<BoxCollider2D>();
    zoneShape->SetTrigger(true);
    Rigidbody2D* coin = DynamicBox("coin", {0, 0}, {0.2f, 0.2f}, "Coin");
    coin->SetGravityScale(0);
    auto* log = coin->gameObject->AddComponent<ContactLog>();
    Steps(1);
    zoneShape->SetEnabled(false);
    EXPECT_FALSE(Physics2D::OverlapPoint({0.9f, 0}));  // gone at once, not at the next step
    Steps(1);
    zoneShape->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"trigger:Platform", "untrigger:Platform", "trigger:Platform"}));
}

}  // namespace
}  // namespace physics_test
