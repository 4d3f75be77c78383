/*
 * Drives the battle director through a loaded stage and checks what the player would see: opening
 * state, background, win and loss, pause, replay, HUD, potions and the summon. Tests that need a
 * battle call LoadStage first and then fetch the director, so globals meant to be present at
 * opening are set before that call. Windows are found as children of the director's pointMid
 * anchor. Timing matters throughout: StepSeconds counts frame time, while StepGameSeconds counts
 * scaled game time, and a finished battle runs at half scale. GameManager's static fields carry
 * state across scene loads.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include "BattleFixture.h"
#include "missions/AllMissionManager.h"
#include "missions/DataController.h"
#include "battle/PlayerController.h"
#include "battle/SystemWinController.h"
#include "battle/SpawnEnemy.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/input/InputBindings.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
class UIGamePlayTest : public BattleFixture {
protected:
    // Looked up through the director on every call, so after a new LoadStage it yields the new
    // scene's hero and not a stale pointer.
    PlayerController* hero() const { return director()->_PlayerCon.get(); }

    // The window the director placed under pointMid last, if any.
    GameObject* windowNamed(const std::string& name) const {
        GameObject* mid = director()->pointMid.get();
        if (!mid) return nullptr;
        // Returns the first live match. A window already marked for destruction counts as gone,
        // even if it is still listed among the children.
        for (auto& c : mid->children())
            if (c->name == name && !c->IsPendingDestroy()) return c.get();
        return nullptr;
    }

    // Sets health directly, without going through a hit. The ASSERT leaves just this helper, so
    // after a failure the calling test carries on with the health unchanged.
    void SetHeroHealthFraction(float f) {
        PlayerController* p = hero();
        ASSERT_NE(p, nullptr);
        p->currentHealth = p->healthMax * f;
    }
};

TEST_F(UIGamePlayTest, OpeningResetsTheBattleState) {
    // Leftovers of a previous battle that must not leak into this one.
    GameObject* stale = GameObject::Create("StaleEnemy");
    // The stale object has to outlive the scene load. Otherwise its absence from the lists
    // afterwards would prove nothing about the director resetting them.
    DontDestroyOnLoad(stale);
    GameManager::AllEnemies = {stale};
    GameManager::Allies = {stale};
    // The three flags are set to the opposite of what a fresh battle must show, so each check
    // below fails if opening leaves its flag alone.
    GameManager::isStop = true;
    GameManager::isWin = true;
    GameManager::isMSGamePlay = false;
    GameManager::totalCoin = 1234;
    GameManager::totalGem = 56;
    GameManager::itemSupport = {3, 0};

    LoadStage(6);
    UIGamePlay* d = director();
    EXPECT_EQ(d->crrStage, 6);
    // Stages are counted from zero internally and from one on screen, so index 6 reads "Stage 7".
    EXPECT_EQ(d->textStage->text, "Stage 7");
    EXPECT_FALSE(GameManager::isStop);
    EXPECT_FALSE(GameManager::isWin);
    EXPECT_TRUE(GameManager::isMSGamePlay);
    EXPECT_EQ(d->numberCoin, 1234);
    EXPECT_EQ(d->textCoin->text, "1234");
    EXPECT_EQ(d->textGem->text, "56");
    ASSERT_EQ(d->textItemSupport.size(), 2u);
    EXPECT_EQ(d->textItemSupport[0]->text, "x3");
    EXPECT_EQ(d->textItemSupport[1]->text, "x0");
    // Looks for the stale object instead of demanding an empty list, so an enemy placed during
    // opening would not break the test.
    EXPECT_TRUE(std::none_of(GameManager::AllEnemies.begin(), GameManager::AllEnemies.end(),
                             [&](const Ref<GameObject>& r) { return r.get() == stale; }));
    // Only the hero, who joins after the director emptied the list.
    ASSERT_EQ(GameManager::Allies.size(), 1u);
    EXPECT_EQ(GameManager::Allies[0].get(), hero()->gameObject);

    AudioSource* music = d->AudioGamePlay.get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_FALSE(music->mute);
    // The sound setting changes while the music is already playing. The mute follows within one
    // frame, without reloading the scene.
    GameManager::key_sound = 0;
    Frames(1);
    EXPECT_TRUE(music->mute);

    // The curtain is gone once it has faded out.
    EXPECT_TRUE(d->StartPanel);
    StepSeconds(0.6f);
    EXPECT_FALSE(d->StartPanel);
}

TEST_F(UIGamePlayTest, BackgroundFollowsTheTwentyStageCycle) {
    struct Case {
        int stage;
        const char* background;
    };
    const Case cases[] = {{0, "bgForest"},         {2, "bgForestDefense"}, {3, "bgKingdomDefense"},
                          {4, "bgIce"},            {17, "bgDesertDefense"}, {74, "bgForest"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(UIGamePlay::BackgroundName(c.stage), c.background);
        // Checks the two tables directly as well: the cycle gives an index for the stage, and that
        // index into BackgroundNames must give the same name as BackgroundName.
        EXPECT_EQ(UIGamePlay::BackgroundNames[UIGamePlay::MakeBackgroundCycle()[static_cast<size_t>(c.stage)]],
                  std::string(c.background));
    }
    for (int stage : {0, 2, 17}) {
        SCOPED_TRACE(stage);
        LoadStage(stage);
        GameObject* bg = director()->pointBg.get();
        ASSERT_NE(bg, nullptr);
        // Exactly one child means that one background was built. The tag lookups below make sure
        // it brought ground and platforms with it.
        ASSERT_EQ(bg->childCount(), 1);
        EXPECT_EQ(bg->GetChild(0)->name, UIGamePlay::BackgroundName(stage));
        EXPECT_NE(GameObject::FindWithTag("Ground"), nullptr);
        EXPECT_FALSE(GameObject::FindGameObjectsWithTag("Platform").empty());
    }
}

TEST_F(UIGamePlayTest, WinStarsFollowTheHerosHealth) {
    struct Case {
        float fraction;
        int stars;
    };
    // The limit for three stars includes 20 percent health: 0.2 still earns three, 0.19 earns two.
    // The stage is reloaded for each case because a second finish in the same battle is ignored.
    for (Case c : {Case{1.f, 3}, Case{0.2f, 3}, Case{0.19f, 2}}) {
        SCOPED_TRACE(c.fraction);
        LoadStage(0);
        SetHeroHealthFraction(c.fraction);
        director()->Win();
        EXPECT_EQ(director()->star, c.stars);
        EXPECT_TRUE(GameManager::isWin);
    }
}

TEST_F(UIGamePlayTest, FinishSlowsTheGameZoomsAndOpensTheWinWindowAfterTwoGameSeconds) {
    LoadStage(0);
    UIGamePlay* d = director();
    Camera* cam = d->MainCamera.get();
    ASSERT_NE(cam, nullptr);
    d->Win();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2.f);
    EXPECT_FALSE(d->Joytick->activeSelf());
    EXPECT_TRUE(d->ImageWinLose->gameObject->activeSelf());
    EXPECT_EQ(d->ImageWinLose->sprite, d->SpriteWinLose[0]);

    // The zoom runs on real time: 2 s of frames, whatever the scale.
    StepSeconds(1.f);
    // The zoom goes from 2 to 3 over two real seconds, so after one second it is halfway, at 2.5.
    // The tolerance absorbs the frame steps.
    EXPECT_NEAR(cam->orthographicSize, 2.5f, 0.05f);
    // Half speed: 2 s of game time take 4 s of frames.
    StepSeconds(2.8f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3.f);
    EXPECT_EQ(windowNamed("systemWin"), nullptr);
    // At half speed the 3.8 s stepped so far are 1.9 s of game time, too early for the window.
    // This step brings it to 4.1 s, or 2.05 s of game time, just past the two-second delay.
    StepSeconds(0.3f);
    GameObject* win = windowNamed("systemWin");
    ASSERT_NE(win, nullptr);
    // Opening the win window restores normal speed, unlike the lose window, which leaves the game
    // at half speed.
    EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
    EXPECT_EQ(win->GetComponent<SystemWinController>()->stars, 3);
    EXPECT_TRUE(win->activeInHierarchy());
}

TEST_F(UIGamePlayTest, ASecondFinishIsIgnored) {
    LoadStage(0);
    UIGamePlay* d = director();
    d->Win();
    // Health this low would cost stars if the second Win below were counted, so the unchanged
    // three stars show that the first result stands.
    SetHeroHealthFraction(0.05f);
    d->Lose();
    d->LoseHouse();
    d->Win();
    EXPECT_EQ(d->star, 3);
    EXPECT_EQ(d->ImageWinLose->sprite, d->SpriteWinLose[0]);
    StepSeconds(4.2f);
    EXPECT_NE(windowNamed("systemWin"), nullptr);
    EXPECT_EQ(windowNamed("systemLose"), nullptr);
    // windowNamed stops at the first match and cannot reveal a duplicate. The child count does.
    EXPECT_EQ(director()->pointMid->childCount(), 1);
}

TEST_F(UIGamePlayTest, LossByTheHeroShowsTheBannerAndLossByTheBaseDoesNot) {
    struct Case {
        bool house;
    };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.house ? "LoseHouse" : "Lose");
        // Stage 2 is a protect mission, so the base exists and both kinds of loss can be tried on
        // the same stage.
        LoadStage(2);
        UIGamePlay* d = director();
        if (c.house) d->LoseHouse();
        else d->Lose();
        StepSeconds(1.f);  // the slide takes 0.5 s of game time
        EXPECT_EQ(d->ImageWinLose->gameObject->activeSelf(), !c.house);
        // When the hero falls, the HUD groups slide 520 units outwards, the left one in the
        // negative direction. When the base falls they stay at 0.
        const float right = c.house ? 0.f : 520.f;
        EXPECT_FLOAT_EQ(d->UpperRight->anchoredPosition().x, right);
        EXPECT_FLOAT_EQ(d->LowerRight->anchoredPosition().x, right);
        EXPECT_FLOAT_EQ(d->UpperLeft->anchoredPosition().x, -right);
        if (!c.house) {
            EXPECT_EQ(d->ImageWinLose->sprite, d->SpriteWinLose[1]);
        }

        // Together with the first second this makes 4.2 s of frames, or 2.1 s at half speed,
        // enough for the lose window to open.
        StepSeconds(3.2f);
        EXPECT_NE(windowNamed("systemLose"), nullptr);
        // The battle keeps running slowly behind the lose window.
        EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    }
}

TEST_F(UIGamePlayTest, PauseFreezesOnceAndContinueResumes) {
    LoadStage(0);
    UIGamePlay* d = director();
    ASSERT_TRUE(d->btnPause->Press());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.f);
    GameObject* pause = windowNamed("systemPause");
    ASSERT_NE(pause, nullptr);
    d->OnclickPause();  // the key again while the window is up
    EXPECT_EQ(d->pointMid->childCount(), 1);

    const double before = Time::time;
    StepSeconds(1.f);
    // An exact comparison is right here: at scale 0 the clock must not advance at all during the
    // stepped second.
    EXPECT_DOUBLE_EQ(Time::time, before);

    GameObject* cont = pause->FindChild("Panel/btnContinue");
    ASSERT_NE(cont, nullptr);
    ASSERT_TRUE(cont->GetComponent<Button>()->Press());
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
    EXPECT_EQ(windowNamed("systemPause"), nullptr);

    // A decided battle cannot be paused any more.
    d->Win();
    d->OnclickPause();
    // Still 0.5, the finish slowdown, and not 0: the refused pause left the time scale alone as
    // well as opening no window.
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    EXPECT_EQ(windowNamed("systemPause"), nullptr);
}

TEST_F(UIGamePlayTest, ReplayFromTheResultWindowStartsTheStageAfresh) {
    LoadStage(3);
    director()->Lose();
    StepSeconds(4.2f);
    GameObject* lose = windowNamed("systemLose");
    ASSERT_NE(lose, nullptr);
    ASSERT_TRUE(lose->FindChild("Panel/btnReplay")->GetComponent<Button>()->Press());
    // Straight back into the battle, or through the loading screen when the
    // start-up flow's scenes are registered too.
    for (int i = 0; i < 600 && !(director() && !GameManager::isWin); ++i) Frames(1);
    // The loss left the scale at 0.5, so reading 1 here shows that the replay resets it.
    EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
    EXPECT_FALSE(GameManager::isWin);
    // The wait above gives up after 600 frames, so the director may still be missing. It is
    // fetched again because pointers from the old scene no longer hold.
    ASSERT_NE(director(), nullptr);
    EXPECT_EQ(director()->crrStage, 3);
    EXPECT_EQ(director()->pointMid->childCount(), 0);
}

TEST_F(UIGamePlayTest, WarningRedSizeFollowsTheScreenShape) {
    struct Case {
        float ratio;
        Vector2 size;
    };
    // The last two rows pin the tolerance around 2:1. A ratio of 1.996 still gets the 1450 wide
    // overlay, while 1.994 falls back to 1280x720.
    const Case cases[] = {{4.f / 3.f, {1280, 960}}, {1.5f, {1280, 860}},       {1.6f, {1280, 800}},
                          {16.f / 9.f, {1280, 720}}, {2.f, {1450, 720}},        {2.1666f, {1280, 720}},
                          {1.996f, {1450, 720}},     {1.994f, {1280, 720}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        Vector2 s = UIGamePlay::WarningRedSize(c.ratio);
        EXPECT_EQ(s.x, c.size.x);
        EXPECT_EQ(s.y, c.size.y);
    }

    // The scene sizes its overlay for the display it opens on; on a screen
    // longer than the table knows it still reaches both edges.
    struct Screen {
        int w, h;
        Vector2 size;
    };
    // 1024x768 is 4:3 and takes its size from the table. 1680x720 is about 2.33, beyond the
    // longest ratio tested above, so the width grows to 1680 to cover the screen.
    for (Screen sc : {Screen{1024, 768, {1280, 960}}, Screen{1680, 720, {1680, 720}}}) {
        SCOPED_TRACE(sc.w);
        Display::SetSize(sc.w, sc.h);
        LoadStage(0);
        // Set again right after loading because the display size is shared state. The overlay
        // keeps the size it was given when the scene opened, which is what the checks read.
        Display::SetSize(1280, 720);
        EXPECT_EQ(director()->WarningRed->sizeDelta().x, sc.size.x);
        EXPECT_EQ(director()->WarningRed->sizeDelta().y, sc.size.y);
    }
    EXPECT_FALSE(director()->WarningRed->gameObject->activeSelf());
    director()->ShowHideWarningRed(1);
    EXPECT_TRUE(director()->WarningRed->gameObject->activeSelf());
    director()->ShowHideWarningRed(0);
    EXPECT_FALSE(director()->WarningRed->gameObject->activeSelf());
}

TEST_F(UIGamePlayTest, ButtonsAndKeysReachTheHero) {
    LoadStage(0);
    UIGamePlay* d = director();
    StepSeconds(0.5f);  // on the ground
    ASSERT_TRUE(d->btnAtk->Press());
    // Either flag is accepted, so the test does not depend on which of them the press sets first.
    EXPECT_TRUE(hero()->isAttack || hero()->isAttacking);
    StepSeconds(1.5f);
    ASSERT_TRUE(d->btnJump->Press());
    Frames(1);
    EXPECT_TRUE(hero()->isJump);
    // Hotkeys are stored as plain integers, so the enum has to be cast. A button wired to the
    // wrong action shows up here.
    EXPECT_EQ(d->btnJump->hotkey, static_cast<int>(InputAction::Jump));
    EXPECT_EQ(d->btnAtk->hotkey, static_cast<int>(InputAction::Attack));
    EXPECT_EQ(d->btnGun->hotkey, static_cast<int>(InputAction::Fire));
    EXPECT_EQ(d->btnSkill1->hotkey, static_cast<int>(InputAction::Skill1));
    EXPECT_EQ(d->btnPause->hotkey, static_cast<int>(InputAction::Pause));
}

TEST_F(UIGamePlayTest, CoinCountUpRestartsFromTheRecordedTotal) {
    GameManager::totalCoin = 100;
    LoadStage(0);
    UIGamePlay* d = director();
    // The total is raised before the event is sent. The event carries just the amount gained, and
    // the label has to end on the recorded total.
    GameManager::totalCoin += 3;
    EventManager::TriggerEvent("GetCoin", 3);
    StepSeconds(0.1f);
    // A second coin while the first still counts: the first jumps to 103,
    // the second counts again from 100 (the total recorded before the first).
    GameManager::totalCoin += 3;
    EventManager::TriggerEvent("GetCoin", 3);
    Frames(1);
    const int shown = std::stoi(d->textCoin->text);
    // One frame into the second count the label lies somewhere between 100 and 106. Checking a
    // range avoids depending on the frame length.
    EXPECT_GE(shown, 100);
    EXPECT_LT(shown, 106);
    StepSeconds(0.3f);
    EXPECT_EQ(d->textCoin->text, "106");
    EXPECT_EQ(d->numberCoin, 106);
}

TEST_F(UIGamePlayTest, HitsShowFloatingNumbersThatGoAway) {
    LoadStage(0);
    UIGamePlay* d = director();
    GameObject* heroGo = hero()->gameObject;
    EventManager::TriggerEvent("GetHit", EventValue(&heroGo->transform), true, 1234);
    EventManager::TriggerEvent("GetHitEnemy", EventValue(&heroGo->transform), false, 56);
    GameObject* canvasText = d->pointCanvasText.get();
    // Children are in creation order, so index 0 belongs to the first event and index 1 to the
    // second.
    ASSERT_EQ(canvasText->childCount(), 2);
    auto* crit = canvasText->GetChild(0)->GetComponent<WorldText>();
    auto* own = canvasText->GetChild(1)->GetComponent<WorldText>();
    ASSERT_TRUE(crit && own);
    EXPECT_EQ(crit->text, "-1234");
    EXPECT_EQ(own->text, "-56");
    const float y0 = crit->gameObject->transform.position().y;
    // The number appears between 1.4 and 1.8 units above the target. It is read before any frame
    // runs, so its later movement does not count.
    EXPECT_GE(y0, heroGo->transform.position().y + 1.4f - 1e-3f);
    EXPECT_LE(y0, heroGo->transform.position().y + 1.8f + 1e-3f);
    StepSeconds(1.f);
    EXPECT_EQ(canvasText->childCount(), 0);
}

TEST_F(UIGamePlayTest, PotionsHealOnceEachAndEmptyOnesDoNothing) {
    GameManager::itemSupport = {1, 0};
    LoadStage(0);
    UIGamePlay* d = director();
    PlayerController* p = hero();
    p->currentHealth = p->healthMax * 0.1f;
    d->OnclickItemSupport(0);
    EXPECT_FLOAT_EQ(p->currentHealth, p->healthMax);
    EXPECT_EQ(GameManager::itemSupport[0], 0);
    EXPECT_EQ(d->textItemSupport[0]->text, "x0");
    // Slot 0 was used up by the first heal and slot 1 was empty from the start. Neither press may
    // heal, and neither count may drop below zero.
    p->currentHealth = p->healthMax * 0.5f;
    d->OnclickItemSupport(0);
    d->OnclickItemSupport(1);
    EXPECT_FLOAT_EQ(p->currentHealth, p->healthMax * 0.5f);
    EXPECT_EQ(GameManager::itemSupport[0], 0);
    EXPECT_EQ(GameManager::itemSupport[1], 0);
}

TEST_F(UIGamePlayTest, FirstBattleWithoutTheGuideStillBringsEnemies) {
    // A build without the tutorial's hand (whatever another test left).
    const Resources::Builder hand = Resources::Template("Tutorial");
    // The template registry is shared between tests, so the builder is saved first and put back at
    // the end if there was one.
    Resources::UnregisterTemplate("Tutorial");
    // Zero marks the guided first battle, where spawning can be held until the tutorial releases
    // it. Without the guide, enemies must still arrive within the 6 s below.
    GameManager::Tutorial = 0;
    LoadStage(0);
    EXPECT_TRUE(director()->btnPause->gameObject->activeSelf());
    StepGameSeconds(6.f);
    EXPECT_GT(Find<SpawnEnemy>()->countEnemyInstance, 0);
    if (hand) Resources::RegisterTemplate("Tutorial", hand);
}

TEST_F(UIGamePlayTest, TheSummonFreezesFourSecondsThenTheHeroBecomesMaster) {
    // At start-up the game completes the lists and starts the tracker (kept
    // alive); the summon counts for mission 19.
    DataController::CompleteLists();
    // The tracker has to exist before the summon, or nothing would be there to count it.
    GameObject* tracker = GameObject::Create("AllMissionManager");
    tracker->AddComponent<AllMissionManager>();
    DontDestroyOnLoad(tracker);
    LoadStage(0);
    UIGamePlay* d = director();
    ASSERT_GT(DataController::ListSystemQuest.size(), 19u);
    // Progress is compared with its value just before the summon, so whatever earlier tests added
    // to the mission does not matter.
    const int missionBefore = DataController::ListSystemQuest[19].progress;
    d->OnclickSpecial();
    EXPECT_TRUE(GameManager::isStop);
    EXPECT_FALSE(d->UINormal->activeSelf());
    EXPECT_TRUE(d->UIMaster->activeSelf());
    EXPECT_GT(d->pointMid->childCount(), 0) << "the summon effect plays under the window anchor";
    EXPECT_EQ(DataController::ListSystemQuest[19].progress, missionBefore + 1);
    d->OnclickSpecial();  // a second press while it plays changes nothing
    // 3.9 s is just short of the four-second freeze and the next 0.2 s crosses it. Had the second
    // press restarted the freeze later on, isStop would still be set at 4.1 s.
    StepGameSeconds(3.9f);
    EXPECT_TRUE(GameManager::isStop);
    StepGameSeconds(0.2f);
    EXPECT_FALSE(GameManager::isStop);
    StepGameSeconds(2.f);  // the effect's end makes the master; "appear" plays
    // The HUD switches at once, but the hero becomes master when the effect ends, hence the extra
    // two seconds before this check.
    ASSERT_TRUE(d->_PlayerCon);
    EXPECT_TRUE(d->_PlayerCon->isMaster);
}
}  // namespace
