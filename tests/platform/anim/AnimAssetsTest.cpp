/*
 * Checks the shipped skeleton files and the AnimTools functions that describe and draw skeletons.
 * The first two tests read the real assets, while the others give the tools a bad path or a
 * throwaway asset tree. The contact sheet test redirects the art and skeleton roots, which are
 * shared by the whole process, so it must put them back for the tests that run after it.
 */
#include <SDL_image.h>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include "AnimFixtures.h"
#include "platform/anim/AnimTools.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/core/Log.h"
#include "platform/render/Display.h"
#include "platform/render/PictureCache.h"

namespace fs = std::filesystem;

// Every skeleton the game ships loads, and every picture it names exists,
// so a typo in an asset fails here rather than as a magenta box in a battle.
TEST(ShippedSkeletons, AllLoadAndNameExistingArt) {
    SkeletonLibrary::ClearCache();
    const std::vector<std::string> paths = SkeletonLibrary::List();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        std::string error;
        SkeletonAsset a = SkeletonData::Load(path, &error);
        // Stops at the first skeleton that fails, since its data is read next. Missing pictures
        // only use EXPECT, so one run lists them all.
        ASSERT_TRUE(a) << error;
        for (const std::string& pic : a.data->PicturePaths()) {
            const fs::path art = fs::path(BLADEGUARD_ASSET_DIR) / "art";
            EXPECT_TRUE(fs::exists(art / (pic + ".svg")) || fs::exists(art / (pic + ".png")))
                << path << " names missing art " << pic;
        }
    }
}

TEST(ShippedSkeletons, DemoHasItsAnimationsAndEvents) {
    std::vector<std::string> lines = AnimTools::DescribeAnimations("demo");
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("walk 0.8"));
    EXPECT_TRUE(has("dead 0.9"));
    auto attack = std::find(lines.begin(), lines.end(), "attack 0.7");
    ASSERT_NE(attack, lines.end());
    // The header line and two event lines must exist before attack[1] and attack[2] are read.
    ASSERT_GE(lines.end() - attack, 3);
    EXPECT_EQ(attack[1], "  hit1 0.27");
    EXPECT_EQ(attack[2], "  hit2 0.5");
}

TEST(AnimTools, DescribeReportsAnUnloadablePath) {
    Log::SetQuiet(true);
    std::vector<std::string> lines = AnimTools::DescribeAnimations("no/such/skeleton");
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(lines[0].rfind("error: ", 0), 0u);
    EXPECT_NE(lines[0].find("not found"), std::string::npos);
    Log::SetQuiet(false);
}

TEST(AnimTools, ContactSheetDrawsEveryPictureAndEveryAnimation) {
    Log::SetQuiet(true);
    TempDir src, out;
    const std::string square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
      <rect x="4" y="4" width="32" height="32" fill="#ff8800" stroke="#1e1b2e" stroke-width="4"/></svg>)";
    src.Write("art/T/body.svg", square);
    src.Write("art/T/stick.svg", square);
    // The skins in this skeleton also name pictures such as T/sword1 that are not written here,
    // and its sheets are still expected.
    src.Write("skeletons/tester.json", kTestSkeleton);
    // A lone brace is incomplete JSON, so this skeleton cannot be parsed.
    src.Write("skeletons/broken.json", "{");
    const std::string artRoot = PictureCache::ArtRoot();
    PictureCache::SetArtRoot((src.path / "art").string());
    SkeletonLibrary::SetRoot((src.path / "skeletons").string());

    AnimTools::ContactSheetResult r = AnimTools::ContactSheet((out.path / "sheets").string());

    // Both roots go back before the first assertion, because a failing ASSERT leaves the test at
    // once and would skip a later restore.
    PictureCache::SetArtRoot(artRoot);
    SkeletonLibrary::SetRoot(BLADEGUARD_ASSET_DIR "/skeletons");
    EXPECT_FALSE(Display::IsOpen()) << "the headless display it opened is closed again";
    // One art page, four animations and the skins of the tester; the broken
    // skeleton is reported, not fatal.
    std::vector<std::string> names;
    for (const std::string& f : r.files) names.push_back(fs::path(f).filename().string());
    // Sorted so the comparison does not depend on the order in which sheets were written. An
    // underscore sorts before lower-case letters, which puts the skins sheet ahead of the attack
    // one.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"art_001.png", "skeleton_tester__skins.png",
                                               "skeleton_tester_attack.png", "skeleton_tester_dead.png",
                                               "skeleton_tester_pose.png", "skeleton_tester_walk.png"}));
    bool brokenReported = false;
    for (const std::string& e : r.errors) brokenReported |= e.find("broken") != std::string::npos;
    EXPECT_TRUE(brokenReported);
    for (const std::string& f : r.files) {
        // Reading each sheet back proves it is a real image and not just a listed name. The caller
        // owns the surface and must free it.
        SDL_Surface* img = IMG_Load(f.c_str());
        ASSERT_TRUE(img) << f;
        EXPECT_GT(img->w, 100);
        SDL_FreeSurface(img);
    }
    Log::SetQuiet(false);
}
