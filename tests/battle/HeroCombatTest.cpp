#include <gtest/gtest.h>
#include <algorithm>
#include "HeroFixture.h"
#include "battle/EnemyController.h"
#include "battle/SkillPlayerController.h"
#include "platform/core/Resources.h"

namespace {
class HeroCombatTest : public HeroFixture {
protected:
    static int Count(const std::vector<std::string>& seen, const std::string& name) {
        return static_cast<int>(std::count(seen.begin(), seen.end(), name));
    }
    bool wingShotMade = false;

    // An enemy of the first kind that stands where it is put, beside the hero.
    EnemyController* StillEnemy(float dx) {
        Vector3 at = hero()->transform().position() + Vector3{dx, 0.2f, 0};
        GameObject* g = Instantiate("Enemies/0", at, 0);
        EnemyController* e = g ? g->GetComponent<EnemyController>() : nullptr;
        if (!e) return nullptr;
        e->InitParam(hero()->gameObject, nullptr, nullptr);
        GameManager::AllEnemies.emplace_back(g);
        Frames(1);
        e->speed = 0;
        e->healthMax = e->currentHealth = 1e7f;
        return e;
    }
    static bool IsFourth(const std::string& a) { return a == "w1_attack4" || a == "w1_attack5" || a == "skill2"; }
};

TEST_F(HeroCombatTest, HeldAttackRunsTheWholeComboAndStartsAgain) {
    LoadQuiet();
    PlayerController* p = hero();
    // The attack button held: a press every frame.
    std::vector<std::string> seen = Record(5.f, [p] { p->OnclickAttack(); });
    std::vector<std::string> attacks;
    for (const std::string& a : seen)
        if (a != "w1_stand") attacks.push_back(a);
    ASSERT_GE(attacks.size(), 8u);
    for (size_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(attacks[round * 4 + 0], "w1_attack1");
        EXPECT_EQ(attacks[round * 4 + 1], "w1_attack2");
        EXPECT_EQ(attacks[round * 4 + 2], "w1_attack3");
        EXPECT_TRUE(IsFourth(attacks[round * 4 + 3])) << attacks[round * 4 + 3];
    }
    // Without wings the fourth hit is never the wing shot.
    EXPECT_EQ(Count(seen, "skill2"), 0);
    EXPECT_EQ(Velocity().x, 0.f);  // a sword attack plants the hero
}

TEST_F(HeroCombatTest, WithWingsSomeFourthHitsAreTheWingShot) {
    GameManager::idWings = 0;
    LoadQuiet();
    PlayerController* p = hero();
    int fourth = 0, wing = 0;
    bool wingSkillMade = false;
    std::string last = Anim();
    for (int i = 0; i < 60 * 40; ++i) {
        p->OnclickAttack();
        Frames(1);
        const std::string now = Anim();
        if (now != last && IsFourth(now)) {
            ++fourth;
            if (now == "skill2") {
                ++wing;
                EXPECT_FALSE(p->isSkill2);  // the combo's skill2 is no skill: the hero can be hit
            }
        }
        last = now;
        if (!wingSkillMade)
            for (auto* s : FindObjectsOfType<SkillPlayerController>(true))
                if (s->nameSkill == "Skill_Wing1") wingSkillMade = true;
    }
    ASSERT_GE(fourth, 15);
    EXPECT_GT(wing, 0);
    EXPECT_LT(wing, fourth);
    EXPECT_TRUE(wingSkillMade);
}

TEST_F(HeroCombatTest, TapBeforeTheWindowIsAbsorbed) {
    LoadQuiet();
    PlayerController* p = hero();
    p->OnclickAttack();
    Frames(1);
    ASSERT_EQ(Anim(), "w1_attack1");
    // "attack1_change" comes 0.3 s into the strike; tap at 0.1 s.
    Frames(6);
    ASSERT_FALSE(p->chuyen);
    p->OnclickAttack();
    std::vector<std::string> seen = Record(1.f);
    EXPECT_EQ(Count(seen, "w1_attack2"), 0);
    EXPECT_EQ(Anim(), "w1_stand");
    EXPECT_FALSE(p->isAttack);
    EXPECT_EQ(p->countAttack, 0);

    // The same tap after the window opened carries on to the second hit.
    p->OnclickAttack();
    Frames(1);
    StepGameSeconds(0.33f);
    ASSERT_TRUE(p->chuyen);
    p->OnclickAttack();
    seen = Record(0.2f);
    EXPECT_EQ(Count(seen, "w1_attack2"), 1);
}

TEST_F(HeroCombatTest, SwordHitsReachTheEnemyInFront) {
    LoadQuiet();
    PlayerController* p = hero();
    EnemyController* front = StillEnemy(2.f);
    EnemyController* back = StillEnemy(-2.f);
    const float hf = front->currentHealth, hb = back->currentHealth;
    p->OnclickAttack();
    StepGameSeconds(0.3f);
    EXPECT_LT(front->currentHealth, hf);
    EXPECT_EQ(back->currentHealth, hb);
}

TEST_F(HeroCombatTest, FiringWhileTheStickIsHeldKeepsWalkingWithoutTurning) {
    LoadQuiet();
    PlayerController* p = hero();
    p->OnclickGun();
    ASSERT_TRUE(p->isGun);
    EXPECT_EQ(Anim(), "w3_attack1_gun");
    // Walking left while the gun fires to the right, with room to walk.
    Vector3 start = p->transform().position();
    p->transform().SetPosition({4.f, start.y, 0});
    const float x0 = p->transform().position().x;
    std::vector<std::string> seen = Record(1.f, [p] {
        p->OnMoveJoy({-1, 0});
        p->OnclickGun();
    });
    EXPECT_GE(std::count(seen.begin(), seen.end(), "w3_attack1_gun"), 2);
    EXPECT_TRUE(p->isright);
    EXPECT_FALSE(p->skeletonPlayer->flipX);
    EXPECT_EQ(p->Run, 0);
    // Nearly the full speed: a shot's end stands the hero still for a step.
    EXPECT_LT(p->transform().position().x - x0, -0.8f * p->speed);
    // Letting go of the stick stops the walk and the firing state.
    p->OnStopPlayer();
    EXPECT_FALSE(p->isGunning);
    StepGameSeconds(0.5f);
    EXPECT_FLOAT_EQ(Velocity().x, 0.f);
    // Back to the sword: the attack press switches and strikes at once.
    p->OnclickAttack();
    EXPECT_FALSE(p->isGun);
    EXPECT_EQ(Anim(), "w1_attack1");
}

TEST_F(HeroCombatTest, EleventhShotWithWingsIsTheWingShot) {
    for (int wings : {1, 2}) {
        SCOPED_TRACE(wings);
        GameManager::idWings = wings;
        LoadQuiet();
        PlayerController* p = hero();
        const std::string wingSkill = "Skill_Wing" + std::to_string(wings + 1);
        int shotsAtWing = -1, shots = 1;  // the first shot starts with the switch
        p->OnclickGun();
        std::string last = Anim();
        for (int i = 0; i < 300; ++i) {
            p->OnclickGun();
            Frames(1);
            const std::string now = Anim();
            if (now != last && (now == "w3_attack1_gun" || now == "w3_attack3_gun")) {
                ++shots;
                if (now == "w3_attack3_gun" && shotsAtWing < 0) shotsAtWing = shots;
            }
            last = now;
            if (shotsAtWing > 0)
                for (auto* s : FindObjectsOfType<SkillPlayerController>(true))
                    if (s->nameSkill == wingSkill) wingShotMade = true;
        }
        EXPECT_EQ(shotsAtWing, 11);
        EXPECT_TRUE(wingShotMade);
        EXPECT_LT(p->countAtkGun, 10);  // counted again from zero
        wingShotMade = false;
    }
}

TEST_F(HeroCombatTest, EmptyGunShotsDoNotCountTowardTheWingShot) {
    GameManager::idWings = 1;
    LoadQuiet();
    PlayerController* p = hero();
    EffectPlayerController* fx = p->_EffectPLayer.get();
    ASSERT_NE(fx, nullptr);
    fx->CancelInvoke();  // no regeneration: the gun stays empty
    p->OnclickGun();
    fx->countBullet = 0;
    Record(3.f, [p, fx] {
        fx->countBullet = 0;
        p->OnclickGun();
    });
    EXPECT_EQ(p->countAtkGun, 0);
}

TEST_F(HeroCombatTest, SkillMadeFacingRightHitsRightAfterTheHeroTurned) {
    LoadQuiet();
    PlayerController* p = hero();
    EnemyController* right = StillEnemy(3.f);
    EnemyController* left = StillEnemy(-3.f);
    const float hr = right->currentHealth, hl = left->currentHealth;
    ASSERT_TRUE(p->isright);
    p->OnclickSkill2();  // hero 0's second skill stays where it was made
    ASSERT_TRUE(p->isSkill2);
    // The stick cannot turn the hero during the skill...
    p->OnMoveJoy({-1, 0});
    EXPECT_TRUE(p->isright);
    Ref<SkillPlayerController> skill;
    for (int i = 0; i < 120 && !skill; ++i) {
        Frames(1);
        for (auto* s : FindObjectsOfType<SkillPlayerController>(true))
            if (s->nameSkill == "Skill2_Player1") skill = s;
    }
    ASSERT_TRUE(skill);
    // ...and once the hero faces left the skill still strikes to the right.
    p->isright = false;
    p->FlipPlayer();
    StepGameSeconds(1.f);
    EXPECT_LT(right->currentHealth, hr);
    EXPECT_EQ(left->currentHealth, hl);
}
}  // namespace
