/*
 * Steps animated figures through whole frames and checks what can be read back: track times,
 * listener calls, bone positions, skins and submitted draws. The fixture points the skeleton
 * library at a temporary directory holding one small skeleton, so its tests load "tester" through
 * the normal path. They create figures, start an animation, run frames of 1/60 s and compare the
 * state with hand-worked numbers. The stand-alone drawing test instead opens a headless display
 * and judges screenshots of the "demo" figure. The library root, log, time scale and render queue
 * are static, so tests that change them must leave them usable for the next.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include "AnimFixtures.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneTree.h"
#include "platform/core/Time.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"
#include "platform/render/RenderQueue.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {
// An engine with the animation pass and the test skeleton at "tester".
class FigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
        // The skeleton is written and the root moved before a test body runs, because figures look
        // up "tester" under the current root.
        dir.Write("tester.json", kTestSkeleton);
        SkeletonLibrary::SetRoot(dir.path.string());
        SkeletonAnimation::Install(engine);
    }
    void TearDown() override {
        // The root outlives the fixture, so it goes back to the asset skeletons; the drawing test
        // below loads "demo" from there.
        SkeletonLibrary::SetRoot(BLADEGUARD_ASSET_DIR "/skeletons");
        Log::SetQuiet(false);
    }
    SkeletonAnimation* Make(const std::string& name = "figure") {
        GameObject* go = GameObject::Create(name);
        auto* s = go->AddComponent<SkeletonAnimation>();
        // An ASSERT cannot be used in a function that returns a value, so a failed load is only
        // recorded and the test carries on with an empty figure.
        EXPECT_TRUE(s->SetSkeletonData("tester"));
        return s;
    }
    // Members are destroyed in reverse order, so the engine goes before the directory its figures
    // were loaded from.
    TempDir dir;
    Engine engine;
};
}  // namespace

TEST_F(FigureTest, TheAnimationPassAdvancesFiguresAndListenersChainAnimations) {
    SkeletonAnimation* s = Make();
    std::vector<std::string> a, b;
    s->onEvent([&](const std::string& anim, const std::string& ev) { a.push_back(anim + ":" + ev); });
    // A second listener must be added beside the first, not replace it; both lists are checked
    // below.
    s->onEvent([&](const std::string&, const std::string& ev) { b.push_back(ev); });
    std::vector<std::string> ended;
    s->onComplete([&](const std::string& anim) {
        ended.push_back(anim);
        if (anim == "attack") s->SetAnimation(0, "walk", true);  // back to walking, from inside the pass
    });
    s->SetAnimation(0, "attack", false);
    engine.Frames(66);  // 1.1 s of 1/60 frames
    EXPECT_EQ(a, (std::vector<std::string>{"attack:hit1", "attack:hit2", "attack:end"}));
    EXPECT_EQ(b, (std::vector<std::string>{"hit1", "hit2", "end"}));
    EXPECT_EQ(ended, std::vector<std::string>{"attack"});
    EXPECT_EQ(s->CurrentAnimation(), "walk");
    // A looping animation reports completion too, when a loop ends, so another second adds one
    // "walk" although it keeps playing.
    engine.Frames(60);
    EXPECT_EQ(ended, (std::vector<std::string>{"attack", "walk"}));
    // Installing twice on one engine does not run the pass twice.
    SkeletonAnimation::Install(engine);
    // Six frames are 6/60 = 0.1 s of track time; a pass installed twice would give 0.2.
    double before = s->state().GetCurrent(0)->trackTime;
    engine.Frames(6);
    EXPECT_NEAR(s->state().GetCurrent(0)->trackTime - before, 0.1, 1e-4);
}

TEST_F(FigureTest, SpeedPauseAndInactiveObjects) {
    SkeletonAnimation* normal = Make("normal");
    SkeletonAnimation* fast = Make("fast");
    SkeletonAnimation* hidden = Make("hidden");
    SkeletonAnimation* menu = Make("menu");
    fast->timeScale = 1.5f;
    menu->unscaledTime = true;
    for (auto* s : {normal, fast, hidden, menu}) s->SetAnimation(0, "walk", true);
    // Hidden only after its animation was set, so it has a track whose time can be read as 0.
    hidden->gameObject->SetActive(false);
    engine.Frames(30);
    // Thirty frames are 0.5 s; the fast figure gets 0.5 * 1.5 = 0.75.
    EXPECT_NEAR(normal->state().GetCurrent(0)->trackTime, 0.5, 1e-4);
    EXPECT_NEAR(fast->state().GetCurrent(0)->trackTime, 0.75, 1e-4);
    EXPECT_EQ(hidden->state().GetCurrent(0)->trackTime, 0) << "inactive figures stand still";
    Time::timeScale = 0;  // the game is paused
    engine.Frames(30);
    EXPECT_NEAR(normal->state().GetCurrent(0)->trackTime, 0.5, 1e-4);
    // The menu figure ran through both halves, 30 + 30 frames, while the normal one stayed at 0.5.
    EXPECT_NEAR(menu->state().GetCurrent(0)->trackTime, 1.0, 1e-4) << "interface figures may run on real time";
    // The scale is static, so it is put back to keep later tests from starting paused.
    Time::timeScale = 1;
}

TEST_F(FigureTest, BonePositionsFollowTheObjectAndTheMirroring) {
    SkeletonAnimation* s = Make();
    s->gameObject->transform.localPosition = {5, 2, 0};
    // Set-up pose: the arm bone sits at (0.5, 1) in skeleton space.
    Vector2 right = s->BoneWorldPosition("arm");
    // The object's position plus the bone's offset: 5 + 0.5 and 2 + 1.
    EXPECT_NEAR(right.x, 5.5f, 1e-5f);
    EXPECT_NEAR(right.y, 3.f, 1e-5f);
    s->flipX = true;
    Vector2 left = s->BoneWorldPosition("arm");
    EXPECT_NEAR(left.x, 4.5f, 1e-5f) << "facing left mirrors x about the object";
    EXPECT_NEAR(left.y, 3.f, 1e-5f);
    EXPECT_NEAR(s->BoneWorldRotation("arm"), 90.f, 1e-3f);  // pointing up either way
    s->gameObject->transform.localScale = {2, 2, 1};
    // Still mirrored, and now doubled: 5 - 0.5 * 2 = 4.
    EXPECT_NEAR(s->BoneWorldPosition("arm").x, 4.f, 1e-5f);
    // An unknown bone reads as the object's position, logged once.
    Log::ClearErrors();
    EXPECT_EQ(s->BoneWorldPosition("muzzle"), (Vector2{5, 2}));
    s->BoneWorldPosition("muzzle");
    EXPECT_EQ(Log::Errors().size(), 1u);
}

TEST_F(FigureTest, BadPathsKeepTheFigureAndTemplateFieldsLoadOnWake) {
    SkeletonAnimation* s = Make();
    s->SetAnimation(0, "walk", true);
    // A failed load must leave everything as it was: the data, the path and the running animation.
    EXPECT_FALSE(s->SetSkeletonData("no/such/figure"));
    EXPECT_TRUE(s->HasSkeleton());
    EXPECT_EQ(s->SkeletonDataPath(), "tester");
    EXPECT_EQ(s->CurrentAnimation(), "walk");

    // A template sets the fields while it is being built; the figure loads
    // and starts playing when it wakes.
    SceneTree::BeginBuild();
    // While the build is open the component does not wake, so the fields set after AddComponent
    // are in place when EndBuild wakes it.
    GameObject* go = GameObject::Create("templ");
    auto* t = go->AddComponent<SkeletonAnimation>();
    t->skeletonDataPath = "tester";
    t->startingAnimation = "attack";
    t->startingLoop = false;
    SceneTree::EndBuild(go);
    ASSERT_TRUE(t->HasSkeleton());
    EXPECT_EQ(t->CurrentAnimation(), "attack");
    EXPECT_FALSE(t->state().GetCurrent(0)->loop);

    // A figure without data does nothing, draws nothing and does not crash.
    auto* empty = GameObject::Create("empty")->AddComponent<SkeletonAnimation>();
    // Without data there is no track entry to hand out, so callers that use the returned entry
    // must be ready for null.
    EXPECT_EQ(empty->SetAnimation(0, "walk", true), nullptr);
    EXPECT_EQ(empty->BoneWorldPosition("arm"), (Vector2{0, 0}));
    engine.Frames(2);
}

TEST_F(FigureTest, SetupPoseAndSkinsThroughTheComponent) {
    SkeletonAnimation* s = Make();
    s->SetAnimation(0, "pose", false);
    engine.Frames(60);
    const size_t hip = static_cast<size_t>(s->skeleton()->FindBone("hip"));
    EXPECT_FLOAT_EQ(s->skeleton()->bones[hip].x, 1);
    // Clearing the tracks also puts the bones back: the hip returns from 1 to 0 at once, without
    // another frame.
    s->ClearTracks();
    EXPECT_FLOAT_EQ(s->skeleton()->bones[hip].x, 0);
    EXPECT_EQ(s->CurrentAnimation(), "");
    EXPECT_TRUE(s->SetSkins({"sword2", "wing1"}));
    EXPECT_EQ(s->skeleton()->GetAttachment(s->skeleton()->Data().FindSlot("hand"))->picture, "T/sword2");
    // An unknown skin is refused as a whole, and the skins worn before stay on.
    EXPECT_FALSE(s->SetSkins({"nope"}));
    EXPECT_EQ(s->Skins(), (std::vector<std::string>{"sword2", "wing1"}));
}

TEST_F(FigureTest, InterfaceFiguresShareTheAnimationPass) {
    GameObject* go = GameObject::Create("ui");
    auto* g = go->AddComponent<SkeletonGraphic>();
    ASSERT_TRUE(g->SetSkeletonData("tester"));
    int ended = 0;
    g->onComplete([&](const std::string&) { ++ended; });
    g->SetAnimation(0, "dead", false);
    engine.Frames(40);
    EXPECT_EQ(ended, 1);
    // One skeleton unit is skeletonScale canvas units.
    g->skeletonScale = 100;
    // The arm's (0.5, 1) in skeleton units becomes (50, 100) at scale 100.
    EXPECT_NEAR(g->BoneWorldPosition("arm").x, 50.f, 1e-3f);
    EXPECT_NEAR(g->BoneWorldPosition("arm").y, 100.f, 1e-3f);
    EXPECT_FALSE(g->raycastTarget) << "figures do not block taps by default";
}

TEST_F(FigureTest, DrawsEachShownAttachmentInSlotOrder) {
    SkeletonAnimation* s = Make();
    ASSERT_TRUE(s->SetSkins({"wing1"}));
    // The queue is shared, so it is emptied and a camera begun before each Collect; otherwise
    // counts would add up across the steps.
    RenderQueue::EndFrame();
    RenderQueue::BeginCamera();
    s->Collect(DrawContext{});
    EXPECT_EQ(RenderQueue::PendingCount(), 3);  // body, hand, wing
    RenderQueue::EndFrame();
    RenderQueue::BeginCamera();
    s->SetAnimation(0, "attack", false);
    engine.Frames(42);  // 0.7 s: the hand slot is hidden by then
    s->Collect(DrawContext{});
    EXPECT_EQ(RenderQueue::PendingCount(), 2);
    RenderQueue::EndFrame();
    RenderQueue::BeginCamera();
    s->color = Color::clear();
    s->Collect(DrawContext{});
    EXPECT_EQ(RenderQueue::PendingCount(), 0) << "a fully transparent figure submits nothing";
    RenderQueue::EndFrame();
}

TEST(FigureDrawing, TheDemoFigureDrawsAndMirrors) {
    Log::SetQuiet(true);
    DisplayOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 240;
    o.vsync = false;
    o.frameCap = 0;
    ASSERT_TRUE(Display::Init(o));
    {
        // The inner block ends the engine before Display::Shutdown, so nothing in the scene
        // outlives the display.
        Engine engine;
        RenderModule::Install(engine);
        SkeletonAnimation::Install(engine);
        GameObject* camObj = GameObject::Create("Main Camera");
        camObj->tag = "MainCamera";
        // With the camera at x = 0 the figure's origin falls on the middle column, which is where
        // rightShare splits the picture.
        camObj->transform.localPosition = {0, 1, -10};
        auto* cam = camObj->AddComponent<Camera>();
        cam->orthographicSize = 1.2f;
        // rightShare tells figure from background by brightness, so the background has to be
        // black.
        cam->backgroundColor = Color::black();
        auto* s = GameObject::Create("demo")->AddComponent<SkeletonAnimation>();
        ASSERT_TRUE(s->SetSkeletonData("demo"));
        // Share of non-black pixels right of the figure's centre line.
        auto rightShare = [&](const std::string& file) {
            EXPECT_TRUE(Display::Screenshot(file));
            SDL_Surface* img = IMG_Load(file.c_str());
            EXPECT_TRUE(img);
            // The expectation above does not stop the lambda, so a missing image has to leave here
            // before it is used.
            if (!img) return 0.f;
            // Converted to three bytes a pixel so the loop can step by x * 3; rows are still found
            // through pitch, which may be wider than w * 3.
            SDL_Surface* rgb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(img);
            long left = 0, right = 0;
            for (int y = 0; y < rgb->h; ++y)
                for (int x = 0; x < rgb->w; ++x) {
                    auto* p = static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
                    // The channel sum must exceed 60, so (20, 20, 20) still counts as background.
                    // At a width of 320, columns 0 to 159 are left and 160 to 319 right.
                    if (p[0] + p[1] + p[2] > 60) (x < rgb->w / 2 ? left : right)++;
                }
            SDL_FreeSurface(rgb);
            EXPECT_GT(left + right, 1000) << "the figure is drawn";
            return left + right ? static_cast<float>(right) / static_cast<float>(left + right) : 0.f;
        };
        TempDir dir;
        engine.Frames(1);
        float facingRight = rightShare((dir.path / "right.png").string());
        s->flipX = true;
        engine.Frames(1);
        float facingLeft = rightShare((dir.path / "left.png").string());
        // The sword is held forward, so more of the figure is in front.
        EXPECT_GT(facingRight, 0.55f);
        EXPECT_LT(facingLeft, 0.45f);
        // Mirroring swaps the two sides, so a share of 0.6 facing right should become about 0.4
        // facing left; the tolerance allows for edge pixels.
        EXPECT_NEAR(facingRight, 1 - facingLeft, 0.03f);

        // The interface figure draws with its canvas, in canvas units.
        s->gameObject->SetActive(false);
        Canvas* canvas = UIFactory::CreateCanvas("Canvas");
        RectTransform* rect = UIFactory::CreateRect("Figure", canvas->gameObject, {-300, -150}, {200, 300});
        auto* g = rect->gameObject->AddComponent<SkeletonGraphic>();
        ASSERT_TRUE(g->SetSkeletonData("demo"));
        g->skeletonScale = 150;
        engine.Frames(1);
        float share = rightShare((dir.path / "ui.png").string());
        EXPECT_LT(share, 0.2f) << "placed left of the centre, where its rectangle is";
        // Uninstalled while the engine and the display still exist.
        RenderModule::Uninstall();
    }
    Display::Shutdown();
    Log::SetQuiet(false);
}

// Figures pose when their pose is looked at, not at every animation pass.
// A figure looked at after every step and one looked at only now and then
// must show the same pose whenever both are looked at: the pose of the last
// pass or change of animation, even when the set-up pose, the skins or the
// tracks changed in between, or the tracks changed behind the figure.
TEST_F(FigureTest, APoseLookedAtLaterIsThePoseOfTheLastPass) {
    SkeletonAnimation* eager = Make("eager");
    SkeletonAnimation* lazy = Make("lazy");
    auto same = [&](const char* after) {
        SCOPED_TRACE(after);
        const Skeleton* a = eager->skeleton();
        const Skeleton* b = lazy->skeleton();
        ASSERT_EQ(a->bones.size(), b->bones.size());
        for (size_t i = 0; i < a->bones.size(); ++i) {
            // Compared exactly, without a tolerance: a pose worked out late must come from the
            // same inputs as one worked out at once, not merely come close.
            const Affine2D &x = a->bones[i].world, &y = b->bones[i].world;
            EXPECT_TRUE(x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty)
                << "bone " << i;
        }
        for (size_t i = 0; i < a->slots.size(); ++i) {
            EXPECT_EQ(a->slots[i].attachment, b->slots[i].attachment) << "slot " << i;
            EXPECT_EQ(a->slots[i].color.r, b->slots[i].color.r) << "slot " << i;
            EXPECT_EQ(a->slots[i].color.a, b->slots[i].color.a) << "slot " << i;
        }
    };
    // Each step happens to both; the eager figure is looked at after it.
    auto both = [&](const std::function<void(SkeletonAnimation*)>& step) {
        step(eager);
        // Asking for the skeleton is what makes the figure pose; the result itself is not needed.
        eager->skeleton();
        // The lazy figure is not looked at here, so its steps and passes pile up until the next
        // call of same().
        step(lazy);
    };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine.Frames(1);
            eager->skeleton();
        }
    };
    both([](SkeletonAnimation* s) { s->SetAnimation(0, "attack", false); });
    frames(10);
    same("ten frames of the attack");
    frames(5);
    // Goes straight to the track state, past the component's own SetAnimation, so the figure has
    // to notice the change by itself.
    both([](SkeletonAnimation* s) { s->state().SetAnimation(0, "walk", true); });
    same("the tracks changed behind the figure");
    frames(3);
    // The lazy figure still has three unseen passes behind it; posing for them late must not
    // overwrite the set-up pose.
    both([](SkeletonAnimation* s) { s->SetToSetupPose(); });
    same("the set-up pose");
    frames(4);
    both([](SkeletonAnimation* s) { EXPECT_TRUE(s->SetSkins({"sword1"})); });
    same("new skins");
    both([](SkeletonAnimation* s) {
        // Two changes without a look between them: queuing the second must not disturb the pose
        // due from the first.
        s->SetAnimation(0, "attack", false);
        s->AddAnimation(0, "walk", true, 0);
    });
    same("a new animation and a queued one");
    frames(40);
    same("into the queued animation");
    frames(2);
    // Two unseen passes precede the clearing, and neither may show through afterwards.
    both([](SkeletonAnimation* s) { s->ClearTracks(); });
    same("no tracks");
}
