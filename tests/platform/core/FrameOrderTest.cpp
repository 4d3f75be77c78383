#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Tweens.h"

// One frame's steps run in the order Engine documents; every step writes
// into one log, so swapping any two of them changes what is written.
namespace {
std::vector<std::string> g_log;

class Doomed : public Component {
    BG_COMPONENT(Doomed)
public:
    void OnDestroy() override { g_log.push_back("destroy"); }
};

class Probe : public Component {
    BG_COMPONENT(Probe)
public:
    float value = 0;
    void Start() override {
        g_log.push_back("start");
        StartCoroutine(Loop());
        Tweens::ToFloat(gameObject, [this] { return value; }, [this](float v) {
            value = v;
            g_log.push_back("tween");
        }, 1.f, 100.f);
    }
    void FixedUpdate() override { g_log.push_back("fixed"); }
    void Update() override {
        g_log.push_back("update");
        // Due at once: it runs in this frame's timer step, which comes after Update.
        Invoke("ring", 0.f, [] { g_log.push_back("timer"); });
        Destroy(GameObject::Create("doomed")->AddComponent<Doomed>()->gameObject);
    }
    void LateUpdate() override { g_log.push_back("late"); }

private:
    Routine Loop() {
        for (;;) {
            co_await WaitForNextFrame{};
            g_log.push_back("routine");
        }
    }
};

TEST(FrameOrder, EveryStepOfAFrameRunsInTheDocumentedOrder) {
    Engine engine;
    engine.AddHook(Engine::Phase::Input, [] { g_log.push_back("input"); });
    engine.AddHook(Engine::Phase::FixedStep, [] { g_log.push_back("physics"); });
    engine.AddHook(Engine::Phase::Animation, [] { g_log.push_back("animation"); });
    engine.AddHook(Engine::Phase::Draw, [] { g_log.push_back("draw"); });
    GameObject::Create("probe")->AddComponent<Probe>();
    g_log.clear();

    engine.Tick(Time::fixedDeltaTime);  // one fixed step per frame
    ASSERT_GE(g_log.size(), 3u);
    EXPECT_EQ(g_log[0], "input");
    EXPECT_EQ(g_log[1], "start") << "Start comes after input and before the first physics step";
    EXPECT_EQ(g_log[2], "fixed");

    g_log.clear();
    engine.Tick(Time::fixedDeltaTime);
    EXPECT_EQ(g_log, (std::vector<std::string>{"input", "fixed", "physics", "update", "timer", "routine", "tween",
                                               "late", "animation", "destroy", "draw"}));
}
}  // namespace
