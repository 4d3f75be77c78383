/*
 * Registers a small component with the console and then uses it as console input would, by text.
 * An expression such as "Turret.ammo" is resolved to a node, which can be formatted, set or called
 * with string arguments. The suite registers the class once, while each test gets its own engine
 * and turret.
 */
#include <gtest/gtest.h>
#include <optional>
#include "platform/core/ConsoleClass.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
// The starting values matter: the refusal test takes ammo 3 and lastShot 0 as the sign that no
// call changed the turret.
class Turret : public Component {
    BG_COMPONENT(Turret)
public:
    int ammo = 3;
    float range = 2.5f;
    static inline int built = 0;
    int lastShot = 0;
    bool lastPiercing = false;
    void Reload() { ammo = 10; }
    void Shoot(int power, bool piercing) { lastShot = power; lastPiercing = piercing; }
};

class ConsoleClassTest : public ::testing::Test {
protected:
    // Runs once for all tests. The registration outlasts the local c, since the tests resolve
    // these names long after it has gone.
    static void SetUpTestSuite() {
        auto c = ConsoleClass<Turret>::Component();
        CONSOLE_FIELD(c, ammo);
        CONSOLE_FIELD(c, range);
        CONSOLE_FIELD(c, built);
        CONSOLE_METHOD(c, Reload);
        CONSOLE_METHOD(c, Shoot);
        // The string returned is the error text, and an empty one means success. The std::optional
        // parameter makes the last argument one that may be left out, here taken as true.
        c.Method("Aim", [](Turret* t, int power, std::optional<bool> piercing) {
            if (power < 0) return std::string("power cannot be negative");
            t->Shoot(power, piercing.value_or(true));
            return std::string();
        });
        // Worked out again at each read: it says "no" as soon as ammo has been set to 0.
        c.Computed("loaded", [](const Turret& t) { return std::string(t.ammo > 0 ? "yes" : "no"); });
    }
    void SetUp() override { turret = GameObject::Create("turret")->AddComponent<Turret>(); }

    std::string Get(const std::string& expr) {
        std::string error;
        NodePtr n = Reflection::Resolve(expr, error);
        return n ? n->Format() : "error: " + error;
    }
    // Empty when the call worked, else the console's error text.
    std::string Call(const std::string& expr, std::vector<std::string> args) {
        std::string error, result;
        NodePtr n = Reflection::Resolve(expr, error);
        // The prefix tells a name that was not found from a call that was refused.
        if (!n) return "unresolved: " + error;
        return n->Call(args, result, error) ? std::string() : error;
    }

    Engine engine;
    Turret* turret = nullptr;
};

TEST_F(ConsoleClassTest, FieldsStaticsAndComputedValuesReadByTheirOwnNames) {
    // A static member is shared by all turrets and keeps its value from test to test, so it is set
    // here before being read.
    Turret::built = 7;
    EXPECT_EQ(Get("Turret.ammo"), "3");
    EXPECT_EQ(Get("Turret.range"), "2.5");
    EXPECT_EQ(Get("Turret.built"), "7");
    EXPECT_EQ(Get("Turret.loaded"), "yes");
    std::string error;
    // The new value arrives as text and is written through to the live turret, which the next line
    // reads directly.
    ASSERT_TRUE(Reflection::Resolve("Turret.ammo", error)->Set("0", error)) << error;
    EXPECT_EQ(turret->ammo, 0);
    EXPECT_EQ(Get("Turret.loaded"), "no");
}

TEST_F(ConsoleClassTest, MethodArgumentsAreReadByParameterType) {
    EXPECT_EQ(Call("Turret.Reload", {}), "");
    EXPECT_EQ(turret->ammo, 10);
    EXPECT_EQ(Call("Turret.Shoot", {"12", "true"}), "");
    EXPECT_EQ(turret->lastShot, 12);
    EXPECT_TRUE(turret->lastPiercing);
    EXPECT_EQ(Call("Turret.Aim", {"5"}), "") << "a trailing optional may be left out";
    EXPECT_EQ(turret->lastShot, 5);
    EXPECT_TRUE(turret->lastPiercing);
}

TEST_F(ConsoleClassTest, BadArgumentsAreRefusedWithTheUsageAndNothingRuns) {
    struct Case { std::string method; std::vector<std::string> args; std::string error; };
    // The usage line is built from the parameter types: N for a whole number, true|false for a
    // bool, brackets around an optional one. A wrong count gives the usage alone, a wrong type
    // names the argument first. "-1" is a valid number, so it reaches Aim's own check and the
    // message carries no usage.
    const Case cases[] = {
        {"Shoot", {"12"}, "usage: call Turret.Shoot N true|false"},
        {"Shoot", {"12", "true", "extra"}, "usage: call Turret.Shoot N true|false"},
        {"Shoot", {"lots", "true"}, "\"lots\" is not a whole number (usage: call Turret.Shoot N true|false)"},
        {"Shoot", {"1", "maybe"}, "\"maybe\" is not true or false (usage: call Turret.Shoot N true|false)"},
        {"Aim", {}, "usage: call Turret.Aim N [true|false]"},
        {"Aim", {"-1"}, "power cannot be negative"},
        {"Reload", {"now"}, "usage: call Turret.Reload"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Call("Turret." + c.method, c.args), c.error) << c.method;
        EXPECT_EQ(turret->lastShot, 0) << c.method;
        // Reload would have set 10, so 3 shows that the surplus argument stopped it from running.
        EXPECT_EQ(turret->ammo, 3) << c.method;
    }
}
}  // namespace
