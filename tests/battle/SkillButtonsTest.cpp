/*
 * Exercises the battle's buttons: skill cooldowns, the summon, the locked master skills, the held
 * fire button and the summon effect. A test writes levels and the chosen hero into GameManager,
 * loads a stage so the interface picks them up, then steps game time and reads the buttons, masks
 * and hero flags. The levels have to be set before the stage loads, and time is stepped to just
 * before and just after a limit to pin down when a button changes.
 */
#include <string>
#include "BattleFixture.h"
#include "battle/ButtonAttackGunController.h"
#include "battle/EffectSummonMaster.h"
#include "battle/PlayerController.h"
#include "battle/SkillUIController.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

class SkillButtonsTest : public BattleFixture {
protected:
    // Looked up on each call, because loading a stage again replaces the interface and a kept
    // pointer would refer to the old one.
    SkillUIController* ui() const { return Find<SkillUIController>(); }
};

TEST_F(SkillButtonsTest, CooldownsAreShortenedBySkillLevel) {
    struct Case { int hero, level1, level2; float t1, t2; };
    // Each level takes a second off: the first skill lasts 21 minus its level, so level 5 gives
    // 16, and the second 31 minus its level, so level 3 gives 28.
    const Case cases[] = {{0, 1, 1, 20, 30}, {1, 5, 3, 16, 28}, {2, 10, 20, 11, 11}};
    for (const Case& c : cases) {
        GameManager::idHero = c.hero;
        GameManager::levelHero[static_cast<size_t>(c.hero)] = 1;
        // Two skills are stored per hero, side by side: hero 2 uses entries 4 and 5, and its
        // second icon is likewise number 5.
        GameManager::levelSkill[static_cast<size_t>(2 * c.hero)] = c.level1;
        GameManager::levelSkill[static_cast<size_t>(2 * c.hero + 1)] = c.level2;
        LoadStage(1);
        ASSERT_NE(ui(), nullptr);
        EXPECT_FLOAT_EQ(ui()->maxTimeSkill1, c.t1) << c.hero;
        EXPECT_FLOAT_EQ(ui()->maxTimeSkill2, c.t2) << c.hero;
        ASSERT_EQ(ui()->IconSkill.size(), 2u);
        EXPECT_EQ(ui()->IconSkill[1]->sprite.path(), "IconSkill/" + std::to_string(2 * c.hero + 1));
    }
}

TEST_F(SkillButtonsTest, ACooldownEndsExactlyTSecondsAfterThePressAndStandsStillInAPause) {
    GameManager::levelSkill[0] = 5;  // 16 s
    LoadStage(1);
    SkillUIController* s = ui();
    ASSERT_NE(s, nullptr);
    Button* btn = s->btnSkill1.get();
    Image* mask = s->LayerSkill1.get();
    ASSERT_TRUE(btn && mask);
    EXPECT_TRUE(btn->interactable);
    EXPECT_FALSE(mask->gameObject->activeSelf());

    s->CooldownSkill1();
    EXPECT_FALSE(btn->interactable);
    EXPECT_TRUE(mask->gameObject->activeSelf());
    // The first tenth of a second comes off at the press itself, so the mask starts at 15.9 / 16
    // and not at full.
    EXPECT_NEAR(mask->fillAmount, 15.9f / 16.f, 1e-4);

    StepGameSeconds(8.f);
    // The tolerance is a little more than one step of a tenth of a second.
    EXPECT_NEAR(s->countTimeSkill1, 8.f, 0.11f);
    EXPECT_NEAR(mask->fillAmount, 0.5f, 0.01f);

    // Paused: nothing moves.
    Time::timeScale = 0;
    Frames(300);
    Time::timeScale = 1;
    EXPECT_FALSE(btn->interactable);

    // Stopping half a frame early keeps rounding from deciding which frame ends the cooldown; the
    // single frame after it crosses the 16 seconds.
    StepGameSeconds(8.f - kFrame * 0.5f);
    EXPECT_FALSE(btn->interactable);
    EXPECT_TRUE(mask->gameObject->activeSelf());
    Frames(1);
    EXPECT_TRUE(btn->interactable);
    EXPECT_FALSE(mask->gameObject->activeSelf());

    // Pressed again mid-way, the cooldown starts afresh from the new press.
    s->CooldownSkill1();
    // Six seconds of the first cooldown are left here. If it went on running beside the new one,
    // the button would come back ten seconds too early.
    StepGameSeconds(10.f);
    s->CooldownSkill1();
    StepGameSeconds(16.f - kFrame * 0.5f);
    EXPECT_FALSE(btn->interactable);
    Frames(1);
    EXPECT_TRUE(btn->interactable);
}

TEST_F(SkillButtonsTest, TheSummonWaitsFortySecondsFromTheStart) {
    LoadStage(1);
    Button* summon = ui()->btnSummonMaster.get();
    ASSERT_NE(summon, nullptr);
    // The director and the skill interface must hold the same button, or one would enable a button
    // the player does not see.
    EXPECT_EQ(summon, director()->btnSpecial.get());
    EXPECT_FALSE(summon->interactable);
    // The two steps bracket the limit: 39.5 seconds is still too early and 40.1 is past it.
    StepGameSeconds(39.5f);
    EXPECT_FALSE(summon->interactable);
    StepGameSeconds(0.6f);
    EXPECT_TRUE(summon->interactable);
}

TEST_F(SkillButtonsTest, MasterSkillsStayLockedUntilTheirHeroIsUnlocked) {
    struct Case { int hero1, hero2; bool lock2, lock3; };
    const Case cases[] = {{0, 0, true, true}, {1, 0, false, true}, {3, 2, false, false}};
    for (const Case& c : cases) {
        // Entry 1 of the hero levels opens the second master skill and entry 2 the third; a level
        // of 0 keeps the lock on.
        GameManager::levelHero = {1, c.hero1, c.hero2};
        LoadStage(1);
        SkillUIController* s = ui();
        ASSERT_TRUE(s->LockSkill2Master && s->LockSkill3Master && s->btnSkill2Master && s->btnSkill3Master);
        EXPECT_EQ(s->LockSkill2Master->activeSelf(), c.lock2);
        EXPECT_EQ(s->LockSkill3Master->activeSelf(), c.lock3);
        // A cooldown that ends never unlocks a locked button.
        s->CooldownSKill2Master();
        // Long enough for the cooldown to run out, as the unlocked rows show by expecting a usable
        // button. Only the second skill was started, so the third must be unaffected.
        StepGameSeconds(31.f);
        EXPECT_EQ(s->btnSkill2Master->interactable, !c.lock2);
        EXPECT_EQ(s->btnSkill3Master->interactable, !c.lock3);
    }
}

TEST_F(SkillButtonsTest, AHeldFireButtonKeepsFiring) {
    LoadStage(1);
    PlayerController* hero = director()->_PlayerCon.get();
    ASSERT_NE(hero, nullptr);
    StepGameSeconds(2.f);  // landed and standing
    Button* gun = director()->btnGun.get();
    ASSERT_NE(gun, nullptr);
    auto* held = gun->gameObject->GetComponent<ButtonAttackGunController>();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->typeOFBtn, 1);

    // The fire key rests a finger on the fire button for as long as it is held.
    ASSERT_TRUE(Input::InjectKey("K", 1.f));
    Frames(2);
    EXPECT_TRUE(hero->isGun);
    int repeats = 0;
    for (int i = 0; i < 20; ++i) {
        // Cleared before each frame, so finding it set afterwards means the held finger renewed
        // the press in that very frame.
        hero->isAttack = false;
        Frames(1);
        repeats += hero->isAttack ? 1 : 0;
    }
    // The hero may use up the press in the frame a fire animation ends; the
    // held finger renews it on every other frame.
    EXPECT_GE(repeats, 18);
    // The key was injected for one second and some of that has passed, so this step outlasts it
    // and later frames must not set the flag again.
    StepGameSeconds(1.f);  // released
    hero->isAttack = false;
    Frames(3);
    EXPECT_FALSE(hero->isAttack);
}

TEST_F(SkillButtonsTest, OnlyAFingerOnTheButtonOrItsPartsCounts) {
    LoadStage(1);
    PlayerController* hero = director()->_PlayerCon.get();
    StepGameSeconds(2.f);
    Button* atk = director()->btnAtk.get();
    auto* held = atk->gameObject->GetComponent<ButtonAttackGunController>();
    ASSERT_NE(held, nullptr);

    hero->isAttack = false;
    held->OnFingerDown(nullptr);                               // not over the interface
    held->OnFingerDown(director()->btnJump->gameObject);       // another button
    EXPECT_FALSE(hero->isAttack);
    // A finger lands on the topmost picture, which may be a child of the button, so children have
    // to count as the button.
    held->OnFingerDown(atk->gameObject->FindChild("Icon"));    // the button's own icon
    EXPECT_TRUE(hero->isAttack);

    hero->isAttack = false;
    // An unknown kind has to be ignored even though the finger is on the right object.
    held->typeOFBtn = 7;  // no such button kind
    held->OnFingerDown(atk->gameObject);
    EXPECT_FALSE(hero->isAttack);
}

TEST_F(SkillButtonsTest, TheSummonEffectEndsInTheDirectorsEndOfSummonOnce) {
    LoadStage(1);
    GameObject* fx = Instantiate("UIGamePlay/bgSummonMaster", director()->pointMid.get());
    ASSERT_NE(fx, nullptr);
    auto* summon = fx->GetComponent<EffectSummonMaster>();
    ASSERT_NE(summon, nullptr);
    // The test makes the effect itself, so it also has to link it to the director.
    summon->_UIGamePlay = director();
    PlayerController* hero = director()->_PlayerCon.get();
    // The effect lasts about four seconds: it is still there at 3.9 and gone by 4.2.
    StepGameSeconds(3.9f);
    EXPECT_NE(GameObject::Find("bgSummonMaster"), nullptr);
    EXPECT_FALSE(hero->isMaster);
    StepGameSeconds(0.3f);
    EXPECT_EQ(GameObject::Find("bgSummonMaster"), nullptr);
}

}  // namespace
