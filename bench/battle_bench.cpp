// Frame cost of a battle, headless: stage 1's battlefield with the hero, the
// display and a fixed number of enemies that walk in and fight, with the
// whole frame drawn into the off-screen target, and the same frame without
// drawing (what a headless run or a test pays). 8 enemies is what the
// spawner's caps allow; 200 is a stress setting placed straight from the
// enemy templates. The SdlTriangles variants leave the turned figure parts
// to SDL's own triangles instead of the software path's blitter.
#include "BenchBattle.h"
#include "platform/render/PartBlitter.h"
#include "platform/render/PictureCache.h"
#include "platform/render/TextRenderer.h"

namespace {
void runBattle(benchmark::State& state, int enemies, bool draw, bool blitter = true) {
    BenchBattle battle;
    if (!battle.Open(state, enemies, draw)) return;
    PartBlitter::SetEnabled(blitter);
    PlayerController* hero = battle.hero;
    PartBlitter::ResetStats();
    const long split = PartBlitter::SplitQuads();
    const int rasters = PictureCache::RasterCount();
    for (auto _ : state) {
        battle.engine.Frames(1);
        hero->currentHealth = hero->healthMax;
    }
    PartBlitter::SetEnabled(true);
    state.counters["enemies"] = static_cast<double>(GameManager::AllEnemies.size());
    if (draw) {
        state.counters["worldItems"] = RenderModule::LastFrame().worldItems;
        state.counters["drawCalls"] = RenderModule::LastFrame().drawCalls;
        // Turned figure parts the software path copied itself, a frame.
        const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["partQuads"] = PartBlitter::Drawn() / frames;
        state.counters["partPixels"] = static_cast<double>(PartBlitter::Pixels()) / frames;
        state.counters["splitQuads"] = static_cast<double>(PartBlitter::SplitQuads() - split) / frames;  // drawn by two threads
        state.counters["partCopiesMiB"] = static_cast<double>(PartBlitter::SourceBytes()) / (1 << 20);
        state.counters["rasters"] = (PictureCache::RasterCount() - rasters) / frames;  // SVG rasterisations a frame
        state.counters["pictureMiB"] = static_cast<double>(PictureCache::TextureBytes()) / (1 << 20);
        state.counters["textMiB"] = static_cast<double>(TextRenderer::TextureBytes()) / (1 << 20);
    }
}

// The same battles timed over one fixed stretch without drawing: 20 s of
// play after a 20 s warm-up, by which time the whole crowd has reached the
// hero and fights it. Every run, and every build, times the very same
// frames (same seed, same battle), so two figures compare like with like;
// the cases above time however many frames the library asks for from the
// first second on, while the crowd is still walking in.
constexpr int kSteadyFrames = 1200;
void runSteady(benchmark::State& state, int enemies, bool draw = false, bool twoThreads = true) {
    BenchBattle battle;
    if (!battle.Open(state, enemies, draw)) return;
    PartBlitter::SetSplitting(twoThreads ? PartBlitter::Splitting::Auto : PartBlitter::Splitting::Never);
    PlayerController* hero = battle.hero;
    // Drawn, a shorter warm-up (5 s) is past the arrival effects already.
    const int warm = draw ? 300 : kSteadyFrames;
    for (int i = 0; i < warm; ++i) {
        battle.engine.Frames(1);
        hero->currentHealth = hero->healthMax;
    }
    PartBlitter::ResetStats();
    const long split = PartBlitter::SplitQuads();
    for (auto _ : state) {
        battle.engine.Frames(1);
        hero->currentHealth = hero->healthMax;
    }
    state.counters["enemies"] = static_cast<double>(GameManager::AllEnemies.size());
    if (draw) {
        state.counters["splitQuads"] = static_cast<double>(PartBlitter::SplitQuads() - split) /
                                       static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["partQuads"] = PartBlitter::Drawn() / frames;
        state.counters["partPixels"] = static_cast<double>(PartBlitter::Pixels()) / frames;
    }
    PartBlitter::SetSplitting(PartBlitter::Splitting::Auto);
}
}  // namespace

static void BM_BattleFrame8Enemies(benchmark::State& s) { runBattle(s, 8, true); }
static void BM_BattleFrame200Enemies(benchmark::State& s) { runBattle(s, 200, true); }
// The same frames with the turned parts left to SDL's triangles.
static void BM_BattleFrame8EnemiesSdlTriangles(benchmark::State& s) { runBattle(s, 8, true, false); }
static void BM_BattleFrame200EnemiesSdlTriangles(benchmark::State& s) { runBattle(s, 200, true, false); }
static void BM_BattleFrame8EnemiesNoDraw(benchmark::State& s) { runBattle(s, 8, false); }
static void BM_BattleFrame200EnemiesNoDraw(benchmark::State& s) { runBattle(s, 200, false); }
BENCHMARK(BM_BattleFrame8Enemies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame200Enemies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame8EnemiesSdlTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame200EnemiesSdlTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame8EnemiesNoDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame200EnemiesNoDraw)->Unit(benchmark::kMillisecond);

static void BM_BattleFrame8EnemiesNoDrawSteady(benchmark::State& s) { runSteady(s, 8); }
static void BM_BattleFrame200EnemiesNoDrawSteady(benchmark::State& s) { runSteady(s, 200); }
BENCHMARK(BM_BattleFrame8EnemiesNoDrawSteady)->Iterations(kSteadyFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);
// Drawn, once the crowd has arrived and fights the hero: what a long
// battle's frames cost without the first seconds' arrival effects.
static void BM_BattleFrame200EnemiesSteady(benchmark::State& s) { runSteady(s, 200, true); }
// The same with the figure parts drawn by the main thread alone.
static void BM_BattleFrame200EnemiesSteadyOneThread(benchmark::State& s) { runSteady(s, 200, true, false); }
BENCHMARK(BM_BattleFrame200EnemiesSteady)->Iterations(300)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame200EnemiesSteadyOneThread)->Iterations(300)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame200EnemiesNoDrawSteady)->Iterations(kSteadyFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The drawing alone of one 200-enemy frame, the same frame over and over,
// two seconds into the battle (the crowd still walking in from both sides):
// what the simulation-and-drawing figures above spend on drawing, without
// their frame-to-frame spread. One frame is drawn by a function of its own,
// so an instruction count (callgrind --toggle-collect=*drawBattleFrame*)
// covers exactly the timed frames.
namespace {
[[gnu::noinline]] void drawBattleFrame() {
    RenderModule::DrawFrame();
    benchmark::ClobberMemory();  // a call of its own, not a jump, so the counting tools see it
}
}  // namespace
static void BM_BattleDraw200Enemies(benchmark::State& state) {
    BenchBattle battle;
    if (!battle.Open(state, 200, true)) return;
    battle.engine.Frames(60);
    for (auto _ : state) drawBattleFrame();
    state.counters["worldItems"] = RenderModule::LastFrame().worldItems;
}
BENCHMARK(BM_BattleDraw200Enemies)->Iterations(60)->Repetitions(3)->Unit(benchmark::kMillisecond);
