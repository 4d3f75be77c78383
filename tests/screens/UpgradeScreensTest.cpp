/*
 * Drives the hero and weapon upgrade screens through their own click handlers and checks what
 * follows on the figure, in the dialog, in the tutorial highlight and in the GameManager values. A
 * test sets up GameManager, gets the screen from Open, calls handlers as taps would, then steps
 * engine time by hand until the result is due. Animations, effects and closing need engine time,
 * so a check made straight after a click sees the start of a change and one made after waiting
 * sees its end. GameManager, the templates, the tutorial hook and the tap counter are shared by
 * the whole process, so whatever a test changes there must be undone or measured from a baseline.
 */
#include <gtest/gtest.h>
#include "ScreenFixture.h"
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "battle/TutorialHand.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "screens/ItemSuccess.h"
#include "screens/ScreenPreview.h"
#include "screens/ScreenTutorial.h"
#include "screens/ScreensRegistry.h"
#include "screens/SystemHero.h"
#include "screens/SystemUpgradeTier.h"
#include "screens/SystemWeapon.h"
#include "screens/UISkillEffect.h"
#include "state/GameManager.h"

namespace {
// A hand that counts the steps it was asked for.
struct CountingHand : TutorialHand {
    // Static because the hand is built inside a template factory and the test holds no pointer to
    // it. A new hand does not reset the count, so zero it or note its value before pressing.
    inline static int taps = 0;
    void OnclickHandTutorial() override { ++taps; }
};

// A screen opened on its own, as the console's "open" makes it.
class UpgradeScreens : public ScreenFixture {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        ScreenFixture::SetUp();
    }
    void TearDown() override {
        // A hook bound by a test may capture that test's locals by reference, so it must not stay
        // set once the test body has ended.
        ScreenTutorial::bindHand = nullptr;
        // A stand-in hand registered by a test goes with it.
        Resources::UnregisterTemplate("Tutorial");
        ScreenFixture::TearDown();
    }
    template <class T>
    T* Open(const std::string& path) {
        std::string error;
        GameObject* made = ScreenPreview::Open(path, error);
        // An ASSERT cannot be used in a function that returns a value, so a failed opening is
        // recorded here and null is returned. Callers therefore assert on the result before using
        // it.
        EXPECT_NE(made, nullptr) << error;
        engine->Advance(0.3f);
        return made ? made->GetComponent<T>() : nullptr;
    }
};

TEST_F(UpgradeScreens, ASkillPreviewPlaysOnceMakesItsEffectOnTheFigureAndReturnsToStanding) {
    // Hero 1 starts at level 0, which counts as locked, so it is given a level and picked before
    // the screen opens.
    GameManager::levelHero[1] = 1;
    GameManager::idHero = 1;
    SystemHero* s = Open<SystemHero>("UIMain/systemHero");
    ASSERT_NE(s, nullptr);
    // Switching heroes several times must not stack the figure's handlers.
    s->OnclickAllHeroes(0);
    s->OnclickAllHeroes(1);
    SkeletonGraphic* figure = s->skeletonHero.get();
    ASSERT_TRUE(figure->HasSkeleton());
    // The path joins hero, weapon and wings. With no wings equipped, idWings is -1 and the last
    // part is Wing0.
    EXPECT_EQ(s->SDA, "SkeletonHero/Hero1_0_Wing0");

    s->OnclickSkill1();
    // isSKill marks a running preview. While it is set, another skill tap must leave the current
    // animation alone.
    EXPECT_TRUE(s->isSKill);
    EXPECT_EQ(figure->CurrentAnimation(0), "skill1");
    s->OnclickSKill2();  // ignored while the first preview plays
    EXPECT_EQ(figure->CurrentAnimation(0), "skill1");

    // The effect does not appear with the click but at some point during the animation, hence the
    // wait.
    ASSERT_TRUE(Until([&] { return Live<UISkillEffect>() > 0; }));
    // Exactly one: had each hero switch above added another handler, a single event of the figure
    // would now make several effects.
    EXPECT_EQ(Live<UISkillEffect>(), 1);
    UISkillEffect* effect = FindObjectOfType<UISkillEffect>();
    EXPECT_EQ(effect->gameObject->parent(), figure->gameObject);
    // Names count heroes from 1, so hero index 1 gives Player2.
    EXPECT_EQ(effect->gameObject->name, "PlayerUISkill_Skill1_Player2");
    // The offset is in skeleton units and must follow the figure's scale: at a scale of 100, (4.5,
    // 1.2) would become (450, 120).
    const float k = figure->skeletonScale;
    EXPECT_FLOAT_EQ(effect->gameObject->transform.localPosition.x, 4.5f * k);
    EXPECT_FLOAT_EQ(effect->gameObject->transform.localPosition.y, 1.2f * k);

    ASSERT_TRUE(Until([&] { return !s->isSKill; }));
    EXPECT_EQ(figure->CurrentAnimation(0), "w1_stand");
    ASSERT_TRUE(Until([&] { return Live<UISkillEffect>() == 0; })) << "the effect goes when its animation ends";

    // Accepted now because the first preview has cleared isSKill. The first effect is also gone,
    // so the search below can find just the new one.
    s->OnclickSKill2();
    EXPECT_EQ(figure->CurrentAnimation(0), "skill2");
    ASSERT_TRUE(Until([&] { return Live<UISkillEffect>() > 0; }));
    EXPECT_EQ(FindObjectOfType<UISkillEffect>()->gameObject->name, "PlayerUISkill_Skill2_Player2");
}

TEST_F(UpgradeScreens, ALevelUpRaisesThreeStatLabelsAndTheFigureWearsTheEquippedWeapons) {
    GameManager::idSword = 2;
    GameManager::idWings = 1;
    SystemHero* s = Open<SystemHero>("UIMain/systemHero");
    ASSERT_NE(s, nullptr);
    // The wing number is one above the index: idWings 1 shows Wing2, while the sword index 2 is
    // used as it is.
    EXPECT_EQ(s->SDA, "SkeletonHero/Hero0_2_Wing2");
    s->OnclickUgrade();
    EXPECT_EQ(GameManager::levelHero[0], 2);
    std::vector<int> seen;
    // Labels are sampled on every frame so that none is missed by looking too early or too late.
    // Each increase is noted once, in the order first found, however many frames its label stays;
    // two labels with the same increase would count as one.
    for (int frame = 0; frame < 40; ++frame) {
        engine->Frames(1);
        for (ItemSuccess* l : FindObjectsOfType<ItemSuccess>())
            if (std::find(seen.begin(), seen.end(), l->increase) == seen.end()) seen.push_back(l->increase);
    }
    EXPECT_EQ(seen, (std::vector<int>{216, 92, 20}));
}

TEST_F(UpgradeScreens, TheTierButtonOpensTheDialogInTheUpperLayerWhenExperienceIsShort) {
    SystemHero* s = Open<SystemHero>("UIMain/systemHero");
    ASSERT_NE(s, nullptr);
    // Hero 0 has no experience yet, so the button leads to the dialog instead of raising the tier.
    s->OnclickUpgradeTier();
    // One frame is enough for the dialog to exist and short enough to catch it still small; a
    // longer wait here could let the board grow past the 0.5 checked below.
    engine->Frames(1);
    SystemUpgradeTier* d = FindObjectOfType<SystemUpgradeTier>();
    ASSERT_NE(d, nullptr);
    // The dialog hangs under the screen's pointParent and keeps a link back to the screen that
    // opened it.
    EXPECT_EQ(d->gameObject->parent(), s->pointParent.get());
    EXPECT_EQ(d->systemHero.get(), s);
    // It grows in from a tenth of its size.
    EXPECT_LT(d->board->gameObject->transform.localScale.x, 0.5f);
    engine->Advance(0.6f);
    EXPECT_FLOAT_EQ(d->board->gameObject->transform.localScale.x, 1.f);
    d->OnclickClose();
    engine->Advance(0.3f);
    EXPECT_EQ(Live<SystemUpgradeTier>(), 0);
    EXPECT_EQ(GameManager::levelTierHero[0], 1) << "opening the dialog is not awakening";
}

TEST_F(UpgradeScreens, ClosingSlidesTheBoardOutThenTheScreenGoes) {
    SystemHero* hero = Open<SystemHero>("UIMain/systemHero");
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(hero->board->anchoredPosition().x, 0.f);
    hero->OnclickClose();
    hero->OnclickClose();  // a second tap while sliding changes nothing
    engine->Advance(0.1f);
    // Reading the board needs the screen to be alive, so this also shows that it is not destroyed
    // before the slide has ended. After the next wait the pointer is stale and just the live count
    // may be asked.
    EXPECT_LT(hero->board->anchoredPosition().x, 0.f);
    engine->Advance(0.3f);
    EXPECT_EQ(Live<SystemHero>(), 0);

    SystemWeapon* weapon = Open<SystemWeapon>("UIMain/systemWeapon");
    ASSERT_NE(weapon, nullptr);
    weapon->OnclickCloseTut();  // without a hub there is no tutorial to ask
    engine->Advance(0.4f);
    EXPECT_EQ(Live<SystemWeapon>(), 0);
}

TEST_F(UpgradeScreens, WingsFlapOnceAndEveryEventOfTheFigureMakesTheirEffect) {
    SystemWeapon* s = Open<SystemWeapon>("UIMain/systemWeapon");
    ASSERT_NE(s, nullptr);
    // Item 11 is a pair of wings. Choosing it shows them on the figure without equipping them, and
    // their flap uses the figure's skill2 animation.
    s->OnclickWeapon(11);
    SkeletonGraphic* figure = s->skeletonHero.get();
    EXPECT_EQ(s->SDA, "SkeletonHero/Hero0_0_Wing2");
    EXPECT_EQ(figure->CurrentAnimation(0), "skill2");
    ASSERT_TRUE(Until([&] { return Live<UISkillEffect>() > 0; }));
    EXPECT_EQ(FindObjectOfType<UISkillEffect>()->gameObject->name, "PlayerUISkill_Skill_Wing2");
    ASSERT_TRUE(Until([&] { return figure->CurrentAnimation(0) == "w1_stand"; }));
    // A gun stands with the gun pose.
    s->OnclickWeapon(6);
    // Choosing the gun also takes the previewed wings off again: the path goes from Wing2 back to
    // Wing0.
    EXPECT_TRUE(s->isGun);
    EXPECT_EQ(s->SDA, "SkeletonHero/Hero0_1_Wing0");
    EXPECT_EQ(figure->CurrentAnimation(0), "w3_stand");
}

TEST_F(UpgradeScreens, RequestsOutsideTheRulesAreDropped) {
    // Locked things cannot be carried into battle, an owned weapon cannot be
    // unlocked again, and the last tier has nothing to awaken.
    SystemHero* hero = Open<SystemHero>("UIMain/systemHero");
    ASSERT_NE(hero, nullptr);
    // Hero 2 is at level 0. It can be looked at, but picking it must leave idHero alone.
    hero->OnclickAllHeroes(2);
    hero->OnclickPickHero();
    EXPECT_EQ(GameManager::idHero, 0);
    // Experience is far more than enough, so the last tier is the one reason left to refuse.
    // Neither the values nor the dialog may react.
    GameManager::levelTierHero[0] = 4;
    GameManager::expTierHero[0] = 999999;
    // Hero 0 is shown again first, because the tier button acts on the hero on display and that
    // was hero 2.
    hero->OnclickAllHeroes(0);
    hero->OnclickUpgradeTier();
    EXPECT_EQ(GameManager::levelTierHero[0], 4);
    EXPECT_EQ(GameManager::expTierHero[0], 999999);
    EXPECT_EQ(Live<SystemUpgradeTier>(), 0);

    SystemWeapon* weapon = Open<SystemWeapon>("UIMain/systemWeapon");
    ASSERT_NE(weapon, nullptr);
    weapon->OnclickWeapon(4);
    weapon->OnclickPick();
    EXPECT_EQ(GameManager::idSword, 0);
    // Weapon 0 costs no pieces, so the piece count alone would let the unlock through. Level 7
    // makes an unlock that ran anyway visible as a changed level.
    GameManager::levelWeapon[0] = 7;
    weapon->OnclickWeapon(0);
    weapon->OnclickUnlock();
    EXPECT_EQ(GameManager::levelWeapon[0], 7);
}

TEST_F(UpgradeScreens, TutorialHighlightsDoNothingWithoutAHandAndGiveTheControlBackAfterwards) {
    // Other tests of this program may have made the hand already, and the
    // hook is the flow's: start without either, and give the hook back.
    Resources::UnregisterTemplate("Tutorial");
    auto flowHook = ScreenTutorial::bindHand;
    // A failed ASSERT leaves the test at once, so the hook is given back by a destructor and not
    // by a last line. The saved copy is declared first and thus outlives this object.
    struct Restore {
        decltype(flowHook)& saved;
        ~Restore() { ScreenTutorial::bindHand = saved; }
    } restore{flowHook};
    GameManager::Tutorial = 2;
    SystemWeapon* s = Open<SystemWeapon>("UIMain/systemWeapon");
    ASSERT_NE(s, nullptr);
    // Noted before any highlight moves the button, to check later that it returns to this very
    // parent.
    GameObject* home = s->btnUpgrade->gameObject->parent();
    EXPECT_EQ(s->tu.get(), nullptr) << "no hand template: nothing is highlighted";

    // With a hand, the control moves into it; putting it back survives the
    // hand going away.
    Resources::RegisterTemplate("Tutorial", [] {
        // Backdrop becomes child 0 of the hand, so a control moved in afterwards lands at index 1.
        RectTransform* r = UIFactory::CreateRect("Tutorial", nullptr);
        UIFactory::CreateRect("Backdrop", r->gameObject);
        r->gameObject->AddComponent<CountingHand>();
        return r->gameObject;
    });
    std::vector<std::string> bound;
    // This hook just records which control was bound and for which class. It wires nothing, so the
    // tap counted below does not come from here.
    ScreenTutorial::bindHand = [&](GameObject*, Component* owner, Button* control) {
        bound.push_back(std::string(owner->ClassName()) + ":" + control->gameObject->name);
    };
    s->ProgressTutorial();
    ASSERT_NE(s->tu.get(), nullptr);
    EXPECT_EQ(s->btnUpgrade->gameObject->parent(), s->tu.get());
    EXPECT_EQ(s->btnUpgrade->gameObject->GetSiblingIndex(), 1);
    CountingHand::taps = 0;
    // One press has to do both jobs: report the step to the hand and still run the screen's own
    // upgrade.
    const int level = GameManager::levelWeapon[0];
    EXPECT_TRUE(s->btnUpgrade->Press());
    EXPECT_EQ(CountingHand::taps, 1) << "a tap on the highlighted control is the tutorial's step";
    EXPECT_EQ(GameManager::levelWeapon[0], level + 1);
    // The order is the point: the hand is destroyed while it still holds btnUpgrade, and
    // AfterTutorialUpgrade must take the button out before the next frame removes the hand with
    // its children.
    Destroy(s->tu.get());
    s->AfterTutorialUpgrade();
    engine->Frames(1);
    ASSERT_NE(s->btnUpgrade.get(), nullptr);
    EXPECT_EQ(s->btnUpgrade->gameObject->parent(), home);
    EXPECT_EQ(s->btnClose->gameObject->parent(), s->tu.get());

    // Step 11 leads through the wings. Each After call puts the previous control back under
    // pointBtnAll and moves the next one into the hand: btnWing, then btnUnlock, then btnPick.
    GameManager::Tutorial = 11;
    s->ProgressTutorial();
    s->AfterTutorialPickWing();
    EXPECT_EQ(s->btnWing->gameObject->parent(), s->pointBtnAll.get());
    EXPECT_EQ(s->btnUnlock->gameObject->parent(), s->tu.get());
    s->AfterTutorialUnlock();
    EXPECT_EQ(s->btnUnlock->gameObject->parent(), s->pointBtnAll.get());
    EXPECT_EQ(bound, (std::vector<std::string>{"SystemWeapon:btnUpgrade", "SystemWeapon:btnClose",
                                               "SystemWeapon:btnWing", "SystemWeapon:btnUnlock",
                                               "SystemWeapon:btnPick"}));
    // The screen's own wiring outlives the tutorial's.
    const int before = GameManager::levelWeapon[0];
    // The counter already holds the earlier press, so it is compared with this value and not with
    // zero.
    const int taps = CountingHand::taps;
    s->OnclickWeapon(0);
    EXPECT_TRUE(s->btnUpgrade->Press());
    EXPECT_EQ(GameManager::levelWeapon[0], before + 1);
    EXPECT_EQ(CountingHand::taps, taps);
}
}  // namespace
