/*
 * Loads the viewer scene on a headless display and drives its SkeletonViewer by direct calls and
 * one injected key. The results are read from the figure, the status line and the event log. Time
 * moves only when a test runs engine frames or steps the viewer, and while the viewer is paused
 * only the stepping moves the animation.
 */
#include <gtest/gtest.h>
#include "platform/anim/AnimFixtures.h"
#include "platform/anim/SkeletonAnimation.h"
#include "app/viewer/SkeletonViewer.h"
#include "app/viewer/ViewerScene.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"

namespace {
class ViewerTest : public ::testing::Test {
protected:
    // The modules and the scene have to be registered before LoadScene asks for the scene by name.
    // The frames then let it come up before the viewer is looked up.
    void SetUp() override {
        Log::SetQuiet(true);
        DisplayOptions o;
        o.headless = true;
        o.vsync = false;
        o.frameCap = 0;
        ASSERT_TRUE(Display::Init(o));
        engine = std::make_unique<Engine>();
        RenderModule::Install(*engine);
        SkeletonAnimation::Install(*engine);
        RegisterViewerScene();
        ASSERT_TRUE(SceneManager::LoadScene("Viewer"));
        engine->Frames(2);
        viewer = FindObjectOfType<SkeletonViewer>();
        ASSERT_TRUE(viewer);
    }
    // Undoes the setup backwards: the render module lets go while its engine still exists, and the
    // display closes last. The quiet flag is shared by the whole program, so it is put back.
    void TearDown() override {
        RenderModule::Uninstall();
        engine.reset();
        Display::Shutdown();
        Log::SetQuiet(false);
    }
    // Gives -1 for a missing name, so a test that relies on an entry checks for 0 or more first.
    int Index(const std::vector<std::string>& v, const std::string& s) {
        auto it = std::find(v.begin(), v.end(), s);
        return it == v.end() ? -1 : static_cast<int>(it - v.begin());
    }
    // Counts whole lines, time included, over the entire log, so the numbers grow through a test
    // and are not per step.
    int Heard(const std::string& line) {
        return static_cast<int>(std::count(viewer->eventLog().begin(), viewer->eventLog().end(), line));
    }
    std::unique_ptr<Engine> engine;
    SkeletonViewer* viewer = nullptr;
};
}  // namespace

TEST_F(ViewerTest, ListsSkeletonsAndPlaysTheChosenAnimation) {
    ASSERT_GE(Index(viewer->skeletons(), "demo"), 0);
    EXPECT_EQ(viewer->skeletons()[static_cast<size_t>(viewer->skeletonIndex())], "demo");
    EXPECT_EQ(viewer->animations(), (std::vector<std::string>{"stand", "walk", "attack", "dead"}));
    viewer->SelectAnimation(Index(viewer->animations(), "walk"));
    engine->Frames(30);
    EXPECT_NE(viewer->StatusLine().find("walk (loop)"), std::string::npos) << viewer->StatusLine();
    EXPECT_EQ(viewer->figure->CurrentAnimation(), "walk");
}

TEST_F(ViewerTest, SteppingFiresEventsAsPlaybackWould) {
    // Looping is on at the start, as "walk (loop)" shows in the test above, so one toggle turns it
    // off.
    viewer->ToggleLoop();  // once
    viewer->SelectAnimation(Index(viewer->animations(), "attack"));
    viewer->StepFrames(1);
    EXPECT_TRUE(viewer->paused());
    engine->Frames(30);  // paused: nothing moves
    EXPECT_NEAR(viewer->figure->state().GetCurrent(0)->trackTime, 1 / 60.0, 1e-6);
    // Frame 17 is at 17/60 = 0.283 s, past hit1 but short of hit2. Three frames back is 0.233 s,
    // so going forward again crosses 0.27 a second time. The last 30 frames reach 47/60 = 0.783 s,
    // beyond hit2 and the end.
    viewer->StepFrames(16);  // 17 frames: past 0.27
    EXPECT_EQ(Heard("hit1 @0.27"), 1);
    EXPECT_EQ(Heard("hit2 @0.50"), 0);
    viewer->StepFrames(-3);  // back before hit1 and on again: a second pass
    viewer->StepFrames(3);
    EXPECT_EQ(Heard("hit1 @0.27"), 2);
    viewer->StepFrames(30);
    EXPECT_EQ(Heard("hit2 @0.50"), 1);
    EXPECT_EQ(Heard("end of attack (1)"), 1);
    // Space resumes through the key path.
    Input::InjectKey("Space", 0);
    engine->Frames(2);
    EXPECT_FALSE(viewer->paused());
}

TEST_F(ViewerTest, SkinsMirrorAndSpeed) {
    viewer->NextSkin();
    EXPECT_EQ(viewer->figure->Skins(), std::vector<std::string>{"red"});
    viewer->NextSkin();
    EXPECT_EQ(viewer->figure->Skins(), std::vector<std::string>{"gold"});
    // The skins go round: after red and gold comes the state with no skin at all.
    viewer->NextSkin();
    EXPECT_TRUE(viewer->figure->Skins().empty());
    viewer->ToggleFlip();
    EXPECT_TRUE(viewer->figure->flipX);
    viewer->ChangeSpeed(1);
    EXPECT_FLOAT_EQ(viewer->figure->timeScale, 1.5f);
    // Ten steps down from 1.5 stop at 0.1, so the speed never reaches zero or turns negative here.
    for (int i = 0; i < 10; ++i) viewer->ChangeSpeed(-1);
    EXPECT_FLOAT_EQ(viewer->speed(), 0.1f);
}
