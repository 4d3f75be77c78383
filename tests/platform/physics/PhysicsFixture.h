/*
 * Gives the physics tests a common scene kit and a recorder for contacts. Each test gets its own
 * Engine, and SetUp installs Physics2D into it before objects are made. The box helpers then build
 * objects through GameObject::Create, and Steps runs frames one fixed time step long so the bodies
 * move. A ContactLog added to an object turns the notifications it receives into strings, which a
 * test compares as one ordered list.
 */
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics_test {

// Writes down every contact notification its object receives, by the other
// party's tag, and can act inside the handler.
class ContactLog : public Component {
    BG_COMPONENT(ContactLog)
public:
    std::vector<std::string> events;
    Collision2D lastEnter;
    std::function<void(ContactLog&, const Collision2D&)> onEnter;
    std::function<void(ContactLog&, Collider2D*)> onTrigger;

    void OnCollisionEnter2D(const Collision2D& c) override {
        events.push_back("enter:" + c.gameObject->tag);
        lastEnter = c;
        // The handler runs last, so it already finds this contact in events and lastEnter; a size
        // of 1 tells it that this is the first entry.
        if (onEnter) onEnter(*this, c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { events.push_back("exit:" + c.gameObject->tag); }
    void OnTriggerEnter2D(Collider2D* other) override {
        events.push_back("trigger:" + other->tag());
        if (onTrigger) onTrigger(*this, other);
    }
    void OnTriggerExit2D(Collider2D* other) override { events.push_back("untrigger:" + other->tag()); }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;

    // Layer names and logged errors are global, so they are cleared here or one test would see
    // what another left. A fixture that overrides this must call it first, before it looks up
    // layers or creates objects.
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
        LayerMask::ResetNames();
        Physics2D::Install(engine);
    }

    // One physics step per frame.
    void Steps(int n) { engine.Frames(n, Time::fixedDeltaTime); }

    // The position is the box's centre: {0, -0.5} with size {30, 1} puts the top at y = 0. The
    // layer is an index, not a mask.
    static GameObject* StaticBox(const std::string& name, Vector2 pos, Vector2 size, const std::string& tag = "Untagged",
                                 int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->tag = tag;
        g->layer = layer;
        g->transform.localPosition = {pos.x, pos.y, 0};
        g->AddComponent<BoxCollider2D>()->SetSize(size);
        return g;
    }

    static Rigidbody2D* DynamicBox(const std::string& name, Vector2 pos, Vector2 size, const std::string& tag = "Untagged",
                                   int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->tag = tag;
        g->layer = layer;
        g->transform.localPosition = {pos.x, pos.y, 0};
        auto* rb = g->AddComponent<Rigidbody2D>();
        // Without rotation a box stays upright, so its resting height is the floor plus half its
        // height.
        rb->SetFreezeRotation(true);
        g->AddComponent<BoxCollider2D>()->SetSize(size);
        return rb;
    }

    static float Y(const Rigidbody2D* rb) { return rb->gameObject->transform.position().y; }
    static float X(const Rigidbody2D* rb) { return rb->gameObject->transform.position().x; }
};

}  // namespace physics_test
