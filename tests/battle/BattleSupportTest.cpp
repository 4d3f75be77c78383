#include <gtest/gtest.h>
#include <cmath>
#include "SupportFixture.h"
#include "battle/BarHpController.h"
#include "battle/CoinDrop.h"
#include "battle/PlaneSupport.h"
#include "battle/TextBlood.h"
#include "battle/TutorialHand.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {

// The tutorial's hand as the battle sees it: counts the taps it is sent.
class CountingHand : public TutorialHand {
    BG_COMPONENT(CountingHand)
public:
    int taps = 0;
    void OnclickHandTutorial() override {
        if (isStart) ++taps;
    }
};

class BattleSupportTest : public SupportFixture {
protected:
    void SetUp() override {
        SupportFixture::SetUp();
        savedOffer_ = Resources::Template(UIGamePlay::kAdsWindow);
        savedHand_ = Resources::Template("Tutorial");
        // Stand-ins for the screens that come with other parts of the game:
        // the power-up offer window and the tutorial hand.
        Resources::RegisterTemplate(UIGamePlay::kAdsWindow, [] {
            return UIFactory::CreateRect("systemWatchAdsGamePlay", nullptr, {0, 0}, {600, 400})->gameObject;
        });
        Resources::RegisterTemplate("Tutorial", [] {
            RectTransform* r = UIFactory::CreateRect("Tutorial", nullptr, {0, 0}, {200, 200});
            UIFactory::CreateRect("Arrow", r->gameObject, {0, 0}, {60, 60});
            r->gameObject->AddComponent<CountingHand>();
            return r->gameObject;
        });
    }
    void TearDown() override {
        restore(UIGamePlay::kAdsWindow, savedOffer_);
        restore("Tutorial", savedHand_);
        SupportFixture::TearDown();
    }
    static void restore(const std::string& path, const Resources::Builder& saved) {
        if (saved) Resources::RegisterTemplate(path, saved);
        else Resources::UnregisterTemplate(path);
    }
    Resources::Builder savedOffer_, savedHand_;

    PlaneSupport* SendPlaneNow() {
        GameObject* g = Instantiate(director()->planeSupport, Vector3{-10.f, -0.5f, 0}, 0.f);
        if (!g) return nullptr;
        auto* p = g->GetComponent<PlaneSupport>();
        p->_UIGamePlay = director();
        return p;
    }
    // Game frames until the plane has dropped its gift or is gone.
    void UntilDrop(PlaneSupport* p) {
        Ref<PlaneSupport> ref(p);
        for (int i = 0; i < 60 * 60 && ref && !ref->isdrop; ++i) Frames(1);
    }
};

TEST_F(BattleSupportTest, ThePlaneArrivesAfterTwentyFiveSecondsAndItsGiftOpensTheOffer) {
    LoadQuiet(0);
    UIGamePlay* d = director();
    d->SpawnPlaneSupport();
    StepGameSeconds(24.9f);
    EXPECT_EQ(Find<PlaneSupport>(), nullptr);
    StepGameSeconds(0.2f);
    PlaneSupport* p = Find<PlaneSupport>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_UIGamePlay.get(), d);
    EXPECT_NEAR(p->transform().position().x, -10.f, 0.2f);
    const float heroX = d->_PlayerCon->transform().position().x;
    UntilDrop(p);
    ASSERT_TRUE(p->isdrop);
    EXPECT_FALSE(p->isfly);
    EXPECT_GT(p->transform().position().x, heroX) << "the gift comes down over the hero";
    EXPECT_LT(p->transform().position().x, heroX + 0.2f);
    EXPECT_EQ(WindowsNamed("systemWatchAdsGamePlay"), 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.f);
    // A second drop call cannot stack a second window.
    d->ShowUIAdsVideo();
    EXPECT_EQ(WindowsNamed("systemWatchAdsGamePlay"), 1);
    d->ContinueFailAds();
    EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
    StepGameSeconds(1.f);
    EXPECT_EQ(p->skeletonFly->CurrentAnimation(0), "run");
    EXPECT_GT(p->transform().position().x, heroX + 1.f) << "flies on";
}

TEST_F(BattleSupportTest, ADecidedBattleOrAMissingHeroGetsNoOffer) {
    struct Case {
        const char* what;
        bool decidedFirst;   // the battle ends before the plane is made
        bool decidedLater;   // ... or while it is on its way
        bool noHero;
    };
    for (const Case& c : {Case{"made after the finish", true, false, false},
                          Case{"finish on the way", false, true, false},
                          Case{"no hero", false, false, true}}) {
        SCOPED_TRACE(c.what);
        LoadQuiet(0);
        UIGamePlay* d = director();
        if (c.decidedFirst) d->LoseHouse();
        if (c.noHero) {
            Destroy(d->_PlayerCon->gameObject);
            Frames(1);
        }
        Ref<PlaneSupport> p(SendPlaneNow());
        ASSERT_TRUE(p);
        if (c.decidedLater) {
            StepGameSeconds(3.f);
            d->LoseHouse();
        }
        if (c.noHero) {
            // It just crosses the sky and is gone past x 40.
            for (int i = 0; i < 60 * 40 && p; ++i) Frames(1);
            EXPECT_FALSE(p);
        } else {
            UntilDrop(p.get());
            ASSERT_TRUE(p && p->isdrop);
        }
        EXPECT_EQ(WindowsNamed("systemWatchAdsGamePlay"), 0);
        EXPECT_NE(Time::timeScale, 0.f);
        Time::timeScale = 1;
    }
}

TEST_F(BattleSupportTest, EveryPowerUpOfTheOfferHasItsEffect) {
    for (int id = 0; id <= 10; ++id) {
        SCOPED_TRACE("bonus " + std::to_string(id));
        LoadQuiet(0);
        UIGamePlay* d = director();
        PlayerController* h = d->_PlayerCon.get();
        ASSERT_NE(h, nullptr);
        h->currentHealth = 1;
        Time::timeScale = 0;
        d->WatchVideoSuccess(id);
        EXPECT_FLOAT_EQ(Time::timeScale, 1.f);
        Frames(2);
        if (id <= 3) {
            EXPECT_EQ(h->idSword, id + 1);
            EXPECT_FALSE(h->isGun);
        } else if (id <= 7) {
            EXPECT_EQ(h->idGun, id - 3);
            EXPECT_TRUE(h->isGun);
        } else if (id == 8) {
            EXPECT_FLOAT_EQ(h->currentHealth, std::min(h->healthMax, 1.f + 30000.f));
            EXPECT_FALSE(h->isPower);
        } else {
            EXPECT_TRUE(h->isPower) << "power mode";
            EXPECT_FLOAT_EQ(h->currentHealth, 1.f);
        }
    }
}

TEST_F(BattleSupportTest, ACoinWhoseHeroIsGonePaysOnceWithoutFlying) {
    LoadQuiet(0);
    Destroy(director()->_PlayerCon->gameObject);
    Frames(1);
    const int coins = GameManager::totalCoin;
    Ref<GameObject> coin(Instantiate("Enemies/Coin", Vector3{0, 2, 0}, 0.f));
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->GetComponent<CoinDrop>()->_Player);
    StepGameSeconds(3.f);
    EXPECT_FALSE(coin);
    EXPECT_EQ(GameManager::totalCoin, coins + 3);
}

TEST_F(BattleSupportTest, DamageNumbersRunTheirTimelineMergeOnOneFighterAndMakeRoom) {
    LoadQuiet(0);
    UIGamePlay* d = director();
    GameObject* a = GameObject::Create("FighterA");
    GameObject* b = GameObject::Create("FighterB");
    a->transform.SetPosition({0, 0, 0});
    b->transform.SetPosition({0.1f, 0, 0});
    auto hit = [](GameObject* g, bool crit, int dmg) {
        EventManager::TriggerEvent("GetHit", EventValue(&g->transform), crit, dmg);
    };
    hit(a, false, 100);
    Frames(6);
    hit(a, false, 250);  // joins the first number while it pops up
    hit(a, true, 999);   // a critical one keeps its own look
    GameObject* texts = d->pointCanvasText.get();
    ASSERT_EQ(texts->childCount(), 2);
    auto* first = texts->GetChild(0)->GetComponent<TextBlood>();
    auto* crit = texts->GetChild(1)->GetComponent<TextBlood>();
    EXPECT_EQ(first->textMeshBlood->text, "-350");
    EXPECT_EQ(crit->textMeshBlood->text, "-999");
    EXPECT_GT(std::fabs(first->transform().position().y - crit->transform().position().y), 0.4f)
        << "the second number is lifted clear of the first";

    // Past its pop, a number takes no more: the next hit starts a new one.
    StepGameSeconds(0.45f);
    hit(a, false, 7);
    EXPECT_EQ(texts->childCount(), 3);
    hit(b, false, 5);  // someone else: its own number
    EXPECT_EQ(texts->childCount(), 4);

    // The timeline: 0.1 s wait, 0.3 s growing to 1.2, then 0.5 s rising
    // while it shrinks back to 1 and fades; then it is gone.
    Ref<TextBlood> last(texts->GetChild(3)->GetComponent<TextBlood>());
    const float y0 = last->transform().position().y;
    StepGameSeconds(0.4f);
    EXPECT_NEAR(last->transform().localScale.x, 1.2f, 0.05f);
    EXPECT_NEAR(last->transform().position().y, y0, 1e-3f);
    StepGameSeconds(0.3f);
    EXPECT_GT(last->transform().position().y, y0 + 0.3f);
    EXPECT_FLOAT_EQ(last->textMeshBlood->color.a, 1.f);
    StepGameSeconds(0.12f);  // fading from 0.8 s on
    EXPECT_LT(last->textMeshBlood->color.a, 1.f);
    StepGameSeconds(0.1f);
    EXPECT_FALSE(last);
}

TEST_F(BattleSupportTest, BarNeverDrawsBelowEmpty) {
    LoadQuiet(0);
    GameObject* g = GameObject::Create("BarHolder");
    BarHpController* bar = BarHpController::CreateWorldBar(g, {0, 0}, 1.f, Color::white());
    bar->SetHpMax(200);
    EXPECT_FLOAT_EQ(bar->clipHP->fillAmount, 1.f);
    bar->SetClipHp(-50);
    EXPECT_LT(bar->clipHP->fillAmount, 0.f);
    EXPECT_TRUE(bar->clipHP->VisiblePolygon().empty());
}

TEST_F(BattleSupportTest, TheHandHoldsTheButtonAndTheHooksWalkTheFirstBattle) {
    GameManager::Tutorial = 0;
    LoadQuiet(0);
    UIGamePlay* d = director();
    // The first battle: no pause, no regular spawning, the hand on jump.
    EXPECT_FALSE(d->btnPause->gameObject->activeSelf());
    ASSERT_TRUE(d->tu);
    Button* jump = d->btnJump.get();
    GameObject* home = d->pointAtkSkill.get();
    EXPECT_EQ(jump->gameObject->parent(), d->tu.get());
    EXPECT_EQ(jump->gameObject->GetSiblingIndex(), 1);
    auto* hand = d->tu->GetComponent<CountingHand>();
    EXPECT_TRUE(hand->isStart);
    EXPECT_EQ(hand->_UIGamePlay.get(), d);

    // A tap goes to the hand's step, not straight to the hero.
    ASSERT_TRUE(jump->Press());
    Frames(1);
    EXPECT_EQ(hand->taps, 1);
    EXPECT_EQ(d->_PlayerCon->countJump, 0);

    // Jump done: the button goes home, and half a second later the battle
    // freezes for the double jump with the hand on jump again.
    Destroy(d->tu.get());
    d->AfterTutorialJump();
    EXPECT_EQ(jump->gameObject->parent(), home);
    StepGameSeconds(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.f);
    EXPECT_EQ(jump->gameObject->parent(), d->tu.get());

    Time::timeScale = 1;
    Destroy(d->tu.get());
    d->AfterTutorialDoubleJump();
    Frames(1);
    EXPECT_EQ(d->btnAtk->gameObject->parent(), d->tu.get());
    ASSERT_EQ(GameManager::AllEnemies.size(), 1u);
    EXPECT_NEAR(GameManager::AllEnemies[0]->transform.position().x, d->_PlayerCon->transform().position().x + 3, 0.3f);

    Destroy(d->tu.get());
    d->AfterTutorialAttack();
    EXPECT_EQ(d->btnGun->gameObject->parent(), d->tu.get());
    Destroy(d->tu.get());
    d->AfterTutorialGun();
    EXPECT_EQ(d->btnSkill1->gameObject->parent(), d->tu.get());
    StepGameSeconds(0.7f);
    EXPECT_EQ(GameManager::AllEnemies.size(), 4u) << "three more, 0.2 s apart";
    Destroy(d->tu.get());
    d->AfterTutorialSkill1();
    Frames(1);
    EXPECT_EQ(d->btnSkill1->gameObject->parent(), home);
    // Every button is back and answers to its own action again.
    for (Button* b : {d->btnJump.get(), d->btnAtk.get(), d->btnGun.get(), d->btnSkill1.get()})
        EXPECT_EQ(b->gameObject->parent(), home) << b->gameObject->name;
}

TEST_F(BattleSupportTest, TheUnitLessonsButtonOutlivesItsHand) {
    GameManager::Tutorial = 6;
    GameManager::totalGem = 10;
    LoadQuiet(2);
    UIGamePlay* d = director();
    ASSERT_TRUE(d->tu);
    Button* call = d->btnCallUnit.get();
    GameObject* home = d->UpperRight->gameObject;
    EXPECT_EQ(call->gameObject->parent(), d->tu.get());
    // The lesson: the hand's step calls the unit for free and the hand goes;
    // there is no after-step for this one.
    d->CallUnit();
    Destroy(d->tu.get());
    Frames(2);
    EXPECT_FALSE(d->tu);
    ASSERT_TRUE(d->btnCallUnit) << "the button survives its hand";
    EXPECT_EQ(call->gameObject->parent(), home);
    EXPECT_EQ(GameManager::totalGem, 10);
    // ... and a paid call still works.
    ASSERT_TRUE(call->Press());
    Frames(1);
    EXPECT_EQ(GameManager::totalGem, 0);
    EXPECT_EQ(FindObjectsOfType<UnitController>().size(), 2u);
}
}  // namespace
