/*
 * Checks the way from the first loading screen through the menu to the hub, the loading screen's
 * choice of target and its bar, and the test mode with its own start screen. Scenes pass on where
 * to go through GameManager's static indexLoading, which has to be set before Loading starts.
 * isTestGame is static as well, so tests that switch it on switch it off at their end.
 */
#include "flow/LoadingController.h"
#include "flow/MenuFixture.h"
#include "flow/QuestionTest.h"
#include "platform/ui/Image.h"

namespace {
class StartupFlowTest : public MenuFixture {};

TEST_F(StartupFlowTest, LoadingScreenTargetByTypeAndIndex) {
    struct Case {
        int type, index;
        const char* target;
    } cases[] = {{1, 0, "Menu"}, {1, 5, "Menu"}, {0, 0, "Main"}, {0, 1, "GamePlay"}, {0, 2, ""}, {0, -1, ""}};
    // Type 1 leads to Menu with index 0 and 5 alike. With type 0 the index decides, and one it
    // does not know gives an empty name.
    for (const auto& c : cases)
        EXPECT_EQ(LoadingController::TargetScene(c.type, c.index), c.target) << c.type << "," << c.index;
}

TEST_F(StartupFlowTest, UnknownIndexKeepsTheLoadingScreenAndSaysWhy) {
    GameManager::indexLoading = 7;
    Load("Loading");
    // With a known index the hub takes over within 60 frames in the next test, so two seconds are
    // ample to show that this one stays.
    Seconds(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    EXPECT_FALSE(Log::Errors().empty());
}

TEST_F(StartupFlowTest, BarShowsProgressPlusATenthUntilTheHubTakesOver) {
    GameManager::indexLoading = 0;
    GameManager::isMSGamePlay = true;
    Load("Loading", 1);
    EXPECT_FALSE(GameManager::isMSGamePlay);
    // Starting at -1 lets a first reading of 0 pass the check that the bar does not fall.
    float last = -1, highest = 0;
    // The bar is read before the frame that may replace the scene. The limit of 60 frames turns a
    // stuck load into a failed check below.
    for (int i = 0; i < 60 && SceneManager::ActiveSceneName() == "Loading"; ++i) {
        auto* ctl = FindObjectOfType<LoadingController>();
        ASSERT_NE(ctl, nullptr);
        float fill = ctl->clipBar->fillAmount;
        EXPECT_GE(fill, last);
        last = fill;
        highest = std::max(highest, fill);
        Frames(1);
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_FLOAT_EQ(highest, 1.0f);  // 0.9 held back for activation, plus 0.1
}

TEST_F(StartupFlowTest, StartUpRunsFromFirstLoadingThroughMenuToTheHub) {
    Load("LoadingFirst");
    Seconds(1);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Menu");
    // A value the loading screen has no target for: the press must overwrite it with 0, or the hub
    // would not be reached.
    GameManager::indexLoading = 5;
    ASSERT_TRUE(Click("btnStart"));
    Frames(2);
    EXPECT_EQ(GameManager::indexLoading, 0);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    Seconds(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
}

TEST_F(StartupFlowTest, TestModeHandsOverAnAdvancedPlayerOnlyWhenSwitchedOn) {
    GameManager::isTestGame = false;
    Load("Menu");
    EXPECT_EQ(GameManager::key_stage, 0);
    EXPECT_EQ(GameManager::Tutorial, 20);

    GameManager::isTestGame = true;
    // The fixture already sets 20, so only starting from 0 shows that test mode itself writes the
    // 20.
    GameManager::Tutorial = 0;
    Load("Menu");
    EXPECT_EQ(GameManager::key_stage, 65);
    EXPECT_EQ(GameManager::Tutorial, 20);
    // With key_stage at 65 the stages up to 64 count as won, so 64 has its three stars and 65 none
    // yet.
    EXPECT_EQ(GameManager::key_star[64], 3);
    EXPECT_EQ(GameManager::key_star[65], 0);
    EXPECT_EQ(GameManager::totalCoin, 10000000);
    EXPECT_EQ(GameManager::pieceWeapon[12], 100);
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::Vietnamese);
    GameManager::isTestGame = false;
}

TEST_F(StartupFlowTest, TestStartCheckBoxMovesTheMarkAndStartsTheGame) {
    GameManager::isTestGame = false;
    Load("TestStart");
    auto* q = FindObjectOfType<QuestionTest>();
    ASSERT_NE(q, nullptr);
    // The mark shows the choice by its parent: it starts under box 0, and pressing box 1 moves it
    // and turns test mode on.
    EXPECT_EQ(q->tick->parent(), q->posBox[0].get());
    ASSERT_TRUE(Click("btnCheckBox1"));
    EXPECT_TRUE(GameManager::isTestGame);
    EXPECT_EQ(q->tick->parent(), q->posBox[1].get());
    ASSERT_TRUE(Click("btnStart"));
    Frames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LoadingFirst");
    GameManager::isTestGame = false;
}
}  // namespace
