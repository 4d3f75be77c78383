// Cost of the skeletal animation pass: one figure, a hundred figures, and
// the whole engine pass over a hundred scene figures; and the cost of
// drawing turned figure parts on the software renderer, through our own
// blitter and through SDL's triangles.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "BenchDisplay.h"
#include "platform/render/PartBlitter.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer2D.h"

namespace {
// A 20-bone figure shaped like a hero: a trunk with two arms, two legs, a
// weapon and a cape chain; one slot per bone. Its "run" animation keys every
// bone's rotation (5 keys, mixed curves), five translations, three scales,
// two slot colours, two attachment switches and four events.
std::string figureJson() {
    const char* names[20] = {"root", "hip", "belly", "chest", "neck", "head", "armL", "foreL", "handL", "armR",
                             "foreR", "handR", "weapon", "legL", "shinL", "footL", "legR", "shinR", "footR", "cape"};
    // Parents are indices into names, with -1 for the root. Each one is smaller than the bone's
    // own index, so a parent is always written before its children. The weapon is the deepest
    // chain: 12, 11, 10, 9, 3, 2, 1, 0.
    const int parent[20] = {-1, 0, 1, 2, 3, 4, 3, 6, 7, 3, 9, 10, 11, 1, 13, 14, 1, 16, 17, 3};
    std::string j = "{\"bones\": [";
    for (int i = 0; i < 20; ++i) {
        j += std::string(i ? "," : "") + "{\"name\": \"" + names[i] + "\"";
        // The root gets no parent, offset or rotation. Every other bone sits 0.2 along and turned
        // 10 from its parent, so world transforms have to be composed down the chain.
        if (parent[i] >= 0) j += std::string(", \"parent\": \"") + names[parent[i]] + "\", \"x\": 0.2, \"rotation\": 10";
        j += ", \"length\": 0.3}";
    }
    j += "], \"slots\": [";
    for (int i = 0; i < 20; ++i)
        j += std::string(i ? "," : "") + "{\"name\": \"s" + std::to_string(i) + "\", \"bone\": \"" + names[i] +
             "\", \"attachment\": \"a\"}";
    j += "], \"skins\": {\"default\": {";
    for (int i = 0; i < 20; ++i)
        j += std::string(i ? "," : "") + "\"s" + std::to_string(i) +
             "\": {\"a\": {\"picture\": \"Bench/a\"}, \"b\": {\"picture\": \"Bench/b\"}}";
    j += "}}, \"animations\": {\"run\": {\"bones\": {";
    const char* curves[5] = {"\"linear\"", "\"InOutSine\"", "[0.25, 0.1, 0.25, 1]", "\"stepped\"", "\"OutQuad\""};
    for (int i = 0; i < 20; ++i) {
        j += std::string(i ? "," : "") + "\"" + names[i] + "\": {\"rotate\": [";
        // Five keys at 0, 0.2, 0.4, 0.6 and 0.8, swinging by 50 around the bone's index: bone 3
        // goes -22, 28, -22, 28, -22. The first and last angles match, so the loop closes without
        // a jump. The curve index is shifted by the bone, so each bone uses all five curves once,
        // and neighbouring bones use different ones at the same key.
        for (int k = 0; k < 5; ++k)
            j += std::string(k ? "," : "") + "{\"time\": " + std::to_string(k * 0.2) + ", \"angle\": " +
                 std::to_string((k % 2 ? 25 : -25) + i) + ", \"curve\": " + curves[(i + k) % 5] + "}";
        j += "]";
        // Bones 0 to 4 also move and bones 5 to 7 also scale; both tracks end on the value they
        // started from.
        if (i < 5) j += ", \"translate\": [{\"time\": 0, \"x\": 0, \"y\": 0}, {\"time\": 0.4, \"x\": 0.1, \"y\": 0.05, \"curve\": \"InOutSine\"}, {\"time\": 0.8, \"x\": 0, \"y\": 0}]";
        if (i >= 5 && i < 8) j += ", \"scale\": [{\"time\": 0, \"x\": 1, \"y\": 1}, {\"time\": 0.4, \"x\": 1.1, \"y\": 0.9}, {\"time\": 0.8, \"x\": 1, \"y\": 1}]";
        j += "}";
    }
    // Slot s5 returns to white by 0.8 while s6 ends tinted, so s6 snaps back when the loop
    // restarts. The null name in s19 is an attachment key too: it leaves the slot empty from 0.5
    // on.
    j += "}, \"slots\": {"
         "\"s5\": {\"color\": [{\"time\": 0, \"color\": \"#ffffff\"}, {\"time\": 0.4, \"color\": \"#ff8080\"}, {\"time\": 0.8, \"color\": \"#ffffff\"}]},"
         "\"s6\": {\"color\": [{\"time\": 0, \"color\": \"#ffffff\"}, {\"time\": 0.8, \"color\": \"#8080ff\"}]},"
         "\"s12\": {\"attachment\": [{\"time\": 0, \"name\": \"a\"}, {\"time\": 0.3, \"name\": \"b\"}, {\"time\": 0.6, \"name\": \"a\"}]},"
         "\"s19\": {\"attachment\": [{\"time\": 0, \"name\": \"b\"}, {\"time\": 0.5, \"name\": null}]}},"
         "\"events\": [{\"time\": 0.1, \"name\": \"step\"}, {\"time\": 0.3, \"name\": \"hit\"}, "
         "{\"time\": 0.5, \"name\": \"step\"}, {\"time\": 0.7, \"name\": \"hit\"}]}}}";
    return j;
}

std::shared_ptr<const SkeletonData> figureData() {
    // The lambda runs once, on the first call, and all figures then share the one read-only
    // result. The callers ask for it before their timed loops, so parsing is not part of their
    // figures. If parsing fails, the error is logged and later calls get the same null pointer.
    static std::shared_ptr<const SkeletonData> data = [] {
        std::string error;
        auto d = SkeletonData::Parse(figureJson(), "bench.json", error);
        if (!d) Log::Error(error);
        return std::shared_ptr<const SkeletonData>(d);
    }();
    return data;
}

struct Figure {
    Skeleton skeleton;
    AnimationState state;
    explicit Figure(const std::shared_ptr<const SkeletonData>& d) : skeleton(d), state(d) {
        // Gives the notifications a receiver, so delivering them costs a real call; DoNotOptimize
        // keeps the compiler from dropping the empty-looking body.
        state.AddListener([](const AnimationNotification& n) { benchmark::DoNotOptimize(n.event.size()); });
    }
    // The order matters: time moves on first, Apply then poses the skeleton for the new time, and
    // the listeners hear about events last, when the pose is already in place.
    void Frame(float dt) {
        state.Update(dt);
        state.Apply(skeleton);
        state.DeliverNotifications();
    }
};
}  // namespace

static void BM_AnimUpdateOneSkeleton(benchmark::State& st) {
    Figure f(figureData());
    f.state.SetAnimation(0, "run", true);
    for (auto _ : st) {
        f.Frame(1.f / 60);
        // Reading a world position from the last bone, which hangs off the chest, keeps the
        // computed pose observable to the compiler.
        benchmark::DoNotOptimize(f.skeleton.bones.back().world.tx);
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_AnimUpdateOneSkeleton);

static void BM_AnimUpdate100Skeletons(benchmark::State& st) {
    std::vector<std::unique_ptr<Figure>> figures;
    for (int i = 0; i < 100; ++i) {
        figures.push_back(std::make_unique<Figure>(figureData()));
        figures.back()->state.SetAnimation(0, "run", true);
        // Figure i is advanced by 0.013 * i seconds, from 0 up to 1.287 for the last one. That is
        // more than one pass over the 0.8 s of keys, so the figures sit at different keys and
        // curves.
        figures.back()->Frame(0.013f * static_cast<float>(i));  // out of step, like a crowd
    }
    for (auto _ : st) {
        for (auto& f : figures) f->Frame(1.f / 60);
        benchmark::DoNotOptimize(figures.back()->skeleton.bones.back().world.tx);
    }
    // One iteration is 100 figures, so the item rate is per figure and can be set against the
    // single-skeleton benchmark.
    st.SetItemsProcessed(st.iterations() * 100);
}
BENCHMARK(BM_AnimUpdate100Skeletons);

// The engine's animation pass over 100 scene figures (liveness checks, both
// passes and the listeners included), without drawing.
static void BM_AnimPass100SceneFigures(benchmark::State& st) {
    // The process id in the name keeps two bench runs at the same time from writing to each
    // other's file.
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("bg_anim_bench_" + std::to_string(::getpid()) + ".json")).string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the first figure loads the file.
    std::ofstream(file) << figureJson();
    Engine engine;
    for (int i = 0; i < 100; ++i) {
        auto* s = GameObject::Create("f" + std::to_string(i))->AddComponent<SkeletonAnimation>();
        if (!s->SetSkeletonData(file)) {
            st.SkipWithError("cannot load the bench skeleton");
            return;
        }
        s->SetAnimation(0, "run", true);
        s->onEvent([](const std::string&, const std::string& e) { benchmark::DoNotOptimize(e.size()); });
        // Speeds run from 1.00 to 1.99, so figures that all start at time zero drift apart as the
        // run goes on.
        s->timeScale = 1.f + 0.01f * static_cast<float>(i);
    }
    // The loop calls the animation pass directly instead of running engine frames, so the frame
    // step is set by hand.
    Time::deltaTime = 1.f / 60;
    for (auto _ : st) SkeletonAnimation::UpdateAll();
    st.SetItemsProcessed(st.iterations() * 100);
    std::remove(file.c_str());
}
BENCHMARK(BM_AnimPass100SceneFigures);

static void BM_AnimParseSkeleton(benchmark::State& st) {
    const std::string text = figureJson();
    for (auto _ : st) {
        std::string error;
        auto d = SkeletonData::Parse(text, "bench.json", error);
        benchmark::DoNotOptimize(d.get());
    }
    // Counts the JSON text parsed, so the result reads as parsing throughput as well as time per
    // skeleton.
    st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_AnimParseSkeleton);

namespace {
// 400 goblin parts at their own raster size, each turned by its own angle
// (a crowd mid-swing), spread over a 1280x720 frame.
void drawTurnedParts(benchmark::State& st, bool fast) {
    Engine engine;
    if (!OpenBenchDisplay(st, engine)) return;
    // A process-wide switch, which is why it is turned back on before returning: benchmarks that
    // run later must not inherit the SDL path.
    PartBlitter::SetEnabled(fast);
    const char* parts[] = {"Enemy/Goblin/torso", "Enemy/Goblin/head", "Enemy/Goblin/thigh", "Enemy/Goblin/shield"};
    struct Quad {
        SDL_Texture* tex;
        Vector2 c[4];
    };
    std::vector<Quad> quads;
    for (int i = 0; i < 400; ++i) {
        Picture pic = Picture::Load(parts[i % 4]);
        const Vector2 size = pic.nativeSize() * 1.5f;
        SDL_Texture* tex = nullptr;
        for (int k = 0; k < 10; ++k) tex = pic.TextureFor(size.x, size.y);  // steady: an exact-size raster
        // Twenty parts a row, 60 apart, in twenty rows 30 apart: x runs from 40 to 1180 and y from
        // 60 to 630. Part 45 lands in column 5 of row 2, at (340, 120), turned by 45 * 37 % 360 =
        // 225 degrees.
        const Affine2D m = Affine2D::TRS({40.f + static_cast<float>(i % 20) * 60.f, 60.f + static_cast<float>(i / 20) * 30.f},
                                         static_cast<float>(i * 37 % 360), size);
        // The corners of a unit square around the origin, scaled, turned and moved by m. Their
        // order must match uv below, since DrawQuad gets both arrays and pairs them by index.
        Quad q{tex, {m.Apply({-0.5f, 0.5f}), m.Apply({0.5f, 0.5f}), m.Apply({0.5f, -0.5f}), m.Apply({-0.5f, -0.5f})}};
        quads.push_back(q);
    }
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Reset after the set-up, so the pixel counter covers the timed frames alone.
    PartBlitter::ResetStats();
    for (auto _ : st) {
        for (const Quad& q : quads) Renderer2D::DrawQuad(q.tex, q.c, uv, Color::white());
        Renderer2D::Flush();
        Display::Present();
    }
    st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(quads.size()));
    // Average pixels a frame. It is reported for the blitter runs only, as the other variant
    // switches the blitter off.
    if (fast) st.counters["pixels"] = static_cast<double>(PartBlitter::Pixels()) / static_cast<double>(st.iterations());
    PartBlitter::SetEnabled(true);
    // Undoes what OpenBenchDisplay set up, so the next benchmark can open a display of its own.
    RenderModule::Uninstall();
    Display::Shutdown();
}
}  // namespace

// Both variants draw the same 400 quads, so the difference between their times comes from the
// drawing path.
static void BM_DrawTurnedParts400(benchmark::State& st) { drawTurnedParts(st, true); }
static void BM_DrawTurnedParts400SdlTriangles(benchmark::State& st) { drawTurnedParts(st, false); }
BENCHMARK(BM_DrawTurnedParts400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTurnedParts400SdlTriangles)->Unit(benchmark::kMillisecond);
