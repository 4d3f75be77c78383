/*
 * Checks that constructing an Engine runs the registered process resets in stage order and leaves
 * nothing of the previous run behind. Handlers registered at namespace scope append to g_order, so
 * the first test clears that list, builds an Engine and reads the order back. The second fills a
 * service, an instance list and a timer under one Engine, then looks for them under the next.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LiveInstances.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Singleton.h"
#include "platform/core/TimerService.h"

namespace {
std::vector<std::string> g_order;
int g_counter = 7;

// Registered out of stage order on purpose: the stage decides.
BG_ON_PROCESS_RESET(ProcessReset::kGame) { g_order.push_back("game"); g_counter = 0; }
BG_ON_PROCESS_RESET(ProcessReset::kWorld) { g_order.push_back("world"); }
BG_ON_PROCESS_RESET(ProcessReset::kEngine) { g_order.push_back("engine"); }

class Service : public Singleton<Service> {
    BG_COMPONENT(Service)
};
class Beacon : public Component {
    BG_COMPONENT(Beacon)
public:
    void OnEnable() override { LiveInstances<Beacon>::Add(this); }
    void OnDisable() override { LiveInstances<Beacon>::Remove(this); }
};

TEST(ProcessReset, ANewEngineRunsEveryResetWorldFirstGameLast) {
    g_order.clear();
    // Set again because an Engine built earlier in this process has already zeroed it; the check
    // for 0 needs a non-zero start.
    g_counter = 7;
    Engine engine;
    std::vector<std::string> ours;
    for (auto& s : g_order) ours.push_back(s);
    EXPECT_EQ(ours, (std::vector<std::string>{"world", "engine", "game"}));
    EXPECT_EQ(g_counter, 0);
}

TEST(ProcessReset, ServicesListsAndTimersOfThePreviousRunAreGone) {
    {
        Engine first;
        Service* s = Service::Instance();
        ASSERT_NE(s, nullptr);
        Beacon* b = GameObject::Create("beacon")->AddComponent<Beacon>();
        ASSERT_EQ(LiveInstances<Beacon>::All().size(), 1u);
        TimerService::Add(b, "ring", 5.f, 0.f, [] {});
        ASSERT_EQ(TimerService::Count(), 1u);
    }
    Engine second;
    // Has to come before Service::Instance() below, which creates a service when there is none.
    EXPECT_TRUE(Service::IsDestroyed()) << "no service until the new run asks for one";
    EXPECT_TRUE(LiveInstances<Beacon>::All().empty());
    EXPECT_EQ(TimerService::Count(), 0u);
    Service* again = Service::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject->name, "Service");
}
}  // namespace
