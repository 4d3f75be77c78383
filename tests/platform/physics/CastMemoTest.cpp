// A kept box-cast answer is handed back only while sweeping again would give
// the very same one: each case changes one thing the cast depends on (or
// nothing it depends on) between two casts through the same memo, and the
// second answer must equal a fresh sweep bit for bit.
#include "PhysicsFixture.h"
#include <bit>
#include <cmath>
#include "platform/physics/CastMemo.h"

namespace physics_test {
namespace {

bool Same(const RaycastHit2D& a, const RaycastHit2D& b) {
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    return a.collider == b.collider && a.gameObject == b.gameObject && a.rigidbody == b.rigidbody &&
           bits(a.point.x) == bits(b.point.x) && bits(a.point.y) == bits(b.point.y) &&
           bits(a.normal.x) == bits(b.normal.x) && bits(a.normal.y) == bits(b.normal.y) &&
           bits(a.distance) == bits(b.distance) && bits(a.fraction) == bits(b.fraction);
}

class CastMemoTest : public PhysicsTest {
public:
    using PhysicsTest::DynamicBox;
    using PhysicsTest::StaticBox;
    using PhysicsTest::Steps;
    int platform = 0;
    int mask = 0;
    GameObject* ground = nullptr;
    GameObject* ledge = nullptr;
    std::vector<Rigidbody2D*> crowd;
    Rigidbody2D* crate = nullptr;
    Vector2 feet{1, 2};

    void SetUp() override {
        PhysicsTest::SetUp();
        platform = LayerMask::NameToLayer("Platform");
        mask = LayerMask::GetMask("Platform");
        ground = StaticBox("ground", {0, -0.5f}, {30, 1}, "Ground", platform);
        ledge = StaticBox("ledge", {1, 1}, {3, 0.2f}, "Platform", platform);
        // A crowd on its own layer keeps the broad phase busy around the cast.
        for (int i = 0; i < 12; ++i)
            crowd.push_back(DynamicBox("enemy", {-6.f + i, 3.f + 0.3f * (i % 4)}, {0.6f, 1.2f}, "Enemy",
                                       LayerMask::NameToLayer("Enemy")));
        Steps(2);
    }
    void TearDown() override { Physics2D::queriesHitTriggers = Physics2D::queriesStartInColliders = true; }

    RaycastHit2D Cast(CastMemo& memo) const {
        return Physics2D::BoxCast({feet.x, feet.y + 0.1f}, {0.7f, 0.1f}, 0, {0, -1}, 8, mask, memo);
    }
    RaycastHit2D Fresh() const { return Physics2D::BoxCast({feet.x, feet.y + 0.1f}, {0.7f, 0.1f}, 0, {0, -1}, 8, mask); }
};

struct Change {
    const char* name;
    std::function<void(CastMemoTest&)> before;  // set-up before the first cast
    std::function<void(CastMemoTest&)> change;  // between the two casts
    bool sweeps;                                // whether the second cast must sweep again
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

void Nothing(CastMemoTest&) {}

const Change kChanges[] = {
    {"Nothing", Nothing, Nothing, false},
    {"BodiesOnOtherLayersMove", Nothing, [](CastMemoTest& t) { t.Steps(10); }, false},
    {"TheFeetMove", Nothing, [](CastMemoTest& t) { t.feet.x += 0.25f; }, true},
    {"TheLedgeIsMoved", Nothing,
     [](CastMemoTest& t) {
         t.ledge->transform.localPosition.y = 0.5f;
         Physics2D::SyncTransforms();
     },
     true},
    {"TheLedgeIsMovedAside", Nothing,
     [](CastMemoTest& t) {
         t.ledge->transform.localPosition.x = 8;
         Physics2D::SyncTransforms();
     },
     true},
    {"TheLedgeIsResized", Nothing, [](CastMemoTest& t) { t.ledge->GetComponent<BoxCollider2D>()->SetSize({3, 0.6f}); },
     true},
    {"TheLedgeIsSwitchedOff", Nothing, [](CastMemoTest& t) { t.ledge->SetActive(false); }, true},
    {"TheLedgesColliderIsSwitchedOff", Nothing,
     [](CastMemoTest& t) { t.ledge->GetComponent<BoxCollider2D>()->SetEnabled(false); }, true},
    {"TheLedgeIsDestroyed", Nothing,
     [](CastMemoTest& t) {
         Destroy(t.ledge);
         t.Steps(1);
     },
     true},
    {"TheLedgeGoesToAnotherLayer", Nothing, [](CastMemoTest& t) { t.ledge->layer = 0; }, true},
    {"ANewLedgeAppearsUnderTheFeet", Nothing,
     [](CastMemoTest& t) { t.StaticBox("new ledge", {1, 1.6f}, {1, 0.2f}, "Platform", t.platform); }, true},
    {"TheLedgeBecomesATriggerCastsPass", Nothing,
     [](CastMemoTest& t) {
         t.ledge->GetComponent<BoxCollider2D>()->SetTrigger(true);
         Physics2D::queriesHitTriggers = false;
     },
     true},
    {"CastsPassTheTriggerLedge", [](CastMemoTest& t) { t.ledge->GetComponent<BoxCollider2D>()->SetTrigger(true); },
     [](CastMemoTest&) { Physics2D::queriesHitTriggers = false; }, true},
    {"ABodyOnTheCastsLayerIsSwitchedOff",
     [](CastMemoTest& t) {
         t.crate = t.DynamicBox("crate", {1, 1.35f}, {0.5f, 0.5f}, "Untagged", t.platform);
         t.crate->SetBodyType(RigidbodyType2D::Kinematic);
         t.Steps(1);
     },
     [](CastMemoTest& t) { t.crate->SetEnabled(false); }, true},
    {"ABodyOnTheCastsLayerIsTeleported",
     [](CastMemoTest& t) {
         t.crate = t.DynamicBox("crate", {1, 1.35f}, {0.5f, 0.5f}, "Untagged", t.platform);
         t.crate->SetBodyType(RigidbodyType2D::Kinematic);
         t.Steps(1);
     },
     [](CastMemoTest& t) {
         t.crate->gameObject->transform.localPosition.x = 9;
         Physics2D::SyncTransforms();
     },
     true},
    {"ACrateFallsOntoTheLedgeOnTheCastsLayer", Nothing,
     [](CastMemoTest& t) {
         t.DynamicBox("crate", {1, 1.6f}, {0.5f, 0.5f}, "Untagged", t.platform);
         t.Steps(3);
     },
     true},
};

class CastMemoChange : public CastMemoTest, public ::testing::WithParamInterface<Change> {};

TEST_P(CastMemoChange, KeptAnswerIsAFreshSweepsAnswer) {
    const Change& c = GetParam();
    c.before(*this);
    CastMemo memo;
    const RaycastHit2D first = Cast(memo);
    ASSERT_TRUE(Same(first, Fresh()));
    ASSERT_TRUE(memo.Holds());
    const long sweeps = memo.Sweeps();
    c.change(*this);
    const RaycastHit2D fresh = Fresh();
    EXPECT_TRUE(Same(Cast(memo), fresh));
    EXPECT_EQ(memo.Sweeps() > sweeps, c.sweeps);
    // Each change is one the cast can see (the feet only move along the ledge).
    if (c.sweeps && std::string(c.name) != "TheFeetMove") {
        EXPECT_FALSE(Same(first, fresh));
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, CastMemoChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& p) { return std::string(p.param.name); });

// Memos on one mask share one look at its shapes a world change; one memo
// looking first must not hide the change from another.
TEST_F(CastMemoTest, MemosOnOneMaskEachSeeAChangeAnotherLookedAtFirst) {
    CastMemo a, b;
    const RaycastHit2D before = Cast(a);
    Cast(b);
    ledge->transform.localPosition.y = 0.5f;
    Physics2D::SyncTransforms();
    const RaycastHit2D fresh = Fresh();
    EXPECT_TRUE(Same(Cast(b), fresh));
    EXPECT_TRUE(Same(Cast(a), fresh));
    EXPECT_FALSE(Same(before, fresh));
    // Moved back: the same shapes as at first, and still a new look.
    ledge->transform.localPosition.y = 1.f;
    Physics2D::SyncTransforms();
    EXPECT_TRUE(Same(Cast(b), before));
    const long sweeps = a.Sweeps();
    EXPECT_TRUE(Same(Cast(a), before));
    EXPECT_GT(a.Sweeps(), sweeps);
}

TEST_F(CastMemoTest, StartingInsideAShapeFollowsTheQuerySetting) {
    feet = {1, 0.95f};  // the box starts inside the ledge
    CastMemo memo;
    const RaycastHit2D inside = Cast(memo);
    ASSERT_TRUE(inside);
    EXPECT_FLOAT_EQ(inside.distance, 0);
    Physics2D::queriesStartInColliders = false;
    const RaycastHit2D past = Cast(memo);
    EXPECT_TRUE(Same(past, Fresh()));
    EXPECT_EQ(past.gameObject, ground);
    Physics2D::queriesStartInColliders = true;
    EXPECT_TRUE(Same(Cast(memo), inside));
}

TEST_F(CastMemoTest, TiesAndCrowdedMasksAreNeverKept) {
    // Twin ledges on top of each other: the broad-phase tree breaks the tie.
    StaticBox("twin", {1, 1}, {3, 0.2f}, "Platform", platform);
    CastMemo memo;
    EXPECT_TRUE(Same(Cast(memo), Fresh()));
    EXPECT_FALSE(memo.Holds());
    // More shapes on the mask than the lists serve: the tree answers.
    for (int i = 0; i < 60; ++i) StaticBox("step", {-14.f + 0.5f * i, -3}, {0.4f, 0.2f}, "Platform", platform);
    EXPECT_TRUE(Same(Cast(memo), Fresh()));
    EXPECT_FALSE(memo.Holds());
}

}  // namespace
}  // namespace physics_test
