/*
 * Checks how the player's progress travels from the static game state into the store and back, and
 * which moments set that trip off. Integer arrays are stored as marked bytes in Base64, the
 * mission lists as JSON, and single numbers as plain ints. The tests set static members directly,
 * call save or load, or send engine notifications, then compare stored keys or members. Loading
 * leaves a member alone when its key is missing or unreadable, so a round trip must reset the
 * members first to prove anything. The mission lists start empty and need CompleteLists before
 * they are indexed.
 */
#include <gtest/gtest.h>
#include "missions/DataController.h"
#include "missions/JsonHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/Base64.h"
#include "state/GameStateFixture.h"
#include "state/SaveGameController.h"

namespace {
using G = GameManager;
using Save = SaveGameController;
using SaveGame = GameStateTest;

// EXPECT is used because a fatal ASSERT only compiles in a function returning void. A failed
// decode is reported with its key, and the caller goes on with whatever v holds.
std::vector<int> Decoded(const std::string& key) {
    std::vector<int> v;
    EXPECT_TRUE(Save::DecodeIntArray(PlayerPrefs::GetString(key), v)) << key;
    return v;
}

// Pins the exact bytes as well as the round trip: if encoder and decoder changed together, they
// would still agree with each other but could no longer read saves already stored.
TEST_F(SaveGame, IntArraysUseTheMarkerLittleEndianBase64Form) {
    // Thirteen ints make 1 marker byte + 13 * 4 = 53 bytes, which Base64 turns into 72 characters
    // with one = of padding. The opening AQEA is the bytes 1, 1, 0: the marker, then the low bytes
    // of the first level, 1.
    EXPECT_EQ(Save::EncodeIntArray(G::levelWeapon),
              "AQEAAAAAAAAAAAAAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Base64::Decode(Save::EncodeIntArray(std::array<int, 2>{-1, 0x01020304}), bytes));
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 0xFF, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1}));

    std::vector<int> out;
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit in an int.
    ASSERT_TRUE(Save::DecodeIntArray(Save::EncodeIntArray(std::array<int, 3>{-5, 2147483647, -2147483647 - 1}), out));
    EXPECT_EQ(out, (std::vector<int>{-5, 2147483647, -2147483647 - 1}));
    ASSERT_TRUE(Save::DecodeIntArray(Base64::Encode({1}), out));
    // out still held three values from the decode above, so this also shows that a decode replaces
    // the contents instead of appending.
    EXPECT_TRUE(out.empty()) << "a marker alone is an empty array";

    struct Bad {
        const char* why;
        std::string text;
    };
    const Bad bad[] = {
        {"not Base64", "@@not base64@@"},
        {"no bytes at all", ""},
        {"wrong marker", Base64::Encode({2, 1, 0, 0, 0})},
        {"partial value", Base64::Encode({1, 1, 0, 0})},
    };
    for (const Bad& b : bad) {
        std::string error;
        // Only the return value and the error text are checked below; callers get no promise here
        // about what out holds after a failed decode.
        out = {42};
        EXPECT_FALSE(Save::DecodeIntArray(b.text, out, &error)) << b.why;
        EXPECT_FALSE(error.empty()) << b.why;
    }
}

TEST_F(SaveGame, SaveWritesEveryKeyInOrderAndLoadRestoresThem) {
    const std::vector<std::string> expectedKeys = {
        "key_sound", "key_stage", "key_rate", "idGun", "idSword", "idWings", "idHero", "totalGem", "totalCoin",
        "bonusStars", "Tutorial", "_saveDay", "levelMaster", "checkPieceRefresh", "saveTimePieceShop", "unitBattle",
        "levelWeapon", "pieceWeapon", "levelHero", "levelSkill", "levelTierHero", "expTierHero", "bookTierHero",
        "itemSupport", "key_star", "BonusStage", "BonusDailyRewards", "idPieceShop", "soldOutPiece", "_promoPack",
        "ListSystemQuest", "ListQuestDaily"};
    // Comparing whole vectors pins the order as well as the names. A renamed key would leave
    // progress stored under the old name unread.
    EXPECT_EQ(Save::SavedKeys(), expectedKeys);

    // A value other than the initial one in every saved member, each within
    // what the member may hold.
    G::key_sound = 0, G::key_stage = 42, G::key_rate = 1, G::idGun = 3, G::idSword = 4, G::idWings = -1;
    G::idHero = 2, G::totalGem = 1234, G::totalCoin = 98765, G::bonusStars = 5, G::Tutorial = 12;
    G::_saveDay = 366, G::levelMaster = 17, G::checkPieceRefresh = 1;
    G::saveTimePieceShop = "-8585000000000000000";
    int n = 100;
    auto fill = [&](auto& a, int lo, int hi) {
        // n keeps counting across the arrays, so neighbours get different values that still stay
        // within lo..hi. For unitBattle the span is 1006, giving -5 + 101 = 96, then 97, 98, 99;
        // levelWeapon goes on with 105 % 11 = 6.
        for (auto& v : a) v = lo + (++n % (hi - lo + 1));
    };
    fill(G::unitBattle, -5, 1000), fill(G::levelWeapon, 0, 10), fill(G::pieceWeapon, 0, 1000);
    fill(G::levelHero, 0, 20), fill(G::levelSkill, 1, 10), fill(G::levelTierHero, 0, 4);
    fill(G::expTierHero, 0, 100000), fill(G::bookTierHero, 0, 1000), fill(G::itemSupport, 0, 99);
    fill(G::key_star, 0, 3), fill(G::BonusStage, 0, 1), fill(G::BonusDailyRewards, 0, 2);
    fill(G::idPieceShop, -1, 12), fill(G::soldOutPiece, 0, 1), fill(G::_promoPack, 0, 1);
    DataController::CompleteLists();
    // The fixture leaves both lists empty, so these positions exist only after CompleteLists.
    DataController::ListSystemQuest[8] = QuestMain::Create(8, 1, 123, 0);
    DataController::ListQuestDaily[3] = QuestMain::Create(3, 0, 77, 1);

    // make_tuple copies the values, so this snapshot outlives the reset further down, which
    // overwrites the members themselves.
    const auto written = std::make_tuple(
        G::key_sound, G::key_stage, G::key_rate, G::idGun, G::idSword, G::idWings, G::idHero, G::totalGem,
        G::totalCoin, G::bonusStars, G::Tutorial, G::_saveDay, G::levelMaster, G::checkPieceRefresh,
        G::saveTimePieceShop, G::unitBattle, G::levelWeapon, G::pieceWeapon, G::levelHero, G::levelSkill,
        G::levelTierHero, G::expTierHero, G::bookTierHero, G::itemSupport, G::key_star, G::BonusStage,
        G::BonusDailyRewards, G::idPieceShop, G::soldOutPiece, G::_promoPack, DataController::ListSystemQuest,
        DataController::ListQuestDaily);

    ASSERT_TRUE(Save::SaveGame());
    for (const auto& key : expectedKeys) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoin"), G::totalCoin);
    EXPECT_EQ(Decoded("key_star").size(), 75u);
    EXPECT_EQ(PlayerPrefs::GetString("ListQuestDaily"), JsonHelper::ToJson(DataController::ListQuestDaily, true));

    // A new run in the same folder gets everything back.
    PlayerPrefs::Close();
    // Without this reset the members would still hold what was saved, and the comparison would
    // pass even if the load did nothing.
    G::ResetToInitialValues();
    DataController::ListSystemQuest.clear();
    DataController::ListQuestDaily.clear();
    ASSERT_TRUE(PlayerPrefs::Open(dataDir.string()));
    Save::LoadGame();
    const auto loaded = std::make_tuple(
        G::key_sound, G::key_stage, G::key_rate, G::idGun, G::idSword, G::idWings, G::idHero, G::totalGem,
        G::totalCoin, G::bonusStars, G::Tutorial, G::_saveDay, G::levelMaster, G::checkPieceRefresh,
        G::saveTimePieceShop, G::unitBattle, G::levelWeapon, G::pieceWeapon, G::levelHero, G::levelSkill,
        G::levelTierHero, G::expTierHero, G::bookTierHero, G::itemSupport, G::key_star, G::BonusStage,
        G::BonusDailyRewards, G::idPieceShop, G::soldOutPiece, G::_promoPack, DataController::ListSystemQuest,
        DataController::ListQuestDaily);
    // One differing member fails the whole comparison, without saying which. A member added to the
    // save has to go into both tuples to be covered.
    EXPECT_TRUE(loaded == written);
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(SaveGame, AStoreWithSomeKeysRestoresThoseAndKeepsTheRest) {
    PlayerPrefs::SetInt("totalCoin", 5);
    PlayerPrefs::SetInt("idWings", 2);
    PlayerPrefs::SetString("levelHero", Save::EncodeIntArray(std::array<int, 3>{4, 1, 0}));
    Save::LoadGame();
    EXPECT_EQ(G::totalCoin, 5);
    EXPECT_EQ(G::idWings, 2);
    EXPECT_EQ(G::levelHero, (std::array<int, 3>{4, 1, 0}));
    // No key was stored for these, so they must still hold their start values. A load that took 0
    // for a missing number would show up here.
    EXPECT_EQ(G::totalGem, 10);
    EXPECT_EQ(G::key_sound, 1);
    EXPECT_EQ(G::levelWeapon, (std::array<int, 13>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(G::saveTimePieceShop, "");
    EXPECT_TRUE(DataController::ListSystemQuest.empty());
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(SaveGame, UnreadableArraysKeepTheirSizeAndAreLogged) {
    PlayerPrefs::SetString("levelWeapon", "%%% garbage %%%");                               // not Base64
    PlayerPrefs::SetString("levelHero", Base64::Encode({7, 3, 0, 0, 0}));                   // bad marker
    PlayerPrefs::SetString("key_star", Base64::Encode({1, 3, 0, 0, 0, 2, 0}));              // partial value
    PlayerPrefs::SetString("levelSkill", Save::EncodeIntArray(std::array<int, 2>{5, 6}));   // too short
    PlayerPrefs::SetString("itemSupport", Save::EncodeIntArray(std::array<int, 4>{8, 9, 10, 11}));  // too long
    PlayerPrefs::SetString("unitBattle", Base64::Encode({}));                                // empty
    Save::LoadGame();

    EXPECT_EQ(G::levelWeapon, (std::array<int, 13>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(G::levelHero, (std::array<int, 3>{1, 0, 0}));
    // The stored bytes contain a whole 3 before the cut-off value, yet key_star[0] stays 0: an
    // array that fails to decode is dropped entirely, unlike one that merely has the wrong length.
    EXPECT_EQ(G::key_star, (std::array<int, 75>{}));
    // Positions 0 and 1 come from the store, while 2 to 5 keep the initial 1. A skill level of 0
    // would be out of range, so padding with zeros would be wrong.
    EXPECT_EQ(G::levelSkill, (std::array<int, 6>{5, 6, 1, 1, 1, 1})) << "entries it has are taken";
    EXPECT_EQ(G::itemSupport, (std::array<int, 2>{8, 9})) << "extra entries are ignored";
    EXPECT_EQ(G::unitBattle, (std::array<int, 4>{-1, -1, -1, -1}));
    for (const char* key : {"levelWeapon", "levelHero", "key_star", "levelSkill", "itemSupport", "unitBattle"})
        EXPECT_EQ(ErrorsMentioning(std::string("\"") + key + "\""), 1) << key;

    // The next save writes the arrays back whole.
    ASSERT_TRUE(Save::SaveGame());
    // The length now comes from the member and not from the damaged text, so one save is enough to
    // repair the store.
    EXPECT_EQ(Decoded("levelWeapon").size(), 13u);
    EXPECT_EQ(Decoded("levelSkill"), (std::vector<int>{5, 6, 1, 1, 1, 1}));
}

TEST_F(SaveGame, AnUnreadableMissionListIsLoggedAndCompletedFresh) {
    // This text breaks off inside a record; the next one is whole JSON but has no Items. Both must
    // count as unreadable.
    PlayerPrefs::SetString("ListSystemQuest", "{\"Items\": [ {\"idQuest\": 0, ");
    PlayerPrefs::SetString("ListQuestDaily", "{\"Things\": []}");
    Save::LoadGame();
    // Loading does not build fresh missions for an unreadable list. That is left to CompleteLists,
    // which must therefore run after the load.
    EXPECT_TRUE(DataController::ListSystemQuest.empty());
    EXPECT_TRUE(DataController::ListQuestDaily.empty());
    EXPECT_EQ(ErrorsMentioning("\"ListSystemQuest\""), 1);
    EXPECT_EQ(ErrorsMentioning("\"ListQuestDaily\""), 1);
    DataController::CompleteLists();
    EXPECT_EQ(DataController::ListSystemQuest.size(), 31u);
    EXPECT_EQ(DataController::ListQuestDaily.size(), 6u);
}

TEST_F(SaveGame, StartUpStampsTheShopClockOnlyWhenNothingWasStored) {
    // The clock has to be fixed before the component is created, because the stamp is taken within
    // AddComponent: the checks below find it without running a frame.
    LocalClock::SetOverride(DateTime{2024, 3, 5, 10, 30, 0, 0});
    const std::string now = std::to_string(LocalClock::Now().ToBinary());

    auto* a = GameObject::Create("SaveGame")->AddComponent<Save>();
    EXPECT_EQ(Save::Instance(), a);
    EXPECT_EQ(G::saveTimePieceShop, now);
    EXPECT_FALSE(PlayerPrefs::HasKey("saveTimePieceShop")) << "the first run stores nothing by itself";

    // Next run: the stored stamp wins over the start-up time.
    engine.reset();
    // The old engine was released first because assigning directly would build the new one while
    // the old one still existed.
    engine = std::make_unique<Engine>();
    G::ResetToInitialValues();
    // The clock is still overridden, so a start-up that stamped again would replace this text with
    // the 2024 value.
    PlayerPrefs::SetString("saveTimePieceShop", "-8585000000000000001");
    GameObject::Create("SaveGame")->AddComponent<Save>();
    EXPECT_EQ(G::saveTimePieceShop, "-8585000000000000001");
}

TEST_F(SaveGame, PauseResumeAndQuitEachWriteTheWholeState) {
    GameObject::Create("SaveGame")->AddComponent<Save>();
    engine->Frames(1);
    // Neither creating the controller nor running a frame saves; the first write must come from
    // the notification that follows.
    ASSERT_FALSE(PlayerPrefs::HasKey("totalCoin"));

    engine->SendApplicationPause(true);
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoin"), 22000);
    G::totalCoin = 31;
    // key_star has not changed since the last save, so its return proves that resuming writes the
    // full set of keys and not just changed values.
    PlayerPrefs::DeleteKey("key_star");
    engine->SendApplicationPause(false);
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoin"), 31) << "resuming writes again";
    EXPECT_TRUE(PlayerPrefs::HasKey("key_star"));

    G::totalGem = 99;
    engine->SendApplicationQuit();
    EXPECT_EQ(PlayerPrefs::GetInt("totalGem"), 99);
}

TEST_F(SaveGame, ASecondControllerNeitherLoadsNorReplacesTheLiveOne) {
    auto* first = GameObject::Create("SaveGame")->AddComponent<Save>();
    SceneManager::RegisterScene("Elsewhere", [] {});
    SceneManager::LoadScene("Elsewhere");
    engine->Frames(2);
    ASSERT_EQ(Save::Instance(), first) << "the live controller survives scene loads";

    // Memory and store are made to disagree on purpose: if the copy loaded, the 777 would turn
    // into 1.
    G::totalCoin = 777;
    PlayerPrefs::SetInt("totalCoin", 1);
    GameObject* copyObject = GameObject::Create("SaveGame copy");
    copyObject->AddComponent<Save>();
    // Ref tests false once its object is destroyed, which the raw pointer could not tell. The
    // check comes after a frame has run.
    Ref<GameObject> copy(copyObject);
    engine->Frames(1);
    EXPECT_FALSE(copy) << "the copy destroys itself";
    EXPECT_EQ(G::totalCoin, 777) << "and loads nothing";
    EXPECT_EQ(Save::Instance(), first);

    // Only the live controller answers the pause notification.
    engine->SendApplicationPause(true);
    // The store held 1 until now, so 777 shows that the first controller still saves after the
    // copy has gone.
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoin"), 777);
}

TEST_F(SaveGame, DayChangeComparesOnlyTheDayOfTheYear) {
    DataController::CompleteLists();
    // Here 0 is a locked day and 1 an opened one. Entries already at 1 or 2 must come through a
    // day change untouched.
    G::BonusDailyRewards = {2, 1, 0, 0, 0, 0, 0};

    LocalClock::SetOverride(DateTime{2024, 12, 31, 23, 59, 0, 0});  // leap year: day 366
    EXPECT_TRUE(Save::ApplyDayChange());
    EXPECT_EQ(G::_saveDay, 366);
    EXPECT_EQ(G::BonusDailyRewards, (std::array<int, 7>{2, 1, 1, 0, 0, 0, 0})) << "only the first locked day opens";
    // The first call stored 366 in _saveDay, so a repeated call must change nothing; otherwise
    // every call would open another reward.
    EXPECT_FALSE(Save::ApplyDayChange()) << "same day again";

    DataController::ListQuestDaily[0] = QuestMain::Create(0, 0, 10, 3);  // complete, never claimed
    DataController::ListQuestDaily[4] = QuestMain::Create(4, 1, 1, 0);
    LocalClock::SetOverride(DateTime{2025, 1, 1, 0, 1, 0, 0});
    // Day 1 is lower than the saved 366 but still counts as a change: the test is for a different
    // day, not a later one. Index 3 opens next.
    EXPECT_TRUE(Save::ApplyDayChange());
    EXPECT_EQ(G::_saveDay, 1);
    EXPECT_EQ(G::BonusDailyRewards, (std::array<int, 7>{2, 1, 1, 1, 0, 0, 0}));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(DataController::ListQuestDaily[i], QuestMain::Create(i, 0, 0, 0)) << "daily " << i;

    LocalClock::SetOverride(DateTime{2026, 1, 1, 9, 0, 0, 0});
    // _saveDay is still 1 from 2025, and 1 January 2026 is day 1 too, so the two dates cannot be
    // told apart.
    EXPECT_FALSE(Save::ApplyDayChange()) << "a year later on the same day of the year";

    G::BonusDailyRewards = {2, 2, 2, 2, 2, 2, 2};
    LocalClock::SetOverride(DateTime{2026, 1, 2, 9, 0, 0, 0});
    // The day still counts as changed and is recorded although no reward is left to open.
    EXPECT_TRUE(Save::ApplyDayChange());
    EXPECT_EQ(G::BonusDailyRewards, (std::array<int, 7>{2, 2, 2, 2, 2, 2, 2})) << "nothing left to unlock";
    EXPECT_EQ(G::_saveDay, 2);
}
}  // namespace
