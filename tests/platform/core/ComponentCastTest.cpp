#include <gtest/gtest.h>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

// A second base in front of Component, so the component part does not sit
// at the start of the object and a cast has to move the pointer.
struct Tagged {
    virtual ~Tagged() = default;
    int mark = 7;
};
struct Shape : Component {
    BG_COMPONENT(Shape)
};
struct Box : Tagged, Shape {
    BG_COMPONENT(Box)
};
struct Round : Shape {
    BG_COMPONENT(Round)
};
struct Label : Component {
    BG_COMPONENT(Label)
};

// Lookups by class give what dynamic_cast gives, the first time and every
// time after, for exact classes, bases, a base at an offset and misses.
TEST(ComponentCast, LookupsByClassMatchDynamicCastEveryTime) {
    Engine engine;
    GameObject* g = GameObject::Create("g");
    Box* box = g->AddComponent<Box>();
    Round* round = g->AddComponent<Round>();
    Label* label = g->AddComponent<Label>();
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(g->GetComponent<Box>(), box);
        EXPECT_EQ(g->GetComponent<Shape>(), static_cast<Shape*>(box));
        EXPECT_EQ(g->GetComponent<Tagged>(), static_cast<Tagged*>(box));
        EXPECT_EQ(g->GetComponent<Tagged>()->mark, 7);
        EXPECT_EQ(g->GetComponent<Round>(), round);
        EXPECT_EQ(g->GetComponent<Label>(), label);
        EXPECT_EQ(g->GetComponents<Shape>(), (std::vector<Shape*>{box, round}));
        EXPECT_TRUE(g->GetComponents<Tagged>().size() == 1);
        GameObject* empty = GameObject::Create("empty");
        empty->AddComponent<Label>();
        EXPECT_EQ(empty->GetComponent<Shape>(), nullptr);
        EXPECT_EQ(empty->GetComponent<Tagged>(), nullptr);
    }
}

}  // namespace
