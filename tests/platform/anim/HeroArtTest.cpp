#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonLibrary.h"

namespace fs = std::filesystem;

// The hero bodies are assets, but the battle code leans on them by name:
// every weapon and wing variant must load, every animation the hero plays
// must exist, and the hit and combo events must sit where the combo logic
// expects them. A slip here shows up as a hero that never hits or a combo
// that never chains, so it is caught here instead.
namespace {

struct Required {
    std::string anim;
    std::vector<std::string> events;  // in the order they must fire
};

// Sword body (shared with the master form).
const std::vector<Required> kSwordAnims = {
    {"w1_stand", {}},       {"w1_walk", {}},
    {"w1_jump_first", {}},  {"w1_jump_second", {}},
    {"w1_attack1", {"attack1_1", "attack1_change"}},
    {"w1_attack2", {"attack1_2", "attack2_change"}},
    {"w1_attack3", {"attack1_3", "attack3_change"}},
    {"w1_attack4", {"attack1_4"}},
    {"w1_attack5", {"attack1_5"}},
    {"skill1", {"attack1_1"}},
    {"skill2", {"attack1_1"}},
    {"w1_dead1", {}},       {"w1_dead2", {}},
};
const std::vector<Required> kGunAnims = {
    {"w3_stand", {}},          {"w3_walk", {}},
    {"w3_jump_first", {}},     {"w3_jump_second", {}},
    {"w3_attack1_gun", {"attack1_1"}},
    {"w3_attack3_gun", {"attack1_1"}},
    {"w3_dead1", {}},          {"w3_dead2", {}},
};
const std::vector<Required> kMasterOnly = {
    {"appear", {}},
    {"skill3", {"attack1_1"}},
};

std::string heroPath(int h, int s, int w) {
    return "SkeletonHero/Hero" + std::to_string(h) + "_" + std::to_string(s) + "_Wing" + std::to_string(w);
}
std::string masterPath(int h) { return "SkeletonHero/master" + std::to_string(h); }

bool artExists(const std::string& picture) {
    const fs::path art = fs::path(BLADEGUARD_ASSET_DIR) / "art";
    return fs::exists(art / (picture + ".svg")) || fs::exists(art / (picture + ".png"));
}

// Each required event once, in the listed order (so a combo window never
// opens before the blade has landed).
void ExpectAnimations(const SkeletonData& data, const std::vector<Required>& table, const std::string& who) {
    for (const Required& r : table) {
        const Animation* a = data.FindAnimation(r.anim);
        ASSERT_NE(a, nullptr) << who << " has no animation " << r.anim;
        EXPECT_GT(a->duration, 0.f) << who << " " << r.anim;
        std::vector<std::string> names;
        float last = -1;
        for (const EventData& e : a->events) {
            names.push_back(e.name);
            EXPECT_LE(e.time, a->duration) << who << " " << r.anim << " " << e.name;
            EXPECT_GE(e.time, last);
            last = e.time;
        }
        EXPECT_EQ(names, r.events) << who << " " << r.anim;
        // Every event strictly after the one before it: a hit and its combo
        // window at the same instant would let the next press skip the hit.
        for (size_t i = 1; i < a->events.size(); ++i)
            EXPECT_GT(a->events[i].time, a->events[i - 1].time) << who << " " << r.anim;
    }
}

// What a slot shows at `time` into an animation, as a picture path ("" for
// nothing).
std::string Shown(Skeleton& sk, const Animation& a, const std::string& slot, float time) {
    sk.SetToSetupPose();
    a.Apply(sk, time);
    const AttachmentData* att = sk.GetAttachment(sk.Data().FindSlot(slot));
    return att ? att->picture : "";
}

}  // namespace

TEST(HeroArt, EveryWeaponAndWingVariantLoadsWithItsSkins) {
    SkeletonLibrary::ClearCache();
    for (int h = 0; h < 3; ++h)
        for (int s = 0; s < 5; ++s)
            for (int w = 0; w < 4; ++w) {
                const std::string path = heroPath(h, s, w);
                std::string error;
                SkeletonAsset a = SkeletonData::Load(path, &error);
                ASSERT_TRUE(a) << path << ": " << error;
                std::vector<std::string> want = {"sword" + std::to_string(s), "gun" + std::to_string(s)};
                if (w > 0) want.push_back("wing" + std::to_string(w));
                EXPECT_EQ(a.skins, want) << path;
            }
}

TEST(HeroArt, HeroesCarryEveryAnimationAndEvent) {
    for (int h = 0; h < 3; ++h) {
        SkeletonAsset a = SkeletonData::Load(heroPath(h, 0, 0));
        ASSERT_TRUE(a);
        ExpectAnimations(*a.data, kSwordAnims, "hero" + std::to_string(h));
        ExpectAnimations(*a.data, kGunAnims, "hero" + std::to_string(h));
        for (const char* bone : {"muzzle", "swordTip"}) EXPECT_GE(a.data->FindBone(bone), 0) << bone;
    }
}

TEST(HeroArt, MastersCarryTheSwordAnimationsAppearAndSkill3) {
    for (int h = 0; h < 3; ++h) {
        std::string error;
        SkeletonAsset a = SkeletonData::Load(masterPath(h), &error);
        ASSERT_TRUE(a) << error;
        ExpectAnimations(*a.data, kSwordAnims, "master" + std::to_string(h));
        ExpectAnimations(*a.data, kMasterOnly, "master" + std::to_string(h));
        EXPECT_GE(a.data->FindBone("swordTip"), 0);
    }
}

TEST(HeroArt, ComboStepsAreShortEnoughToChain) {
    for (const std::string& path : {heroPath(1, 0, 0), masterPath(1)}) {
        SkeletonAsset a = SkeletonData::Load(path);
        ASSERT_TRUE(a);
        for (const char* n : {"w1_attack1", "w1_attack2", "w1_attack3", "w1_attack4", "w1_attack5"}) {
            const Animation* anim = a.data->FindAnimation(n);
            ASSERT_NE(anim, nullptr);
            EXPECT_GE(anim->duration, 0.35f) << path << " " << n;
            EXPECT_LE(anim->duration, 0.6f) << path << " " << n;
        }
    }
}

TEST(HeroArt, EveryPictureNamedExists) {
    std::vector<std::string> files;
    for (int h = 0; h < 3; ++h) {
        files.push_back("SkeletonHero/hero" + std::to_string(h));
        files.push_back(masterPath(h));
    }
    for (const std::string& f : files) {
        SkeletonAsset a = SkeletonData::Load(f);
        ASSERT_TRUE(a) << f;
        for (const std::string& pic : a.data->PicturePaths()) EXPECT_TRUE(artExists(pic)) << f << " names missing art " << pic;
    }
}

// The sword and gun bodies are one skeleton: the w3_ animations must put the
// gun in the hand and the w1_ ones the sword, whatever played before, and
// the worn skins must decide which sword, gun and wings show.
TEST(HeroArt, WeaponSlotsFollowTheFormAndTheSkins) {
    for (int s : {0, 4}) {
        for (int w : {0, 3}) {
            SkeletonAsset a = SkeletonData::Load(heroPath(2, s, w));
            ASSERT_TRUE(a);
            Skeleton sk(a.data);
            ASSERT_TRUE(sk.SetSkins(a.skins));
            const std::string sword = "Hero/Sword/sword" + std::to_string(s);
            const std::string gun = "Hero/Gun/gun" + std::to_string(s);
            const std::string wing = w > 0 ? "Hero/Wing/wing" + std::to_string(w) : "";
            for (const Required& r : kSwordAnims) {
                const Animation& anim = *a.data->FindAnimation(r.anim);
                EXPECT_EQ(Shown(sk, anim, "sword", 0), sword) << r.anim;
                EXPECT_EQ(Shown(sk, anim, "gun", anim.duration * 0.5f), "") << r.anim;
                EXPECT_EQ(Shown(sk, anim, "wingFront", 0), wing) << r.anim;
            }
            for (const Required& r : kGunAnims) {
                const Animation& anim = *a.data->FindAnimation(r.anim);
                EXPECT_EQ(Shown(sk, anim, "gun", 0), gun) << r.anim;
                EXPECT_EQ(Shown(sk, anim, "sword", anim.duration * 0.5f), "") << r.anim;
                EXPECT_EQ(Shown(sk, anim, "wingBack", 0), wing) << r.anim;
            }
        }
    }
}

// Three heroes that look alike would defeat the hero screen; the master
// form must stand clearly taller than the hero it comes from.
TEST(HeroArt, HeroesAreDistinctAndMastersLarger) {
    std::map<std::string, int> heads;
    for (int h = 0; h < 3; ++h) {
        SkeletonAsset hero = SkeletonData::Load(heroPath(h, 0, 0));
        SkeletonAsset master = SkeletonData::Load(masterPath(h));
        ASSERT_TRUE(hero && master);
        Skeleton hs(hero.data), ms(master.data);
        ASSERT_TRUE(hs.SetSkins(hero.skins));
        const AttachmentData* head = hs.GetAttachment(hero.data->FindSlot("head"));
        ASSERT_NE(head, nullptr);
        ++heads[head->picture];
        hs.UpdateWorldTransform();
        ms.UpdateWorldTransform();
        const float heroTop = hs.BoneWorldPosition(hero.data->FindBone("head")).y;
        const float masterTop = ms.BoneWorldPosition(master.data->FindBone("head")).y;
        EXPECT_GT(heroTop, 1.2f);
        EXPECT_LT(heroTop, 1.8f);
        EXPECT_GT(masterTop, heroTop * 1.3f) << "master" << h;
        EXPECT_LT(masterTop, heroTop * 1.6f) << "master" << h;
    }
    EXPECT_EQ(heads.size(), 3u);
}
