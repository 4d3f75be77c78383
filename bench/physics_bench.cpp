// Cost of one physics step of the battlefield: ground, one-way platforms and
// N fighter-sized dynamic boxes that are falling onto them, resting on them
// or walking about on them (the usual battle load: velocity set every step).
#include <benchmark/benchmark.h>
#include <string>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// Passed as the benchmark's second argument and cast back in BM_PhysicsStep, so these numbers show
// up in the benchmark names.
enum Scenario { kFalling = 0, kResting = 1, kWalking = 2 };

// Gives each box a collision callback, so reporting contacts is part of the step's cost. Boxes
// bumping into each other reach the callback too but do not count as landings.
class LandingCounter : public Component {
    BG_COMPONENT(LandingCounter)
public:
    int landings = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (c.gameObject->tag == "Platform" || c.gameObject->tag == "Ground") ++landings;
    }
};

// A collider without a Rigidbody2D, so it stays put. The ground also goes on the "Platform" layer
// and differs from the platforms by tag alone; this lets the shadow probe find both with a single
// mask.
GameObject* StaticBox(const char* name, const char* tag, Vector2 pos, Vector2 size) {
    GameObject* g = GameObject::Create(name);
    g->tag = tag;
    g->layer = LayerMask::NameToLayer("Platform");
    g->transform.localPosition = {pos.x, pos.y, 0};
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return g;
}

// The two vectors run in parallel: starts[i] is where bodies[i] began. The pointers are not owned
// here, so a field must not be used after its engine is gone.
struct Battlefield {
    std::vector<Rigidbody2D*> bodies;
    std::vector<Vector3> starts;

    explicit Battlefield(int n) {
        StaticBox("ground", "Ground", {4.5f, -4.5f}, {26, 1});
        const Vector2 platforms[] = {{-4, -1.5f}, {2, 0}, {8, -1.5f}, {13, 0.5f}, {5, 2.5f}, {-1, 3}};
        for (Vector2 p : platforms) StaticBox("platform", "Platform", p, {4, 0.2f});
        const int enemyLayer = LayerMask::NameToLayer("Enemy");
        for (int i = 0; i < n; ++i) {
            GameObject* g = GameObject::Create("enemy" + std::to_string(i));
            g->tag = "Enemy";
            g->layer = enemyLayer;
            // Forty boxes a row, 0.6 apart, with rows 1.2 apart: box 45 starts at (-4, 7.2). Boxes
            // are 0.5 by 1, so none overlap at the start.
            Vector3 start{-7.f + static_cast<float>(i % 40) * 0.6f, 6.f + static_cast<float>(i / 40) * 1.2f, 0};
            g->transform.localPosition = start;
            auto* rb = g->AddComponent<Rigidbody2D>();
            rb->SetFreezeRotation(true);
            rb->SetGravityScale(2);
            g->AddComponent<BoxCollider2D>()->SetSize({0.5f, 1});
            g->AddComponent<LandingCounter>();
            bodies.push_back(rb);
            starts.push_back(start);
        }
    }
    // Velocity is cleared along with the position, otherwise a box would begin its new drop with
    // the speed of the last one.
    void Restart() {
        for (size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->gameObject->transform.localPosition = starts[i];
            bodies[i]->SetVelocity({0, 0});
        }
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    Physics2D::Install(engine);
    const int n = static_cast<int>(state.range(0));
    const auto scenario = static_cast<Scenario>(state.range(1));
    Battlefield field(n);
    const float dt = Time::fixedDeltaTime;
    if (scenario != kFalling)
        for (int i = 0; i < 300; ++i) Physics2D::Simulate(dt);  // settle on ground and platforms

    long step = 0;
    for (auto _ : state) {
        if (scenario == kFalling && step % 100 == 0) field.Restart();  // about the time a drop takes
        if (scenario == kWalking) {
            // Neighbours walk in opposite directions and swap every 100 steps: box 0 goes left
            // during steps 0 to 99 while box 1 goes right, then the other way round.
            for (size_t i = 0; i < field.bodies.size(); ++i) {
                Rigidbody2D* rb = field.bodies[i];
                // Turn every 2 s, as fighters turn toward their targets.
                float dir = ((step / 100 + static_cast<long>(i)) % 2) ? 1.f : -1.f;
                // Only the sideways speed is forced; keeping the vertical one lets gravity still
                // act on boxes that walk off an edge.
                rb->SetVelocity({3.5f * dir, rb->velocity().y});
            }
        }
        Physics2D::Simulate(dt);
        ++step;
    }
    // Taken after the last step, this shows how many bodies the engine still had awake, which
    // helps explain a cheap or costly step.
    int awake = 0;
    for (Rigidbody2D* rb : field.bodies) awake += rb->IsAwake() ? 1 : 0;
    state.counters["bodies"] = n;
    state.counters["awake"] = awake;
    state.SetLabel(scenario == kFalling ? "falling" : scenario == kResting ? "resting" : "walking");
}
BENCHMARK(BM_PhysicsStep)
    ->ArgsProduct({{10, 100, 500}, {kFalling, kResting, kWalking}})
    ->Unit(benchmark::kMicrosecond);

// The ground-shadow probe every fighter makes each frame.
void BM_ShadowBoxCast(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    Physics2D::Install(engine);
    Battlefield field(static_cast<int>(state.range(0)));
    // Lets the boxes settle first. The timed loop never steps the physics, so it repeats the same
    // set of casts over a still field.
    for (int i = 0; i < 300; ++i) Physics2D::Simulate(Time::fixedDeltaTime);
    const int mask = LayerMask::GetMask("Platform");
    size_t i = 0;
    for (auto _ : state) {
        // Cycles through the boxes so the casts start all over the field; the modulo needs at
        // least one body, which the registered sizes ensure.
        Vector2 feet = field.bodies[i++ % field.bodies.size()]->position();
        benchmark::DoNotOptimize(Physics2D::BoxCast({feet.x, feet.y + 0.1f}, {0.7f, 0.1f}, 0, {0, -1}, 8, mask));
    }
}
BENCHMARK(BM_ShadowBoxCast)->Arg(100)->Arg(500);

}  // namespace
