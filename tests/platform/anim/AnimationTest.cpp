#include <cmath>
#include <gtest/gtest.h>
#include "AnimFixtures.h"
#include "platform/anim/Skeleton.h"

namespace {
// The bezier value found by brute force along the curve, independent of
// the solver the runtime uses.
float bruteBezier(float x1, float y1, float x2, float y2, float t) {
    float best = 0, bestErr = 1e9f;
    for (int i = 0; i <= 200000; ++i) {
        float u = i / 200000.f, v = 1 - u;
        float x = 3 * v * v * u * x1 + 3 * v * u * u * x2 + u * u * u;
        if (std::fabs(x - t) < bestErr) {
            bestErr = std::fabs(x - t);
            best = 3 * v * v * u * y1 + 3 * v * u * u * y2 + u * u * u;
        }
    }
    return best;
}

struct Posed {
    std::shared_ptr<const SkeletonData> data = ParseOrFail(kTestSkeleton);
    Skeleton sk{data};
    Skeleton::Bone& At(const char* anim, float t, const char* bone) {
        sk.SetToSetupPose();
        data->FindAnimation(anim)->Apply(sk, t);
        sk.UpdateWorldTransform();
        return sk.bones[static_cast<size_t>(data->FindBone(bone))];
    }
};
}  // namespace

TEST(Curves, ShapesMapTimeToProgress) {
    struct Case { const char* what; Curve curve; float t; float expected; } cases[] = {
        {"linear", Curve::Linear(), 0.3f, 0.3f},
        {"stepped holds", Curve::Stepped(), 0.99f, 0.f},
        {"ease in", Curve::Eased(Ease::InQuad), 0.5f, 0.25f},
        {"ease out sine", Curve::Eased(Ease::OutSine), 0.5f, std::sin(Mathf::PI / 4)},
        {"bezier ease-in-out", Curve::Bezier(0.42f, 0, 0.58f, 1), 0.25f, bruteBezier(0.42f, 0, 0.58f, 1, 0.25f)},
        {"bezier with flat ends", Curve::Bezier(1, 0, 0, 1), 0.1f, bruteBezier(1, 0, 0, 1, 0.1f)},
        {"bezier overshoot", Curve::Bezier(0.3f, 1.6f, 0.6f, 1.2f), 0.6f, bruteBezier(0.3f, 1.6f, 0.6f, 1.2f, 0.6f)},
        {"ends are exact", Curve::Bezier(0.3f, 1.6f, 0.6f, 1.2f), 1.f, 1.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Apply(c.t), c.expected, 2e-3f) << c.what;
    EXPECT_GT(Curve::Bezier(0.3f, 1.6f, 0.6f, 1.2f).Apply(0.6f), 1.f);
}

TEST(Curves, TimelinesInterpolateBonesSlotsAndAttachments) {
    Posed p;
    // Stepped rotation holds the first key until the second (offsets add to
    // the set-up rotation of 90).
    EXPECT_FLOAT_EQ(p.At("attack", 0.45f, "arm").rotation, 90);
    EXPECT_FLOAT_EQ(p.At("attack", 0.5f, "arm").rotation, 0);
    EXPECT_FLOAT_EQ(p.At("attack", 0.9f, "arm").rotation, 0);  // the last key holds
    // Bezier translation, added to the set-up position (0.5, 0).
    {
        auto& b = p.At("attack", 0.25f, "arm");
        float f = bruteBezier(0.5f, 0, 0.5f, 1, 0.25f);
        EXPECT_NEAR(b.x, 0.5f + 2 * f, 2e-3f);
        EXPECT_NEAR(b.y, 4 * f, 4e-3f);
        EXPECT_LT(f, 0.25f);
    }
    // Eased scale multiplies the set-up scale: InQuad at half time is 1/4.
    {
        auto& b = p.At("attack", 0.5f, "arm");
        EXPECT_NEAR(b.scaleX, 1.5f, 1e-5f);
        EXPECT_NEAR(b.scaleY, 0.875f, 1e-5f);
    }
    // Linear rotation.
    EXPECT_NEAR(p.At("walk", 0.5f, "hip").rotation, 20, 1e-4f);
    // Before a timeline's first key the set-up value shows.
    EXPECT_FLOAT_EQ(p.At("pose", 0.25f, "hip").x, 0);
    EXPECT_FLOAT_EQ(p.At("pose", 0.75f, "hip").x, 1);

    // Slot colour and attachment switches.
    const int hand = p.data->FindSlot("hand");
    auto slotAt = [&](float t) {
        p.At("attack", t, "arm");
        return p.sk.slots[static_cast<size_t>(hand)];
    };
    EXPECT_NEAR(slotAt(0.5f).color.r, 0.5f, 1e-5f);
    EXPECT_EQ(slotAt(0.1f).attachment, p.data->FindAttachmentName("weapon"));  // before the first key
    EXPECT_EQ(slotAt(0.3f).attachment, p.data->FindAttachmentName("gun"));
    EXPECT_EQ(slotAt(0.7f).attachment, -1);  // null hides the slot
    EXPECT_EQ(p.sk.GetAttachment(hand), nullptr);
}

TEST(Curves, WorldTransformsFollowTheParentChain) {
    Posed p;
    const int hip = p.data->FindBone("hip"), arm = p.data->FindBone("arm");
    EXPECT_NEAR(p.sk.BoneWorldPosition(arm).x, 0.5f, 1e-6f);
    EXPECT_NEAR(p.sk.BoneWorldPosition(arm).y, 1.f, 1e-6f);
    p.sk.bones[static_cast<size_t>(hip)].rotation = 90;
    p.sk.bones[static_cast<size_t>(hip)].scaleX = 2;
    p.sk.UpdateWorldTransform();
    // The arm sits 0.5 along the hip's x axis, which now points up, doubled.
    EXPECT_NEAR(p.sk.BoneWorldPosition(arm).x, 0.f, 1e-5f);
    EXPECT_NEAR(p.sk.BoneWorldPosition(arm).y, 2.f, 1e-5f);
    EXPECT_NEAR(std::fabs(p.sk.BoneWorldRotation(arm)), 180.f, 1e-3f);  // +-180
    // Unknown bones read as the origin rather than reading out of range.
    EXPECT_EQ(p.sk.BoneWorldPosition(-1).x, 0);
    EXPECT_EQ(p.sk.BoneWorldPosition(99).y, 0);
}
