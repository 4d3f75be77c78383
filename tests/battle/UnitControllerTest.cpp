/*
 * Checks the helper fighter that the battle screen can call in: what a call costs, which enemy the
 * unit goes for, how it walks and strikes, that an enemy's blow leaves it unharmed, and when it
 * goes. Most tests load a stage, bring the unit in by a paid press or the free CallUnit, step game
 * time and read its public fields. The purse and the enemy list are static fields of GameManager,
 * so a test that depends on them sets them itself.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "SupportFixture.h"
#include "battle/HitTargetController.h"
#include "missions/DataController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
class UnitControllerTest : public SupportFixture {};

TEST_F(UnitControllerTest, ACallCostsTenGemsOnceAndAShortageShowsTheNotice) {
    struct Case {
        int gems;
        bool comes;
        int gemsAfter;
    };
    for (const Case& c : {Case{10, true, 0}, Case{9, false, 9}, Case{25, true, 15}}) {
        SCOPED_TRACE("gems " + std::to_string(c.gems));
        // Set before the stage loads, so whatever the screen reads while starting is already this
        // case's amount.
        GameManager::totalGem = c.gems;
        LoadQuiet(3);
        UIGamePlay* d = director();
        // The press is accepted even with 9 gems: the shortage is answered by the notice, not by a
        // dead button.
        ASSERT_TRUE(d->btnCallUnit->Press());
        Frames(1);
        EXPECT_EQ(GameManager::totalGem, c.gemsAfter);
        EXPECT_EQ(unit() != nullptr, c.comes);
        // A paid call hides the button, a refused one leaves it in place for another try.
        EXPECT_EQ(d->btnCallUnit->gameObject->activeSelf(), !c.comes);
        EXPECT_EQ(WindowsNamed("NotificeToast"), c.comes ? 0 : 1) << "the gem shortage notice";
        if (auto* toast = FindObjectOfType<Notification>()) {
            EXPECT_EQ(toast->typeNotifice, 0);
        }
        EXPECT_EQ(d->textGem->text, std::to_string(c.gemsAfter));
        if (c.comes) {
            // Made where the hero stands, at the height the call names.
            EXPECT_NEAR(unit()->transform().position().x, d->_PlayerCon->transform().position().x, 0.2f);
            // One call per battle, whatever is left in the purse.
            GameManager::totalGem = 100;
            // Called directly because the button is hidden by now, so the handler itself has to
            // refuse. 100 gems would cover the price, yet none are taken and there is still one
            // unit.
            d->OnclickUnit();
            Frames(1);
            EXPECT_EQ(GameManager::totalGem, 100);
            EXPECT_EQ(FindObjectsOfType<UnitController>().size(), 1u);
        }
    }
}

TEST_F(UnitControllerTest, TheTutorialsFreeCallKeepsTheGemsAndTheButton) {
    // 12 would cover the price of 10, so an unchanged 12 shows that the call was free and not
    // merely refused.
    GameManager::totalGem = 12;
    LoadQuiet(2);
    UIGamePlay* d = director();
    d->CallUnit();
    Frames(1);
    EXPECT_NE(unit(), nullptr);
    EXPECT_EQ(GameManager::totalGem, 12);
    EXPECT_TRUE(d->btnCallUnit->gameObject->activeSelf()) << "a paid call is still there";
}

TEST_F(UnitControllerTest, TargetIsTheNearestWithinThirtyAndTheEarlierOneOnATie) {
    LoadQuiet(0);
    auto at = [](float x) {
        GameObject* g = GameObject::Create("E");
        g->transform.SetPosition({x, 0, 0});
        return g;
    };
    struct Case {
        std::vector<float> xs;
        int expected;  // index in the list, -1 none
    };
    const Case cases[] = {
        {{}, -1},
        {{30.f, -30.f}, -1},     // exactly 30 away is out of range
        {{12.f, -3.f, 5.f}, 1},  // nearest by x
        {{4.f, -4.f}, 0},        // a tie: the earlier one
        {{-4.f, 4.f}, 0},
        {{29.9f}, 0},
    };
    for (const Case& c : cases) {
        // Objects of earlier cases still exist and are only dropped from the list. The last case
        // relies on that: 29.9 must win although objects at 4 and -4 are still there.
        GameManager::AllEnemies.clear();
        std::vector<GameObject*> made;
        for (float x : c.xs) {
            made.push_back(at(x));
            GameManager::AllEnemies.push_back(made.back());
        }
        GameObject* want = c.expected < 0 ? nullptr : made[static_cast<size_t>(c.expected)];
        // Measured from x = 0: 12, -3 and 5 lie 12, 3 and 5 away, so made[1] is wanted. Comparing
        // pointers tells the two objects of a tie apart.
        EXPECT_EQ(UnitController::NearestEnemy(0.f), want);
    }
    // A target destroyed earlier in the same step counts as gone.
    GameManager::AllEnemies.clear();
    GameObject* gone = at(1.f);
    GameObject* next = at(6.f);
    GameManager::AllEnemies = {gone, next};
    // Destroyed after the list was filled, so the search still meets the entry at 1, nearer than
    // the one at 6, and has to pass over it.
    Destroy(gone);
    EXPECT_EQ(UnitController::NearestEnemy(0.f), next);
    GameManager::AllEnemies.clear();
}

TEST_F(UnitControllerTest, StandsWithNobodyNearThenWalksToTheEnemyAndStrikes) {
    LoadQuiet(0);
    director()->CallUnit();
    StepGameSeconds(1.5f);  // drops in and lands
    UnitController* u = unit();
    ASSERT_NE(u, nullptr);
    const float x0 = u->transform().position().x;
    StepGameSeconds(2.f);
    EXPECT_EQ(u->_target.get(), nullptr);
    EXPECT_NEAR(u->transform().position().x, x0, 0.05f) << "nobody to go for: it stays put";
    EXPECT_EQ(u->skeletonUnit->CurrentAnimation(0), "stand");

    // A sturdy enemy a few steps to the right: the unit walks over and hits
    // it for the fixed 10000.
    EnemyController* e = PlaceEnemy({x0 + 6.f, 0, 0});
    ASSERT_NE(e, nullptr);
    // Health far above one blow keeps the enemy alive, and with speed 0 it stays put, so the gap
    // closes by the unit's own walking.
    e->healthMax = e->currentHealth = 1e9f;
    e->speed = 0;
    StepGameSeconds(0.5f);
    EXPECT_EQ(u->_target.get(), e->gameObject);
    EXPECT_TRUE(u->isRight);
    EXPECT_GT(u->transform().position().x, x0 + 0.2f);
    float lost = 0;
    // Ends at the first loss, so the distance checked below is that of the frame in which the blow
    // landed; 480 frames without one fail the test.
    for (int i = 0; i < 60 * 8 && lost <= 0; ++i) {
        Frames(1);
        lost = e->healthMax - e->currentHealth;
    }
    EXPECT_GT(lost, 0.f) << "the beam reached the enemy";
    EXPECT_LT(std::fabs(u->transform().position().x - e->transform().position().x), u->distanceAttack);
}

TEST_F(UnitControllerTest, NoEnemyAttackReachesTheUnit) {
    LoadQuiet(0);
    director()->CallUnit();
    StepGameSeconds(1.f);
    UnitController* u = unit();
    ASSERT_NE(u, nullptr);
    EXPECT_NE(u->gameObject->tag, "Player");
    for (const auto& a : GameManager::Allies) EXPECT_NE(a.get(), u->gameObject);
    // An enemy's widest blow on the unit's very spot.
    EnemyController* e = PlaceEnemy(u->transform().position());
    ASSERT_NE(e, nullptr);
    const float heroBefore = director()->_PlayerCon->currentHealth;
    // The unit comes in where the hero stands, so he is moved 8 aside first; otherwise the blow
    // could reach him too.
    director()->_PlayerCon->gameObject->transform.SetPosition(u->transform().position() + Vector3{8, 0, 0});
    e->_HitTarget->KillAllies2Dir(3.f, 3.f, 999999);
    StepGameSeconds(0.5f);
    EXPECT_FALSE(u->isDeath);
    EXPECT_NE(unit(), nullptr);
    EXPECT_FLOAT_EQ(director()->_PlayerCon->currentHealth, heroBefore);
}

TEST_F(UnitControllerTest, AfterThirtyGameSecondsItStopsAndLeaves) {
    LoadQuiet(0);
    director()->CallUnit();
    StepGameSeconds(1.f);
    UnitController* u = unit();
    ASSERT_NE(u, nullptr);
    // A frozen clock does not use up its time.
    Time::timeScale = 0;
    StepSeconds(40.f);
    Time::timeScale = 1;
    EXPECT_FALSE(u->isDeath);
    // 1 + 28.9 makes 29.9 game seconds, just short of the limit; the 0.2 further down brings it to
    // 30.1.
    StepGameSeconds(28.9f);
    EXPECT_FALSE(u->isDeath);
    // An enemy walks up just as its time ends.
    EnemyController* e = PlaceEnemy(u->transform().position() + Vector3{4, 0, 0});
    ASSERT_NE(e, nullptr);
    e->healthMax = e->currentHealth = 1e9f;
    e->speed = 0;
    StepGameSeconds(0.2f);
    ASSERT_TRUE(u->isDeath);
    EXPECT_EQ(u->skeletonUnit->CurrentAnimation(0), "dead");
    // Both values are taken once the unit is dead, so a later change could only come from walking
    // or striking on.
    const float x = u->transform().position().x;
    const float health = e->currentHealth;
    StepGameSeconds(1.f);
    EXPECT_NEAR(u->transform().position().x, x, 0.05f) << "no more walking";
    // EXPECT_FLOAT_EQ allows four float steps, 256 points at 1e9, so a blow of 10000 would still
    // show.
    EXPECT_FLOAT_EQ(e->currentHealth, health) << "no more strikes";
    StepGameSeconds(1.f);
    // Asked afresh through unit(), since u points to an object that is gone by now.
    EXPECT_EQ(unit(), nullptr) << "gone when its farewell ends";
}
}  // namespace
