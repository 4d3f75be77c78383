/*
 * Drives the real hero through its stick and button handlers in a battle without enemies, then
 * reads back position, velocity, animation and state flags. Tests settle the hero first, so that
 * heights are measured from solid ground and no fall is left over from loading. Frames then have
 * to pass before the effect of a press can be read.
 */
#include <gtest/gtest.h>
#include "HeroFixture.h"

namespace {
class HeroMovementTest : public HeroFixture {};

TEST_F(HeroMovementTest, RunsBothWaysAndStaysInsideTheField) {
    LoadQuiet();
    PlayerController* p = hero();
    Settle();
    p->OnMoveJoy({-1, 0});
    Frames(2);
    EXPECT_EQ(Anim(), "w1_walk");
    EXPECT_FALSE(p->isright);
    EXPECT_TRUE(p->skeletonPlayer->flipX);
    EXPECT_FLOAT_EQ(Velocity().x, -3.5f);
    // At 3.5 units a second this is time for 21 units, far more than the field holds, so the limit
    // is what stops the hero.
    StepGameSeconds(6.f);
    EXPECT_GE(p->transform().position().x, -7.5f);
    EXPECT_LT(p->transform().position().x, -7.3f);

    // A fixed arena ends at 8.
    p->maxClamp = 8.f;
    p->OnMoveJoy({1, 0});
    StepGameSeconds(6.f);
    EXPECT_LE(p->transform().position().x, 8.f);
    EXPECT_GT(p->transform().position().x, 7.8f);
    p->OnStopPlayer();
    Frames(2);
    EXPECT_EQ(Anim(), "w1_stand");
    EXPECT_FLOAT_EQ(Velocity().x, 0.f);
}

TEST_F(HeroMovementTest, DoubleJumpThenLandingResetsTheCount) {
    LoadQuiet();
    PlayerController* p = hero();
    Settle();
    // Taken after settling; both the climb and the landing are compared with this height.
    const float ground = p->transform().position().y;
    p->OnclickJump();
    Frames(3);
    EXPECT_EQ(Anim(), "w1_jump_first");
    EXPECT_GT(Velocity().y, 0.f);
    StepGameSeconds(0.2f);
    p->OnclickJump();
    Frames(2);
    EXPECT_EQ(Anim(), "w1_jump_second");
    float top = ground;
    // A third press before landing does nothing.
    p->OnclickJump();
    // Samples the height after each frame, since the hero may already be falling when the loop
    // ends.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        top = std::max(top, p->transform().position().y);
    }
    EXPECT_EQ(p->countJump, 3);
    EXPECT_GT(top, ground + 1.f);
    // Attacks are refused in the air.
    p->OnclickAttack();
    EXPECT_FALSE(p->isAttack);
    // Waits for the jump and fall flags to clear and the vertical speed to die down, for at most
    // 240 frames.
    Settle();
    EXPECT_EQ(p->countJump, 0);
    EXPECT_FALSE(p->isJump);
    EXPECT_FALSE(p->isFall);
    // On the floor or on a ledge it jumped up through.
    EXPECT_GE(p->transform().position().y, ground - 0.05f);
    EXPECT_NEAR(Velocity().y, 0.f, 0.01f);
    EXPECT_EQ(Anim(), "w1_stand");
}

TEST_F(HeroMovementTest, TheSecondJumpRisesTheSameWhenEverPressed) {
    // Pressed on the way up or on the way down, the second jump climbs as high.
    float rise[2] = {0, 0};
    // The first wait presses during the rise, the second during the descent. If the jump merely
    // added to the current speed, the late press would climb less.
    const float waits[2] = {0.15f, 0.6f};
    for (int k = 0; k < 2; ++k) {
        // Loads the battle anew, so the second round starts with no jumps counted.
        LoadQuiet();
        PlayerController* p = hero();
        Settle();
        p->OnclickJump();
        StepGameSeconds(waits[k]);
        const float from = p->transform().position().y;
        p->OnclickJump();
        float top = from;
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            top = std::max(top, p->transform().position().y);
        }
        rise[k] = top - from;
    }
    // Without this, two jumps that never left the spot would pass as equal.
    EXPECT_GT(rise[0], 0.3f);
    EXPECT_NEAR(rise[0], rise[1], 0.1f);
}

TEST_F(HeroMovementTest, PressesDuringAStopAreServedAfterIt) {
    LoadQuiet();
    PlayerController* p = hero();
    Settle();
    GameManager::isStop = true;
    p->OnMoveJoy({1, 0});
    p->OnclickAttack();
    StepGameSeconds(1.f);
    EXPECT_EQ(Anim(), "w1_stand");  // nobody moves while the summon plays
    EXPECT_FLOAT_EQ(Velocity().x, 0.f);
    // The press is already recorded in the flag although the animation still stands; the first
    // frame after the stop turns it into the strike.
    EXPECT_TRUE(p->isAttack);
    GameManager::isStop = false;
    Frames(1);
    EXPECT_EQ(Anim(), "w1_attack1");
}
}  // namespace
