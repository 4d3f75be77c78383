/*
 * Checks the event bus, which passes up to three values to callbacks registered under a text key.
 * A registration also names a target component and a method, and that pair is what removal goes
 * by. The calls are static and reach the bus through Instance(), so a test creates one with
 * MakeBus() before it registers anything. Callbacks append to the shared calls list, and comparing
 * that list checks both who was called and in which order.
 */
#include <gtest/gtest.h>
#include <memory>
#include "missions/EventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {
// Has no behaviour of its own; it only gives a registration a target whose life the test controls.
class Listener : public Component {
    BG_COMPONENT(Listener)
};

// The framework builds a new fixture for each test, so the engine and the calls list start fresh.
// No bus is made in SetUp, because some tests depend on there being none.
class EventBus : public ::testing::Test {
protected:
    void SetUp() override {
        // Quiet does not stop errors from being recorded: the first test still counts one through
        // Log::Errors().
        Log::SetQuiet(true);
        Log::ClearErrors();
    }
    void TearDown() override { Log::SetQuiet(false); }
    EventManager* MakeBus() { return GameObject::Create("EventManager")->AddComponent<EventManager>(); }
    // A component to register for, so listeners have a target object.
    Listener* MakeTarget(const std::string& name) { return GameObject::Create(name)->AddComponent<Listener>(); }
    Engine engine;
    std::vector<std::string> calls;
};

TEST_F(EventBus, WithoutABusEverythingIsDroppedQuietlyExceptRegistering) {
    ASSERT_EQ(EventManager::Instance(), nullptr);
    EventManager::TriggerEvent("MissionSystem", 1, 2);
    EventManager::RemoveListener("MissionSystem", nullptr, "X");
    EXPECT_TRUE(Log::Errors().empty());
    // A registration without a bus would be lost; that is worth an error.
    EventManager::RegisterListener("MissionSystem", nullptr, "X", [&](const EventParam&) { calls.push_back("X"); });
    EXPECT_EQ(Log::Errors().size(), 1u);
    // A bus made afterwards does not pick up the refused registration, so the trigger below
    // reaches nobody.
    MakeBus();
    EventManager::TriggerEvent("MissionSystem", 1, 2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBus, InstanceFindsTheBusInTheSceneAndForgetsADestroyedOne) {
    EventManager* bus = MakeBus();
    EXPECT_EQ(EventManager::Instance(), bus);
    EXPECT_TRUE(bus->eventDictionary.has_value());
    Destroy(bus->gameObject);
    // The destroyed bus is gone after this frame. Instance() must then give null and not the old
    // pointer, and must find a second bus later.
    engine.Frames(1);
    EXPECT_EQ(EventManager::Instance(), nullptr);
    EventManager* second = MakeBus();
    EXPECT_EQ(EventManager::Instance(), second);
}

TEST_F(EventBus, ListenersRunInRegistrationOrderWithTheTriggerValues) {
    MakeBus();
    Listener* a = MakeTarget("a");
    Listener* b = MakeTarget("b");
    EventParam seen;
    EventManager::RegisterListener("GetHit", a, "OnGetHit", [&](const EventParam& p) {
        calls.push_back("a");
        seen = p;
    });
    EventManager::RegisterListener("GetHit", b, "OnGetHit", [&](const EventParam&) { calls.push_back("b"); });
    EventManager::RegisterListener("GetHit", a, "Other", [&](const EventParam&) { calls.push_back("a.Other"); });
    EventManager::TriggerEvent("Nobody", 1);
    EXPECT_TRUE(calls.empty()) << "a name nobody registered does nothing";

    // The values fill data, data2 and data3 in the order given: the object, true and 250.
    EventManager::TriggerEvent("GetHit", b->gameObject, true, 250);
    // The order is that of registration and is not grouped by target: a's second listener runs
    // after b's.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a.Other"}));
    EXPECT_EQ(seen.key, "GetHit");
    EXPECT_EQ(seen.data.AsGameObject(), b->gameObject);
    EXPECT_TRUE(EventManager::ParseBool(seen.data2));
    EXPECT_EQ(EventManager::ParseInt(seen.data3), 250);

    // Removing goes by target and method: only a's OnGetHit leaves.
    EventManager::RemoveListener("GetHit", a, "OnGetHit");
    // Removing an unknown method, or from a key never used, must leave the other listeners alone.
    EventManager::RemoveListener("GetHit", a, "Missing");
    EventManager::RemoveListener("NeverSeen", a, "OnGetHit");
    calls.clear();
    EventManager::TriggerEvent("GetHit");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a.Other"}));
}

TEST_F(EventBus, ListenersMayChangeTheListWhileAnEventIsDelivered) {
    MakeBus();
    Listener* a = MakeTarget("a");
    Listener* b = MakeTarget("b");
    // This callback removes its own entry and then goes on using its captures, so the bus has to
    // keep the function alive until it returns.
    EventManager::RegisterListener("E", a, "Once", [&](const EventParam&) {
        calls.push_back("a");
        EventManager::RemoveListener("E", a, "Once");
        EventManager::RegisterListener("E", b, "Late", [&](const EventParam&) { calls.push_back("late"); });
        EventManager::TriggerEvent("Nested");
    });
    EventManager::RegisterListener("Nested", b, "N", [&](const EventParam&) { calls.push_back("nested"); });
    EventManager::TriggerEvent("E");
    EventManager::TriggerEvent("E");
    // The first E gives "a" and, from inside it, "nested"; the listener added meanwhile waits. The
    // second E finds only that one and gives "late". Had it joined the first round, "late" would
    // appear twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "nested", "late"}));
}

TEST_F(EventBus, AListenerWhoseObjectIsGoneIsSkipped) {
    MakeBus();
    Listener* gone = MakeTarget("gone");
    Listener* kept = MakeTarget("kept");
    EventManager::RegisterListener("EnemyKiller", gone, "EnemyDeath", [&](const EventParam&) { calls.push_back("gone"); });
    EventManager::RegisterListener("EnemyKiller", kept, "EnemyDeath", [&](const EventParam&) { calls.push_back("kept"); });
    Destroy(gone->gameObject);
    engine.Frames(1);
    EventManager::TriggerEvent("EnemyKiller");
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
    // The count no longer includes the listener of the destroyed object, though nobody removed it
    // by hand.
    EXPECT_EQ(EventManager::ListenerCount("EnemyKiller"), 1u);
}

TEST_F(EventBus, AnEnemyDeathDeliversItsEventsInOrder) {
    MakeBus();
    Listener* tracker = MakeTarget("tracker");
    auto record = [&](const EventParam& p) {
        // A value that was not sent prints as empty text, so two values end in a comma, as in
        // "MissionSystem:11,1,", and an event without values gives "EnemyKiller:,,".
        calls.push_back(p.key + ":" + p.data.ToString() + "," + p.data2.ToString() + "," + p.data3.ToString());
    };
    EventManager::RegisterListener("MissionSystem", tracker, "SystemMission", record);
    EventManager::RegisterListener("MissionDaily", tracker, "DailyMission", record);
    EventManager::RegisterListener("EnemyKiller", tracker, "EnemyDeath", record);
    // What an ordinary enemy sends as it dies.
    for (int id = 11; id <= 15; ++id) EventManager::TriggerEvent("MissionSystem", id, 1);
    EventManager::TriggerEvent("MissionDaily", 2, 1);
    EventManager::TriggerEvent("EnemyKiller");
    EXPECT_EQ(calls, (std::vector<std::string>{"MissionSystem:11,1,", "MissionSystem:12,1,", "MissionSystem:13,1,",
                                               "MissionSystem:14,1,", "MissionSystem:15,1,", "MissionDaily:2,1,",
                                               "EnemyKiller:,,"}));
}

TEST_F(EventBus, ValuesReadThroughTheirTextForm) {
    GameObject* node = GameObject::Create("HitPoint");
    Listener* part = node->AddComponent<Listener>();
    // An empty optional means the text does not parse as that type. This is kept apart from a
    // parsed 0 or false.
    struct Case {
        EventValue value;
        std::string text;
        std::optional<int> asInt;
        std::optional<bool> asBool;
    };
    // Numbers and truth values do not convert into each other: true reads as "True", which is no
    // int, and 0 is no bool. An object, its component and its transform all read as the object's
    // name.
    const Case cases[] = {
        {EventValue(), "", std::nullopt, std::nullopt},
        {EventValue(0), "0", 0, std::nullopt},
        {EventValue(-42), "-42", -42, std::nullopt},
        {EventValue(2147483647), "2147483647", 2147483647, std::nullopt},
        {EventValue(true), "True", std::nullopt, true},
        {EventValue(false), "False", std::nullopt, false},
        {EventValue(node), "HitPoint", std::nullopt, std::nullopt},
        {EventValue(part), "HitPoint", std::nullopt, std::nullopt},
        {EventValue(&node->transform), "HitPoint", std::nullopt, std::nullopt},
        {EventValue(nullptr), "", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        EXPECT_EQ(EventManager::TryParseInt(c.value), c.asInt) << c.text;
        EXPECT_EQ(EventManager::TryParseBool(c.value), c.asBool) << c.text;
    }
    EXPECT_EQ(EventManager::ParseInt(EventValue(true)), 0) << "unparsable text reads as 0";
    EXPECT_FALSE(EventManager::ParseBool(EventValue(1)));

    // The value does not keep the object alive or hold on to its name. Before the destroy it would
    // read "HitPoint", afterwards it is empty and null.
    EventValue held(node);
    Destroy(node);
    engine.Frames(1);
    EXPECT_EQ(held.ToString(), "") << "a destroyed object reads as nothing";
    EXPECT_EQ(held.AsObject(), nullptr);
}
}  // namespace
