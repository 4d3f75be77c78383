#include <gtest/gtest.h>
#include <utility>
#include <vector>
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

// An object remembers its last lookup; what it gives must still follow
// components added, marked for destruction and removed, and lookups of
// other classes in between.
TEST(ComponentCast, RememberedLookupsFollowComponentsComingAndGoing) {
    Engine engine;
    GameObject* g = GameObject::Create("g");
    GameObject* other = GameObject::Create("other");
    EXPECT_EQ(g->GetComponent<Shape>(), nullptr);
    Round* round = g->AddComponent<Round>();
    EXPECT_EQ(g->GetComponent<Shape>(), round) << "a remembered miss is forgotten by an addition";
    Box* box = g->AddComponent<Box>();
    EXPECT_EQ(g->GetComponent<Shape>(), round) << "the first one still";
    EXPECT_EQ(g->GetComponent<Box>(), box);
    EXPECT_EQ(g->GetComponent<Shape>(), round);
    Destroy(round);
    EXPECT_EQ(g->GetComponent<Shape>(), static_cast<Shape*>(box)) << "one marked for destruction is passed over at once";
    engine.Frames(1);
    EXPECT_EQ(g->GetComponent<Shape>(), static_cast<Shape*>(box));
    other->AddComponent<Label>();
    EXPECT_EQ(g->GetComponent<Shape>(), static_cast<Shape*>(box));
    EXPECT_EQ(g->GetComponent<Label>(), nullptr);
    Destroy(box);
    EXPECT_EQ(g->GetComponent<Shape>(), nullptr);
    engine.Frames(1);
    EXPECT_EQ(g->GetComponent<Tagged>(), nullptr);
    Round* again = g->AddComponent<Round>();
    EXPECT_EQ(g->GetComponent<Shape>(), again);
}

// Many classes on one object: some share a slot of the lookup table and
// look further or are cast every time; every lookup still gives what
// dynamic_cast gives.
template <int N>
struct Many : Shape {
    BG_COMPONENT(Many)
};

template <int... N>
void AddMany(GameObject* g, std::vector<Component*>& out, std::integer_sequence<int, N...>) {
    (out.push_back(g->AddComponent<Many<N>>()), ...);
}
template <int N>
void ExpectOne(GameObject* g, const std::vector<Component*>& made) {
    EXPECT_EQ(g->GetComponent<Many<N>>(), dynamic_cast<Many<N>*>(made[N])) << "class " << N;
}
template <int... N>
void ExpectMany(GameObject* g, const std::vector<Component*>& made, std::integer_sequence<int, N...>) {
    (ExpectOne<N>(g, made), ...);
}

TEST(ComponentCast, ManyClassesSharingSlotsStillMatchDynamicCast) {
    Engine engine;
    GameObject* g = GameObject::Create("g");
    std::vector<Component*> made;
    constexpr auto kClasses = std::make_integer_sequence<int, 300>{};
    AddMany(g, made, kClasses);
    Label* label = g->AddComponent<Label>();
    for (int pass = 0; pass < 2; ++pass) {
        ExpectMany(g, made, kClasses);
        EXPECT_EQ(g->GetComponent<Shape>(), dynamic_cast<Shape*>(made[0]));
        EXPECT_EQ(g->GetComponents<Shape>().size(), 300u);
        EXPECT_EQ(g->GetComponent<Label>(), label);
        EXPECT_EQ(g->GetComponent<Box>(), nullptr);
    }
}

}  // namespace
