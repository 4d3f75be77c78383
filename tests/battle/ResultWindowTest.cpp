/*
 * Checks what the win, lose, pause and advertisement windows do to the game's global state when
 * they open and when their buttons are pressed. A test sets GameManager fields, instantiates a
 * window template or has the director open one, runs frames so the window starts, and then
 * compares fields, labels and visible buttons. The advertisement tests also create an App and let
 * its provider load before they press. GameManager, AppServices, the clock and the scene registry
 * are shared across tests, so the stage must be set before a window is made, and an old result
 * window must be gone before the next opens.
 */
#include <algorithm>
#include <set>
#include "BattleFixture.h"
#include "audio/AudioController.h"
#include "battle/ResultWindowTemplates.h"
#include "battle/SystemLoseController.h"
#include "battle/SystemPauseController.h"
#include "battle/SystemWatchAdsGamePlay.h"
#include "battle/SystemWinController.h"
#include "platform/core/Resources.h"
#include "platform/system/AppServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "battle/PlayerController.h"
#include "services/AdsController.h"
#include "services/App.h"
#include "services/HouseAdProvider.h"
#include "services/HouseAdWindow.h"
#include "services/MainLoopQueue.h"
#include "services/ServicesRegistry.h"
#include "state/Notification.h"
#include "platform/storage/PlayerPrefs.h"

namespace {
class ResultWindowTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // A static's initialiser runs only on the first call, so the services and notification
        // templates are registered once per process however many tests run.
        static bool once = [] {
            RegisterServices();
            Notification::RegisterTemplates();
            return true;
        }();
        (void)once;
        // Alerts and the network flag outlive a test. Clearing them lets a test compare the exact
        // number of alerts and start with the network up.
        AppServices::ClearHistory();
        AppServices::SetNetworkReachable(true);
    }
    void TearDown() override {
        BattleFixture::TearDown();
        // Cleared after the battle is taken down, so that a call still queued at that point cannot
        // run in the next test against objects that are gone.
        MainLoopQueue::Clear();
    }

    // A win screen for stage index `s`, started.
    SystemWinController* OpenWin(int s, int stars) {
        // The window takes its stage from this global, so it has to be set before the window
        // starts; a win then moves it on by one.
        GameManager::stage = s;
        GameObject* go = Instantiate("UIGamePlay/systemWin");
        auto* w = go->GetComponent<SystemWinController>();
        // Must be written before the first frame, because by the end of that frame the result is
        // already booked with these stars.
        w->stars = stars;
        Frames(1);
        return w;
    }
    // Past the provider's first short load.
    void LoadAds(App* app) {
        // Each round waits for the provider's pending work and then gives the game a frame to take
        // in the answer.
        for (int i = 0; i < 3; ++i) {
            app->provider()->WaitIdle();
            Frames(1);
        }
        // The extra tenth of a second keeps rounding from leaving the load just short of finished.
        StepSeconds(app->provider()->loadSeconds + 0.1f);
    }
    // False for a null reference, and also for a button that is active itself but sits under a
    // hidden parent.
    static bool Shown(const Ref<Button>& b) { return b && b->gameObject->activeInHierarchy(); }
    // Looks at root objects only, and leaves out those already marked for destruction even though
    // they are still in the tree.
    static int ObjectsNamed(const std::string& name) {
        int n = 0;
        for (GameObject* root : SceneTree::AllRoots()) n += root->name == name && !root->IsPendingDestroy();
        return n;
    }
};
}  // namespace

TEST_F(ResultWindowTest, AWinBooksStarsStagesCoinsGemsAndTheDrop) {
    struct Case {
        int stage;
        bool replay;  // the first-win gems were paid before
        int coins, gems;
        // A negative value means the count is not checked for that row.
        int books0, piece10, piece12;
        bool next, again;  // Next and Replay shown
    };
    // Paired rows show the part of the gems that is paid once: stage 4 gives 6 on the first win
    // and 1 on a replay, so 5 belong to the first win; stage 74 gives 20 and then 6, so 14 do.
    // Coins and drops are the same both times.
    const Case cases[] = {
        {0, false, 500, 5, 100, 0, 0, true, true},
        {0, true, 500, 0, 100, 0, 0, true, true},
        {4, false, 750, 6, 0, 1, 0, true, true},
        {4, true, 750, 1, 0, 1, 0, true, true},
        {74, false, 3000, 20, 0, 0, 1, false, true},
        {74, true, 3000, 6, 0, 0, 1, false, true},
        {3, false, GameManager::goldStage[3], 5, -1, -1, -1, true, false},
        {73, false, GameManager::goldStage[73], 19, -1, -1, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Books and pieces are compared as absolute counts, so each row needs a fresh state.
        // Without the reset the second row would find 200 books instead of 100.
        GameManager::ResetToInitialValues();
        // At 20 the tutorial is left alone by the win screen, so it cannot disturb the buttons or
        // the amounts.
        GameManager::Tutorial = 20;
        // This mark decides whether the first-win gems are still due; the win sets it to 1 in both
        // cases.
        GameManager::BonusStage[static_cast<size_t>(c.stage)] = c.replay ? 1 : 0;
        const int coin0 = GameManager::totalCoin, gem0 = GameManager::totalGem;
        SystemWinController* w = OpenWin(c.stage, 3);
        EXPECT_EQ(GameManager::totalCoin - coin0, c.coins);
        EXPECT_EQ(GameManager::totalGem - gem0, c.gems);
        EXPECT_EQ(w->textBonusCoin->text, "+ " + std::to_string(c.coins));
        EXPECT_EQ(w->textBonusGem->text, "+ " + std::to_string(c.gems));
        EXPECT_EQ(GameManager::BonusStage[static_cast<size_t>(c.stage)], 1);
        if (c.books0 >= 0) { EXPECT_EQ(GameManager::bookTierHero[0], c.books0); }
        if (c.piece10 >= 0) { EXPECT_EQ(GameManager::pieceWeapon[10], c.piece10); }
        if (c.piece12 >= 0) { EXPECT_EQ(GameManager::pieceWeapon[12], c.piece12); }
        // The stage moves on even from 74, where it becomes 75 although Next is hidden.
        EXPECT_EQ(GameManager::stage, c.stage + 1);
        EXPECT_EQ(GameManager::key_stage, c.stage + 1);
        EXPECT_EQ(GameManager::key_star[static_cast<size_t>(c.stage)], 3);
        // Next is missing only in the rows for stage 74, and Replay only in those for stages 3 and
        // 73.
        EXPECT_EQ(Shown(w->btnNext), c.next);
        EXPECT_EQ(Shown(w->btnReplay), c.again);
        // The old window must be gone before the next row, since a result window that finds
        // another one open removes itself without booking.
        Destroy(w->gameObject);
        Frames(1);
    }
}

TEST_F(ResultWindowTest, BestStarsStayAndAnOpenedStageIsNeverTakenBack) {
    // The earlier result is better than the new one in both respects: a plain overwrite would turn
    // 3 stars into 2 and the opened stage 9 into 3.
    GameManager::key_star[2] = 3;
    GameManager::key_stage = 9;
    SystemWinController* w = OpenWin(2, 2);
    EXPECT_EQ(GameManager::key_star[2], 3);
    EXPECT_EQ(GameManager::key_stage, 9);
    EXPECT_EQ(GameManager::stage, 3);
    // Only the earned stars show, and they grow in one after another.
    EXPECT_TRUE(w->StarsAll[1]->gameObject->activeSelf());
    // Two stars were earned, so index 1 is the last one shown and index 2 stays hidden.
    EXPECT_FALSE(w->StarsAll[2]->gameObject->activeSelf());
    // Long enough for both stars to finish growing, after which their scale has to be exactly full
    // size.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(w->StarsAll[0]->gameObject->transform.localScale.x, 1.f);
    EXPECT_FLOAT_EQ(w->StarsAll[1]->gameObject->transform.localScale.x, 1.f);
}

TEST_F(ResultWindowTest, AResultOpenedTwiceBooksOnce) {
    // A double tap and a win and a loss in one frame: the first screen books,
    // the others go away before they count or pay.
    GameManager::stage = 0;
    GameManager::key_stage = 5;
    const int coin0 = GameManager::totalCoin;
    GameObject* a = Instantiate("UIGamePlay/systemWin");
    GameObject* b = Instantiate("UIGamePlay/systemWin");
    GameObject* l = Instantiate("UIGamePlay/systemLose");
    // Handles taken now: the copies are freed once destroyed.
    Ref<GameObject> second(b), lose(l);
    Frames(2);
    // 500 is a single payout for stage 0; a second booking would make it 1000 and move the stage
    // to 2.
    EXPECT_EQ(GameManager::totalCoin - coin0, 500);
    EXPECT_EQ(GameManager::stage, 1);
    EXPECT_EQ(GameManager::countLevelComplete, 1);
    EXPECT_EQ(GameManager::countAds, 1);
    EXPECT_FALSE(a->IsDestroyed());
    // A Ref compares equal to null once its object is destroyed, which a raw pointer could not
    // tell.
    EXPECT_TRUE(second == nullptr);
    EXPECT_TRUE(lose == nullptr);
}

TEST_F(ResultWindowTest, TheWinReportsItsMissionsAndSavesTheProgress) {
    std::vector<std::pair<std::string, std::string>> events;
    GameObject* listener = GameObject::Create("MissionListener");
    // Builds one callback per event name. The key is captured by value because the parameter ends
    // with this call, while the events go by reference into the shared list.
    auto keep = [&](const std::string& key) {
        return [&, key](const EventParam& p) { events.emplace_back(key, p.data.ToString()); };
    };
    // Listeners have to be in place before the window opens, as the missions are reported during
    // its first frame.
    EventManager::RegisterListener("MissionSystem", listener, "count", keep("MissionSystem"));
    EventManager::RegisterListener("MissionDaily", listener, "count", keep("MissionDaily"));
    OpenWin(0, 3);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"MissionSystem", "8"}, {"MissionSystem", "9"}, {"MissionSystem", "10"}, {"MissionDaily", "0"}};
    // Comparing whole lists checks the order and the number of reports as well as their contents.
    EXPECT_EQ(events, expected);
    // The callbacks write into a local list of this test, so they must be removed before it goes
    // out of scope.
    EventManager::RemoveListener("MissionSystem", listener, "count");
    EventManager::RemoveListener("MissionDaily", listener, "count");
    // The default of -1 tells a value that was never saved from a saved zero.
    EXPECT_EQ(PlayerPrefs::GetInt("key_stage", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("totalCoin", -1), GameManager::totalCoin);
}

TEST_F(ResultWindowTest, TheTutorialStopsAtTheWinScreen) {
    struct Case { int tutorial, stage, wings, tutorialAfter, noSave; };
    // A win on stage index 4 moves the tutorial from 10 to 11 when levelWeapon[10] is 0, but
    // straight to 20 when it is 1. On stage 3 step 10 stays as it is, and 20 is left unchanged.
    const Case cases[] = {
        {0, 0, 0, 1, 10},
        {10, 4, 0, 11, 10},
        {10, 4, 1, 20, 0},
        {10, 3, 0, 10, 0},
        {20, 4, 0, 20, 0},
    };
    for (const Case& c : cases) {
        GameManager::Tutorial = c.tutorial;
        // Put back for each row, because the second row leaves 10 here and the third expects 0.
        GameManager::TutorialNoSave = 0;
        GameManager::levelWeapon[10] = c.wings;
        SystemWinController* w = OpenWin(c.stage, 3);
        EXPECT_EQ(GameManager::Tutorial, c.tutorialAfter) << c.tutorial << " " << c.stage;
        EXPECT_EQ(GameManager::TutorialNoSave, c.noSave) << c.tutorial << " " << c.stage;
        Destroy(w->gameObject);
        Frames(1);
    }
}

TEST_F(ResultWindowTest, TheDoubleBonusDoublesTheAmountsButNotTheDrop) {
    App* app = App::Create();
    // The advertisement is made shorter than the 0.6 seconds stepped below, so it has been watched
    // to its end by then.
    app->provider()->rewardedSeconds = 0.5f;
    LoadAds(app);
    SystemWinController* w = OpenWin(0, 3);
    // Taken after the win has been booked, so the differences below hold only what the
    // advertisement adds.
    const int coin1 = GameManager::totalCoin, gem1 = GameManager::totalGem, books1 = GameManager::bookTierHero[0];
    ASSERT_TRUE(App::Ad->IsRewardedAdReady());
    w->btnWatchDouble->Press();
    Frames(1);
    ASSERT_NE(FindObjectOfType<HouseAdWindow>(), nullptr);
    StepSeconds(0.6f);
    // The provider answers outside the frame loop; once it is idle, the frames deliver the answer
    // to the window.
    app->provider()->WaitIdle();
    Frames(2);
    // Another 500 is paid on top of the 500 already booked, which is why the label shows the total
    // of 1000 while the difference is 500. Gems go the same way, 5 and 5 making 10.
    EXPECT_EQ(GameManager::totalCoin - coin1, 500);
    EXPECT_EQ(GameManager::totalGem - gem1, 5);
    EXPECT_EQ(GameManager::bookTierHero[0], books1);
    EXPECT_EQ(w->textBonusCoin->text, "+ 1000");
    EXPECT_EQ(w->textBonusGem->text, "+ 10");
    EXPECT_FALSE(Shown(w->btnWatchDouble));
    ASSERT_FALSE(AppServices::Alerts().empty());
    EXPECT_EQ(AppServices::Alerts().back().message, "The Gift has been received successfully!");
}

TEST_F(ResultWindowTest, ASkippedOrMissingAdvertisementGivesNoBonus) {
    App* app = App::Create();
    LoadAds(app);
    SystemWinController* w = OpenWin(0, 3);
    const int coin1 = GameManager::totalCoin;
    // Closed early: a skip.
    w->btnWatchDouble->Press();
    Frames(1);
    FindObjectOfType<HouseAdWindow>()->OnclickClose();
    app->provider()->WaitIdle();
    Frames(2);
    // No network: answered false at once.
    AppServices::SetNetworkReachable(false);
    w->btnWatchDouble->Press();
    Frames(2);
    EXPECT_EQ(GameManager::totalCoin, coin1);
    // The button stays after a failure, so the player can try again.
    EXPECT_TRUE(Shown(w->btnWatchDouble));
    // One alert for the skipped advertisement and one for the missing network.
    ASSERT_EQ(AppServices::Alerts().size(), 2u);
    for (const auto& a : AppServices::Alerts()) {
        EXPECT_EQ(a.title, AppServices::ApplicationName());
        EXPECT_EQ(a.message, "Failed to load ads! Please try again later!");
    }
    // An answer that arrives after the screen is gone does nothing.
    w->btnWatchDouble->Press();
    // Destroyed before a frame has run since the press, so the answer finds no window and the
    // count of alerts stays at 2.
    Destroy(w->gameObject);
    Frames(3);
    EXPECT_EQ(AppServices::Alerts().size(), 2u);
}

TEST_F(ResultWindowTest, WithSoundOffTheWindowsMakeNoEffectObject) {
    AudioController::Create();
    // Switched off before the window opens, because the win sound is due as the window starts.
    GameManager::key_sound = 0;
    SystemWinController* w = OpenWin(0, 3);
    w->btnHome->Press();
    Frames(1);
    EXPECT_EQ(ObjectsNamed("Audio: win"), 0);
    EXPECT_EQ(ObjectsNamed("Audio: buttonAll"), 0);
    // With the sound on again an effect object does appear, which shows that the zero counts above
    // come from the setting and not from a wrong name.
    GameManager::key_sound = 1;
    // The win window goes first, or the lose window would remove itself as a second result.
    Destroy(w->gameObject);
    Frames(1);
    GameObject* lose = Instantiate("UIGamePlay/systemLose");
    Frames(1);
    EXPECT_EQ(ObjectsNamed("Audio: lose"), 1);
    (void)lose;
}

TEST_F(ResultWindowTest, EveryWayOutSetsWhereTheGameGoesNext) {
    // Until the loading screen exists the battle reloads, so no button is a
    // dead end; the fields say where the loading screen will take the player.
    struct Case { std::string window, button; int stageBefore, stageAfter, indexLoading, indexMain; };
    // A win has already moved the stage from 2 to 3, so its Replay must step back to 2 while Home
    // and Next keep 3. The lose and pause windows never advanced it. Only the two upgrade buttons
    // choose an indexMain.
    const Case cases[] = {
        {"UIGamePlay/systemWin", "btnHome", 2, 3, 0, -1},
        {"UIGamePlay/systemWin", "btnReplay", 2, 2, 1, -1},
        {"UIGamePlay/systemWin", "btnNext", 2, 3, 1, -1},
        {"UIGamePlay/systemLose", "btnHome", 2, 2, 0, -1},
        {"UIGamePlay/systemLose", "btnReplay", 2, 2, 1, -1},
        {"UIGamePlay/systemLose", "btnUpgradeHero", 2, 2, 0, 0},
        {"UIGamePlay/systemLose", "btnUpgradeWeapon", 2, 2, 0, 1},
        {"UIGamePlay/systemPause", "btnHome", 2, 2, 0, -1},
        {"UIGamePlay/systemPause", "btnReplay", 2, 2, 1, -1},
    };
    // The battle on its own: every way out reloads the battle scene (a menu
    // test run earlier in this process may have left the start-up flow's
    // loading screen and the hub registered; the hub would take indexMain).
    SceneManager::UnregisterScene("Loading");
    SceneManager::UnregisterScene("Main");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window + " " + c.button);
        LoadStage(c.stageBefore);
        // No row expects -7, so a button that fails to set the field is noticed.
        GameManager::indexLoading = -7;
        GameManager::indexMain = -1;
        // As the director leaves the clock for each window.
        Time::timeScale = c.window == "UIGamePlay/systemPause" ? 0.f : c.window == "UIGamePlay/systemLose" ? 0.5f : 1.f;
        GameObject* w = Instantiate(c.window);
        // Handed to the director as its current window, much as in a running battle.
        director()->SetChild(w);
        Frames(1);
        GameObject* b = w->FindChild("Panel/" + c.button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->GetComponent<Button>()->Press());
        // Leaves time for the press to carry through to the scene change.
        StepSeconds(0.3f);
        EXPECT_EQ(GameManager::stage, c.stageAfter);
        EXPECT_EQ(GameManager::indexLoading, c.indexLoading);
        EXPECT_EQ(GameManager::indexMain, c.indexMain);
        // The lose and pause windows start at 0.5 and 0, so a way out has to restore the clock or
        // the next scene would run slowly or stand still.
        EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), ResultWindowTemplates::SceneAfterBattle());
        // With the start-up scenes registered (another test of this program
        // may have done so) the way out is the loading screen, not a battle.
        if (ResultWindowTemplates::SceneAfterBattle() != "GamePlay") continue;
        ASSERT_NE(director(), nullptr);
        // A reloaded battle has a new director, whose stage shows that the changed global was read
        // on loading.
        EXPECT_EQ(director()->crrStage, c.stageAfter) << "a fresh battle for the stage";
    }
}

TEST_F(ResultWindowTest, ContinueClosesThePauseWindowAndTheClockRunsAgain) {
    LoadStage(0);
    director()->OnclickPause();
    Frames(1);
    auto* pause = Find<SystemPauseController>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.f);
    pause->OnclickContinue();
    // The clock was at zero when Continue was pressed, so closing must not wait for game time to
    // pass.
    Frames(1);
    EXPECT_EQ(Find<SystemPauseController>(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
}

TEST_F(ResultWindowTest, ThePowerUpOfferDrawsAboveTheEquippedWeapons) {
    struct Case { int sword, gun; std::set<int> allowed; };
    // A sword s leaves ids s to 3 and a gun g leaves ids 4 + g to 7. Sword 3 with gun 2 gives 3
    // from the first range and 6 and 7 from the second; with both at 4 the ranges are empty and
    // ids 8 and 9 are offered instead.
    const Case cases[] = {
        {0, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
        {3, 2, {3, 6, 7}},
        {4, 3, {7}},
        {4, 4, {8, 9}},
    };
    for (const Case& c : cases) {
        GameManager::idSword = c.sword;
        GameManager::idGun = c.gun;
        std::set<int> drawn;
        // The draw is random and the whole allowed set must turn up, so the window is opened many
        // times per row.
        for (int i = 0; i < 40; ++i) {
            GameObject* go = Instantiate("UIGamePlay/systemWatchAdsGamePlay");
            Frames(1);
            auto* offer = go->GetComponent<SystemWatchAdsGamePlay>();
            drawn.insert(offer->idBonus);
            // The picture is taken from the list by the same index as the prize, so the two must
            // stay in step.
            EXPECT_EQ(offer->imageBonus->sprite, offer->spriteBonus[static_cast<size_t>(offer->idBonus)]);
            Destroy(go);
            Frames(1);
        }
        EXPECT_EQ(drawn, c.allowed) << c.sword << " " << c.gun;
    }
}

TEST_F(ResultWindowTest, ThePowerUpComesOnlyWithAWatchedAdvertisement) {
    LoadStage(0);
    App* app = App::Create();
    app->provider()->rewardedSeconds = 0.5f;
    LoadAds(app);
    GameManager::idSword = 4;
    GameManager::idGun = 4;  // a potion's effect is the only prize
    PlayerController* hero = Find<PlayerController>();
    ASSERT_NE(hero, nullptr);

    // Without network: the "no internet" notice, the battle resumes, no prize.
    AppServices::SetNetworkReachable(false);
    director()->ShowUIAdsVideo();
    Frames(1);
    // Showing the offer stops the clock, and both outcomes below must start it again.
    auto* offer = Find<SystemWatchAdsGamePlay>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.f);
    offer->OnclickWatch();
    Frames(2);
    EXPECT_EQ(Find<SystemWatchAdsGamePlay>(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
    EXPECT_NE(FindObjectOfType<Notification>(), nullptr);

    // Watched to the end: the director applies it.
    AppServices::SetNetworkReachable(true);
    director()->ShowUIAdsVideo();
    Frames(1);
    offer = Find<SystemWatchAdsGamePlay>();
    ASSERT_NE(offer, nullptr);
    const int id = offer->idBonus;
    // Lowered to 1 so that healing shows as a rise.
    hero->currentHealth = 1;
    offer->OnclickWatch();
    Frames(1);
    StepSeconds(0.6f);
    app->provider()->WaitIdle();
    Frames(2);
    EXPECT_EQ(Find<SystemWatchAdsGamePlay>(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
    // With both weapons at 4 the offer is 8 or 9, and only 8 is expected to raise the health.
    if (id == 8) { EXPECT_GT(hero->currentHealth, 1.f); }
}
