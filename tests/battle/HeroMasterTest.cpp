#include <gtest/gtest.h>
#include "HeroFixture.h"
#include "battle/BarHpController.h"
#include "battle/UIGamePlay.h"

namespace {
class HeroMasterTest : public HeroFixture {};

TEST_F(HeroMasterTest, MasterFormLastsItsTimeAndRestoresTheHealthFromBefore) {
    LoadQuiet();
    PlayerController* p = hero();
    Settle();
    p->currentHealth = 300;
    p->OnclickGun();  // from the gun form: the master comes out as itself
    p->BecomeMaster(10.f);
    EXPECT_TRUE(p->isMaster);
    EXPECT_TRUE(p->isAppear);
    EXPECT_FALSE(p->isGun);
    EXPECT_EQ(Anim(), "appear");
    EXPECT_TRUE(p->playerchild[2]->activeSelf());
    EXPECT_FALSE(p->playerchild[0]->activeSelf());
    EXPECT_FALSE(p->playerchild[1]->activeSelf());
    EXPECT_EQ(p->healthMax, 4240.f);
    EXPECT_EQ(p->currentHealth, 4240.f);
    EXPECT_EQ(p->currentArmor, 320);
    EXPECT_EQ(p->damageRateMax, 212);

    // While it appears, jumps and skills are refused.
    p->OnclickJump();
    p->OnclickSkill1();
    EXPECT_FALSE(p->isJump);
    EXPECT_FALSE(p->isSkill1);
    StepGameSeconds(1.5f);  // "appear" is 1.4 s
    EXPECT_FALSE(p->isAppear);
    EXPECT_EQ(Anim(), "w1_stand");

    // A master strike hits with the master's damage.
    p->get_hitEnemy(100000);
    EXPECT_LT(p->currentHealth, 4240.f);
    StepGameSeconds(9.8f);
    EXPECT_TRUE(p->isMaster);  // ten seconds counted from the end of "appear"
    StepGameSeconds(0.3f);
    EXPECT_FALSE(p->isMaster);
    EXPECT_EQ(p->healthMax, 424.f);
    EXPECT_EQ(p->currentHealth, 300.f);
    EXPECT_EQ(p->currentArmor, 40);
    EXPECT_EQ(p->damageRateMax, 21);
    EXPECT_TRUE(p->playerchild[0]->activeSelf());
    EXPECT_FALSE(p->playerchild[2]->activeSelf());
    EXPECT_EQ(Anim(), "w1_stand");
    // The director put the normal buttons back.
    EXPECT_TRUE(director()->UINormal->activeSelf());
}

TEST_F(HeroMasterTest, MasterComboUsesMasterReachesAndSkills) {
    LoadQuiet();
    PlayerController* p = hero();
    Settle();
    p->BecomeMaster(30.f);
    StepGameSeconds(1.5f);
    // The master's re-roll never picks the wing shot, even with wings.
    p->maxRandomAtk = 3;
    for (int i = 0; i < 30; ++i) {
        p->AnimationComplete("w1_attack4");
        EXPECT_LT(p->randomAttack4, 2);
    }
    p->OnclickSkill3();
    EXPECT_TRUE(p->isSkill3);
    EXPECT_EQ(Anim(), "skill3");
    StepGameSeconds(1.2f);
    EXPECT_FALSE(p->isSkill3);
}

TEST_F(HeroMasterTest, AFallenMasterStaysFallen) {
    LoadQuiet();
    PlayerController* p = hero();
    p->BecomeMaster(2.f);
    StepGameSeconds(1.5f);
    p->currentHealth = 1;
    p->get_hitEnemy(100000);
    ASSERT_TRUE(p->isDeath);
    StepGameSeconds(3.f);
    // The end of the form must not bring the normal health back.
    EXPECT_TRUE(p->isDeath);
    EXPECT_LE(p->currentHealth, 0.f);
    // And a summon is not taken by the fallen.
    p->isMaster = false;
    p->BecomeMaster(10.f);
    EXPECT_FALSE(p->isMaster);
}
}  // namespace
