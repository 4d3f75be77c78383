/*
 * Tests effects whose lifetime is tied to a skeleton animation: a trap that strikes at the
 * animation's event, and a component that clears its object away when the animation ends. Each
 * test builds a figure, adds the component to it and steps game time to either side of the event
 * or the end. Removal is seen through a Ref, which turns false once its object is destroyed.
 */
#include "BattleFixture.h"
#include "battle/BulletTrap.h"
#include "battle/EnemyController.h"
#include "battle/FinishAnim.h"
#include "battle/PlayerController.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"

namespace {

// Objects that live exactly as long as their animation, on a bare floor
// with the hero standing at the origin.
class AnimatedProjectileTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        GameObject* floor = GameObject::Create("Ground");
        floor->tag = "Ground";
        // The box is 1 unit high, so a centre at y = -0.5 puts the floor's surface at y = 0.
        floor->transform.localPosition = {0, -0.5f, 0};
        floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    }

    static GameObject* Figure(const std::string& name, const std::string& skeleton, Vector3 at) {
        GameObject* g = GameObject::Create(name);
        g->transform.localPosition = at;
        auto* body = g->AddComponent<SkeletonAnimation>();
        // A gtest ASSERT returns without a value and cannot be used in a function that returns a
        // pointer, so a failed load is only recorded and the setup goes on.
        EXPECT_TRUE(body->SetSkeletonData(skeleton));
        // The last argument turns looping off; a looping animation would have no end for the
        // components to react to.
        body->SetAnimation(0, "animation", false);
        return g;
    }

    // Counts the hero's hits.
    void ListenHeroHits() {
        ear = GameObject::Create("Ear");
        EventManager::RegisterListener("GetHitEnemy", ear, "Heard", [this](const EventParam&) { ++heroHits; });
    }

    GameObject* ear = nullptr;
    int heroHits = 0;
};

// A figure whose animation carries one "attack" event (at 0.15 s, 0.84 s long).
constexpr const char* kEventFigure = "BulletOther/Eff_Gun_Bullet_ThienThanHoaQua";

TEST_F(AnimatedProjectileTest, ATrapExplodesOnTheHeroAtItsEventsAndRemovesItselfAtTheEnd) {
    GameManager::stage = 10;
    GameObject* heroObj = Instantiate("Battle/Player", Vector3{0.5f, 0, 0}, 0);
    ASSERT_NE(heroObj, nullptr);
    GameObject* enemyObj = Instantiate("Enemies/1", Vector3{12, 0, 0}, 0);
    ASSERT_NE(enemyObj, nullptr);
    auto* layer = enemyObj->GetComponent<EnemyController>();
    layer->InitParam(nullptr, nullptr, nullptr);
    GameManager::isStop = true;  // the trap's owner stays out of the way
    Frames(2);
    ListenHeroHits();
    for (bool armed : {true, false}) {
        SCOPED_TRACE(armed ? "armed" : "no enemy");
        heroHits = 0;
        GameObject* g = Figure("Trap", kEventFigure, {0, 0.3f, 0});
        auto* trap = g->AddComponent<BulletTrap>();
        trap->distance = 1.5f;
        // Without an owner the trap still plays to its end and removes itself, but its event hits
        // nobody.
        if (armed) trap->_enemy = layer;
        Ref<GameObject> r(g);
        Frames(1);
        // The figure was made with z = 0, so the 0.3 is its y, copied into z by the trap.
        EXPECT_FLOAT_EQ(g->transform.position().z, 0.3f);  // drawn by its height
        // Half a second is past the event at 0.15 s and short of the end at 0.84 s. The second
        // half-second passes the end.
        StepGameSeconds(0.5f);
        EXPECT_EQ(heroHits, armed ? 1 : 0);
        EXPECT_TRUE(r);
        StepGameSeconds(0.5f);
        EXPECT_FALSE(r);
    }
    GameManager::isStop = false;
}

TEST_F(AnimatedProjectileTest, FinishAnimRemovesTheEffectWhenItsAnimationEnds) {
    GameObject* g = Figure("Spark", "Effects/HitSpark", {0, 1, 0});  // 0.25 s
    g->AddComponent<FinishAnim>();
    Ref<GameObject> r(g);
    // 0.15 s is before the end at 0.25 s, and the further 0.2 s makes 0.35 s, which is after it.
    StepGameSeconds(0.15f);
    EXPECT_TRUE(r);
    StepGameSeconds(0.2f);
    EXPECT_FALSE(r);
}

}  // namespace
