/*
 * Checks how rigid bodies and colliders behave under forces, gravity, pauses, moves made by code,
 * and creation or destruction at awkward moments. Each test builds objects, advances the world
 * with Steps, one step being 0.02 s, and compares the result with a value worked out by hand.
 * Objects and physics state meet in two directions: a step writes body motion to the transform,
 * and a transform changed by code is picked up by the next step or by SyncTransforms. Bodies
 * belong to one static world, which Install empties or attaches to an engine.
 */
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ForceActsForOneStepOnlyAndGivesForceTimesStepOverMass) {
    struct Case { float force, mass, gravityScale; };
    // The cases vary one factor at a time: a plain force, a heavier and a lighter body, and
    // gravity pulling against the force.
    const Case cases[] = {{450, 1, 0}, {250, 2.5f, 0}, {480, 0.8f, 0}, {450, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "force " << c.force << " mass " << c.mass << " gravity scale " << c.gravityScale);
        Rigidbody2D* rb = DynamicBox("hero", {0, 0}, {0.5f, 1});
        rb->SetMass(c.mass);
        rb->SetGravityScale(c.gravityScale);
        rb->AddForce({0, c.force});
        Steps(1);
        // For force 450, mass 1 and gravity scale 2 this is (450 - 19.62) * 0.02 = 8.61. Gravity
        // is not divided by mass, since it is an acceleration.
        float expected = (c.force / c.mass - 9.81f * c.gravityScale) * 0.02f;
        EXPECT_NEAR(rb->velocity().y, expected, 1e-3f);
        // Nothing of the force is left for the following steps.
        Steps(5);
        // Five more steps are 0.1 s, in which only gravity may act. In the last case the speed
        // drops by 1.96; a force that lingered would raise it instead.
        EXPECT_NEAR(rb->velocity().y, expected - 9.81f * c.gravityScale * 0.1f, 1e-3f);
        Destroy(rb->gameObject);
        // Gives the destroy a step to take effect before the next case puts its box in the same
        // place.
        Steps(1);
    }
}

TEST_F(BodyTest, ForcesAddedBetweenStepsAddUpAndImpulsesActAtOnce) {
    Rigidbody2D* rb = DynamicBox("b", {0, 0}, {1, 1});
    rb->SetGravityScale(0);
    rb->SetMass(2);
    rb->AddForce({100, 0});
    rb->AddForce({100, 0});
    Steps(1);
    // Both forces act over the same step: 200 * 0.02 / 2 = 2.
    EXPECT_NEAR(rb->velocity().x, 200 * 0.02f / 2, 1e-4f);

    rb->SetVelocity({0, 0});
    rb->AddForce({0, 6}, ForceMode2D::Impulse);
    // Read without a step in between, because an impulse changes the velocity immediately, by 6 /
    // 2 = 3.
    EXPECT_NEAR(rb->velocity().y, 3, 1e-5f);
}

TEST_F(BodyTest, ForceGivenBeforeTheBodyWakesIsKept) {
    GameObject* g = GameObject::Create("late");
    // Between BeginBuild and EndBuild the component exists but has not woken, so the force has to
    // be remembered until the body can take it.
    SceneTree::BeginBuild();
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->AddForce({0, 50});
    SceneTree::EndBuild(g);
    Steps(1);
    EXPECT_NEAR(rb->velocity().y, 50 * 0.02f, 1e-4f);
}

TEST_F(BodyTest, GravityScaleAndWorldGravity) {
    struct Case { float scale; Vector2 gravity; };
    // The last case turns gravity sideways, so a world that only handled the vertical part would
    // fail it.
    const Case cases[] = {{1, {0, -9.81f}}, {2, {0, -9.81f}}, {0.5f, {0, -9.81f}}, {0, {0, -9.81f}}, {1, {3, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " gravity " << c.gravity.x << "," << c.gravity.y);
        Physics2D::SetGravity(c.gravity);
        Rigidbody2D* rb = DynamicBox("b", {0, 50}, {1, 1});
        rb->SetGravityScale(c.scale);
        // Fifty steps make exactly one second, so the final velocity equals gravity times scale.
        Steps(50);
        EXPECT_NEAR(rb->velocity().x, c.gravity.x * c.scale, 1e-3f);
        EXPECT_NEAR(rb->velocity().y, c.gravity.y * c.scale, 1e-3f);
        Destroy(rb->gameObject);
        Steps(1);
    }
    // The last case left gravity at (3, 0), so this shows that Install puts the default back.
    Physics2D::Install(engine);
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
}

TEST_F(BodyTest, ChangingGravityScaleWakesARestingBody) {
    StaticBox("ground", {0, -0.5f}, {10, 1}, "Ground");
    Rigidbody2D* rb = DynamicBox("b", {0, 0.5f}, {1, 1});
    Steps(100);  // long enough to fall asleep
    ASSERT_FALSE(rb->IsAwake());
    // A sleeping body is skipped by the simulation, so changing the scale has to wake it or it
    // would stay at 0.5. In 0.2 s it rises by about 0.2, well past the 0.6 checked.
    rb->SetGravityScale(-1);  // falls up
    Steps(10);
    EXPECT_GT(Y(rb), 0.6f);
}

TEST_F(BodyTest, NoStepsWhileTheTimeScaleIsZero) {
    Rigidbody2D* rb = DynamicBox("b", {0, 10}, {1, 1});
    rb->AddForce({0, 500});
    Time::timeScale = 0;
    // A full second of real time passes, but scaled by zero it gives no fixed step, so neither
    // position nor velocity may change.
    engine.Advance(1.0f);
    EXPECT_FLOAT_EQ(Y(rb), 10);
    EXPECT_EQ(rb->velocity(), Vector2(0, 0));
    Time::timeScale = 1;
    Steps(1);
    // The force waited for the first step after the pause.
    EXPECT_NEAR(rb->velocity().y, (500 - 9.81f) * 0.02f, 1e-3f);
}

TEST_F(BodyTest, BodyStartsAtTheWorldTransformAndWritesBack) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform.localPosition = {2, 3, 5};
    GameObject* child = GameObject::Create("child", parent);
    child->transform.localPosition = {1, 0, 0};
    child->transform.localRotationZ = 30;
    auto* rb = child->AddComponent<Rigidbody2D>();
    child->AddComponent<BoxCollider2D>();
    // The parent at (2, 3) plus the local offset (1, 0) gives (3, 3). The body must start from
    // this world position, not from the local one.
    EXPECT_EQ(rb->position(), Vector2(3, 3));
    EXPECT_NEAR(rb->rotation(), 30, 1e-4f);
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    Steps(50);
    // One second at speed 1 moves x from 3 to 4 in the world, which is 2 in the parent's space.
    // Depth stays at the parent's 5, because physics only works in x and y.
    EXPECT_NEAR(child->transform.position().x, 4, 1e-3f);
    EXPECT_NEAR(child->transform.localPosition.x, 2, 1e-3f);  // written in the parent's space
    EXPECT_FLOAT_EQ(child->transform.position().z, 5);
}

TEST_F(BodyTest, MovingTheObjectByCodeCarriesTheBody) {
    StaticBox("ground", {0, -0.5f}, {40, 1}, "Ground");
    Rigidbody2D* rb = DynamicBox("b", {0, 0.5f}, {1, 1});
    Steps(5);
    // Writing the transform directly must win over the body's own position at the next step;
    // otherwise the step would write the old place back.
    rb->gameObject->transform.localPosition = {10, 4, 0};
    Steps(1);
    EXPECT_NEAR(rb->position().x, 10, 1e-4f);
    EXPECT_LT(Y(rb), 4);  // and falls from there
    Steps(100);
    EXPECT_NEAR(Y(rb), 0.5f, 0.02f);
    EXPECT_NEAR(X(rb), 10, 1e-3f);

    // A static collider moved by code goes along too.
    GameObject* wall = StaticBox("wall", {-5, 5}, {1, 1});
    wall->transform.localPosition = {-5, 0.5f, 0};
    // Makes the moved wall visible to the query without a step, so the overlap test sees it at its
    // new height.
    Physics2D::SyncTransforms();
    EXPECT_TRUE(Physics2D::OverlapPoint({-5, 0.5f}));
}

TEST_F(BodyTest, KinematicMovePositionReachesTheTargetInOneStep) {
    GameObject* g = GameObject::Create("lift");
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    g->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
    // A short move sweeps there; a long one (beyond what a body may travel
    // in one step) jumps there.
    for (Vector2 target : {Vector2(0.5f, 1), Vector2(8, -3)}) {
        SCOPED_TRACE(testing::Message() << "target " << target.x << "," << target.y);
        rb->MovePosition(target);
        Steps(1);
        EXPECT_NEAR(rb->position().x, target.x, 1e-4f);
        EXPECT_NEAR(rb->position().y, target.y, 1e-4f);
        EXPECT_NEAR(g->transform.position().y, target.y, 1e-4f);
        // The move must not leave speed behind, or the body would drift on during the next five
        // steps.
        EXPECT_EQ(rb->velocity(), Vector2(0, 0));
        Steps(5);
        EXPECT_NEAR(rb->position().y, target.y, 1e-4f);  // kinematic bodies ignore gravity
    }
}

TEST_F(BodyTest, MassIsTheBodysOwnAndBadValuesAreRefused) {
    Rigidbody2D* rb = DynamicBox("b", {0, 0}, {4, 4});  // area 16, still mass 1
    rb->SetGravityScale(0);
    // If mass came from the collider's area, this impulse would give 10 / 16 instead of 10.
    rb->AddForce({0, 10}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().y, 10, 1e-4f);
    // Zero and negative masses are both refused. Each logs one error and the mass stays 1, hence
    // the two errors expected below.
    rb->SetMass(0);
    rb->SetMass(-3);
    EXPECT_FLOAT_EQ(rb->mass(), 1);
    EXPECT_EQ(Log::Errors().size(), 2u);
}

TEST_F(BodyTest, FreezeRotationKeepsTheBodyUpright) {
    StaticBox("ground", {0, -0.5f}, {20, 1});
    GameObject* g = GameObject::Create("tilted");
    g->transform.localPosition = {0, 1, 0};
    auto* rb = g->AddComponent<Rigidbody2D>();
    g->AddComponent<BoxCollider2D>()->SetOffset({0.4f, 0});  // off-centre, so it would tip
    // The spin is set before the freeze, so freezing has to stop a turn already under way as well
    // as later tipping.
    rb->SetAngularVelocity(90);
    rb->SetFreezeRotation(true);
    Steps(60);
    EXPECT_FLOAT_EQ(g->transform.rotationZ(), 0);
    rb->SetFreezeRotation(false);
    rb->SetAngularVelocity(90);
    // With the freeze lifted the same spin turns the object, which shows that the earlier zero
    // came from the freeze.
    Steps(5);
    EXPECT_NE(g->transform.rotationZ(), 0);
}

TEST_F(BodyTest, InactiveObjectStopsItsBodyAndActiveResumesIt) {
    Rigidbody2D* rb = DynamicBox("b", {0, 10}, {1, 1});
    Steps(10);
    float y = Y(rb);
    rb->gameObject->SetActive(false);
    Steps(20);
    EXPECT_FLOAT_EQ(Y(rb), y);
    // An inactive object is gone from queries too, not merely held still.
    EXPECT_FALSE(Physics2D::OverlapPoint({0, y}));
    // On waking, the body must take the place the object was moved to, not the one where it was
    // switched off.
    rb->gameObject->transform.localPosition = {3, 20, 0};  // moved while off
    rb->gameObject->SetActive(true);
    Steps(1);
    EXPECT_NEAR(X(rb), 3, 1e-4f);
    EXPECT_LT(Y(rb), 20);
}

TEST_F(BodyTest, DestroyingObjectsOrComponentsFreesTheirBodies) {
    ASSERT_EQ(Physics2D::BodyCount(), 0);
    Rigidbody2D* rb = DynamicBox("b", {0, 0}, {1, 1});
    GameObject* child = GameObject::Create("hitbox", rb->gameObject);
    child->AddComponent<CircleCollider2D>()->SetTrigger(true);
    StaticBox("wall", {5, 0}, {1, 1});
    EXPECT_EQ(Physics2D::BodyCount(), 2);  // the child's shape rides on the parent's body

    // Without its body the collider stays, as a static one.
    Destroy(rb);
    Steps(1);
    // Destroying the rigid body leaves its two colliders without an owner, so the box and the
    // circle each get a static body. With the wall that makes three.
    EXPECT_EQ(Physics2D::BodyCount(), 3);
    ASSERT_NE(child->GetComponent<CircleCollider2D>(), nullptr);
    EXPECT_TRUE(child->GetComponent<CircleCollider2D>()->HasShape());

    // Only roots are destroyed here; the hitbox goes along with its parent, so the count must
    // reach zero.
    for (GameObject* g : SceneTree::AllRoots()) Destroy(g);
    Steps(1);
    EXPECT_EQ(Physics2D::BodyCount(), 0);
}

TEST_F(BodyTest, ABodyAddedLaterTakesOverTheColliders) {
    GameObject* g = GameObject::Create("late");
    g->transform.localPosition = {0, 5, 0};
    auto* box = g->AddComponent<BoxCollider2D>();
    GameObject* child = GameObject::Create("feet", g);
    auto* feet = child->AddComponent<CircleCollider2D>();
    // Without a rigid body above it, a collider is attached to none and stands as static.
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* rb = g->AddComponent<Rigidbody2D>();
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(feet->attachedRigidbody(), rb);
    // The box and the child's circle now share the new body, so one is left in total. Had the old
    // static ones stayed, the count would be higher.
    EXPECT_EQ(Physics2D::BodyCount(), 1);
    Steps(10);
    EXPECT_LT(child->transform.position().y, 5);

    // Parenting an object with a collider under a body joins it to that body.
    GameObject* loose = StaticBox("loose", {0, 5}, {0.2f, 0.2f});
    loose->SetParent(g, true);
    // Joining the parent's body is only checked after a step, not straight after SetParent.
    Steps(1);
    EXPECT_EQ(loose->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
}

TEST_F(BodyTest, MirroringTheObjectMirrorsItsColliders) {
    GameObject* g = GameObject::Create("bullet");
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    box->SetOffset({1, 0});
    EXPECT_TRUE(Physics2D::OverlapPoint({1, 0}));
    // The scale flips the offset from 1 to -1, so the box must be found on the other side and no
    // longer where it was.
    g->transform.localScale = {-1, 1, 1};
    Steps(1);
    EXPECT_FALSE(Physics2D::OverlapPoint({1, 0}));
    EXPECT_TRUE(Physics2D::OverlapPoint({-1, 0}));
    // A scale of zero (an effect growing in) leaves no shape until it grows.
    g->transform.localScale = {0, 0, 1};
    Steps(1);
    EXPECT_FALSE(box->HasShape());
    g->transform.localScale = {2, 2, 1};
    Steps(1);
    EXPECT_TRUE(box->HasShape());
    // At scale 2 the centre moves to 2 and the width grows to 1, covering 1.5 to 2.5. With only
    // the offset scaled, the box would end at 2.25 and miss this point.
    EXPECT_TRUE(Physics2D::OverlapPoint({2.4f, 0}));
}

TEST_F(BodyTest, ANewInstallStartsAnEmptyWorldAndStepsOnce) {
    DynamicBox("b", {0, 0}, {1, 1});
    Physics2D::IgnoreLayerCollision(1, 2);
    {
        Engine other;  // drops every object, as a new run does
        EXPECT_EQ(Physics2D::BodyCount(), 0);
        Physics2D::Install(other);
        Physics2D::Install(other);  // twice: still one step per fixed step
        EXPECT_EQ(Physics2D::BodyCount(), 0);
        // The ignored pair was set before the install, so this shows that collision settings are
        // reset along with the bodies.
        EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(1, 2));
        Rigidbody2D* rb = DynamicBox("c", {0, 0}, {1, 1});
        rb->SetGravityScale(0);
        rb->AddForce({0, 100});
        other.Frames(1, 0.02f);
        rb->SetVelocity({0, 1});
        other.Frames(10, 0.02f);
        // The first step gives speed 100 * 0.02 = 2 and moves the body 0.04. Ten steps at speed 1
        // add 0.2, for 0.24 in all. A second install that added another step would overshoot.
        EXPECT_NEAR(Y(rb), 0.02f * 100 * 0.02f + 10 * 0.02f, 1e-4f);
    }
    // Bodies made before any install are kept and stepped after it.
    Rigidbody2D* early = DynamicBox("early", {0, 3}, {1, 1});
    Physics2D::Install(engine);
    // One body means the early box was kept and nothing remains from the inner engine's world.
    EXPECT_EQ(Physics2D::BodyCount(), 1);
    Steps(5);
    EXPECT_LT(Y(early), 3);
}

}  // namespace
}  // namespace physics_test
