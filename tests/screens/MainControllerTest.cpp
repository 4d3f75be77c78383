/*
 * Puts the saved game state into a chosen condition, loads the Main scene and checks what the hub
 * makes of it. The hub reads that state while it opens, so the tests set the static fields of
 * GameManager and DataController before calling Load. Results are read back through the windows
 * under the hub's mount points, the active flags of its buttons and the fields it writes again.
 * Openings that come with a delay are checked after 1.5 seconds of game time.
 */
#include "flow/MenuFixture.h"
#include "screens/MainController.h"

namespace {
class MainControllerTest : public MenuFixture {
protected:
    MainController* hub() { return FindObjectOfType<MainController>(); }
    // Counts a button by its own active flag, so a hidden parent would not lower the number.
    int shownPacks() {
        int n = 0;
        for (auto& b : hub()->btnAllPack) n += b->activeSelf() ? 1 : 0;
        return n;
    }
    // Counts children of pointMid alone. The shop opens under pointMid2 and does not show up here.
    int windows() { return hub()->pointMid->childCount(); }
};

TEST_F(MainControllerTest, DayChangeRunsOncePerDayOfTheYear) {
    GameManager::BonusDailyRewards = {1, 1, 0, 0, 0, 0, 0};
    DataController::ListQuestDaily[0].progress = 10;
    const int today = GameManager::_saveDay;
    // The day passed in equals the saved one, so nothing may move: no reward is unlocked and the
    // mission keeps its 10.
    EXPECT_FALSE(MainController::ApplyDayChange(today));
    EXPECT_EQ(GameManager::BonusDailyRewards[2], 0);
    EXPECT_EQ(DataController::ListQuestDaily[0].progress, 10);

    EXPECT_TRUE(MainController::ApplyDayChange(today + 1));
    // The new day turns the first 0 into a 1: with indexes 0 and 1 already set, index 2 is next.
    EXPECT_EQ(GameManager::BonusDailyRewards, (std::array<int, 7>{1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(DataController::ListQuestDaily[0].progress, 0);
    EXPECT_EQ(GameManager::_saveDay, today + 1);

    // All seven unlocked: the rewards stay, the daily missions still start over.
    GameManager::BonusDailyRewards.fill(1);
    DataController::ListQuestDaily[1].progress = 3;
    EXPECT_TRUE(MainController::ApplyDayChange(today + 2));
    EXPECT_EQ(GameManager::BonusDailyRewards, (std::array<int, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(DataController::ListQuestDaily[1].progress, 0);

    // A year later on the same day of the year counts as the same day.
    GameManager::_saveDay = DateTime{2025, 3, 10}.DayOfYear();
    LocalClock::SetOverride(DateTime{2026, 3, 10, 9, 0, 0, 0});
    GameManager::BonusDailyRewards = {1, 0, 0, 0, 0, 0, 0};
    Load("Main");
    // 10 March is day 69 in both years (31 + 28 + 10). The saved number carries no year, so
    // loading sees no change and index 1 stays 0.
    EXPECT_EQ(GameManager::BonusDailyRewards[1], 0);
}

TEST_F(MainControllerTest, DailyRewardOpensByItselfOncePerRunAfterTheTutorial) {
    GameManager::BonusDailyRewards = {1, 0, 0, 0, 0, 0, 0};
    for (int tut : {3, 6, 11}) {
        GameManager::Tutorial = tut;
        Load("Main");
        // The counter is still 0 in these three phases, which leaves the automatic opening unspent
        // for phase 10 below.
        EXPECT_EQ(GameManager::countDailyReward, 0) << tut;
    }
    GameManager::Tutorial = 10;  // the first phase after 6 other than 11
    Load("Main");
    EXPECT_EQ(GameManager::countDailyReward, 1);
    EXPECT_EQ(windows(), 1);
    Load("Main");
    EXPECT_EQ(windows(), 0);  // not a second time in the same run
}

TEST_F(MainControllerTest, AtMostTwoPacksAndNeverATakenOneOrTheHeroPackOnceOwned) {
    for (int seed = 0; seed < 12; ++seed) {
        Random::InitState(seed);
        // The level alternates between 0 and 1 over the seeds, so six draws run with the hero pack
        // allowed and six with it ruled out.
        GameManager::levelHero[2] = seed % 2;
        Load("Main");
        EXPECT_EQ(shownPacks(), 2);
        if (GameManager::levelHero[2] != 0) {
            EXPECT_FALSE(hub()->btnAllPack[4]->activeSelf());
        }
    }
    GameManager::_promoPack = {1, 1, 1, 1, 0, 0};
    // Indexes 0 to 3 are taken and an owned hero rules out index 4, so no button may show.
    GameManager::levelHero[2] = 1;
    // Nine is past the seven battles that open a pack, so an empty offer is what keeps the window
    // closed. The count stays 9 because it goes back to 0 when a pack opens.
    GameManager::countLevelComplete = 9;
    Load("Main");
    EXPECT_EQ(shownPacks(), 0);
    Seconds(1.5f);
    EXPECT_EQ(windows(), 0);  // nothing left to offer
    EXPECT_EQ(GameManager::countLevelComplete, 9);
}

TEST_F(MainControllerTest, PackOpensByItselfAfterSevenBattlesAndCountsAgain) {
    // Six is the last count that must stay quiet, seven the first that opens a window.
    GameManager::countLevelComplete = 6;
    Load("Main");
    Seconds(1.5f);
    EXPECT_EQ(windows(), 0);
    GameManager::countLevelComplete = 7;
    Load("Main");
    Seconds(1.5f);
    EXPECT_EQ(windows(), 1);
    EXPECT_EQ(GameManager::countLevelComplete, 0);
}

TEST_F(MainControllerTest, RequestedScreenWaitsForTheTutorialToReachSix) {
    GameManager::indexMain = 1;
    GameManager::Tutorial = 5;
    Load("Main");
    // The request is kept, not dropped, while the tutorial is at 5. Once served at 6 it is set to
    // -1.
    EXPECT_EQ(GameManager::indexMain, 1);
    EXPECT_EQ(windows(), 0);
    GameManager::Tutorial = 6;
    Load("Main");
    EXPECT_EQ(GameManager::indexMain, -1);
    EXPECT_EQ(windows(), 1);
}

TEST_F(MainControllerTest, OpeningRecomputesMissionsAndLightsTheQuestDot) {
    GameManager::key_stage = 16;
    GameManager::levelHero = {4, 0, 0};
    GameManager::levelWeapon[11] = 1;
    // Stored before the load, so that recomputing on opening has a higher value it could wrongly
    // replace.
    DataController::ListSystemQuest[18].progress = 2;
    GameManager::key_star[0] = 3;
    Load("Main");
    EXPECT_EQ(DataController::ListSystemQuest[3].progress, 16);
    EXPECT_EQ(DataController::ListSystemQuest[0].progress, 4);
    EXPECT_EQ(DataController::ListSystemQuest[18].progress, 2);  // never lowered
    EXPECT_EQ(DataController::ListSystemQuest[20].progress, 3);
    EXPECT_TRUE(hub()->pointRed->activeSelf());  // 16 cleared stages complete mission 3

    DataController::ListSystemQuest[3].starQuest = 1;
    // Changing the mission list does not repaint the dot by itself, so the refresh is called by
    // hand.
    hub()->SetPointRed();
    EXPECT_FALSE(hub()->pointRed->activeSelf());
    EXPECT_FALSE(hub()->btnGift->activeSelf());  // no advertisement ready in a test
}

TEST_F(MainControllerTest, EveryHubButtonOpensSomethingAndStartGoesToTheMap) {
    Load("Main");
    for (const char* b : {"btnHero", "btnWp", "btnUnit", "btnMaster", "btnUpgradeTier", "btnQuest", "btnShopPiece",
                          "btnEvent", "btnSetting"}) {
        // Read again for each button, because windows opened earlier stay and the count keeps
        // growing.
        const int before = windows();
        ASSERT_TRUE(Click(b)) << b;
        EXPECT_EQ(windows(), before + 1) << b;
    }
    const int shop = hub()->pointMid2->childCount();
    ASSERT_TRUE(Click("btnShop"));
    EXPECT_EQ(hub()->pointMid2->childCount(), shop + 1);
    ASSERT_TRUE(Click("btnStart"));
    Frames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "SelectMap");
}
}  // namespace
