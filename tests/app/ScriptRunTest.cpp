/*
 * Feeds short scripts to the game program and judges each run by its exit status and printed text.
 * Every Run starts a new process, so no memory carries over from one script to the next. Only the
 * data folder lasts between two Runs of the same test, which is how saving is checked.
 */
#include <gtest/gtest.h>
#include "GameScriptFixture.h"
#include <sstream>
#include <string>

namespace {
using ScriptRun = GameScriptFixture;

// The first get comes before the set and so shows the starting 22000. The expect of 500 then also
// proves that the trailing # comment was not read as part of the value.
TEST_F(ScriptRun, GetSetExpectAndFormats) {
    auto r = Run(
        "# a comment line\n"
        "get GameManager.totalCoin\n"
        "set GameManager.totalCoin 500   # trailing comment\n"
        "expect GameManager.totalCoin 500\n"
        "get GameManager.levelWeapon\n"
        "get GameManager.levelWeapon[5]\n"
        "get GameManager.isWin\n"
        "get GameManager.hesoMau[1]\n"
        "get GameManager.saveTimePieceShop\n"
        "set Time.timeScale 0.5\n"
        "get Time.timeScale\n"
        "get DataController.ListSystemQuest[3].idQuest\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("GameManager.totalCoin = 22000"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("GameManager.levelWeapon = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0]"), std::string::npos);
    EXPECT_NE(r.out.find("GameManager.levelWeapon[5] = 1"), std::string::npos);
    EXPECT_NE(r.out.find("GameManager.isWin = false"), std::string::npos);
    EXPECT_NE(r.out.find("GameManager.hesoMau[1] = 1.2"), std::string::npos);
    // Only the opening quote and the minus sign are matched; the rest of the stamp is left open.
    EXPECT_NE(r.out.find("GameManager.saveTimePieceShop = \"-"), std::string::npos) << "start-up stamps the shop time";
    EXPECT_NE(r.out.find("Time.timeScale = 0.5"), std::string::npos);
    EXPECT_NE(r.out.find("DataController.ListSystemQuest[3].idQuest = 3"), std::string::npos);
}

TEST_F(ScriptRun, FailuresNameTheLine) {
    struct Case { std::string script, message; };
    // Index 13 is the first one past an array of 13, whose last valid index is 12. The hesoMau
    // entry can be read, as the test above does, but refuses a set.
    const Case cases[] = {
        {"get GameManager.totalCoin\nexpect GameManager.totalCoin 5\n", "line 2: expected GameManager.totalCoin = 5, got 22000"},
        {"frobnicate\n", "line 1: unknown command \"frobnicate\""},
        {"get GameManager.levelWeapon[13]\n", "line 1: GameManager.levelWeapon[13] is out of range (size 13)"},
        {"set GameManager.totalCoin lots\n", "line 1: GameManager.totalCoin: \"lots\" is not an integer"},
        {"set GameManager.hesoMau[0] 3\n", "line 1: GameManager.hesoMau[0]: cannot be set"},
        {"get Nobody.here\n", "line 1: unknown name Nobody"},
        {"wait -1\n", "line 1: usage: wait SECONDS"},
    };
    for (const auto& c : cases) {
        auto r = Run(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.script << "\n--- got:\n" << r.out;
    }
}

// The second script sets nothing, so its values can only come from what the first one saved. The
// array differs from its starting values at both ends, at indexes 1 and 12, so a partly restored
// array would fail.
TEST_F(ScriptRun, SavedValuesComeBackInTheNextRun) {
    auto first = Run(
        "set GameManager.totalCoin 1234\n"
        "set GameManager.totalGem 77\n"
        "set GameManager.levelWeapon [1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3]\n"
        "set DataController.ListSystemQuest[11].progress 42\n"
        "save\n");
    ASSERT_EQ(first.status, 0) << first.out;
    auto second = Run(
        "expect GameManager.totalCoin 1234\n"
        "expect GameManager.totalGem 77\n"
        "expect GameManager.levelWeapon [1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3]\n"
        "expect DataController.ListSystemQuest[11].progress 42\n");
    EXPECT_EQ(second.status, 0) << second.out;
}

// With a name alone, store prints the raw saved text, or none if there is none. The three replies
// are matched as one string, which fixes their order: nothing before the save, the encoded array
// after it, and nothing for an unknown name.
TEST_F(ScriptRun, FreshSaveStoresTheArrayEncoding) {
    auto r = Run("store levelWeapon\nsave\nstore levelWeapon\nstore nothingHere\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("none\nAQEAAAAAAAAAAAAAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=\nnone"), std::string::npos) << r.out;
}

// Given a second argument, store overwrites the saved text, and load then reads it back. The
// arrays must keep their full length and starting values: 75 entries in key_star, with 1 in the
// first and 0 in the next.
TEST_F(ScriptRun, GarbageStoredDataKeepsFullSizedState) {
    auto r = Run(
        "store levelWeapon ###not base64###\n"
        "store key_star AQEAAAA=\n"
        "store ListSystemQuest {broken\n"
        "set DataController.ListSystemQuest[4].progress 9\n"
        "load\n"
        "expect GameManager.levelWeapon [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0]\n"
        "expect GameManager.key_star.Length 75\n"
        "expect GameManager.key_star[0] 1\n"
        "expect GameManager.key_star[1] 0\n");
    // Bad saved data is logged as an error but does not fail the load line, so the status stays 0.
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("error:"), std::string::npos) << "the bad data is reported in the log";
}

// Amounts add up and do not replace each other: 1 and then 2 on mission 11 give 3. An event name
// without a listener is no error, or the status would be 1.
TEST_F(ScriptRun, EventsReachTheMissions) {
    auto r = Run(
        "event MissionSystem 11 1\n"
        "event MissionSystem 11 2\n"
        "event MissionDaily 2 1\n"
        "event NobodyListens 1\n"
        "expect DataController.ListSystemQuest[11].progress 3\n"
        "expect DataController.ListQuestDaily[2].progress 1\n");
    EXPECT_EQ(r.status, 0) << r.out;
}

// There is no save command here, so the stored 999 must have been written by the pause itself.
TEST_F(ScriptRun, PauseSavesTheState) {
    auto r = Run("set GameManager.totalCoin 999\npause\nstore totalCoin\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("999"), std::string::npos) << r.out;
}
}  // namespace
