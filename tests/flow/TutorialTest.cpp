/*
 * Loads game scenes and checks, by name, which control the tutorial hand holds after a load, a tap
 * or the loss of an object. Two static numbers carry the state: GameManager::Tutorial is the
 * phase, and TutorialNoSave the step inside it, which a load of the hub sets back to 0. A test
 * sets the phase before it loads a scene, because the load decides where the hand goes. It then
 * lets frames or seconds pass and reads the outcome through Held().
 */
#include "MenuFixture.h"
#include <string>
#include <vector>
#include "battle/SpawnEnemy.h"
#include "battle/UIGamePlay.h"
#include "flow/TutorialController.h"
#include "platform/core/Resources.h"
#include "platform/ui/RectTransform.h"
#include "screens/MainController.h"
#include "screens/SystemHero.h"
#include "state/SaveGameController.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

// The helpers look objects up afresh at each call and keep no pointers, since a scene load or a
// Destroy may take the objects away between two calls.
class TutorialTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        TutorialController::RegisterTemplates();
        TutorialController::RegisterHooks();
    }
    void TearDown() override {
        MenuFixture::TearDown();
        TutorialController::RemoveFromGame();
    }
    // A hand already marked for destruction is left out. Otherwise a step that replaces one hand
    // with the next could look like two hands within the same frame.
    static std::vector<TutorialController*> Hands() {
        std::vector<TutorialController*> out;
        for (TutorialController* t : FindObjectsOfType<TutorialController>(true))
            if (!t->gameObject->IsPendingDestroy()) out.push_back(t);
        return out;
    }
    // The name of the control the one live hand holds; "none" without a hand.
    static std::string Held() {
        auto hands = Hands();
        if (hands.empty()) return "none";
        // No control has this name, so a duplicate hand fails the comparison instead of one of the
        // two being picked silently. In the same way "nothing", a hand without a control, stays
        // distinct from "none".
        if (hands.size() > 1) return "several hands";
        Button* b = hands[0]->HeldControl();
        return b ? b->gameObject->name : "nothing";
    }
    static MainController* Hub() { return FindObjectOfType<MainController>(); }
    // The stage is an index from 0, so 4 is the fifth stage. It has to be set before the load that
    // builds the battle.
    void Battle(int stage) {
        GameManager::stage = stage;
        Load("GamePlay", 3);
    }
    static int LiveEnemies() {
        int n = 0;
        // Entries can be null, so the size of the list would count too many.
        for (auto& e : GameManager::AllEnemies)
            if (e) ++n;
        return n;
    }
};

TEST_F(TutorialTest, EveryPhaseResumesAtItsFirstHubStepAndStrayValuesFallBackToAPhase) {
    struct Case {
        int stored;
        int phase;
        const char* held;
    };
    const Case cases[] = {
        {0, 0, "btnStart"}, {1, 1, "btnHero"},   {2, 2, "btnWp"},     {3, 3, "btnUnit"},
        {4, 4, "btnStart"}, {5, 5, "none"},      {6, 6, "none"},      {10, 10, "none"},
        {11, 11, "btnWp"},  {12, 12, "btnStart"}, {20, 20, "none"},
        // Between phases: the phase below, and the log says so.
        {7, 6, "none"},     {9, 6, "none"},      {13, 12, "btnStart"}, {19, 12, "btnStart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without this, the error logged for one stray value would still be there when the next
        // case is checked.
        Log::ClearErrors();
        GameManager::Tutorial = c.stored;
        GameManager::TutorialNoSave = 7;  // left over from wherever the player was
        Load("Main");
        EXPECT_EQ(GameManager::Tutorial, c.phase);
        EXPECT_EQ(GameManager::TutorialNoSave, 0);
        EXPECT_EQ(Held(), c.held);
        // Compares two truths: an error is expected exactly when the phase had to change. Stored
        // 13 becomes 12 and must log, stored 12 stays 12 and must not.
        EXPECT_EQ(Log::Errors().empty(), c.stored == c.phase);
    }
}

TEST_F(TutorialTest, AStoredValueBetweenPhasesIsReadAsThePhaseBelow) {
    // Besides the gaps between phases, this covers both ends: -3 is raised to 0 and 99 is lowered
    // to 20.
    const struct {
        int stored, loaded;
    } cases[] = {{0, 0}, {5, 5}, {8, 6}, {10, 10}, {14, 12}, {20, 20}, {-3, 0}, {99, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt("Tutorial", c.stored);
        // No case expects 1, so a load that left the phase untouched would fail.
        GameManager::Tutorial = 1;
        Log::ClearErrors();
        SaveGameController::LoadGame();
        EXPECT_EQ(GameManager::Tutorial, c.loaded);
        EXPECT_EQ(Log::Errors().empty(), c.stored == c.loaded);
    }
    PlayerPrefs::DeleteKey("Tutorial");
}

TEST_F(TutorialTest, BattleLessonsWaitForTheirStagesAndTestModeFightsAsUsual) {
    struct Case {
        int tutorial, stage;
        const char* held;
    };
    // Phase 0 has its hand at index 0, phase 5 at index 1 and phase 6 at index 2. The other pairs
    // put a phase on a stage that is not its own, or use a phase without a battle lesson, and
    // expect no hand.
    for (const Case& c : {Case{0, 0, "btnJump"}, Case{5, 1, "btnSpecial"}, Case{5, 0, "none"}, Case{5, 2, "none"},
                          Case{6, 2, "btnCallUnit"}, Case{6, 1, "none"}, Case{10, 2, "none"}, Case{20, 0, "none"}}) {
        SCOPED_TRACE(std::to_string(c.tutorial) + " at stage index " + std::to_string(c.stage));
        GameManager::Tutorial = c.tutorial;
        GameManager::TutorialNoSave = 0;
        Battle(c.stage);
        EXPECT_EQ(Held(), c.held);
        UIGamePlay* d = FindObjectOfType<UIGamePlay>();
        ASSERT_NE(d, nullptr);
        // Only the first battle's lessons hide pause and hold the enemies.
        EXPECT_EQ(d->btnPause->gameObject->activeSelf(), c.tutorial != 0);
        if (c.tutorial == 5 && c.stage == 1) {
            EXPECT_TRUE(d->btnSpecial->IsInteractable()) << "the summon is ready for its lesson";
        }
        Seconds(4);
        EXPECT_EQ(LiveEnemies() > 0, c.tutorial != 0) << "the spawner runs by itself past the first battle";
    }
}

TEST_F(TutorialTest, ATapBeforeTheHandIsBoundOrOnTheWrongScreenChangesNothing) {
    GameManager::Tutorial = 0;
    Load("Main");
    // A hand nobody bound yet.
    GameObject* loose = Instantiate("Tutorial");
    auto* t = loose->GetComponent<TutorialController>();
    ASSERT_NE(t, nullptr);
    // While this flag is false, a tap must neither advance the step nor use up the hand.
    EXPECT_FALSE(t->isStart);
    t->OnclickHandTutorial();
    Frames(1);
    EXPECT_EQ(GameManager::TutorialNoSave, 0);
    EXPECT_FALSE(loose->IsPendingDestroy());
    // The loose hand has to go before the second half, or Held() would see two hands.
    Destroy(loose);
    Frames(1);

    // The hub's own hand at a sub-step the hub has no row for keeps waiting.
    GameManager::TutorialNoSave = 2;
    Hands()[0]->OnclickHandTutorial();
    Frames(1);
    EXPECT_EQ(GameManager::TutorialNoSave, 2);
    EXPECT_EQ(Held(), "btnStart");
}

TEST_F(TutorialTest, TheHighlightedTapRunsItsStepOnceAndTheControlComesHome) {
    GameManager::Tutorial = 1;
    Load("Main");
    MainController* hub = Hub();
    ASSERT_EQ(Held(), "btnHero");
    ASSERT_TRUE(Click("btnHero"));
    Seconds(0.5f);
    // One screen, though the button's own wiring opens it too.
    EXPECT_EQ(FindObjectsOfType<SystemHero>().size(), 1u);
    EXPECT_EQ(GameManager::TutorialNoSave, 1);
    // The control is back under its usual parent, and the check below finds no listener left on
    // it. A leftover listener would run the tutorial step again at a later ordinary tap.
    EXPECT_EQ(hub->btnHero->gameObject->parent(), hub->pointBtn.get());
    EXPECT_EQ(hub->btnHero->onClick.RuntimeListenerCount(), 0);
    EXPECT_EQ(Held(), "btnUpgrade");

    const int coins = GameManager::totalCoin;
    ASSERT_TRUE(Click("btnUpgrade"));
    Frames(2);
    EXPECT_EQ(GameManager::levelHero[0], 2) << "one level, paid once";
    // The price is indexed by hero and by the level before the purchase: going from 1 to 2 costs
    // price[0][1]. Paying twice would show here and as level 3 above.
    EXPECT_EQ(GameManager::totalCoin, coins - SystemHero::price[0][1]);
    // The phase moves on with the upgrade, not with the closing of the screen. Step 10 keeps the
    // hand on the close button until the hub takes over at step 0.
    EXPECT_EQ(GameManager::Tutorial, 2);
    EXPECT_EQ(GameManager::TutorialNoSave, 10);
    EXPECT_EQ(Held(), "btnClose");

    ASSERT_TRUE(Click("btnClose"));
    Seconds(0.6f);
    EXPECT_TRUE(FindObjectsOfType<SystemHero>().empty());
    EXPECT_EQ(GameManager::TutorialNoSave, 0);
    EXPECT_EQ(Held(), "btnWp") << "the hub points at the next screen";
}

TEST_F(TutorialTest, AControlOrScreenGoneUnderTheHandPutsEverythingBack) {
    // The hub's start button goes: no backdrop is left over the hub.
    GameManager::Tutorial = 0;
    Load("Main");
    ASSERT_EQ(Held(), "btnStart");
    Destroy(Hub()->btnStart->gameObject);
    Frames(2);
    EXPECT_EQ(Held(), "none");

    // The screen that made the hand closes another way.
    GameManager::Tutorial = 1;
    Load("Main");
    ASSERT_TRUE(Click("btnHero"));
    Seconds(0.5f);
    ASSERT_EQ(Held(), "btnUpgrade");
    // This takes the held button away along with its screen, without a tap on the close button.
    Destroy(FindObjectOfType<SystemHero>()->gameObject);
    Frames(2);
    EXPECT_EQ(Held(), "none");

    // The jump button goes while the double-jump lesson has the battle
    // frozen: the battle runs again, with pause and its enemies.
    GameManager::Tutorial = 0;
    Battle(0);
    ASSERT_TRUE(Click("btnJump"));
    Seconds(0.6f);
    ASSERT_EQ(Time::timeScale, 0.f);
    ASSERT_EQ(Held(), "btnJump");
    UIGamePlay* d = FindObjectOfType<UIGamePlay>();
    Destroy(d->btnJump->gameObject);
    Frames(2);
    EXPECT_EQ(Held(), "none");
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_TRUE(d->btnPause->gameObject->activeSelf());
    // Enemies can appear in this wait only if time runs again and the spawner has been released,
    // so it checks more than the time scale.
    Seconds(4);
    EXPECT_GT(LiveEnemies(), 0);
}

TEST_F(TutorialTest, TheArrowBeckonsOnRealTimeWhileTheBattleIsFrozen) {
    GameManager::Tutorial = 0;
    Battle(0);
    ASSERT_TRUE(Click("btnJump"));
    Seconds(0.6f);
    ASSERT_EQ(Time::timeScale, 0.f);
    TutorialController* t = Hands().at(0);
    RectTransform* arrow = t->arrow.get();
    ASSERT_NE(arrow, nullptr);
    // Both start beyond any real position, so the first frame sets them both.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        low = std::min(low, arrow->anchoredPosition().y);
        high = std::max(high, arrow->anchoredPosition().y);
    }
    // The tolerance is there because a frame need not fall exactly on either end of the swing.
    EXPECT_NEAR(low, 0.f, 1.f);
    EXPECT_NEAR(high, TutorialController::kArrowRise, 1.f);
}

TEST_F(TutorialTest, TheWinOfTheFifthStageOpensTheWingsPhaseOnlyWithoutWings) {
    struct Case {
        int stage, wingsLevel, tutorial;
        const char* held;
    };
    // The phase becomes 11 after index 4 without wings and jumps to 20 if wings are already owned.
    // A win at index 3 leaves it at 10.
    for (const Case& c : {Case{4, 0, 11, "btnHome"}, Case{4, 1, 20, "none"}, Case{3, 0, 10, "none"}}) {
        SCOPED_TRACE(c.stage * 10 + c.wingsLevel);
        GameManager::Tutorial = 10;
        GameManager::levelWeapon[10] = c.wingsLevel;
        Battle(c.stage);
        FindObjectOfType<UIGamePlay>()->Win();
        Seconds(6);  // 2 s of slow motion before the window
        EXPECT_EQ(GameManager::Tutorial, c.tutorial);
        EXPECT_EQ(Held(), c.held);
    }
}

}  // namespace
