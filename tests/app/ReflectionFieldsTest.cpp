/*
 * Registers a small component's fields, one method and a list root by name, then reads, sets and
 * calls them through text paths. A path that starts with the class name reaches a live component,
 * while one that starts with the root goes through the list the root hands back. All steps share
 * one engine and two objects, so each step sees what the earlier ones changed.
 */
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace {
class Counter : public Component {
    BG_COMPONENT(Counter)
public:
    int count = 3;
    float ratio = 0.1f;
    Text* label = nullptr;
    Counter* other = nullptr;
    std::vector<Ref<GameObject>> list;
};

TEST(ReflectionFields, ComponentFieldsByClassNameAndThroughObjects) {
    Engine engine;
    Reflection::RegisterComponent<Counter>("Counter");
    Reflection::Field("Counter", "count", &Counter::count);
    Reflection::Field("Counter", "ratio", &Counter::ratio);
    Reflection::Field("Counter", "label", &Counter::label);
    Reflection::Field("Counter", "other", &Counter::other);
    Reflection::Method<Counter>("Counter", "Bump", [](Counter* c) { c->count += 10; });
    // Looks the component up each time it runs and dereferences the result at once, so a Counter
    // must exist before a path through this root is resolved.
    Reflection::Root("Counters", [] {
        static std::vector<Ref<GameObject>>* l = nullptr;
        l = &FindObjectOfType<Counter>()->list;
        return MakeNode(l);
    });

    auto* c = GameObject::Create("first")->AddComponent<Counter>();
    c->label = GameObject::Create("caption")->AddComponent<Text>();
    c->label->text = "Stage 1";
    auto* d = GameObject::Create("second")->AddComponent<Counter>();
    d->count = 7;
    // The second object goes in first, so index 0 reads 7; creation order would give 3.
    c->list = {d->gameObject, c->gameObject};

    std::string err;
    struct Case { std::string expr, formatted; };
    const Case cases[] = {
        {"Counter.count", "3"},
        {"Counter.ratio", "0.1"},
        {"Counter.label", "\"Stage 1\""},
        {"Counter.other", "none"},
        {"Counters.count", "2"},
        {"Counters[0].count", "7"},
        {"Counters[1]", "\"first\""},
    };
    for (const auto& k : cases) {
        NodePtr n = Reflection::Resolve(k.expr, err);
        ASSERT_TRUE(n) << k.expr << ": " << err;
        EXPECT_EQ(n->Format(), k.formatted) << k.expr;
    }
    c->other = d;
    EXPECT_EQ(Reflection::Resolve("Counter.other", err)->Format(), "\"second\"");
    ASSERT_TRUE(Reflection::Resolve("Counter.label", err)->Set("\"Won\"", err));
    EXPECT_EQ(c->label->text, "Won");
    std::string result;
    ASSERT_TRUE(Reflection::Resolve("Counter.Bump", err)->Call({}, result, err)) << err;
    EXPECT_EQ(c->count, 13);
    // Destruction is deferred, so a frame has to run before the count drops from 2 to 1.
    Destroy(d->gameObject);
    engine.Frames(1);
    EXPECT_EQ(Reflection::Resolve("Counters.count", err)->Format(), "1") << "destroyed entries are skipped";
    EXPECT_EQ(Reflection::Resolve("Counters[5]", err), nullptr);
    EXPECT_NE(err.find("out of range"), std::string::npos);
}
}  // namespace
