/*
 * Feeds damaged, oversized and out-of-range values into the store and checks what the game state
 * holds after a load. A value that can be read is brought into its member's range, one that cannot
 * leaves the member as it was, and the log gets one line per affected key. The same limits are
 * checked for coins and mission progress earned in play, which stop at INT_MAX. Bad rows come in
 * through PlayerPrefs where its setters can express them and through a separate SQLite connection
 * where they cannot.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <climits>
#include <functional>
#include "battle/CoinDrop.h"
#include "missions/AllMissionManager.h"
#include "missions/DataController.h"
#include "missions/EventManager.h"
#include "missions/JsonHelper.h"
#include "platform/core/GameObject.h"
#include "state/GameStateFixture.h"
#include "state/SaveGameController.h"

namespace {
using G = GameManager;
using Save = SaveGameController;
using StoredNumbers = GameStateTest;

// Writes a row the way another program (or a damaged file) might leave it,
// through a connection of the test's own.
void RawRow(const std::filesystem::path& dir, const std::string& valuesSql) {
    // PlayerPrefs has the same file open while this connection writes, and the load that follows
    // must still see the row. The connection is closed again before that load.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &db), SQLITE_OK);
    // valuesSql goes into the statement unescaped, so it has to be a complete bracketed tuple in
    // the column order given here, with text already quoted.
    const std::string sql = "INSERT OR REPLACE INTO prefs (key, kind, intValue, textValue) VALUES " + valuesSql;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Every stored number the game reads is either taken (as far as it fits) or
// left at its value, and each case says so in exactly one log line.
TEST_F(StoredNumbers, AreReadAsFarAsTheyCanAndBroughtIntoTheirRange) {
    struct Case {
        const char* name;
        std::function<void()> store;
        std::function<bool()> loaded;
        const char* logged;  // nullptr: nothing to say
    };
    // Two outcomes differ: NaN and 2.5 leave the initial value, while a readable number moves to
    // the nearest limit, as 5000000000 does to INT_MAX and hero id 7 to 2. For hero levels,
    // INT_MAX becomes 20, INT_MIN becomes 0 and 5 stays.
    const Case cases[] = {
        {"int stored as text", [] { PlayerPrefs::SetString("totalCoin", "40"); }, [] { return G::totalCoin == 40; },
         "instead of a number"},
        {"NaN", [] { PlayerPrefs::SetString("totalGem", "NaN"); }, [] { return G::totalGem == 10; },
         "not a number"},
        {"no whole number", [&] { RawRow(dataDir, "('key_stage', 0, 2.5, NULL)"); },
         [] { return G::key_stage == 0; }, "instead of a whole number"},
        {"beyond 32 bits", [&] { RawRow(dataDir, "('totalCoin', 0, 5000000000, NULL)"); },
         [] { return G::totalCoin == INT_MAX; }, "beyond 32 bits"},
        {"negative coins", [] { PlayerPrefs::SetInt("totalCoin", -5); }, [] { return G::totalCoin == 0; },
         "repaired"},
        {"hero id past the heroes", [] { PlayerPrefs::SetInt("idHero", 7); }, [] { return G::idHero == 2; },
         "repaired"},
        {"master level at INT_MIN", [] { PlayerPrefs::SetInt("levelMaster", INT_MIN); },
         [] { return G::levelMaster == 1; }, "repaired"},
        {"hero levels at both ends",
         [] { PlayerPrefs::SetString("levelHero", Save::EncodeIntArray(std::array<int, 3>{INT_MAX, INT_MIN, 5})); },
         [] { return G::levelHero == (std::array<int, 3>{20, 0, 5}); }, "repaired"},
        {"skill level 0", [] { PlayerPrefs::SetString("levelSkill", Save::EncodeIntArray(std::array<int, 6>{0, 10, 11, 1, 1, 1})); },
         [] { return G::levelSkill == (std::array<int, 6>{1, 10, 10, 1, 1, 1}); }, "repaired"},
        {"tiers", [] { PlayerPrefs::SetString("levelTierHero", Save::EncodeIntArray(std::array<int, 3>{9, -1, 4})); },
         [] { return G::levelTierHero == (std::array<int, 3>{4, 0, 4}); }, "repaired"},
        {"stage past the last", [] { PlayerPrefs::SetInt("key_stage", INT_MAX); }, [] { return G::key_stage == 75; },
         "repaired"},
        {"shop stamp stored as a number", [&] { RawRow(dataDir, "('saveTimePieceShop', 0, -8585000000000000000, NULL)"); },
         [] { return G::saveTimePieceShop == "-8585000000000000000"; }, "instead of text"},
        {"values in range", [] {
             PlayerPrefs::SetInt("totalCoin", INT_MAX);
             // -1 is a valid wings id, so it must load without a log line, just like the values
             // sitting exactly on their limits.
             PlayerPrefs::SetInt("idWings", -1);
             PlayerPrefs::SetString("levelHero", Save::EncodeIntArray(std::array<int, 3>{20, 0, 1}));
         }, [] { return G::totalCoin == INT_MAX && G::levelHero == (std::array<int, 3>{20, 0, 1}); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        // The store is closed before its folder is deleted, and Open then has to create the folder
        // again. This keeps one case's keys out of the next.
        std::filesystem::remove_all(dataDir);
        ASSERT_TRUE(PlayerPrefs::Open(dataDir.string()));
        G::ResetToInitialValues();
        c.store();
        // Cleared after storing and just before loading, so the counts below cover the load alone.
        Log::ClearErrors();
        Save::LoadGame();
        EXPECT_TRUE(c.loaded());
        if (c.logged) {
            // An array with several bad entries still gives a single line; hero levels have two
            // repaired values and one message.
            EXPECT_EQ(Log::Errors().size(), 1u);
            EXPECT_EQ(ErrorsMentioning(c.logged), 1) << (Log::Errors().empty() ? "nothing logged" : Log::Errors()[0]);
        } else {
            // The streamed message is evaluated only when the check fails, so Errors()[0] is never
            // read from an empty list.
            EXPECT_TRUE(Log::Errors().empty()) << Log::Errors()[0];
        }
        // Whatever was stored, the formulas over the levels stay positive.
        for (int h = 0; h < 3; ++h)
            for (int stat = 0; stat < 3; ++stat) EXPECT_GT(G::HeroStat(h, stat), 0) << h << "," << stat;
        // A level such as INT_MIN would reach these formulas directly if the load had not limited
        // it first.
        for (int w = 0; w < 13; ++w) EXPECT_GT(G::WeaponDamage(w), 0) << w;
        EXPECT_GT(G::MasterStat(0), 0);
    }
}

TEST_F(StoredNumbers, EarnedCoinsAndMissionProgressStopAtTheTop) {
    // Only 7 below INT_MAX, so the four drops together must be worth at least 7 for the total to
    // reach the limit.
    G::totalCoin = 2147483640;
    for (int i = 0; i < 4; ++i) GameObject::Create("coin")->AddComponent<CoinDrop>()->DestroyObj();
    EXPECT_EQ(G::totalCoin, INT_MAX) << "coins never wrap negative";
    ASSERT_TRUE(Save::SaveGame());
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoin"), INT_MAX);

    GameObject::Create("AllMissionManager")->AddComponent<AllMissionManager>();
    DataController::CompleteLists();
    // The manager must exist before the events fire, and the lists must be completed before they
    // are indexed. INT_MAX - 1 plus 5 would overflow and has to stop at INT_MAX.
    DataController::ListSystemQuest[11].progress = INT_MAX - 1;
    DataController::ListQuestDaily[2].progress = INT_MAX;
    EventManager::TriggerEvent("MissionSystem", 11, 5);
    EventManager::TriggerEvent("MissionDaily", 2, 100);
    EXPECT_EQ(DataController::ListSystemQuest[11].progress, INT_MAX);
    EXPECT_EQ(DataController::ListQuestDaily[2].progress, INT_MAX);
}

// A stored list is checked against the mission tables: each record ends up at
// the position of its id, whatever else the list held.
TEST_F(StoredNumbers, AStoredMissionListKeepsItsValidRecordsOnly) {
    std::vector<QuestMain> stored;
    // Id 1 is stored ahead of id 0 so that a load that kept the stored order would put both at the
    // wrong position.
    stored.push_back(QuestMain::Create(1, 1, 10, 0));
    stored.push_back(QuestMain::Create(0, 0, 7, 0));
    stored.push_back(QuestMain::Create(1, 0, 999, 0));   // a repeat: the first one counts
    stored.push_back(QuestMain::Create(31, 0, 5, 0));    // no such mission
    stored.push_back(QuestMain::Create(-4, 0, 5, 0));
    stored.push_back(QuestMain::Create(3, 7, -20, 0));   // impossible claim and progress
    // The tail repeats ids 0 to 39 with progress i. Ids 31 to 39 match no mission, and ids 0, 1
    // and 3 already have a record above, so the tail must not change those three.
    for (int i = 0; i < 300000; ++i) stored.push_back(QuestMain::Create(i % 40, 0, i, 0));
    PlayerPrefs::SetString("ListSystemQuest", JsonHelper::ToJson(stored, false));
    // Id 5 is the last daily mission and id 6 is one past it, so just the first record may
    // survive.
    std::vector<QuestMain> daily = {QuestMain::Create(5, 1, 3, 0), QuestMain::Create(6, 0, 1, 0)};
    PlayerPrefs::SetString("ListQuestDaily", JsonHelper::ToJson(daily, false));
    Save::LoadGame();

    const auto& sys = DataController::ListSystemQuest;
    // Fatal, because the checks below index into the list; the same goes for the daily list.
    ASSERT_EQ(sys.size(), 31u);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(sys[i].idQuest, i);
    EXPECT_EQ(sys[0].progress, 7);
    EXPECT_EQ(sys[1].progress, 10);
    EXPECT_EQ(sys[1].starQuest, 1);
    EXPECT_EQ(sys[3].starQuest, 1);
    EXPECT_EQ(sys[3].progress, 0);
    // Id 2 appears first at i = 2 with progress 2, then at i = 42 with 42. Taking the last repeat
    // would give a much larger number.
    EXPECT_EQ(sys[2].progress, 2) << "the first record of id 2 in the long tail";
    const auto& day = DataController::ListQuestDaily;
    // Position must equal id, so keeping id 5 alone means creating ids 0 to 4 with no progress.
    ASSERT_EQ(day.size(), 6u) << "the gap below id 5 is filled";
    EXPECT_EQ(day[5].starQuest, 1);
    EXPECT_EQ(day[0].progress, 0);
    // Thousands of records were dropped, yet the list gets one line, so a damaged save cannot
    // flood the log.
    EXPECT_EQ(ErrorsMentioning("\"ListSystemQuest\""), 1);
    EXPECT_EQ(ErrorsMentioning("\"ListQuestDaily\""), 1);

    // The next save is the size of the game's own lists again.
    ASSERT_TRUE(Save::SaveGame());
    // 31 records fit well below 5000 characters, while the stored text held 300006 of them.
    EXPECT_LT(PlayerPrefs::GetString("ListSystemQuest").size(), 5000u);
}
}  // namespace
