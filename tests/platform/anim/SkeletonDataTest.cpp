/*
 * Exercises the skeleton code from raw text to a dressed figure. The parse tests feed JSON
 * straight to the parser and look at the resulting data or at the error string. The skin test
 * builds a Skeleton on that data and follows what one slot shows as skins and attachments change.
 * The library tests write files into a temporary folder and load them by path, which adds aliases,
 * caching and logging. Library and log state is static, so it outlives a test and the fixture has
 * to reset it around each one.
 */
#include <gtest/gtest.h>
#include "AnimFixtures.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/core/Log.h"

namespace {
struct BadCase {
    const char* what;
    std::string text;
    const char* message;  // must appear in the error
};

// Wraps bones/slots/animations so each case only spells out what is wrong.
std::string withBones(const std::string& rest) {
    // The text passed in continues the object after the bone list, so it must be empty or begin
    // with a comma; the closing brace is added here. The bones "root" and "hip" are valid, which
    // leaves the fault in the added text as the one the parser reports.
    return R"({"bones": [{"name": "root"}, {"name": "hip", "parent": "root"}])" + rest + "}";
}

class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
        SkeletonLibrary::ResetAliases();
        SkeletonLibrary::SetRoot(dir.path.string());
        // The library remembers results, failures included, until the cache is cleared. Clearing
        // it after the root is set makes the first load of each test read this test's own folder.
        SkeletonLibrary::ClearCache();
    }
    void TearDown() override {
        SkeletonLibrary::ResetAliases();
        // Members are destroyed only after TearDown, so the temporary folder object still exists
        // here and the library is pointed away from it first. Tests that run later then find the
        // shipped skeletons again.
        SkeletonLibrary::SetRoot(BLADEGUARD_ASSET_DIR "/skeletons");
        Log::SetQuiet(false);
    }
    TempDir dir;
};
}  // namespace

TEST(SkeletonDataParse, ReadsBonesSlotsSkinsAndAnimations) {
    auto data = ParseOrFail(kTestSkeleton);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "tester");
    ASSERT_EQ(data->bones.size(), 3u);
    // A parent is stored as an index into the bone list, so 1 means the second bone. The size is
    // asserted first because indexing a shorter vector would be undefined.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data->bones[2].rotation, 90);
    EXPECT_FLOAT_EQ(data->bones[2].scaleX, 1);  // default
    ASSERT_EQ(data->slots.size(), 3u);
    // Colour parts are held as 0 to 1, so a byte of 128 becomes about 0.502. The tolerance absorbs
    // float rounding.
    EXPECT_NEAR(data->slots[1].color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(data->slots[1].color.g, 0);
    // Events are kept in time order whatever order the file lists them in.
    const Animation* attack = data->FindAnimation("attack");
    ASSERT_TRUE(attack);
    ASSERT_EQ(attack->events.size(), 3u);
    EXPECT_EQ(attack->events[0].name, "hit1");
    EXPECT_EQ(attack->events[0].stringValue, "s");
    EXPECT_EQ(attack->events[1].intValue, 7);
    // Duration: at least the last key or event, or the stated value.
    EXPECT_FLOAT_EQ(attack->duration, 1);
    EXPECT_FLOAT_EQ(data->FindAnimation("dead")->duration, 0.5f);
    EXPECT_FLOAT_EQ(data->FindAnimation("pose")->duration, 0.5f);
    // Animations keep file order (the viewer lists them that way).
    ASSERT_EQ(data->animations.size(), 4u);
    EXPECT_EQ(data->animations[0].name, "walk");
    EXPECT_EQ(data->animations[3].name, "pose");
    EXPECT_EQ(data->FindAnimation("nope"), nullptr);
    EXPECT_EQ(data->PicturePaths().size(), 7u);
}

TEST(SkeletonDataParse, BadFilesGiveClearErrors) {
    // Each row holds a label for failure output, a faulty text and a fragment the error must
    // contain. The parser stops oversized numbers at different stages: 2e934 does not even fit a
    // double, so the JSON itself is refused, while -1e300 fits a double but not a float (about
    // 3.4e38) and gets an error naming the bone and field. Likewise 3e9 is whole but above
    // 2147483647. In "child before parent" both bones exist, yet it fails because a parent must be
    // listed before its children.
    const BadCase cases[] = {
        {"broken JSON", "{\"bones\": [", "not valid JSON"},
        {"not an object", "[1, 2]", "one JSON object"},
        {"no bones", "{}", "\"bones\" must be a list"},
        {"unknown parent", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "torso"}]})",
         "bone \"arm\" names parent \"torso\""},
        {"child before parent",
         R"({"bones": [{"name": "arm", "parent": "hip"}, {"name": "hip"}]})", "names parent \"hip\""},
        {"duplicate bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "listed twice"},
        {"bone without name", R"({"bones": [{"x": 1}]})", "needs a \"name\""},
        {"number field as text", R"({"bones": [{"name": "a", "x": "1"}]})", "bone \"a\": \"x\" must be a number"},
        {"slot on unknown bone", withBones(R"(, "slots": [{"name": "s", "bone": "nope"}])"),
         "slot \"s\" names unknown bone \"nope\""},
        {"bad colour", withBones(R"(, "slots": [{"name": "s", "bone": "hip", "color": "#12"}])"),
         "colour must be"},
        {"skin on unknown slot", withBones(R"(, "skins": {"red": {"ghost": {}}})"),
         "skin \"red\" names unknown slot \"ghost\""},
        {"attachment without picture",
         withBones(R"(, "slots": [{"name": "s", "bone": "hip"}], "skins": {"default": {"s": {"a": {"x": 1}}}})"),
         "needs a \"picture\""},
        {"animation on unknown bone",
         withBones(R"(, "animations": {"walk": {"bones": {"tail": {"rotate": [{"time": 0, "angle": 1}]}}}})"),
         "animation \"walk\" names unknown bone \"tail\""},
        {"animation on unknown slot",
         withBones(R"(, "animations": {"walk": {"slots": {"cape": {"color": [{"time": 0, "color": "#fff"}]}}}})"),
         "animation \"walk\" names unknown slot \"cape\""},
        {"unknown timeline",
         withBones(R"(, "animations": {"walk": {"bones": {"hip": {"shear": [{"time": 0}]}}}})"),
         "unknown timeline \"shear\""},
        {"key times going down",
         withBones(R"(, "animations": {"w": {"bones": {"hip": {"rotate": [{"time": 1}, {"time": 0.5}]}}}})"),
         "must not go down"},
        {"unknown curve",
         withBones(R"(, "animations": {"w": {"bones": {"hip": {"rotate": [{"time": 0, "curve": "wobbly"}]}}}})"),
         "unknown curve \"wobbly\""},
        {"bezier leaving the time range",
         withBones(R"(, "animations": {"w": {"bones": {"hip": {"rotate": [{"time": 0, "curve": [1.5, 0, 0.5, 1]}]}}}})"),
         "within 0..1"},
        {"event without name", withBones(R"(, "animations": {"w": {"events": [{"time": 0.1}]}})"),
         "event needs a \"name\""},
        {"negative duration", withBones(R"(, "animations": {"w": {"duration": -1}})"), "\"duration\""},
        // Numbers the file can spell but the game cannot hold.
        {"number beyond any type", R"({"bones": [{"name": "a", "x": 2e934}]})", "not valid JSON"},
        {"number beyond a float", R"({"bones": [{"name": "a", "rotation": -1e300}]})",
         "bone \"a\": \"rotation\" must be a number"},
        {"colour part beyond a float", withBones(R"(, "slots": [{"name": "s", "bone": "hip", "color": [1e39, 0, 0]}])"),
         "colour parts must be numbers"},
        {"event value beyond 32 bits", withBones(R"(, "animations": {"w": {"events": [{"name": "hit", "int": 3e9}]}})"),
         "event \"hit\": \"int\" must be a whole number"},
        {"event value not whole", withBones(R"(, "animations": {"w": {"events": [{"name": "hit", "int": 1.5}]}})"),
         "\"int\" must be a whole number"},
        {"curve beyond a float",
         withBones(R"(, "animations": {"w": {"bones": {"hip": {"rotate": [{"time": 0, "curve": [0, 1e300, 1, 1]}]}}}})"),
         "curve values must be numbers"},
        {"key time beyond a float",
         withBones(R"(, "animations": {"w": {"bones": {"hip": {"rotate": [{"time": 1e40}]}}}})"), "\"time\""},
    };
    for (const BadCase& c : cases) {
        std::string error;
        auto data = SkeletonData::Parse(c.text, "bad.json", error);
        EXPECT_FALSE(data) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": got \"" << error << "\"";
        // Searching backwards from position 0 can match only at the very start, so this demands
        // the file name as a prefix, not just somewhere in the message.
        EXPECT_EQ(error.rfind("bad.json: ", 0), 0u) << c.what << ": the message names the file";
    }
}

TEST(SkeletonSkins, SkinsSwapAttachmentsAndCombine) {
    auto data = ParseOrFail(kTestSkeleton);
    ASSERT_TRUE(data);
    Skeleton sk(data);
    const int hand = data->FindSlot("hand"), wing = data->FindSlot("wing");
    // Reads the skeleton by reference, so each call shows the current state. A slot without an
    // attachment gives a null pointer, turned into "(none)" here so that it can be compared like a
    // picture path.
    auto picture = [&](int slot) {
        const AttachmentData* a = sk.GetAttachment(slot);
        return a ? a->picture : std::string("(none)");
    };
    EXPECT_EQ(picture(hand), "T/stick");  // the default skin alone
    EXPECT_EQ(picture(wing), "(none)");       // no skin gives this slot a picture

    ASSERT_TRUE(sk.SetSkins({"sword1", "wing1"}));
    EXPECT_EQ(picture(hand), "T/sword1");
    EXPECT_FLOAT_EQ(sk.GetAttachment(hand)->x, 0.3f);
    EXPECT_EQ(picture(wing), "T/wing1");
    EXPECT_EQ(picture(data->FindSlot("body")), "T/body");  // default stays underneath

    // SetSkins replaces the worn list and does not add to it: "wing1" from the previous call is
    // gone, so the wing slot is empty again.
    ASSERT_TRUE(sk.SetSkins({"sword1", "sword2"}));
    EXPECT_EQ(picture(hand), "T/sword2");  // the last one put on wins
    EXPECT_EQ(picture(wing), "(none)");

    // An animation (or the game) switching the slot to "gun" gets the gun of
    // the worn skin, or the default one.
    ASSERT_TRUE(sk.SetAttachment("hand", "gun"));
    EXPECT_EQ(picture(hand), "T/gun0");
    ASSERT_TRUE(sk.SetSkins({"gun1"}));
    EXPECT_EQ(picture(hand), "T/gun1");
    // An unknown attachment name or an unknown slot is refused, and the hand keeps its gun, as the
    // last check of this test confirms.
    EXPECT_FALSE(sk.SetAttachment("hand", "laser"));
    EXPECT_FALSE(sk.SetAttachment("tail", "gun"));

    std::string error;
    EXPECT_FALSE(sk.SetSkins({"sword9"}, &error));
    EXPECT_NE(error.find("no skin \"sword9\""), std::string::npos);
    EXPECT_EQ(sk.Skins(), std::vector<std::string>{"gun1"});  // unchanged
    EXPECT_EQ(picture(hand), "T/gun1");
}

TEST_F(LibraryTest, MissingAndBrokenFilesFailCleanlyAndLogOnce) {
    dir.Write("broken.json", "{ \"bones\": [ {\"name\": ");
    dir.Write("nobone.json", R"({"bones": [{"name": "a", "parent": "b"}]})");
    struct Case { const char* path; const char* message; } cases[] = {
        {"nothing/here", "skeleton file not found"},
        {"broken", "not valid JSON"},
        {"nobone", "names parent \"b\""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one below covers exactly the two loads of this
        // path.
        Log::ClearErrors();
        std::string error;
        SkeletonAsset a = SkeletonData::Load(c.path, &error);
        EXPECT_FALSE(a) << c.path;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.path << ": " << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << "the message names the path asked for";
        // A figure asking again every frame does not flood the log.
        SkeletonData::Load(c.path, &error);
        EXPECT_NE(error.find(c.message), std::string::npos);
        EXPECT_EQ(Log::Errors().size(), 1u) << c.path;
    }
}

TEST_F(LibraryTest, PathsAliasesAndCache) {
    dir.Write("tester.json", kTestSkeleton);
    dir.Write("Folder/tester.json", kTestSkeleton);
    SkeletonAsset a = SkeletonData::Load("tester");
    SkeletonAsset b = SkeletonData::Load("tester.json");
    ASSERT_TRUE(a);
    // Both spellings lead to the same file, with or without the extension, and the two assets
    // share one data object.
    EXPECT_EQ(a.data, b.data) << "one parse per file";
    EXPECT_TRUE(a.skins.empty());
    EXPECT_TRUE(SkeletonData::Load("Folder/tester"));

    // Numbers taken from the path fill the same placeholders in the skin names. "Figures/T2_1_W1"
    // gives sword 2, gun 1 and w 1, hence "sword2", "gun1" and "wing1". A trailing "?" marks a
    // skin as optional and is not part of its name.
    ASSERT_TRUE(SkeletonLibrary::RegisterAlias("Figures/T{sword}_{gun}_W{w}", "tester.json",
                                               {"sword{sword}", "gun{gun}?", "wing{w}?"}));
    SkeletonAsset v = SkeletonData::Load("Figures/T2_1_W1");
    ASSERT_TRUE(v);
    EXPECT_EQ(v.data, a.data) << "variants share the parsed file";
    EXPECT_EQ(v.skins, (std::vector<std::string>{"sword2", "gun1", "wing1"}));
    // Optional skins the file lacks are left out; required ones fail.
    EXPECT_EQ(SkeletonData::Load("Figures/T1_7_W0").skins, std::vector<std::string>{"sword1"});
    std::string error;
    // "sword4" carries no "?", so its absence fails the whole load even though the gun and wing
    // skins exist.
    EXPECT_FALSE(SkeletonData::Load("Figures/T4_1_W1", &error));
    EXPECT_NE(error.find("no skin \"sword4\""), std::string::npos) << error;

    // The built-in hero alias splits multi-digit numbers correctly.
    SkeletonSource hero = SkeletonLibrary::Resolve("SkeletonHero/Hero12_3_Wing0");
    EXPECT_EQ(hero.file, "SkeletonHero/hero12.json");
    EXPECT_EQ(hero.skins, (std::vector<std::string>{"sword3", "gun3", "wing0?"}));

    // A placeholder that is never closed makes the pattern invalid, and registration reports that
    // by returning false.
    EXPECT_FALSE(SkeletonLibrary::RegisterAlias("Bad/{x", "x.json"));

    // Every file under the root is listed as a loadable path.
    EXPECT_EQ(SkeletonLibrary::List(), (std::vector<std::string>{"Folder/tester", "tester"}));
}

TEST_F(LibraryTest, ClearCacheReadsTheDiskAgain) {
    std::string error;
    // This load must come before the file is written, because it is what puts the failure into the
    // cache.
    EXPECT_FALSE(SkeletonData::Load("later", &error));
    dir.Write("later.json", kTestSkeleton);
    EXPECT_FALSE(SkeletonData::Load("later")) << "a failure is remembered until the cache is cleared";
    SkeletonLibrary::ClearCache();
    EXPECT_TRUE(SkeletonData::Load("later"));
}
