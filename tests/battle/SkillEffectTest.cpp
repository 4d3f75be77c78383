/*
 * Checks the ammunition, shots, slashes and skill objects made by the hero's effect component, and
 * the damage that follows from them. Most tests build that component on a bare object, set its
 * ammunition or hero link directly, call one of its methods and then look up the created objects
 * by name. Damage tests add a floor and enemies and let frames pass, since hits land during later
 * frames. Names are how objects are found, so a test for something not being made needs a name
 * that no earlier step has used.
 */
#include <cmath>
#include <string>
#include <vector>
#include "BattleFixture.h"
#include "battle/EffectPlayerController.h"
#include "battle/EnemyController.h"
#include "battle/HitTargetController.h"
#include "battle/PlayerController.h"
#include "battle/SkillPlayerController.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/Text.h"

namespace {

// The hero's effect component on a bare object of its own, with ten pips and
// a label like the display's, so ammunition can be watched without the
// hero's state machine firing shots of its own.
class SkillEffectTest : public BattleFixture {
protected:
    // The hit controller, pips and label are all attached before the frame runs, because the
    // start-up in that frame fills the ammunition. The hero link is left unset, so a test that
    // needs power mode or a facing must set it.
    EffectPlayerController* MakeEffect(Vector3 at = {0, 0, 0}) {
        GameObject* g = GameObject::Create("EffectPlayer");
        g->transform.localPosition = at;
        g->AddComponent<HitTargetController>();
        auto* e = g->AddComponent<EffectPlayerController>();
        for (int i = 0; i < 10; ++i) {
            GameObject* pip = GameObject::Create("Pip" + std::to_string(i), g);
            e->bulletGunAll.emplace_back(pip);
        }
        e->textCountBullet = GameObject::Create("Label", g)->AddComponent<Text>();
        Frames(1);  // Start: ammunition filled, regeneration scheduled
        return e;
    }
    // A missing pip counts as dark.
    static int LitCount(const EffectPlayerController* e) {
        int n = 0;
        for (auto& p : e->bulletGunAll) n += p && p->activeSelf() ? 1 : 0;
        return n;
    }
    static void Floor() {
        GameObject* g = GameObject::Create("Floor");
        g->tag = "Ground";
        g->layer = LayerMask::NameToLayer("Platform");
        // With a height of 1 centred on -0.5 the top lies at 0, the height at which enemies are
        // placed. A width of 60 around 10 covers x from -20 to 40, so enemies on both sides of the
        // hero have ground.
        g->transform.localPosition = {10, -0.5f, 0};
        g->AddComponent<BoxCollider2D>()->SetSize({60, 1});
    }
    static EnemyController* Enemy(float x) {
        GameObject* g = Instantiate("Enemies/0", Vector3{x, 0, 0}, 0);
        // Null when the template cannot be made, so a caller can assert on it.
        if (!g) return nullptr;
        auto* e = g->GetComponent<EnemyController>();
        e->InitParam(nullptr, nullptr, nullptr);
        // No stage spawns this enemy, so it is entered in the shared list by hand.
        GameManager::AllEnemies.emplace_back(g);
        return e;
    }
};

TEST_F(SkillEffectTest, PipsFollowTheTenthsStrictly) {
    struct Case { int count, maximum, lit; };
    // A pip needs more than its tenth: for 54 of 60 the eighth asks for more than 48 and is lit,
    // the ninth for more than 54 and is not, so 8 show. The tenth pip lights only at the full
    // count, and a zero maximum lights none.
    const Case cases[] = {
        {60, 60, 10}, {59, 60, 9}, {54, 60, 8}, {55, 60, 9}, {45, 60, 7},
        {7, 60, 1},   {6, 60, 0},  {0, 60, 0},  {-3, 60, 0}, {12, 120, 0}, {13, 120, 1}, {5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EffectPlayerController::LitPips(c.count, c.maximum), c.lit) << c.count << "/" << c.maximum;

    EffectPlayerController* e = MakeEffect();
    e->countBullet = 54;
    // The count was written directly, so the display has to be refreshed by this call.
    e->Checkbangdan();
    EXPECT_EQ(LitCount(e), 8);
    EXPECT_EQ(e->textCountBullet->text, "54/60");
    // Lit pips fill from the first one on, with no gaps.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(e->bulletGunAll[static_cast<size_t>(i)]->activeSelf(), i < 8) << i;
}

TEST_F(SkillEffectTest, AmmunitionRegeneratesOnePerSecondUpToTheGunsMaximum) {
    GameManager::idGun = 2;  // 80 shots
    EffectPlayerController* e = MakeEffect();
    ASSERT_EQ(e->countBullet, 80);
    EXPECT_EQ(e->textCountBullet->text, "80/80");

    // Lowered by hand right after the start, so the regeneration already scheduled has something
    // to restore.
    e->countBullet = 75;
    StepGameSeconds(0.5f);
    EXPECT_EQ(e->countBullet, 75);  // the first tick is a full second after the start
    // Together the steps make 1.05 seconds, just past the first tick; three more seconds bring
    // three more shots, 76 to 79.
    StepGameSeconds(0.55f);
    EXPECT_EQ(e->countBullet, 76);
    StepGameSeconds(3.f);
    EXPECT_EQ(e->countBullet, 79);
    EXPECT_EQ(e->textCountBullet->text, "79/80");
    // Five ticks with room for only one shot show that the count stops at the maximum.
    StepGameSeconds(5.f);
    EXPECT_EQ(e->countBullet, 80);
    EXPECT_EQ(LitCount(e), 10);

    // A new gun refills to its own maximum, and the display shows it at once.
    e->TinhLaiBullet(4);
    EXPECT_EQ(e->countBullet, 120);
    EXPECT_EQ(e->textCountBullet->text, "120/120");
}

TEST_F(SkillEffectTest, ShotsSpendAmmunitionExceptInPowerModeAndRefuseWhenEmpty) {
    LoadStage(0);
    PlayerController* hero = director()->_PlayerCon.get();
    ASSERT_NE(hero, nullptr);
    EffectPlayerController* e = MakeEffect({2, 1, 0});
    // Power mode is read from the hero, so the component needs this link before it fires.
    e->_playerCon = hero;
    e->countBullet = 2;

    EXPECT_TRUE(e->LoadBulletStraight("BulletGun1", {1.9f, 1.15f, 0}, 800, true));
    EXPECT_EQ(e->countBullet, 1);
    GameObject* shot = GameObject::Find("BulletGun1");
    ASSERT_NE(shot, nullptr);
    // The offset is added to the component's own place: 2 + 1.9 = 3.9 when facing right.
    EXPECT_NEAR(shot->transform.position().x, 3.9f, 1e-4);
    EXPECT_NE(GameObject::Find("Eff_Gun_BulletGun1"), nullptr);

    hero->isPower = true;
    // In power mode the shot is still fired, which the true result shows, but the count stays at
    // 1.
    EXPECT_TRUE(e->LoadBulletStraight("BulletGun1", {1.9f, 1.15f, 0}, 800, false));
    EXPECT_EQ(e->countBullet, 1);
    hero->isPower = false;

    e->countBullet = 0;
    // Uses a bullet name not fired before, since an earlier BulletGun1 may still be in flight and
    // would spoil the search for a new one.
    EXPECT_FALSE(e->LoadBulletStraight("BulletGun2", {1.9f, 1.15f, 0}, 800, true));
    EXPECT_EQ(e->countBullet, 0);
    EXPECT_EQ(GameObject::Find("BulletGun2"), nullptr);
    EXPECT_EQ(GameObject::Find("Eff_Gun_BulletGun2"), nullptr);
}

TEST_F(SkillEffectTest, ALaserWithoutAmmunitionFiresNothingAndDealsNothing) {
    Floor();
    EffectPlayerController* e = MakeEffect();
    EnemyController* target = Enemy(3);
    ASSERT_NE(target, nullptr);
    // Gives the enemy time to settle on the floor before its health is noted.
    Frames(30);
    const float health = target->currentHealth;
    HitTargetController* hit = e->gameObject->GetComponent<HitTargetController>();

    // What the hero does at its gun event: the beam's damage only for a shot fired.
    auto fire = [&] {
        // The damage call depends on the result of the shot, so an empty gun cannot hurt the
        // target without a beam.
        if (e->LoadBulletLaserStraight("BulletGun4", {1.85f, 1.15f, 0}, 800, true)) hit->KillEnemyGun(6, 0.4f, 500, true);
    };
    e->countBullet = 0;
    fire();
    Frames(2);
    EXPECT_EQ(e->countBullet, 0);
    EXPECT_EQ(GameObject::Find("BulletGun4"), nullptr);
    EXPECT_FLOAT_EQ(target->currentHealth, health);

    // The last shot still fires and brings the count to exactly 0.
    e->countBullet = 1;
    fire();
    EXPECT_EQ(e->countBullet, 0);
    GameObject* beam = GameObject::Find("BulletGun4");
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->parent(), e->gameObject);  // moves with the hero
    Frames(2);
    EXPECT_LT(target->currentHealth, health);
    // The beam is short-lived and removes itself within this time.
    StepGameSeconds(0.6f);
    EXPECT_EQ(GameObject::Find("BulletGun4"), nullptr);
}

TEST_F(SkillEffectTest, SlashEffectPerComboStepAndSword) {
    struct Case { int hit, sword; const char* path; };
    // The first number in the path is the combo step. The last depends on the sword group: swords
    // 0 to 2 share 0, while 3 and 4 share 1.
    const Case cases[] = {
        {0, 0, "EffSword/Eff0Sword0"}, {1, 2, "EffSword/Eff1Sword0"}, {2, 3, "EffSword/Eff2Sword1"},
        {4, 4, "EffSword/Eff4Sword1"}, {3, 1, "EffSword/Eff3Sword0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EffectPlayerController::SlashTemplate(c.hit, c.sword), c.path);
        EXPECT_TRUE(Resources::HasTemplate(c.path)) << c.path;
    }
    // The master's slashes have one template for each of the steps 0 to 4.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Resources::HasTemplate(EffectPlayerController::MasterSlashTemplate(i)));

    EffectPlayerController* e = MakeEffect({1, 0, 0});
    e->SetAgainIdSword(3);
    e->ShowEffectAttack(2, true);
    GameObject* right = GameObject::Find("Eff2Sword1");
    ASSERT_NE(right, nullptr);
    // The slash appears 2.5 in front of the component, 1 + 2.5 = 3.5.
    EXPECT_NEAR(right->transform.position().x, 3.5f, 1e-4);
    EXPECT_NEAR(right->transform.position().y, 0.75f, 1e-4);
    EXPECT_GT(right->transform.localScale.x, 0);
    EXPECT_EQ(right->parent(), nullptr);  // stays where it was struck

    e->ShowEffectMasterAttack(4, false);
    GameObject* left = GameObject::Find("Eff4Master");
    ASSERT_NE(left, nullptr);
    // Facing left the offset is subtracted, 1 - 4 = -3, and the negative scale below mirrors the
    // picture.
    EXPECT_NEAR(left->transform.position().x, -3.f, 1e-4);
    EXPECT_NEAR(left->transform.position().y, 2.2f, 1e-4);
    EXPECT_LT(left->transform.localScale.x, 0);

    e->ShowEffectAttack(5, true);  // no such hit: nothing is made
    StepGameSeconds(0.7f);         // both remove themselves at the end of their animation
    EXPECT_EQ(GameObject::Find("Eff2Sword1"), nullptr);
    EXPECT_EQ(GameObject::Find("Eff4Master"), nullptr);
}

TEST_F(SkillEffectTest, ASkillMadeFacingRightHitsToTheRightAfterTheHeroTurned) {
    Floor();
    GameObject* heroGo = Instantiate("Battle/Player", Vector3{0, 0, 0}, 0);
    ASSERT_NE(heroGo, nullptr);
    PlayerController* hero = heroGo->GetComponent<PlayerController>();
    EffectPlayerController* e = MakeEffect();
    // Attached without keeping the world position, so the local offset of zero puts the component
    // exactly on the hero.
    e->gameObject->SetParent(heroGo, false);
    e->_playerCon = hero;
    // The two enemies stand equally far to either side, so only the direction of the skill can
    // explain why one is hurt.
    EnemyController* ahead = Enemy(3);
    EnemyController* behind = Enemy(-3);
    Frames(30);
    const float aheadHealth = ahead->currentHealth, behindHealth = behind->currentHealth;

    GameObject* skill = e->LoadSkill(300, "Skill1_Player2", {3.6f, 1.2f, 0}, true, true);
    ASSERT_NE(skill, nullptr);
    auto* s = skill->GetComponent<SkillPlayerController>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->damage, 300);
    EXPECT_TRUE(s->isRight);
    // Hits go through the hero's own hit controller, not through the one on the bare effect
    // object.
    EXPECT_EQ(s->hitTarget.get(), hero->_HitTarget.get());
    EXPECT_EQ(skill->parent(), e->gameObject);

    hero->isright = false;  // the hero turns before the first "attack" event
    // The skill keeps the direction it was given when made; if it asked the hero at the time of
    // the hit, the enemy behind would lose health instead.
    StepGameSeconds(1.f);
    EXPECT_LT(ahead->currentHealth, aheadHealth);
    EXPECT_FLOAT_EQ(behind->currentHealth, behindHealth);
    EXPECT_EQ(GameObject::Find("Skill1_Player2"), nullptr);  // gone at the end of its animation
}

TEST_F(SkillEffectTest, SkillTableReachesAndUnknownNames) {
    // One structure is reused for all lookups, so each check of its fields follows a lookup that
    // succeeded.
    SkillPlayerController::Reach r;
    ASSERT_TRUE(SkillPlayerController::ReachOf("Skill1_Player1", r));
    EXPECT_FLOAT_EQ(r.x, 8);
    EXPECT_FLOAT_EQ(r.y, 0.3f);
    EXPECT_FALSE(r.twoDir);
    ASSERT_TRUE(SkillPlayerController::ReachOf("Skill2_Master", r));
    EXPECT_TRUE(r.twoDir);
    ASSERT_TRUE(SkillPlayerController::ReachOf("Skill_Wing2", r));
    EXPECT_FALSE(r.isBullet);
    EXPECT_FALSE(SkillPlayerController::ReachOf("Skill4_Master", r));

    // Every skill the hero, the master and the wings make has its template
    // with the matching name, and a wrong name still removes itself.
    for (const char* n : {"Skill1_Player1", "Skill1_Player2", "Skill1_Player3", "Skill2_Player1", "Skill2_Player2",
                          "Skill2_Player3", "Skill1_Master", "Skill2_Master", "Skill3_Master", "Skill_Wing1",
                          "Skill_Wing2", "Skill_Wing3"}) {
        GameObject* g = Instantiate(std::string("BulletPlayer/") + n);
        ASSERT_NE(g, nullptr) << n;
        ASSERT_NE(g->GetComponent<SkillPlayerController>(), nullptr) << n;
        // The name stored in the template is the key for the reach table, so it must match the
        // template's own name.
        EXPECT_EQ(g->GetComponent<SkillPlayerController>()->nameSkill, n);
        Destroy(g);
    }
    GameObject* odd = Instantiate("BulletPlayer/Skill_Wing1");
    // Replaced before a frame has run, so the skill spends its whole life under a name that has no
    // entry.
    odd->GetComponent<SkillPlayerController>()->nameSkill = "Nothing";
    // Renamed so that the search below cannot be confused with the copies made in the loop.
    odd->name = "Odd";
    StepGameSeconds(1.f);
    EXPECT_EQ(GameObject::Find("Odd"), nullptr);
}

}  // namespace
