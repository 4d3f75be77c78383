#include <gtest/gtest.h>
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include "GameScriptFixture.h"
#include "app/AutoplayGems.h"
#include "app/BalanceLog.h"
#include "platform/core/ProcessReset.h"
#include "state/GameManager.h"

namespace {
using AutoplayScript = GameScriptFixture;

std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A fresh install from the start menu: the autoplayer follows the tutorial's
// hand through the first battle and the hub, wins the first two stages,
// buys with the coins a new player has, and leaves its log behind.
TEST_F(AutoplayScript, PlaysAFreshInstallThroughTheFirstStagesAndLogsThem) {
    const auto csv = dir / "balance.csv";
    const auto trace = dir / "trace.txt";
    auto r = Run("scene LoadingFirst\n"
                 "autoplay on\n"
                 "autoplay trace " + trace.string() + "\n"
                 "autoplay until 2 900\n"
                 "expect GameManager.key_stage 2\n"
                 "autoplay report " + csv.string() + "\n"
                 "get Autoplay.won\n"
                 "autoplay status\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("autoplay on: key_stage 2"), std::string::npos) << r.out;
    const std::string log = readFile(csv);
    ASSERT_EQ(log.rfind("stage,attempt,result,stars,seconds,health_left,coins,gems,heap_mb,upgrades\n", 0), 0u) << log;
    EXPECT_NE(log.find("\n1,1,won,"), std::string::npos) << log;
    EXPECT_NE(log.find("\n2,"), std::string::npos) << log;
    // After the first win the tutorial walks the new player through the
    // hero, weapon and skill upgrades; the second battle's row carries them.
    std::istringstream rows(log);
    std::string line, first, second;
    std::getline(rows, line);
    std::getline(rows, first);
    std::getline(rows, second);
    EXPECT_NE(second.find("guided"), std::string::npos) << "nothing bought before the second battle: " << second;
    // The trace follows both battles, the hero and what the bot does.
    const std::string traced = readFile(trace);
    EXPECT_NE(traced.find(" stage 1 sword hp "), std::string::npos) << traced.substr(0, 400);
    EXPECT_NE(traced.find(" stage 2 "), std::string::npos) << traced.substr(0, 400);
    EXPECT_NE(traced.find(" k0@"), std::string::npos) << "no enemy traced: " << traced.substr(0, 400);
}

// The soak replays the campaign in pieces: a run started from the saved
// game copied before a stage's deciding try stands where that try began.
TEST_F(AutoplayScript, ACheckpointCopiedBeforeAStageStartsALaterRunThere) {
    const auto cps = dir / "checkpoints";
    auto first = Run("scene LoadingFirst\n"
                     "autoplay checkpoints " + cps.string() + "\n"
                     "autoplay until 3 900\n"
                     "expect GameManager.key_stage 3\n");
    ASSERT_EQ(first.status, 0) << first.out;
    const auto stage3 = cps / "stage-03";
    ASSERT_TRUE(std::filesystem::exists(stage3 / "settings.db")) << first.out;
    // The first two stages are the tutorial's: it opens them itself.
    EXPECT_FALSE(std::filesystem::exists(cps / "stage-02"));
    EXPECT_FALSE(std::filesystem::exists(cps / "stage-03.new"));

    std::filesystem::remove_all(dir / "data");
    std::filesystem::create_directories(dir / "data");
    for (const auto& f : std::filesystem::directory_iterator(stage3))
        std::filesystem::copy_file(f.path(), dir / "data" / f.path().filename());
    auto again = Run("scene LoadingFirst\n"
                     "expect GameManager.key_stage 2\n"
                     "autoplay on\n"
                     "autoplay report " + (dir / "again.csv").string() + "\n"
                     "autoplay battles 1 900\n"
                     "get Autoplay.battles\n");
    ASSERT_EQ(again.status, 0) << again.out;
    const std::string log = readFile(dir / "again.csv");
    EXPECT_EQ(log.find("\n1,"), std::string::npos) << "the replay played the tutorial again:\n" << log;
    EXPECT_NE(log.find("\n3,1,"), std::string::npos) << log;
    EXPECT_NE(again.out.find("Autoplay.battles = 1\n"), std::string::npos) << again.out;
}

TEST_F(AutoplayScript, BadRequestsAreRefusedWithTheirReason) {
    struct Case {
        std::string line, message;
    };
    const Case cases[] = {
        {"autoplay", "usage: autoplay on | off | status | until STAGE [SECONDS] | battles N [SECONDS] | report FILE | checkpoints DIR | trace FILE"},
        {"autoplay sideways", "usage: autoplay on"},
        {"autoplay until 0", "autoplay until needs a stage count from 1 to 75"},
        {"autoplay until 76", "autoplay until needs a stage count from 1 to 75"},
        {"autoplay until 3 -5", "time limit must be a positive number"},
        {"autoplay battles 0", "autoplay battles needs a count from 1 to 10000"},
        {"autoplay on\nautoplay battles 1 20", "autoplay finished no battle in 20 game seconds"},
        {"autoplay checkpoints /proc/no-such-folder", "cannot make the checkpoint folder /proc/no-such-folder"},
        {"autoplay report /tmp/x.csv", "autoplay is off: nothing was played"},
        {"autoplay on\nautoplay report /no/such/folder/x.csv", "cannot write /no/such/folder/x.csv"},
        {"autoplay trace /no/such/folder/t.txt", "cannot write the battle trace to /no/such/folder/t.txt"},
        {"autoplay on\nautoplay until 1 30", "autoplay won no stage in 30 game seconds"},
        {"draw sometimes", "usage: draw every | draw asked"},
    };
    for (const Case& c : cases) {
        auto r = Run(c.line + "\n");
        EXPECT_EQ(r.status, 1) << c.line << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.line << "\n" << r.out;
    }
}

TEST(BalanceLog, RowsCountTriesPerStageAndCarryTheUpgradesBoughtBefore) {
    BalanceLog log;
    log.AddUpgrade("hero");  // the first hub visit, before any battle
    BalanceLog::Battle lost;
    lost.stage = 18;
    lost.result = "lost";
    lost.seconds = 33.25f;
    lost.coins = 48;
    log.Add(lost);
    log.AddUpgrade("hero");
    log.AddUpgrade("hero");
    log.AddUpgrade("weapon");
    EXPECT_EQ(log.AttemptsAt(18), 1);
    EXPECT_EQ(log.AttemptsAt(17), 0);
    BalanceLog::Battle won = lost;
    won.attempt = 2;
    won.result = "won";
    won.stars = 3;
    won.healthLeft = 0.5f;
    won.gems = -5;
    won.upgrades.clear();
    log.Add(won);
    log.AddUpgrade("skill");  // after the last battle: waits for the next one
    EXPECT_EQ(log.Csv(),
              "stage,attempt,result,stars,seconds,health_left,coins,gems,heap_mb,upgrades\n"
              "18,1,lost,0,33.2,0.000,48,0,0.0,hero 1\n"
              "18,2,won,3,33.2,0.500,48,-5,0.0,hero 2; weapon 1\n");
    EXPECT_EQ(log.Pending().at("skill"), 1);
}
}  // namespace

namespace {
// The state the wish list reads, set up for one case.
struct Holdings {
    std::array<int, 3> heroes{1, 0, 0};
    int idHero = 0, idSword = 0, idGun = 0, master = 1;
    std::array<int, 13> weapons{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    std::array<int, 13> pieces{};
    std::array<int, 6> skills{1, 1, 1, 1, 1, 1};
    void Apply() const {
        GameManager::levelHero = heroes;
        GameManager::idHero = idHero;
        GameManager::idSword = idSword;
        GameManager::idGun = idGun;
        GameManager::levelMaster = master;
        GameManager::levelWeapon = weapons;
        GameManager::pieceWeapon = pieces;
        GameManager::levelSkill = skills;
    }
};
}  // namespace

// Gems go to one wish at a time, the biggest step first: a locked hero,
// the next sword, a laser gun, then the levels past the coin cap, the
// cheapest first, then the skills.
TEST(AutoplayGems, TheWishListPutsTheBiggestStepFirst) {
    ProcessReset::RunAll();
    struct Case {
        const char* what;
        Holdings h;
        std::string item;
        int price;
    };
    Holdings start;
    Holdings sword1Pieces0 = start;  // every hero owned
    sword1Pieces0.heroes = {1, 1, 1};
    Holdings sword1Pieces = sword1Pieces0;  // the second sword's pieces all there: the third
    sword1Pieces.pieces[1] = 2;
    Holdings gun0 = start;  // the first laser is wished for over the guns that shoot
    gun0.weapons = {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    gun0.heroes = {1, 1, 1};
    gun0.master = 20;
    Holdings sword2 = sword1Pieces0;  // the third sword equipped, the fourth far off
    sword2.idSword = 2;
    sword2.weapons[2] = 5;
    Holdings sword3Pieces = sword2;  // ... its pieces all there: no gems for it
    sword3Pieces.pieces[3] = 50;
    Holdings allSwords = sword2;  // the fourth sword at the coin cap, hero 1 owned
    allSwords.idSword = 4;
    allSwords.weapons[4] = 5;
    allSwords.heroes = {10, 12, 0};  // the third hero locked
    Holdings hero2 = allSwords;  // every hero; the master at the coin cap
    hero2.heroes = {10, 12, 10};
    hero2.idHero = 2;
    hero2.master = 10;
    Holdings master20 = hero2;  // master done: a laser gun next
    master20.master = 20;
    master20.idGun = 2;
    master20.weapons[7] = 5;
    Holdings laser = master20;  // the best laser owned: the levels
    laser.idGun = 4;
    laser.weapons[9] = 5;
    Holdings masterCheap = laser;  // the master at the coin cap: its 50 is the cheapest level
    masterCheap.master = 10;
    Holdings top = laser;  // sword, hero and gun at the top: the skills, the lower first
    top.weapons[4] = 10;
    top.heroes[2] = 20;
    top.weapons[9] = 10;
    top.skills = {1, 1, 1, 1, 9, 6};
    Holdings done = top;
    done.skills = {1, 1, 1, 1, 10, 10};
    for (const Case& c : std::vector<Case>{
             {"a new player: the second hero", start, "hero 1 unlock", 200},
             {"then the second sword", sword1Pieces0, "weapon 1 unlock", 220},
             {"its pieces are there: the third", sword1Pieces, "weapon 2 unlock", 300},
             {"the first laser", gun0, "weapon 8 unlock", 400},
             {"the fourth sword is far off", sword2, "weapon 3 unlock", 500},
             {"its pieces are complete: the fifth", sword3Pieces, "weapon 4 unlock", 800},
             {"the next hero", allSwords, "hero 2 unlock", 500},
             {"a laser before any level", hero2, "weapon 8 unlock", 400},
             {"a laser gun", master20, "weapon 8 unlock", 400},
             {"the cheapest level: the hero's", laser, "hero 2 level", 170},
             {"the cheapest level: the master's", masterCheap, "master level", 50},
             {"the skills, the lower first", top, "skill 5 level", 25},
             {"nothing left", done, "", 0},
         }) {
        c.h.Apply();
        const AutoplayGems::Wish w = AutoplayGems::Next();
        EXPECT_EQ(w.item, c.item) << c.what;
        EXPECT_EQ(w.price, c.price) << c.what;
    }

    // While the wish waits, other gem steps only take what it leaves over.
    masterCheap.Apply();  // wish: the master level at 50
    GameManager::totalGem = 60;
    EXPECT_TRUE(AutoplayGems::May(AutoplayGems::MasterLevel(), 50));
    EXPECT_FALSE(AutoplayGems::May(AutoplayGems::HeroLevel(2), 20));  // 40 would stay
    EXPECT_TRUE(AutoplayGems::May(AutoplayGems::HeroLevel(2), 10));   // 50 would stay
    EXPECT_FALSE(AutoplayGems::Spare(30));                  // a potion
    EXPECT_TRUE(AutoplayGems::Spare(10));                   // the unit: 50 stay
    EXPECT_FALSE(AutoplayGems::May(AutoplayGems::MasterLevel(), 70));  // dearer than the purse
    ProcessReset::RunAll();
}
