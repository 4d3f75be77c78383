#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonLibrary.h"

namespace fs = std::filesystem;

// The battle figures are assets, but the enemy, unit and plane controllers
// lean on them by name: the animations they play, the "attack1_1" moments
// their hits and shots hang on, the muzzle points, and how far a blow
// actually reaches. A slip here shows up as an enemy that never hurts, a
// boss whose breath never burns, or a plane that opens the offer window
// twice, so it is caught here instead.
namespace {

struct Figure {
    std::string path;
    std::vector<std::string> anims;  // every one must exist
    std::vector<std::string> bones;  // points the game may read
};

const std::vector<std::string> kEnemy = {"walk", "stand", "attack1", "dead"};
const std::vector<std::string> kBoss = {"walk", "stand", "attack1", "skill1", "dead"};

const std::vector<Figure> kFigures = {
    {"Enemies/0", kEnemy, {"swordTip"}},
    {"Enemies/1", kEnemy, {"muzzle"}},
    {"Enemies/2", kEnemy, {"axeHead"}},
    {"Enemies/3", kEnemy, {"glaiveTip"}},
    {"Enemies/4", kEnemy, {"fistF"}},
    {"Enemies/7", kEnemy, {"muzzle"}},
    {"Enemies/9", kEnemy, {"mouth"}},
    {"Enemies/10", kEnemy, {}},
    {"Enemies/12", kBoss, {"clubHead"}},
    {"Enemies/13", kBoss, {"maulHead"}},
    {"Enemies/14", kBoss, {"swordTip"}},
    {"Enemies/15", kBoss, {"muzzle", "stingTip"}},
    {"Enemies/16", kBoss, {"mouth", "claw"}},
    {"Unit/unit", kEnemy, {"tip"}},
    {"Plane/plane", {"run_gift", "attack1", "run"}, {}},
};

bool artExists(const std::string& picture) {
    const fs::path art = fs::path(BLADEGUARD_ASSET_DIR) / "art";
    return fs::exists(art / (picture + ".svg")) || fs::exists(art / (picture + ".png"));
}

std::shared_ptr<const SkeletonData> load(const std::string& path) {
    std::string error;
    SkeletonAsset a = SkeletonData::Load(path, &error);
    EXPECT_TRUE(a) << path << ": " << error;
    return a.data;
}

std::vector<float> eventTimes(const Animation& a, const std::string& name) {
    std::vector<float> out;
    for (const EventData& e : a.events)
        if (e.name == name) out.push_back(e.time);
    return out;
}

// Poses a figure at `time` into an animation.
void pose(Skeleton& sk, const Animation& a, float time) {
    sk.SetToSetupPose();
    a.Apply(sk, time);
    sk.UpdateWorldTransform();
}

}  // namespace

TEST(EnemyArt, EveryFigureLoadsWithItsAnimationsBonesAndPictures) {
    SkeletonLibrary::ClearCache();
    for (const Figure& fig : kFigures) {
        auto data = load(fig.path);
        ASSERT_TRUE(data) << fig.path;
        for (const std::string& anim : fig.anims) {
            const Animation* a = data->FindAnimation(anim);
            ASSERT_NE(a, nullptr) << fig.path << " has no " << anim;
            EXPECT_GT(a->duration, 0.f) << fig.path << " " << anim;
            for (const EventData& e : a->events) EXPECT_LE(e.time, a->duration) << fig.path << " " << anim << " " << e.name;
        }
        for (const std::string& bone : fig.bones) EXPECT_GE(data->FindBone(bone), 0) << fig.path << " lacks bone " << bone;
        for (const std::string& pic : data->PicturePaths()) EXPECT_TRUE(artExists(pic)) << fig.path << " names missing art " << pic;
    }
}

// The hit handler only acts on "attack1_1"; an attack without it never
// hurts, a boss skill without it never lands.
TEST(EnemyArt, AttacksAndSkillsCarryTheirHitMoments) {
    struct Case {
        std::string path, anim;
        size_t minHits;
    };
    const std::vector<Case> cases = {
        {"Enemies/0", "attack1", 1},  {"Enemies/1", "attack1", 1},  {"Enemies/2", "attack1", 1},
        {"Enemies/3", "attack1", 1},  {"Enemies/4", "attack1", 1},  {"Enemies/7", "attack1", 1},
        {"Enemies/9", "attack1", 1},  {"Enemies/10", "attack1", 1}, {"Enemies/12", "attack1", 1},
        {"Enemies/12", "skill1", 1},  {"Enemies/13", "attack1", 1}, {"Enemies/13", "skill1", 1},
        {"Enemies/14", "attack1", 1}, {"Enemies/14", "skill1", 1},  {"Enemies/15", "attack1", 1},
        {"Enemies/15", "skill1", 1},  {"Enemies/16", "attack1", 1},
        // the dragon's breath: the first moment only starts the flames, the
        // burning comes from the later ones
        {"Enemies/16", "skill1", 2},  {"Unit/unit", "attack1", 1},
    };
    for (const Case& c : cases) {
        auto data = load(c.path);
        ASSERT_TRUE(data);
        const Animation* a = data->FindAnimation(c.anim);
        ASSERT_NE(a, nullptr) << c.path << " " << c.anim;
        EXPECT_GE(eventTimes(*a, "attack1_1").size(), c.minHits) << c.path << " " << c.anim;
    }
}

// Each blow should land about where the attack reaches: a swing that stops
// well short looks like a miss that still hurts, one far beyond looks like
// a hit from across the field. Checked at every hit moment of attack1, on
// the point of the weapon, facing right.
TEST(EnemyArt, MeleeBlowsLandWithinTheirReach) {
    struct Case {
        std::string path, bone;
        float reach;
    };
    const std::vector<Case> cases = {
        {"Enemies/0", "swordTip", 2.2f}, {"Enemies/2", "axeHead", 2.2f},   {"Enemies/3", "glaiveTip", 2.8f},
        {"Enemies/4", "fistF", 3.2f},    {"Enemies/9", "mouth", 2.4f},     {"Enemies/12", "clubHead", 2.8f},
        {"Enemies/13", "maulHead", 3.8f}, {"Enemies/14", "swordTip", 3.0f},
    };
    for (const Case& c : cases) {
        auto data = load(c.path);
        ASSERT_TRUE(data);
        Skeleton sk(data);
        const Animation* a = data->FindAnimation("attack1");
        ASSERT_NE(a, nullptr);
        const int bone = data->FindBone(c.bone);
        ASSERT_GE(bone, 0) << c.path << " " << c.bone;
        for (float t : eventTimes(*a, "attack1_1")) {
            pose(sk, *a, t);
            const Vector2 p = sk.BoneWorldPosition(bone);
            EXPECT_GT(p.x, c.reach * 0.5f) << c.path << " at " << t;
            EXPECT_LT(p.x, c.reach + 1.f) << c.path << " at " << t;
            EXPECT_GT(p.y, -0.3f) << c.path << " strikes below the ground at " << t;
        }
    }
}

// Shots leave from the front of the shooter: the crossbow's bolt and the
// scorpion's venom at its face, the bomber's mortar mouth high above.
TEST(EnemyArt, ShotsLeaveFromTheMuzzleInFront) {
    struct Case {
        std::string path;
        float minX, minY, maxY;
    };
    const std::vector<Case> cases = {
        {"Enemies/1", 0.4f, 0.4f, 1.0f},   // level with the game's straight shot
        {"Enemies/7", -0.5f, 1.2f, 3.0f},  // lobbed up over its head
        {"Enemies/15", 0.0f, 0.3f, 1.6f},
    };
    for (const Case& c : cases) {
        auto data = load(c.path);
        ASSERT_TRUE(data);
        Skeleton sk(data);
        const Animation* a = data->FindAnimation("attack1");
        ASSERT_NE(a, nullptr);
        const std::vector<float> hits = eventTimes(*a, "attack1_1");
        ASSERT_EQ(hits.size(), 1u) << c.path << " fires once per attack";
        pose(sk, *a, hits[0]);
        const Vector2 p = sk.BoneWorldPosition(data->FindBone("muzzle"));
        EXPECT_GE(p.x, c.minX) << c.path;
        EXPECT_GE(p.y, c.minY) << c.path;
        EXPECT_LE(p.y, c.maxY) << c.path;
    }
}

// A dead figure is removed the moment "dead" ends, so by then it must have
// faded out completely, or it would vanish with a pop.
TEST(EnemyArt, DeathFadesOutCompletely) {
    for (const Figure& fig : kFigures) {
        auto data = load(fig.path);
        ASSERT_TRUE(data);
        const Animation* a = data->FindAnimation("dead");
        if (!a) continue;  // the plane never dies
        Skeleton sk(data);
        pose(sk, *a, a->duration);
        for (size_t i = 0; i < sk.slots.size(); ++i) {
            if (!sk.GetAttachment(static_cast<int>(i))) continue;
            EXPECT_LE(sk.slots[i].color.a, 0.01f) << fig.path << " slot " << data->slots[i].name;
        }
    }
}

// The plane drops its gift on any event of attack1, and every drop opens
// the power-up offer: exactly one moment, with the crate still hanging
// until then. "run" flies on without the crate, "run_gift" carries it.
TEST(EnemyArt, PlaneCarriesItsGiftUntilTheOneDrop) {
    auto data = load("Plane/plane");
    ASSERT_TRUE(data);
    Skeleton sk(data);
    const int gift = data->FindSlot("gift");
    ASSERT_GE(gift, 0);
    const Animation* drop = data->FindAnimation("attack1");
    ASSERT_NE(drop, nullptr);
    ASSERT_EQ(drop->events.size(), 1u);
    EXPECT_EQ(drop->events[0].name, "attack1_1");
    pose(sk, *drop, drop->events[0].time * 0.9f);
    EXPECT_NE(sk.GetAttachment(gift), nullptr) << "the crate hangs until the release";

    for (float t : {0.f, 0.5f}) {
        pose(sk, *data->FindAnimation("run_gift"), t);
        EXPECT_NE(sk.GetAttachment(gift), nullptr) << "run_gift at " << t;
        pose(sk, *data->FindAnimation("run"), t);
        EXPECT_EQ(sk.GetAttachment(gift), nullptr) << "run at " << t;
    }
    for (const char* loop : {"run_gift", "run"}) EXPECT_TRUE(data->FindAnimation(loop)->events.empty()) << loop;
}
