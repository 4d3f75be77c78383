// A frame that redraws only where it differs from the one before must look
// exactly as the same frame drawn whole: every frame of a fight, the hub
// and the boss stage is drawn both ways and the pixels compared (the
// renderer's own check draws each reused frame in full once more).
#include <gtest/gtest.h>
#include "battle/SpawnEnemy.h"
#include "flow/MenuFixture.h"
#include "platform/render/PartBlitter.h"
#include "platform/render/Renderer2D.h"
#include "state/GameManager.h"

namespace {
class FrameReuseTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        RenderModule::SetHeadlessDrawEveryFrame(true);
        Renderer2D::SetFrameReuse(true);
        Renderer2D::SetFrameReuseCheck(true);
    }
    void TearDown() override {
        Renderer2D::SetFrameReuseCheck(false);
        Renderer2D::SetFrameReuse(false);
        RenderModule::SetHeadlessDrawEveryFrame(false);
        MenuFixture::TearDown();
    }

    // Plays `frames` frames drawn with reuse and checks them; most must
    // really reuse the frame before and redraw far less than the display.
    // With `fromBackdrop`, most of them must also start from the kept
    // picture of the landscape.
    void expectSame(const char* what, int frames, double mostRedrawnShare, bool fromBackdrop = false) {
        const long before = Renderer2D::FrameReuseMismatches(), redrawn = Renderer2D::RedrawnPixels();
        const long backdrop = Renderer2D::BackdropFrames();
        const int reused = Renderer2D::ReusedFrames();
        Frames(frames);
        EXPECT_EQ(Renderer2D::FrameReuseMismatches() - before, 0) << what;
        EXPECT_GT(Renderer2D::ReusedFrames() - reused, frames / 2) << what;
        if (fromBackdrop) {
            EXPECT_GT(Renderer2D::BackdropFrames() - backdrop, frames / 2) << what;
        }
        const double screens = static_cast<double>(Renderer2D::RedrawnPixels() - redrawn) /
                               (static_cast<double>(Display::Width()) * Display::Height());
        EXPECT_LT(screens, mostRedrawnShare * frames) << what << ": redrew " << screens << " screens";
    }
};

TEST_F(FrameReuseTest, FightHubAndBossLookAsWhenDrawnWhole) {
    GameManager::stage = 0;
    Load("GamePlay", 60);
    expectSame("battle at stage 0", 120, 0.6, true);

    Load("Main", 20);
    expectSame("the hub", 60, 0.9);

    GameManager::stage = 4;
    Load("GamePlay", 20);
    SpawnEnemy* spawner = FindObjectOfType<SpawnEnemy>();
    ASSERT_NE(spawner, nullptr);
    spawner->SinhBoss();
    expectSame("boss stage", 120, 0.8, true);
    // The boss's parts are many: the reused frames left out what opaque
    // parts hide, and still matched.
    EXPECT_TRUE(PartBlitter::Busy());
}

TEST_F(FrameReuseTest, DrawingOutsideARecordedFrameMakesTheNextOneWhole) {
    GameManager::stage = 0;
    Load("GamePlay", 60);
    int reused = Renderer2D::ReusedFrames();
    Frames(5);
    EXPECT_GE(Renderer2D::ReusedFrames() - reused, 1);
    // Something drawn on the display between frames: the frame before is
    // no longer what the display shows.
    Renderer2D::FillRect({100, 100, 300, 200}, {1, 0, 1, 1});
    reused = Renderer2D::ReusedFrames();
    const long redrawn = Renderer2D::RedrawnPixels();
    Frames(1);
    EXPECT_EQ(Renderer2D::ReusedFrames() - reused, 0);
    EXPECT_EQ(Renderer2D::RedrawnPixels() - redrawn, static_cast<long>(Display::Width()) * Display::Height());
    EXPECT_FALSE(Display::PixelAt(200, 200) == Color(1, 0, 1, 1)) << "the stray rectangle is drawn over";
    const long mismatches = Renderer2D::FrameReuseMismatches();
    Frames(3);
    EXPECT_EQ(Renderer2D::FrameReuseMismatches() - mismatches, 0);
}
}  // namespace
