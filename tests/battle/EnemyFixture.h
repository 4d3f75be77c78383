/*
 * Builds a small world for the enemy tests and records the events they cause. SetUp makes the
 * engine, installs physics and animation into it, resets the game state and only then creates
 * objects; TearDown clears the shared lists and flags before the engine goes. A test places its
 * fighters, calls Listen before the action it wants to observe, moves time by whole frames and
 * reads the result from the fighters or from heard.
 */
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "battle/EnemyController.h"
#include "battle/EnemyTemplates.h"
#include "battle/HeroTemplates.h"
#include "battle/PlayerController.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/GameManager.h"

namespace enemy_test {

// One event as a listener saw it.
struct Heard {
    // Values are kept as text whatever their type was, and one that was not sent reads as empty,
    // as in "EnemyKiller(,,)".
    std::string key;
    std::string v1, v2, v3;
    std::string Text() const { return key + "(" + v1 + "," + v2 + "," + v3 + ")"; }
};

// A small field without the director or the spawner: a flat floor whose top
// is y = 0 from x -10 to 30, ledges on request, the stand-in hero and
// enemies placed by hand from their templates. Random draws are seeded and
// time moves only in 1/60 s frames.
class EnemyTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
        engine = std::make_unique<Engine>();
        LayerMask::ResetNames();
        Physics2D::Install(*engine);
        SkeletonAnimation::Install(*engine);
        // Seeding for each test keeps its draws the same whichever tests ran before it.
        Random::InitState(4242);
        GameManager::ResetToInitialValues();
        // The registered templates and console fields outlast the engine of a single test, so they
        // are set up once per process, by whichever test comes first.
        static bool registered = false;
        if (!registered) {
            RegisterEnemyTemplates();
            RegisterHeroTemplates();
            EnemyController::RegisterConsoleFields();
            PlayerController::RegisterConsoleFields();
            registered = true;
        }
        // This pointer is static and could still refer to a camera of an engine that is already
        // gone.
        EnemyController::MainCamera = nullptr;
        GameObject* bus = GameObject::Create("EventManager");
        bus->AddComponent<EventManager>();
        ear = GameObject::Create("Ear");
        Floor();
    }

    void TearDown() override {
        // These lists are static and refer to objects of this engine, so they are emptied while it
        // still exists.
        GameManager::AllEnemies.clear();
        GameManager::Allies.clear();
        GameManager::isStop = GameManager::isWin = false;
        Time::timeScale = 1;
        engine.reset();
        Log::SetQuiet(false);
    }

    void Frames(int n) { engine->Frames(n, kFrame); }
    // Rounds to the nearest frame. 0.3 s is 18 frames, but the float division may fall just short
    // of 18 and would then be cut to 17 without the added half.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    // The box gets no rigidbody, so physics treats it as fixed ground that nothing can push.
    static GameObject* StaticBox(const std::string& name, const std::string& tag, Vector2 centre, Vector2 size) {
        GameObject* g = GameObject::Create(name);
        g->tag = tag;
        g->layer = LayerMask::NameToLayer("Platform");
        g->transform.localPosition = {centre.x, centre.y, 0};
        g->AddComponent<BoxCollider2D>()->SetSize(size);
        return g;
    }
    // A box 1 high centred at y -0.5 has its top at 0, and 40 wide around x 10 it runs from -10 to
    // 30.
    static void Floor() { StaticBox("Ground", "Ground", {10, -0.5f}, {40, 1}); }
    // A one-way ledge whose object stands at its walkable top.
    static GameObject* Ledge(float x, float top, float width) {
        GameObject* g = GameObject::Create("Ledge");
        g->tag = "Platform";
        g->layer = LayerMask::NameToLayer("Platform");
        g->transform.localPosition = {x, top, 0};
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetSize({width, 0.2f});
        // Moves the box down by half its height, so its upper edge lies at the object's own y: a
        // ledge with top 1.5 fills 1.3 to 1.5.
        box->SetOffset({0, -0.1f});
        return g;
    }

    PlayerController* Hero(float x, float y = 0) {
        GameObject* g = Instantiate("Battle/Player", Vector3{x, y, 0}, 0);
        return g ? g->GetComponent<PlayerController>() : nullptr;
    }
    // An enemy as the spawner makes one: from its template, told about the
    // hero (and base), and put in AllEnemies.
    EnemyController* Enemy(int kind, float x, float y = 0, PlayerController* hero = nullptr,
                           GameObject* house = nullptr) {
        GameObject* g = Instantiate("Enemies/" + std::to_string(kind), Vector3{x, y, 0}, 0);
        if (!g) return nullptr;
        auto* e = g->GetComponent<EnemyController>();
        // Called before any frame runs, so the enemy knows its targets from its first update. A
        // null hero or house means that there is none to go for.
        e->InitParam(hero ? hero->gameObject : nullptr, house, nullptr);
        // The entry does not own the enemy. A test that destroys one itself must clear the entry
        // or allow for an empty one.
        GameManager::AllEnemies.emplace_back(g);
        return e;
    }

    // Writes down every trigger of these events, in order.
    void Listen(const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            EventManager::RegisterListener(key, ear, "Heard", [this, key](const EventParam& p) {
                // The handler writes into this fixture, which outlives it because TearDown drops
                // the engine first.
                heard.push_back({key, p.data.ToString(), p.data2.ToString(), p.data3.ToString()});
            });
    }
    std::vector<std::string> HeardTexts() const {
        std::vector<std::string> out;
        for (auto& h : heard) out.push_back(h.Text());
        return out;
    }
    int HeardCount(const std::string& key) const {
        int n = 0;
        for (auto& h : heard) n += h.key == key;
        return n;
    }

    static std::string Playing(EnemyController* e) { return e->skeletonEnemy->CurrentAnimation(0); }
    static float X(Component* c) { return c->gameObject->transform.position().x; }
    static float Y(Component* c) { return c->gameObject->transform.position().y; }

    std::unique_ptr<Engine> engine;
    GameObject* ear = nullptr;
    std::vector<Heard> heard;
};

}  // namespace enemy_test
