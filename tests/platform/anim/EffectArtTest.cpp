#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "platform/anim/SkeletonLibrary.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

// The effect catalogue (assets/art/EFFECTS.md) is the contract between the
// effect art and the battle code: which path to make, which animation to
// play, whether it loops and when its hits land. These tests hold every row
// of it to the files, and hold the catalogue to the paths the battle makes.
namespace {

struct Row {
    std::string path, kind, animation;
    float length = 0;
    bool loop = false;
    std::vector<std::pair<std::string, float>> events;
};

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::string unquote(const std::string& s) {
    std::string t = trim(s);
    if (t.size() >= 2 && t.front() == '`' && t.back() == '`') return t.substr(1, t.size() - 2);
    return t;
}

// Table rows whose first cell is a `path`: | path | kind | animation | length | loop | events | ...
std::vector<Row> ReadCatalogue() {
    std::ifstream in(fs::path(BLADEGUARD_ASSET_DIR) / "art" / "EFFECTS.md");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("| `", 0) != 0) continue;
        std::vector<std::string> cells;
        std::stringstream ss(line.substr(1));
        std::string cell;
        while (std::getline(ss, cell, '|')) cells.push_back(cell);
        if (cells.size() < 6 || unquote(cells[2]).empty() || trim(cells[3]).empty()) continue;
        if (!std::isdigit(static_cast<unsigned char>(trim(cells[3])[0]))) continue;  // the picture table
        Row r;
        r.path = unquote(cells[0]);
        r.kind = trim(cells[1]);
        r.animation = unquote(cells[2]);
        r.length = std::stof(trim(cells[3]));
        r.loop = trim(cells[4]) == "yes";
        std::stringstream es(trim(cells[5]));
        std::string ev;
        while (std::getline(es, ev, ',')) {
            std::stringstream one(trim(ev));
            std::string name;
            float t = 0;
            if (one >> name >> t) r.events.emplace_back(name, t);
        }
        rows.push_back(r);
    }
    return rows;
}

const std::vector<Row>& Catalogue() {
    static const std::vector<Row> rows = ReadCatalogue();
    return rows;
}

const Row* Find(const std::string& path) {
    for (const Row& r : Catalogue())
        if (r.path == path) return &r;
    return nullptr;
}

// The paths the battle makes by name, with the hits a skill object needs.
std::map<std::string, int> PathsTheBattleMakes() {
    std::map<std::string, int> minAttacks;  // path -> attack events it must carry (0: none needed)
    for (int i = 0; i < 5; ++i) {
        minAttacks["EffSword/Eff" + std::to_string(i) + "Sword0"] = 0;
        minAttacks["EffSword/Eff" + std::to_string(i) + "Sword1"] = 0;
        minAttacks["EffSword/Eff" + std::to_string(i) + "Master"] = 0;
    }
    for (const char* s : {"Skill1_Player1", "Skill1_Player2", "Skill1_Player3", "Skill2_Player1", "Skill2_Player2",
                          "Skill2_Player3", "Skill1_Master", "Skill2_Master", "Skill3_Master", "Skill_Wing1",
                          "Skill_Wing2", "Skill_Wing3"})
        minAttacks[std::string("BulletPlayer/") + s] = 1;
    for (int g = 1; g <= 5; ++g) minAttacks["BulletPlayer/BulletGun" + std::to_string(g)] = 0;
    for (int g = 1; g <= 3; ++g) minAttacks["BulletPlayer/Eff_Gun_BulletGun" + std::to_string(g)] = 0;
    for (const char* s : {"Bullet_Enemy2", "Bullet_Boss15", "Bullet_Enemy8", "Eff_Attack_Enemy5", "Eff_Attack_Enemy7",
                          "Eff_Attack_Boss12", "Eff_Attack_Boss13", "Eff_Attack_Boss14", "Eff_Attack_Boss16",
                          "Eff_Skill_Boss12", "Eff_Skill_Boss13", "Eff_Skill_Boss14", "Eff_Skill_Boss15",
                          "Eff_Skill_Boss16"})
        minAttacks[std::string("BulletOther/") + s] = 0;
    minAttacks["BulletOther/Eff_Gun_Bullet_ThienThanHoaQua"] = 1;
    for (const char* s : {"UIGamePlay/EffInstance", "UIGamePlay/EffHp", "UIGamePlay/bgSummonMaster",
                          "UIGamePlay/EffEndSummonMaster", "Effects/HitSpark", "Effects/HitSparkCrit",
                          "Effects/Explosion", "Effects/Coin"})
        minAttacks[s] = 0;
    return minAttacks;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(EffectArt, EveryEffectTheBattleMakesIsCataloguedWithItsHits) {
    ASSERT_FALSE(Catalogue().empty()) << "assets/art/EFFECTS.md has no effect rows";
    for (const auto& [path, attacks] : PathsTheBattleMakes()) {
        const Row* r = Find(path);
        ASSERT_NE(r, nullptr) << path << " is not in EFFECTS.md";
        long n = std::count_if(r->events.begin(), r->events.end(), [](auto& e) { return e.first == "attack"; });
        EXPECT_GE(n, attacks) << path << " deals its damage at \"attack\" events and has none";
    }
}

TEST(EffectArt, EveryEffectFileIsCatalogued) {
    std::set<std::string> listed;
    for (const Row& r : Catalogue()) listed.insert(r.path);
    for (const std::string& path : SkeletonLibrary::List()) {
        for (const char* dir : {"EffSword/", "BulletPlayer/", "BulletOther/", "UIGamePlay/", "Effects/"}) {
            if (path.rfind(dir, 0) == 0) {
                EXPECT_TRUE(listed.count(path)) << path << " is missing from EFFECTS.md";
            }
        }
    }
}

// Each row loads, has the animation it names with the length and events it
// states, and only names pictures that exist.
TEST(EffectArt, CatalogueRowsMatchTheFiles) {
    const fs::path art = fs::path(BLADEGUARD_ASSET_DIR) / "art";
    for (const Row& r : Catalogue()) {
        SCOPED_TRACE(r.path);
        std::string error;
        SkeletonAsset a = SkeletonData::Load(r.path, &error);
        ASSERT_TRUE(a) << error;
        const Animation* anim = a.data->FindAnimation(r.animation);
        ASSERT_NE(anim, nullptr) << "no animation " << r.animation;
        EXPECT_NEAR(anim->duration, r.length, 0.002f);
        ASSERT_EQ(anim->events.size(), r.events.size());
        for (size_t i = 0; i < r.events.size(); ++i) {
            EXPECT_EQ(anim->events[i].name, r.events[i].first);
            EXPECT_NEAR(anim->events[i].time, r.events[i].second, 0.001f);
            EXPECT_LE(anim->events[i].time, anim->duration);
        }
        // One-shots remove their object at their end, so they must end soon.
        if (!r.loop) {
            EXPECT_LT(anim->duration, 5.f);
        }
        for (const std::string& pic : a.data->PicturePaths())
            EXPECT_TRUE(fs::exists(art / (pic + ".svg"))) << "names missing art " << pic;
    }
}

// Played frame by frame as the battle plays it, a skill object reports every
// hit before its end (its end removes it), and a one-shot does end.
TEST(EffectArt, OneShotsDeliverEveryHitBeforeTheirEnd) {
    Log::SetQuiet(true);
    for (const Row& r : Catalogue()) {
        if (r.loop) continue;
        SCOPED_TRACE(r.path);
        SkeletonPlayer player;
        ASSERT_TRUE(player.Load(r.path));
        std::vector<std::string> order;
        player.onEvent([&](const std::string&, const std::string& ev) { order.push_back(ev); });
        player.onComplete([&](const std::string&) { order.push_back("<end>"); });
        player.SetAnimation(0, r.animation, false);
        for (int frame = 0; frame < 60 * 6 && (order.empty() || order.back() != "<end>"); ++frame) {
            player.Step(1.f / 60.f);
            player.Deliver();
        }
        std::vector<std::string> want;
        for (auto& e : r.events) want.push_back(e.first);
        want.push_back("<end>");
        EXPECT_EQ(order, want);
    }
    Log::SetQuiet(false);
}

TEST(EffectArt, SummonLastsTheFourSecondsTheBattleFreezes) {
    const Row* r = Find("UIGamePlay/bgSummonMaster");
    ASSERT_NE(r, nullptr);
    SkeletonAsset a = SkeletonData::Load(r->path);
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a.data->FindAnimation(r->animation)->duration, 4.f);
    EXPECT_FALSE(r->loop);
}

// The rasteriser draws plain SVG only: a filter, mask or text in a picture
// would silently vanish in the game, and an outside reference would not load.
TEST(EffectArt, PicturesAreStandaloneSvgTheRasteriserDraws) {
    const fs::path dir = fs::path(BLADEGUARD_ASSET_DIR) / "art" / "Effects";
    ASSERT_TRUE(fs::is_directory(dir));
    int count = 0;
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.path().extension() != ".svg") continue;
        ++count;
        SCOPED_TRACE(e.path().string());
        const std::string svg = ReadFile(e.path());
        const size_t head = svg.find("<svg");
        ASSERT_NE(head, std::string::npos);
        const std::string open = svg.substr(head, svg.find('>', head) - head);
        for (const char* attr : {" width=\"", " height=\"", " viewBox=\""}) EXPECT_NE(open.find(attr), std::string::npos) << attr;
        for (const char* bad : {"<filter", "<mask", "<clipPath", "<pattern", "<text", "<style", "<image", "<use",
                                "href=", "style=", "url(http", "@import"})
            EXPECT_EQ(svg.find(bad), std::string::npos) << bad;
        // Every url(#id) points at a gradient declared before it is used.
        for (size_t at = svg.find("url(#"); at != std::string::npos; at = svg.find("url(#", at + 1)) {
            const std::string id = svg.substr(at + 5, svg.find(')', at) - at - 5);
            const size_t def = svg.find("id=\"" + id + "\"");
            EXPECT_TRUE(def != std::string::npos && def < at) << "url(#" << id << ")";
        }
    }
    EXPECT_GT(count, 0);
}
