#include <gtest/gtest.h>
#include <set>
#include "HeroFixture.h"
#include "battle/UIGamePlay.h"
#include "missions/EventManager.h"
#include "platform/ui/RectTransform.h"

namespace {
class HeroStatsTest : public HeroFixture {};

TEST_F(HeroStatsTest, FirstHeroAtLevelOne) {
    LoadQuiet();
    PlayerController* p = hero();
    EXPECT_EQ(p->healthPlayer, 424.f);
    EXPECT_EQ(p->healthMax, 424.f);
    EXPECT_EQ(p->currentHealth, 424.f);
    EXPECT_EQ(p->damage, 180);
    EXPECT_EQ(p->armorPlayer, 40);
    EXPECT_EQ(p->currentArmor, 40);
    EXPECT_EQ(p->damageSword, 220);
    EXPECT_EQ(p->damageGun, 180 + GameManager::WeaponDamage(5));
    EXPECT_EQ(p->damageWing, 0);
    EXPECT_EQ(p->maxRandomAtk, 2);
    EXPECT_EQ(p->damageRateMin, 4);
    EXPECT_EQ(p->damageRateMax, 21);
    EXPECT_EQ(p->hpBuffPerSecond, 1);
    EXPECT_EQ(p->healthMaster, 4240.f);
    EXPECT_EQ(p->damageMaster, 9000);
    EXPECT_EQ(p->armorMaster, 320);
    // The gun's projectiles carry the gun damage.
    ASSERT_NE(p->_EffectPLayer.get(), nullptr);
    EXPECT_EQ(p->_EffectPLayer->damageBullet, p->damageGun);
}

TEST_F(HeroStatsTest, TiersLevelsAndWings) {
    struct Case {
        int level, tier, wings;
        int health, damage, armour;
    };
    // Level 3 of hero 0: 424 + 2 x inc, then the tier bonuses on top.
    const auto& base = GameManager::infoPlayer[0];
    const auto& inc = GameManager::IncreaseinfoPlayer[0];
    const int h3 = base[0] + 2 * inc[0], d3 = base[1] + 2 * inc[1], a3 = base[2] + 2 * inc[2];
    const Case cases[] = {
        {3, 1, -1, h3, d3, a3},
        {3, 2, -1, h3 + h3 / 10, d3, a3},
        {3, 3, 0, h3 + h3 / 10, d3, a3 + a3 / 10},
        {3, 4, 2, h3 + h3 / 10, d3 + d3 / 10, a3 + a3 / 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier << " wings " << c.wings);
        GameManager::levelHero[0] = c.level;
        GameManager::levelTierHero[0] = c.tier;
        GameManager::idWings = c.wings;
        LoadQuiet();
        PlayerController* p = hero();
        EXPECT_EQ(p->healthPlayer, static_cast<float>(c.health));
        EXPECT_EQ(p->damage, c.damage);
        EXPECT_EQ(p->armorPlayer, c.armour);
        EXPECT_EQ(p->damageRateMax, c.health / 20);
        if (c.wings >= 0) {
            EXPECT_EQ(p->maxRandomAtk, 3);
            // The wings hit with their own value alone.
            EXPECT_EQ(p->damageWing, GameManager::WeaponDamage(10 + c.wings));
        } else {
            EXPECT_EQ(p->damageWing, 0);
        }
    }
}

TEST_F(HeroStatsTest, EveryHitCostsBetweenTheBoundsTimesTheSpread) {
    LoadQuiet();
    PlayerController* p = hero();
    struct Case {
        int raw, lo, hi;
    };
    // 110 - 40 armour = 70, bounded to 21; below the armour, the floor of 4.
    const Case cases[] = {{110, 19, 23}, {100000, 19, 23}, {10, 3, 4}, {44, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        std::set<int> losses;
        for (int i = 0; i < 300; ++i) {
            p->currentHealth = p->healthMax;
            p->get_hitEnemy(c.raw);
            losses.insert(static_cast<int>(p->healthMax - p->currentHealth));
        }
        EXPECT_EQ(*losses.begin(), c.lo);
        EXPECT_EQ(*losses.rbegin(), c.hi);
    }
    EXPECT_FALSE(p->isDeath);
}

TEST_F(HeroStatsTest, HitsReportTheirLossAndSkillsProtect) {
    LoadQuiet();
    PlayerController* p = hero();
    int reported = -1;
    GameObject* probe = GameObject::Create("Probe");
    EventManager::RegisterListener("GetHitEnemy", probe, "probe",
                                   [&](const EventParam& e) { reported = EventManager::ParseInt(e.data3); });
    p->get_hitEnemy(110);
    EXPECT_EQ(reported, static_cast<int>(424 - p->currentHealth));
    EXPECT_TRUE(p->isHitRed);
    // A hit while the flash shows does not stretch it.
    StepGameSeconds(0.15f);
    p->get_hitEnemy(110);
    StepGameSeconds(0.15f);
    EXPECT_FALSE(p->isHitRed);

    // Untouchable during a skill: no loss and no report.
    reported = -1;
    const float before = p->currentHealth;
    p->OnclickSkill1();
    ASSERT_TRUE(p->isSkill1);
    p->get_hitEnemy(110);
    EXPECT_EQ(p->currentHealth, before);
    EXPECT_EQ(reported, -1);
    EventManager::RemoveListener("GetHitEnemy", probe, "probe");
}

TEST_F(HeroStatsTest, DeathHappensOnceAtZeroAndLosesTheBattle) {
    LoadQuiet();
    PlayerController* p = hero();
    // Exactly zero is death, even from a hit the skill shrugged off.
    p->OnclickSkill1();
    p->currentHealth = 0;
    p->get_hitEnemy(110);
    ASSERT_TRUE(p->isDeath);
    EXPECT_EQ(p->currentHealth, 0.f);
    EXPECT_TRUE(GameManager::isWin);  // the director's Lose decides the battle
    EXPECT_EQ(Anim(), "w1_dead1");
    // Later area hits still hurt, but nobody dies twice and nothing heals.
    p->isSkill1 = false;
    p->get_hitEnemy(110);
    EXPECT_LT(p->currentHealth, 0.f);
    const float after = p->currentHealth;
    StepGameSeconds(2.f);
    EXPECT_EQ(Anim(), "w1_dead2");
    EXPECT_EQ(p->currentHealth, after);
    // The dead take no presses.
    p->OnclickAttack();
    p->OnclickJump();
    EXPECT_FALSE(p->isAttack);
    EXPECT_FALSE(p->isJump);
}

TEST_F(HeroStatsTest, HealingRegenerationAndTheWarning) {
    LoadQuiet();
    PlayerController* p = hero();
    UIGamePlay* d = director();
    p->currentHealth = 100;
    p->Buff(30000);
    EXPECT_EQ(p->currentHealth, p->healthMax);  // exactly full, never over

    // The warning shows below 30 % and hides at 30 %.
    p->currentHealth = p->healthMax * 0.299f;
    p->SetWarningRed();
    ASSERT_NE(d->WarningRed.get(), nullptr);
    EXPECT_TRUE(d->WarningRed->gameObject->activeSelf());
    p->currentHealth = p->healthMax * 0.3f;
    p->SetWarningRed();
    EXPECT_FALSE(d->WarningRed->gameObject->activeSelf());

    // The third star needs 20 % exactly or more.
    p->currentHealth = p->healthMax * 0.2f;
    EXPECT_TRUE(p->checkHp());
    p->currentHealth = p->healthMax * 0.19f;
    EXPECT_FALSE(p->checkHp());

    // One point a second, once the first two seconds have passed.
    p->currentHealth = 200;
    StepGameSeconds(3.f);
    EXPECT_GE(p->currentHealth, 201.f);
    EXPECT_LE(p->currentHealth, 203.f);
}

TEST_F(HeroStatsTest, PowerModeTintsAndShieldsTheFlashForFifteenSeconds) {
    LoadQuiet();
    PlayerController* p = hero();
    p->BuffMana();
    Frames(1);
    EXPECT_TRUE(p->isPower);
    SkeletonAnimation* gunBody = p->playerchild[1]->GetComponent<SkeletonAnimation>();
    EXPECT_FLOAT_EQ(gunBody->timeScale, 1.5f);
    EXPECT_FLOAT_EQ(p->skeletonPlayer->color.r, 0.5f);
    p->get_hitEnemy(110);
    EXPECT_FALSE(p->isHitRed);
    // Switching to the gun shows the new body white; power mode goes on.
    p->OnclickGun();
    EXPECT_FLOAT_EQ(p->skeletonPlayer->color.g, 1.f);
    EXPECT_TRUE(p->isPower);
    StepGameSeconds(15.1f);
    EXPECT_FALSE(p->isPower);
    EXPECT_FLOAT_EQ(gunBody->timeScale, 1.f);
}
}  // namespace

namespace {
class HeroWeaponTrialTest : public HeroFixture {};

TEST_F(HeroWeaponTrialTest, ATrialWeaponReplacesTheBodyAndTheDamageForThisBattle) {
    LoadQuiet();
    PlayerController* p = hero();
    EffectPlayerController* fx = p->_EffectPLayer.get();
    ASSERT_NE(fx, nullptr);
    p->changePlayerSDAGun(3);
    EXPECT_TRUE(p->isGun);
    EXPECT_EQ(p->idGun, 3);
    EXPECT_EQ(p->damageGun, p->damage + GameManager::WeaponDamage(8));
    EXPECT_EQ(fx->damageBullet, p->damageGun);
    EXPECT_EQ(fx->countBullet, static_cast<int>(GameManager::maxBulletGun[3]));
    Frames(1);
    EXPECT_EQ(p->skeletonPlayer->SkeletonDataPath(), "SkeletonHero/Hero0_3_Wing0");
    EXPECT_TRUE(p->playerchild[1]->activeSelf());

    p->changePlayerSDASword(4);
    EXPECT_FALSE(p->isGun);
    EXPECT_EQ(p->damageSword, p->damage + GameManager::WeaponDamage(4));
    Frames(1);
    EXPECT_EQ(p->skeletonPlayer->SkeletonDataPath(), "SkeletonHero/Hero0_4_Wing0");
    EXPECT_FALSE(p->playerchild[1]->activeSelf());
    // The saved choice is not touched, and a weapon that does not exist is refused.
    EXPECT_EQ(GameManager::idSword, 0);
    EXPECT_EQ(GameManager::idGun, 0);
    p->changePlayerSDASword(7);
    EXPECT_EQ(p->idSword, 4);
}
}  // namespace
