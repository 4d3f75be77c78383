#include "BattleFixture.h"
#include "battle/BarrageShot.h"
#include "battle/EnemyController.h"
#include "battle/SwipeBarrage.h"
#include "platform/camera/Camera.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"

namespace {

// The swipe barrage on a bare field: a camera looking at the origin, a
// floor, and the barrage's launcher at the left edge. Swipes are injected
// as pointer events and go through the touch layer like a real finger.
class SwipeBarrageTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform.localPosition = {0, 0, -10};
        camera = cam->AddComponent<Camera>();
        GameObject* floor = GameObject::Create("Ground");
        floor->tag = "Ground";
        floor->transform.localPosition = {0, -0.5f, 0};
        floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
        GameObject* launcher = Instantiate("Battle/Special", Vector3{-5, 0.8f, 0}, 0);
        ASSERT_NE(launcher, nullptr);
        special = launcher->GetComponent<Special>();
        ASSERT_NE(special, nullptr);
        Frames(1);
    }

    Vector2 ScreenOf(Vector2 world) const {
        Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }

    // A finger goes down 60 px left of `world`, slides onto it and keeps
    // wiggling there for `frames` frames of movement, then lifts.
    void Swipe(Vector2 world, int frames) {
        Vector2 at = ScreenOf(world);
        Input::InjectPointer(PointerEvent::Type::Down, 7, {at.x - 60, at.y});
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            Input::InjectPointer(PointerEvent::Type::Move, 7, {at.x + (i % 2 ? 1.f : -1.f), at.y});
            Frames(1);
        }
        Input::InjectPointer(PointerEvent::Type::Up, 7, {at.x, at.y});
        Frames(1);
    }

    static int Alive(const std::string& name) {
        int n = 0;
        for (GameObject* g : SceneTree::AllRoots()) n += g->name == name && !g->IsPendingDestroy();
        return n;
    }

    Camera* camera = nullptr;
    Special* special = nullptr;
};

TEST_F(SwipeBarrageTest, SwipingFiresAboutTenShotsASecondThatLandWhereTheFingerIs) {
    GameManager::isStop = true;  // the target stands still
    GameObject* g = Instantiate("Enemies/0", Vector3{3, 0, 0}, 0);
    ASSERT_NE(g, nullptr);
    auto* enemy = g->GetComponent<EnemyController>();
    enemy->InitParam(nullptr, nullptr, nullptr);
    GameManager::AllEnemies.emplace_back(g);
    Frames(2);

    std::vector<Vector3> landed;
    Swipe({3, 0.8f}, 60);
    EXPECT_GE(special->count, 8);
    EXPECT_LE(special->count, 10);
    EXPECT_GE(Alive("BulletSpecial"), 1);  // still on their way (8 units at 25 a second)
    StepGameSeconds(0.5f);
    EXPECT_EQ(Alive("BulletSpecial"), 0);
    EXPECT_LT(enemy->currentHealth, enemy->healthMax);  // the impacts hurt, not the shots
    GameManager::isStop = false;
}

TEST_F(SwipeBarrageTest, ShortSwipesAddUpAndADisabledBarrageIgnoresSwipes) {
    special->currentTime = 0;
    Swipe({0, 1}, 3);  // 0.05 s of swiping: nothing yet
    EXPECT_EQ(special->count, 0);
    EXPECT_GT(special->currentTime, 0.f);
    Swipe({0, 1}, 4);  // the time carried over completes a tenth of a second
    EXPECT_EQ(special->count, 1);

    special->gameObject->SetActive(false);
    Swipe({0, 1}, 30);
    EXPECT_EQ(special->count, 1);
    special->gameObject->SetActive(true);  // a fresh start
    EXPECT_EQ(special->count, 0);
}

TEST_F(SwipeBarrageTest, AShotFliesStraightAtItsSpeedAndLeavesItsImpact) {
    GameObject* shot = Instantiate("BulletPlayer/BulletSpecial", Vector3{0, 1, 0}, 0);
    ASSERT_NE(shot, nullptr);
    Ref<GameObject> r(shot);
    shot->GetComponent<BulletSpecial>()->AnimRun({5, 1, 0});
    StepGameSeconds(0.1f);
    ASSERT_TRUE(r);
    EXPECT_NEAR(shot->transform.position().x, 2.5f, 0.45f);
    EXPECT_NEAR(shot->transform.position().y, 1.f, 1e-3);
    StepGameSeconds(0.15f);
    EXPECT_FALSE(r);
    EXPECT_EQ(Alive("EffBulletSpecial"), 1);
}

}  // namespace
