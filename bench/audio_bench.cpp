// Sound synthesis cost: the game ships no recordings, so every clip is
// rendered from its patch when it is first wanted (the menu music and the
// effects at start-up, the battle music when a battle loads).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundPatch.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

const std::string kSounds = std::string(BLADEGUARD_ASSET_DIR) + "/sounds";

std::vector<SoundPatch> ReadPatches(bool music) {
    std::vector<SoundPatch> out;
    for (const auto& e : fs::directory_iterator(kSounds)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        SoundPatch p;
        std::string error;
        if (!SoundPatch::Parse(nlohmann::json::parse(text.str()), e.path().stem().string(), p, error)) continue;
        if ((p.kind == SoundPatch::Kind::Music) == music) out.push_back(std::move(p));
    }
    return out;
}

// Every effect, one after another on one thread.
void BM_SynthesiseAllEffects(benchmark::State& state) {
    std::vector<SoundPatch> patches = ReadPatches(false);
    double seconds = 0;
    for (const auto& p : patches) seconds += p.Length();
    for (auto _ : state)
        for (const auto& p : patches) benchmark::DoNotOptimize(SoundSynth::Render(p));
    state.counters["clips"] = static_cast<double>(patches.size());
    state.counters["audio_s"] = seconds;
}
BENCHMARK(BM_SynthesiseAllEffects)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusic(benchmark::State& state) {
    std::vector<SoundPatch> patches = ReadPatches(true);
    const SoundPatch& p = patches.at(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SoundSynth::Render(p));
    state.SetLabel(p.name);
    state.counters["audio_s"] = p.Length();
}
BENCHMARK(BM_SynthesiseMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every clip rendered side by side, as Audio::LoadClips does for the
// start-up set.
// Each run reads a fresh copy of the folder so nothing comes from the cache.
void BM_PreloadAllClips(benchmark::State& state) {
    Log::SetQuiet(true);
    Audio::Init(true);
    static int run = 0;
    int clips = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path dir = fs::temp_directory_path() / ("bg-bench-sounds-" + std::to_string(getpid()) + "-" + std::to_string(run++));
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(kSounds)) fs::copy_file(e.path(), dir / e.path().filename());
        Audio::SetSoundDirectory(dir.string());
        state.ResumeTiming();
        clips = Audio::PreloadAll();
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    Audio::SetSoundDirectory(kSounds);
    Audio::Shutdown();
    Log::SetQuiet(false);
    state.counters["clips"] = clips;
}
BENCHMARK(BM_PreloadAllClips)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the game synthesises before its first screen, with a sound device
// open (SDL's dummy driver): the menu music and the effects side by side,
// straight into the mixer's layout. The battle music comes with its battle.
void BM_StartUpSounds(benchmark::State& state) {
    Log::SetQuiet(true);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Audio::SetSoundDirectory(kSounds);
    std::vector<std::string> names{"menuMusic"};
    for (const std::string& n : Audio::ClipNames())
        if (n.find("Music") == std::string::npos) names.push_back(n);
    size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Audio::Init(false)) {
            state.SkipWithError("no audio driver");
            break;
        }
        state.ResumeTiming();
        std::vector<AudioClip*> clips = Audio::LoadClips(names);
        state.PauseTiming();
        bytes = 0;
        for (AudioClip* c : clips) bytes += c ? static_cast<size_t>(c->samples) * 2 * sizeof(int16_t) : 0;
        Audio::Shutdown();  // lets every sample go, so the next run starts cold
        state.ResumeTiming();
    }
    Log::SetQuiet(false);
    state.counters["clips"] = static_cast<double>(names.size());
    state.counters["MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_StartUpSounds)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The bookkeeping behind one one-shot in a busy silent mixer.
void BM_PlayOneShotBookkeeping(benchmark::State& state) {
    Log::SetQuiet(true);
    Audio::Init(true);
    Audio::SetSoundDirectory(kSounds);
    AudioClip* clip = Audio::LoadClip("buttonAll");
    for (auto _ : state) benchmark::DoNotOptimize(Audio::Play(clip));
    Audio::StopAll();
    Audio::Shutdown();
    Log::SetQuiet(false);
}
BENCHMARK(BM_PlayOneShotBookkeeping);

}  // namespace
