/*
 * Checks what ray casts, box casts and overlap tests report, together with the layer names and
 * masks that filter them and the debug view that shows them. Most tests build a few static boxes
 * and query at once without a physics step, so colliders must be found as soon as they are set up,
 * and switching them off must count at once too. Expected distances come from the geometry of the
 * boxes. Tests change global settings such as layer names and query flags freely, because the
 * fixture sets the world up afresh before the next one.
 */
#include "PhysicsFixture.h"
#include <cmath>
#include "platform/physics/PhysicsWorld.h"

namespace physics_test {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    const int platform = LayerMask::NameToLayer("Platform");
    const int enemy = LayerMask::NameToLayer("Enemy");
    const int allies = LayerMask::NameToLayer("Allies");
    EXPECT_GT(platform, 0);
    EXPECT_EQ(LayerMask::LayerToName(enemy), "Enemy");
    EXPECT_EQ(LayerMask::LayerToName(allies), "Allies");
    // Layers run from 0 to 31, one for each bit of a mask; a number outside gives an empty name.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Platform", "Enemy"), (1 << platform) | (1 << enemy));

    // Cleared here so that the single error counted below can only come from the misspelt name.
    Log::ClearErrors();
    EXPECT_EQ(LayerMask::GetMask("Platfrom"), 0);  // a typo is reported, not ignored
    EXPECT_EQ(Log::Errors().size(), 1u);
    LayerMask allBut = LayerMask::AllBut({"Enemy", "Platform"});
    EXPECT_FALSE(allBut.Contains(enemy));
    EXPECT_TRUE(allBut.Contains(allies));
    // A layer that was not named in the exclusion stays in the mask, up to the highest bit.
    EXPECT_TRUE(allBut.Contains(31));

    EXPECT_TRUE(LayerMask::SetLayerName(20, "Wall"));
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), 20);
    // Refused because the name already belongs to another layer; the next call is refused because
    // 32 is past the last layer.
    EXPECT_FALSE(LayerMask::SetLayerName(21, "Enemy"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Far"));
}

TEST_F(QueryTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    const int enemyLayer = LayerMask::NameToLayer("Enemy");
    const int alliesLayer = LayerMask::NameToLayer("Allies");
    StaticBox("enemy", {2, 0}, {1, 1}, "Enemy", enemyLayer);
    GameObject* hero = StaticBox("hero", {5, 0}, {1, 1}, "Player", alliesLayer);
    GameObject* wall = StaticBox("wall", {8, 0}, {1, 1}, "Untagged", 0);

    // A negative distance means no hit is expected. A null expect with a real distance means the
    // enemy, which is then checked by its tag. Distances run to the near face: the enemy's centre
    // at 2 less half its width gives 1.5.
    struct Case { int mask; GameObject* expect; float distance; };
    const Case cases[] = {
        {LayerMask::Everything, nullptr, 1.5f},                       // the enemy
        {LayerMask::AllBut({"Enemy", "Platform"}), hero, 4.5f},
        {LayerMask::GetMask("Default"), wall, 7.5f},
        {LayerMask::GetMask("Platform"), nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask);
        RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 20, c.mask);
        if (c.distance < 0) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        if (c.expect) EXPECT_EQ(hit.gameObject, c.expect);
        else EXPECT_EQ(hit.gameObject->tag, "Enemy");
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at x = 0 and runs along +x, so the hit point's x equals the distance. The
        // normal points back towards the start, hence -1.
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
        EXPECT_EQ(hit.collider->gameObject, hit.gameObject);
    }
    // Too short to reach, and not affected by the collision matrix.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.4f));
    Physics2D::IgnoreLayerCollision(enemyLayer, 0);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 2, LayerMask::GetMask("Enemy")));
}

// The three boxes stand in a row along the ray, and each setting or switch takes away the nearest
// one left, so the answer moves from inner to zone to wall and then to nothing.
TEST_F(QueryTest, CastsStartingInsideTriggersAndSwitchedOffColliders) {
    GameObject* inner = StaticBox("inner", {0, 0}, {2, 2});
    GameObject* zone = StaticBox("zone", {3, 0}, {1, 1});
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    GameObject* wall = StaticBox("wall", {6, 0}, {1, 1});

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject, inner);
    // The ray starts within inner, so the hit is at the start itself and not at the face one unit
    // away.
    EXPECT_FLOAT_EQ(hit.distance, 0);

    Physics2D::queriesStartInColliders = false;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).gameObject, zone);
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).gameObject, wall);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);

    wall->GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    // Switched back on first, so that the next miss is due to the inactive object and not to the
    // disabled collider.
    wall->GetComponent<BoxCollider2D>()->SetEnabled(true);
    wall->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));

    // An install restores the defaults.
    Physics2D::Install(engine);
    // Both flags were set to false above, so true here can only come from the install.
    EXPECT_TRUE(Physics2D::queriesHitTriggers);
    EXPECT_TRUE(Physics2D::queriesStartInColliders);
}

TEST_F(QueryTest, BoxCastDownFindsThePlatformUnderAFighter) {
    const int platformLayer = LayerMask::NameToLayer("Platform");
    GameObject* low = StaticBox("low platform", {0, -3}, {6, 0.2f}, "Platform", platformLayer);
    GameObject* high = StaticBox("high platform", {4, 0}, {3, 0.2f}, "Platform", platformLayer);
    StaticBox("crate", {0, -1}, {1, 1}, "Untagged", 0);  // not on the Platform layer
    const int mask = LayerMask::GetMask("Platform");

    // The shadow probe: 0.7 x 0.1, from 0.1 above the feet, down 8 units.
    struct Case { Vector2 feet; GameObject* expect; float distance; };
    // The box's centre starts 0.1 above the feet and its lower face is 0.05 below that. For feet
    // at 0 and the low platform's top at -2.9 the way down is 0.1 + 2.9 - 0.05 = 2.95. At x = 20
    // there is no platform below.
    const Case cases[] = {
        {{0, 0}, low, 0.1f + 2.9f - 0.05f},
        {{4, 1}, high, 1.1f - 0.1f - 0.05f},
        {{4.5f, 0.1f}, high, 0.1f - 0.05f},  // standing on it
        {{20, 0}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "feet " << c.feet.x << "," << c.feet.y);
        RaycastHit2D hit = Physics2D::BoxCast({c.feet.x, c.feet.y + 0.1f}, {0.7f, 0.1f}, 0, {0, -1}, 8, mask);
        if (!c.expect) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        // In the first case the crate lies between the feet and the low platform, so getting low
        // also shows that the mask was applied.
        EXPECT_EQ(hit.gameObject, c.expect);
        EXPECT_NEAR(hit.distance, c.distance, 0.03f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
        EXPECT_NEAR(hit.point.y, c.expect->transform.position().y + 0.1f, 0.03f);
    }
    // A box overlapping at the start reports distance 0.
    RaycastHit2D inside = Physics2D::BoxCast({0, -3}, {0.7f, 0.1f}, 0, {0, -1}, 8, mask);
    ASSERT_TRUE(inside);
    EXPECT_FLOAT_EQ(inside.distance, 0);
    // Turned boxes and sideways casts work too.
    RaycastHit2D side = Physics2D::BoxCast({0, 0}, {0.5f, 0.5f}, 45, {1, 0}, 10, mask);
    ASSERT_TRUE(side);
    EXPECT_EQ(side.gameObject, high);
    // Turned by 45 degrees, the box reaches half its diagonal to the side, sqrt(0.125) or about
    // 0.354, instead of 0.25. The high platform's left edge is at 4 - 1.5 = 2.5, which leaves
    // about 2.146.
    EXPECT_NEAR(side.distance, 2.5f - std::sqrt(0.125f), 0.03f);
}

// A zero or NaN direction, a NaN or negative length and a negative box size must each give an
// empty hit. The wall stands in the way of the +x casts, so those misses come from the bad value
// and not from an empty scene.
TEST_F(QueryTest, BadCastInputFindsNothing) {
    StaticBox("wall", {2, 0}, {1, 1});
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {nan, 0}, 10));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, nan));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -1));
    EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {-1, 1}, 0, {1, 0}, 10));
    EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {1, 1}, 0, {0, 0}, 10));
    // An endless ray is served, cut to a finite length.
    RaycastHit2D far = Physics2D::Raycast({0, 0}, {3, 0});
    ASSERT_TRUE(far);
    // The direction {3, 0} is not of unit length, yet the distance is in world units: the wall's
    // near face is at 2 - 0.5 = 1.5, not at 0.5 direction lengths.
    EXPECT_NEAR(far.distance, 1.5f, 1e-3f);
    // A cast of zero size is a thin one.
    EXPECT_TRUE(Physics2D::BoxCast({0, 0}, {0, 0}, 0, {1, 0}, 10));
}

TEST_F(QueryTest, OverlapTestsHonourTheMask) {
    const int enemyLayer = LayerMask::NameToLayer("Enemy");
    StaticBox("a", {0, 0}, {1, 1}, "Enemy", enemyLayer);
    StaticBox("b", {1.2f, 0}, {1, 1}, "Enemy", enemyLayer);
    StaticBox("c", {0, 1.2f}, {1, 1}, "Untagged", 0);
    GameObject* round = GameObject::Create("round");
    round->transform.localPosition = {-3, 0, 0};
    round->AddComponent<CircleCollider2D>()->SetRadius(0.5f);

    // The gap between a and b runs from x = 0.5 to 0.7, so a circle of radius 0.3 in its middle
    // reaches both. c is about 0.7 away and stays out.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.6f, 0}, 0.3f).size(), 2u);
    // This circle touches a and c alike, and the mask leaves only a.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0.6f}, 0.3f, LayerMask::GetMask("Enemy")).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({0.6f, 0.6f}, {0.4f, 0.4f}, 0).size(), 3u);
    // The box's nearest corner is (-2.5, 0.3), about 0.58 from the circle's centre and so beyond
    // its radius of 0.5. A test against the circle's bounding square would have counted it.
    EXPECT_EQ(Physics2D::OverlapBoxAll({-2.4f, 0.4f}, {0.2f, 0.2f}, 0).size(), 0u);  // outside the circle
    EXPECT_EQ(Physics2D::OverlapBoxAll({-2.4f, 0}, {0.2f, 0.2f}, 0).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 0})->gameObject->name, "b");
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(QueryTest, DebugViewShowsShapesContactsAndRecentCasts) {
    StaticBox("ground", {0, -0.5f}, {10, 1}, "Ground");
    StaticBox("platform", {0, 3}, {4, 0.2f}, "Platform");
    Rigidbody2D* rb = DynamicBox("hero", {0, 0.6f}, {0.5f, 1});
    GameObject* feet = GameObject::Create("feet", rb->gameObject);
    // The sensor has no body of its own and belongs to the hero's, which is why two dynamic shapes
    // are counted below.
    auto* sensor = feet->AddComponent<CircleCollider2D>();
    sensor->SetTrigger(true);
    sensor->SetRadius(0.2f);
    Steps(15);
    Physics2D::Raycast({0, 5}, {0, -1}, 10);
    Physics2D::BoxCast({0, 5}, {1, 1}, 0, {0, -1}, 10);

    PhysicsDebugView view = Physics2D::DebugShapes();
    ASSERT_EQ(view.shapes.size(), 4u);
    int dynamic = 0, triggers = 0, circles = 0, oneWay = 0;
    for (const PhysicsDebugShape& s : view.shapes) {
        dynamic += s.body == PhysicsDebugShape::Body::Dynamic;
        triggers += s.trigger;
        circles += s.circle;
        oneWay += s.oneWay;
        if (!s.circle) {
            EXPECT_EQ(s.points.size(), 4u);
        }
    }
    EXPECT_EQ(dynamic, 2);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(circles, 1);
    // Only the box tagged Platform is one-way, and it is so without an effector.
    EXPECT_EQ(oneWay, 1);
    EXPECT_FALSE(view.contacts.empty());
    ASSERT_EQ(view.casts.size(), 2u);
    // Casts are listed in the order they were made: the ray first, then the box.
    EXPECT_TRUE(view.casts[0].hit);
    EXPECT_TRUE(view.casts[1].box);
    // Casts fade from the view after a frame; contacts after half a second.
    Steps(2);
    EXPECT_TRUE(Physics2D::DebugShapes().casts.empty());
    Steps(30);
    // The hero still rests on the ground here, so the view shows recent contacts and not
    // everything that is touching.
    EXPECT_TRUE(Physics2D::DebugShapes().contacts.empty());
}

// Queries answered from the shapes listed by layer must be the ones the
// broad-phase tree gives: the same collider, point, normal and distance, bit
// for bit, in a field with a crowd, ledges, triggers, a switched-off body,
// shapes stacked exactly on top of each other (ties, which the tree decides)
// and an object moved to another layer just before the casts.
TEST_F(QueryTest, CastsFromTheLayerListsMatchTheTree) {
    constexpr int kGround = 1, kCrowd = 2, kAllies = 3, kTriggers = 4;
    StaticBox("floor", {0, -0.5f}, {40, 1}, "Ground", kGround);
    for (int i = 0; i < 6; ++i) StaticBox("ledge", {-12.f + 5.f * i, 1.5f + 0.7f * (i % 3)}, {3, 0.3f}, "Platform", kGround);
    StaticBox("twinA", {4, 4}, {2, 0.3f}, "Platform", kGround);
    StaticBox("twinB", {4, 4}, {2, 0.3f}, "Platform", kGround);
    StaticBox("twinC", {4, 4}, {2, 0.3f}, "Platform", kGround);
    unsigned seed = 7;
    // A fixed seed gives the same scene and casts on each run. The top 24 bits of the seed fit a
    // float exactly and make a fraction below 1: a value of 2^23 gives 0.5, so rnd(-16, 16)
    // returns 0. Adding, removing or reordering a call changes everything drawn after it.
    auto rnd = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<Rigidbody2D*> crowd;
    for (int i = 0; i < 80; ++i)
        crowd.push_back(DynamicBox("enemy", {rnd(-15, 15), rnd(0.5f, 6)}, {0.6f, 1.2f}, "Enemy", kCrowd));
    for (int i = 0; i < 4; ++i) DynamicBox("ally", {rnd(-10, 10), 1}, {0.6f, 1.4f}, "Player", kAllies);
    GameObject* zone = StaticBox("zone", {2, 1}, {3, 3}, "Untagged", kTriggers);
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    crowd[3]->SetEnabled(false);
    Steps(30);
    crowd[5]->gameObject->layer = kAllies;  // must be listed again before the next cast

    const int masks[] = {1 << kGround, 1 << kAllies, (1 << kAllies) | (1 << kTriggers), 1 << kCrowd,
                         LayerMask::Everything};
    // Compares with no tolerance, since both ways of answering must agree exactly. The == treats 0
    // and -0 as equal.
    auto same = [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.collider == b.collider && a.point.x == b.point.x && a.point.y == b.point.y &&
               a.normal.x == b.normal.x && a.normal.y == b.normal.y && a.distance == b.distance;
    };
    auto& world = PhysicsWorld::Get();
    int rays = 0, boxes = 0;
    for (int q = 0; q < 600; ++q) {
        const Vector2 at{rnd(-16, 16), rnd(-1, 7)};
        // Every fourth cast starts over the twins, which lie on top of each other.
        const Vector2 from = q % 4 == 0 ? Vector2{4 + rnd(-0.5f, 0.5f), 5} : at;
        // The twins' tops are at 4.15, so they lie 0.85 below the start; a ray drawn shorter than
        // that stops above them.
        const Vector2 dir = q % 4 == 0 ? Vector2{0, -1} : Vector2{rnd(-1, 1), rnd(-1, 1)};
        const float length = rnd(0.2f, 9);
        // The cycles of 5 masks, 4 starts and 3 angles share no factor, so every combination comes
        // up within 60 rounds. Changing a count to share a factor would leave some untested: the
        // twins are only on the ground layer and need that mask, or Everything, on a fourth cast.
        const int mask = masks[q % 5];
        // The tree answers first and the same queries are repeated with the lists on. No step runs
        // in between, so both see the same world and a difference can only come from the way of
        // answering.
        world.layerLists = false;
        const RaycastHit2D rayTree = Physics2D::Raycast(from, dir, length, mask);
        const float angle = q % 3 == 0 ? 30.f : 0.f;
        const RaycastHit2D boxTree = Physics2D::BoxCast(from, {0.7f, 0.1f}, angle, dir, 8, mask);
        Collider2D* pointTree = Physics2D::OverlapPoint(at, mask);
        world.layerLists = true;
        EXPECT_TRUE(same(rayTree, Physics2D::Raycast(from, dir, length, mask))) << "ray " << q;
        EXPECT_TRUE(same(boxTree, Physics2D::BoxCast(from, {0.7f, 0.1f}, angle, dir, 8, mask))) << "box " << q;
        EXPECT_EQ(pointTree, Physics2D::OverlapPoint(at, mask)) << "point " << q;
        rays += rayTree ? 1 : 0;
        boxes += boxTree ? 1 : 0;
    }
    // The casts met things often enough to mean something.
    EXPECT_GT(rays, 100);
    EXPECT_GT(boxes, 200);
}

}  // namespace
}  // namespace physics_test

