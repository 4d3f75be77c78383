// Cost of the tween pass of one frame. A busy hub screen or a battle with
// many damage numbers, coins and pulsing markers keeps a few hundred tweens
// alive; 1000 is the figure we budget for.
#include <benchmark/benchmark.h>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TweenManager.h"
#include "platform/core/Tweens.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// 1000 objects, each moving and scaling back and forth forever, as the
// pulsing markers do: two transform tweens tied to a live object each.
void BM_TweenTick1000TransformTweens(benchmark::State& state) {
    Engine engine;
    const int n = 1000;
    for (int i = 0; i < n / 2; ++i) {
        auto* go = GameObject::Create("t");
        Tweens::DOLocalMoveX(go, 5, 0.5f + i * 0.001f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutSine);
        Tweens::DOScale(go, 1.2f, 0.3f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
    }
    for (auto _ : state) TweenManager::Tick(kFrame, kFrame);
    state.counters["tweens"] = TweenManager::Count();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenTick1000TransformTweens);

// 1000 plain number tweens without a target (counters, camera size).
void BM_TweenTick1000FloatTweens(benchmark::State& state) {
    Engine engine;
    const int n = 1000;
    std::vector<float> values(n, 0.f);
    for (int i = 0; i < n; ++i) {
        float* v = &values[i];
        Tweens::ToFloat(nullptr, [v] { return *v; }, [v](float x) { *v = x; }, 100, 1)
            .SetLoops(-1, LoopType::Restart).SetEase(Ease::Linear);
    }
    for (auto _ : state) TweenManager::Tick(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenTick1000FloatTweens);

// Churn: 1000 short tweens made, run to the end over 10 frames, removed.
void BM_TweenStartRunAndFinish1000(benchmark::State& state) {
    Engine engine;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(GameObject::Create("t"));
    for (auto _ : state) {
        for (auto* go : objects) Tweens::DOLocalMoveY(go, 1, 10 * kFrame).SetRelative();
        for (int f = 0; f < 11; ++f) TweenManager::Tick(kFrame, kFrame);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_TweenStartRunAndFinish1000);

}  // namespace
