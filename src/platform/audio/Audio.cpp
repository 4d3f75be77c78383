#include "platform/audio/Audio.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/AssetPaths.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <sstream>
#include <thread>
#include <nlohmann/json.hpp>
#include "platform/core/Log.h"
#include "platform/core/SceneTree.h"
#include "platform/core/Threads.h"
#include "platform/core/Time.h"

namespace fs = std::filesystem;

struct AudioMixerAccess {
    static Mix_Chunk*& Chunk(AudioClip* c) { return c->chunk_; }
    static std::vector<int16_t>& Pcm(AudioClip* c) { return c->mixPcm_; }
    static double& IdleSince(AudioClip* c) { return c->idleSince_; }
    static long& Rotation(AudioClip* c) { return c->mixRotation_; }
};

namespace {

using Mixer = AudioMixerAccess;

// Music nobody plays is let go after this many seconds of the real clock, so
// a track stopped and started again at once (a source restarting its clip,
// a quick return to the same screen) is not synthesised twice.
constexpr double kIdleMusicSeconds = 5;

struct Voice {
    AudioVoice info;
    AudioClip* clip = nullptr;
    // A silent music loop (muted, or at volume 0) is taken off its mixer
    // channel and its samples are let go: it keeps its channel, its clock
    // and its bookkeeping, and heard again it comes back where its clock is.
    bool parked = false;
};

struct State {
    bool device = false;
    std::string dir = AssetPaths::Folder("sounds");
    // Keyed by patch path, so a test pointing at another directory gets its
    // own clips; entries are never removed, so clip pointers stay valid.
    std::map<std::string, std::unique_ptr<AudioClip>> clips;
    std::vector<Voice> voices;
    // Music being synthesised again on a worker for a loop that is heard
    // again after its samples were let go.
    std::map<AudioClip*, std::future<std::vector<int16_t>>> pending;
    int nextVoice = 1;
    double lastNow = 0;
    double lastIdleCheck = -1;
    float musicVolume = 1;
    float effectsVolume = 1;
};

State& S() {
    static State s;
    return s;
}

bool ValidName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// Synthesising a long loop works in buffers several times its size; once
// they are freed, the pages go back to the system instead of staying with
// the process until something else happens to reuse them.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The device is opened in the synthesiser's own format (44.1 kHz, 16-bit,
// stereo; SDL converts behind it if the hardware differs), so a chunk plays
// the clip's samples where they lie: no second copy in the mixer.
bool EnsureChunk(AudioClip* clip) {
    if (!S().device) return false;
    Mix_Chunk*& chunk = Mixer::Chunk(clip);
    if (chunk) return true;
    std::vector<int16_t>& pcm = Mixer::Pcm(clip);
    if (pcm.empty()) {
        pcm = clip->RenderStereo();
        ReturnFreedMemory();
    }
    if (!pcm.empty())
        chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size() * sizeof(int16_t)));
    if (!chunk) {
        Log::Error("Audio: the mixer refused " + clip->name + ": " + Mix_GetError());
        return false;
    }
    return true;
}

// Frees a clip's chunk and its samples. Mix_FreeChunk first stops every
// channel still on the chunk (the mixer may be playing the last
// milliseconds of a voice the clock has already ended), so the samples are
// no longer read when they go.
void ReleaseSamples(AudioClip* clip) {
    Mix_Chunk*& chunk = Mixer::Chunk(clip);
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
    std::vector<int16_t>().swap(Mixer::Pcm(clip));
    Mixer::IdleSince(clip) = -1;
    Mixer::Rotation(clip) = 0;
}

// Whether another voice than `except` has the clip on the mixer.
bool ClipInPlay(const AudioClip* clip, const Voice* except) {
    return std::any_of(S().voices.begin(), S().voices.end(),
                       [&](const Voice& v) { return &v != except && v.clip == clip && !v.parked; });
}

// Turns a loop's samples round so that they begin at `frame` of the loop.
// Only done while no voice plays them; a channel still sounding the tail of
// one the clock has already ended is stopped first, so the mixer is not
// reading them meanwhile.
void RotateTo(AudioClip* clip, long frame) {
    std::vector<int16_t>& pcm = Mixer::Pcm(clip);
    long& rotation = Mixer::Rotation(clip);
    const long n = static_cast<long>(pcm.size() / 2);
    if (n == 0) return;
    for (int c = 0; c < Audio::kChannels; ++c)
        if (Mix_GetChunk(c) == Mixer::Chunk(clip) && Mix_Playing(c)) Mix_HaltChannel(c);
    frame = ((frame % n) + n) % n;
    const long shift = ((frame - rotation) % n + n) % n;
    if (shift) std::rotate(pcm.begin(), pcm.begin() + 2 * shift, pcm.end());
    rotation = frame;
}

int MixVolume(float volume, bool muted) {
    if (muted || !(volume > 0)) return 0;  // also catches NaN
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

void HaltAll() {
    State& s = S();
    if (s.device) Mix_HaltChannel(-1);
    s.voices.clear();
}

// A new run (new engine) stops the previous run's voices.
BG_ON_PROCESS_RESET(ProcessReset::kEngine) {
    HaltAll();
    S().lastNow = 0;
}

// What a voice sounds at: its own volume times its group's (loops are the
// music, one-shots the effects).
int VoiceMixVolume(const AudioVoice& v) {
    return MixVolume(v.volume * Audio::GroupVolume(v.loop), v.muted);
}

void CollectPending();

// Finished one-shots leave the list here. A clock that went back means the
// previous run's voices are gone too.
void Reap() {
    State& s = S();
    double now = Audio::Now();
    if (now < s.lastNow) {
        if (s.device) Mix_HaltChannel(-1);
        s.voices.clear();
    }
    s.lastNow = now;
    s.voices.erase(std::remove_if(s.voices.begin(), s.voices.end(),
                                  [&](const Voice& v) { return !v.info.loop && now >= v.info.startTime + v.clip->length; }),
                   s.voices.end());
    // Music that no voice plays is let go after a while (once per clock
    // value: Reap runs many times a frame). Effects stay: they are small and
    // wanted again at any moment.
    if (!s.pending.empty()) CollectPending();
    if (!s.device || now == s.lastIdleCheck) return;
    s.lastIdleCheck = now;
    for (auto& [key, owned] : s.clips) {
        AudioClip* clip = owned.get();
        if (!clip->isMusic || !Mixer::Chunk(clip)) continue;
        double& idle = Mixer::IdleSince(clip);
        bool used = ClipInPlay(clip, nullptr);
        if (used || idle > now) idle = -1;  // a clock that went back starts the wait again
        else if (idle < 0) idle = now;
        else if (now - idle >= kIdleMusicSeconds) ReleaseSamples(clip);
    }
}

Voice* FindVoice(int id) {
    for (auto& v : S().voices)
        if (v.info.id == id) return &v;
    return nullptr;
}

void HaltVoice(const Voice& v) {
    if (S().device) Mix_HaltChannel(v.info.channel);
}

float Position(const Voice& v) {
    double len = v.clip->length;
    double t = Audio::Now() - v.info.startTime;
    if (v.info.loop && len > 0) t = std::fmod(t, len);
    return static_cast<float>(std::clamp(t, 0.0, len));
}

// Puts a voice on its mixer channel: from the clip's start, or for a loop
// coming back from silence at the place its clock has reached. The loop's
// samples are turned round to begin there; should another voice be playing
// them meanwhile, this one joins where they begin and its clock says so.
void StartOnMixer(Voice& v, bool resume) {
    AudioClip* clip = v.clip;
    if (!EnsureChunk(clip)) return;
    const long frames = std::max(1L, clip->samples);
    const long want = resume ? std::lround(static_cast<double>(Position(v)) * kSynthRate) % frames : 0;
    if (want != Mixer::Rotation(clip) && !ClipInPlay(clip, &v)) RotateTo(clip, want);
    if (want != Mixer::Rotation(clip))
        v.info.startTime = Audio::Now() - static_cast<double>(Mixer::Rotation(clip)) / kSynthRate;
    v.parked = false;
    Mixer::IdleSince(clip) = -1;
    Mix_Volume(v.info.channel, VoiceMixVolume(v.info));
    if (Mix_PlayChannel(v.info.channel, Mixer::Chunk(clip), v.info.loop ? -1 : 0) < 0)
        Log::Error("Audio: could not play " + clip->name + ": " + Mix_GetError());
}

bool Parkable(const Voice& v) {
    return S().device && v.info.loop && v.clip->isMusic && !ClipInPlay(v.clip, &v);
}

void Resume(Voice& v) {
    AudioClip* clip = v.clip;
    if (Mixer::Chunk(clip) || !Threads::Available()) {
        StartOnMixer(v, true);
        return;
    }
    // Its samples went while it was silent: they are made again on a worker
    // and the loop joins in when they are ready (Reap), a fraction of a
    // second later, at the place its clock has reached by then.
    auto& pending = S().pending;
    if (!pending.count(clip))
        pending.emplace(clip, std::async(std::launch::async, [clip] { return clip->RenderStereo(); }));
}

// The mixer follows a voice's level; a music loop that falls silent leaves
// its channel, and comes back when it is heard again.
void FollowVolume(Voice& v) {
    if (!S().device) return;
    const int level = VoiceMixVolume(v.info);
    Mix_Volume(v.info.channel, level);
    if (level == 0 && !v.parked && Parkable(v)) {
        // Its samples go at once: a loop falls silent for long (the menu
        // music under a battle, the music switched off), and the memory is
        // free for what the next scene loads.
        Mix_HaltChannel(v.info.channel);
        v.parked = true;
        ReleaseSamples(v.clip);
    } else if (level > 0 && v.parked) {
        Resume(v);
    }
}

// Music synthesised on a worker that is ready now: its silent-then-heard
// loops go back on their channels.
void CollectPending() {
    State& s = S();
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        AudioClip* clip = it->first;
        std::vector<int16_t> pcm = it->second.get();
        it = s.pending.erase(it);
        if (!s.device) continue;
        if (Mixer::Pcm(clip).empty()) {
            Mixer::Pcm(clip) = std::move(pcm);
            Mixer::Rotation(clip) = 0;
        }
        for (Voice& v : s.voices)
            if (v.clip == clip && v.parked && VoiceMixVolume(v.info) > 0) StartOnMixer(v, true);
    }
}

void RenderSideBySide(const std::vector<AudioClip*>& clips);

}  // namespace

double Audio::Now() { return Time::unscaledTime; }

bool Audio::Init(bool headless) {
    Shutdown();
    State& s = S();
    if (headless) {
        Log::Debug("Audio: headless, running silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Debug(std::string("Audio: no sound system (") + SDL_GetError() + "), running silent");
        return false;
    }
    if (Mix_OpenAudioDevice(kSynthRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Debug(std::string("Audio: no sound device (") + Mix_GetError() + "), running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    s.device = true;
    // Effects loaded before the device opened get their samples now, so the
    // first play does not stall; music waits until it is asked for again.
    s.lastIdleCheck = -1;
    std::vector<AudioClip*> loaded;
    for (auto& [key, clip] : s.clips)
        if (!clip->isMusic) loaded.push_back(clip.get());
    RenderSideBySide(loaded);
    for (AudioClip* c : loaded) EnsureChunk(c);
    return true;
}

void Audio::Shutdown() {
    State& s = S();
    s.voices.clear();
    for (auto& [clip, job] : s.pending) job.wait();
    s.pending.clear();
    if (!s.device) return;
    Mix_HaltChannel(-1);
    for (auto& [key, clip] : s.clips) ReleaseSamples(clip.get());
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = false;
}

bool Audio::HasDevice() { return S().device; }

void Audio::SetSoundDirectory(const std::string& dir) { S().dir = dir; }
std::string Audio::SoundDirectory() { return S().dir; }

std::vector<std::string> Audio::ClipNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(S().dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::string stem = it->path().stem().string();
        if (ValidName(stem)) names.push_back(stem);
    }
    if (ec) Log::Error("Audio: cannot list sounds in " + S().dir + ": " + ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {
// Reads and caches a clip without touching the mixer.
AudioClip* FindOrParse(const std::string& name) {
    State& s = S();
    if (!ValidName(name)) {
        Log::Error("Audio: \"" + name + "\" is not a sound name (letters, digits, _ and - only)");
        return nullptr;
    }
    std::string path = s.dir + "/" + name + ".json";
    auto it = s.clips.find(path);
    if (it != s.clips.end()) return it->second.get();

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Audio: no sound named \"" + name + "\" (" + path + ")");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        Log::Error("Audio: " + path + " is not valid JSON");
        return nullptr;
    }
    SoundPatch patch;
    std::string error;
    if (!SoundPatch::Parse(doc, name, patch, error)) {
        Log::Error("Audio: bad sound patch " + path + ": " + error);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>(std::move(patch));
    AudioClip* raw = clip.get();
    s.clips.emplace(path, std::move(clip));
    return raw;
}

// Synthesis is pure arithmetic on each clip's own data, so clips are
// rendered side by side; the mixer only sees them afterwards, on this thread.
// With a device open each gets the samples the mixer will play; silent runs
// get the clip's own Data().
void RenderSideBySide(const std::vector<AudioClip*>& clips) {
    const bool device = S().device;
    std::vector<AudioClip*> todo;
    for (AudioClip* c : clips)
        if (device ? Mixer::Pcm(c).empty() : !c->IsRendered()) todo.push_back(c);
    if (todo.empty()) return;
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < todo.size(); i = next++) {
            if (device) Mixer::Pcm(todo[i]) = todo[i]->RenderStereo();
            else todo[i]->Data();
        }
    };
    unsigned threads =
        Threads::Available() ? std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 8) : 1;
    threads = std::min<unsigned>(threads, static_cast<unsigned>(todo.size()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    ReturnFreedMemory();
}

}  // namespace

AudioClip* Audio::LoadClip(const std::string& name) {
    AudioClip* clip = FindOrParse(name);
    if (clip) EnsureChunk(clip);
    return clip;
}

std::vector<AudioClip*> Audio::LoadClips(const std::vector<std::string>& names) {
    std::vector<AudioClip*> clips;
    for (const std::string& name : names) clips.push_back(FindOrParse(name));
    std::vector<AudioClip*> found;
    for (AudioClip* c : clips)
        if (c) found.push_back(c);
    if (S().device) {
        RenderSideBySide(found);
        for (AudioClip* c : found) EnsureChunk(c);
    }
    return clips;
}

int Audio::PreloadAll() {
    std::vector<AudioClip*> clips;
    for (const std::string& name : ClipNames())
        if (AudioClip* c = FindOrParse(name)) clips.push_back(c);
    RenderSideBySide(clips);
    for (AudioClip* c : clips) EnsureChunk(c);
    return static_cast<int>(clips.size());
}

void Audio::WaitForSynthesis() {
    for (auto& [clip, job] : S().pending) job.wait();
    Reap();
}

size_t Audio::MixerSampleBytes() {
    size_t bytes = 0;
    for (auto& [key, clip] : S().clips) bytes += Mixer::Pcm(clip.get()).size() * sizeof(int16_t);
    return bytes;
}

int Audio::Play(AudioClip* clip, bool loop, float volume, bool muted, uint64_t owner) {
    if (!clip) return 0;
    Reap();
    State& s = S();
    // A free channel, or else the oldest one-shot gives way: a new sound
    // matters more than the tail of an old one. Loops are never cut.
    int channel = -1;
    for (int c = 0; c < kChannels && channel < 0; ++c) {
        bool used = std::any_of(s.voices.begin(), s.voices.end(), [&](const Voice& v) { return v.info.channel == c; });
        if (!used) channel = c;
    }
    if (channel < 0) {
        auto oldest = std::find_if(s.voices.begin(), s.voices.end(), [](const Voice& v) { return !v.info.loop; });
        if (oldest == s.voices.end()) {
            Log::Error("Audio: every channel holds a loop; " + clip->name + " not played");
            return 0;
        }
        channel = oldest->info.channel;
        HaltVoice(*oldest);
        s.voices.erase(oldest);
    }

    Voice v;
    v.clip = clip;
    v.info.id = s.nextVoice++;
    v.info.channel = channel;
    v.info.clip = clip->name;
    v.info.loop = loop;
    v.info.muted = muted;
    v.info.volume = volume;
    v.info.startTime = Now();
    v.info.owner = owner;

    s.voices.push_back(v);
    Voice& added = s.voices.back();
    if (s.device) {
        if (VoiceMixVolume(added.info) == 0 && Parkable(added)) {
            Mix_Volume(channel, 0);
            added.parked = true;  // silent from the start: it waits off the mixer
            ReleaseSamples(clip);
        } else {
            StartOnMixer(added, false);
        }
    }
    return added.info.id;
}

int Audio::PlayClip(const std::string& name) { return Play(LoadClip(name)); }

void Audio::Stop(int voice) {
    Reap();
    auto& vs = S().voices;
    auto it = std::find_if(vs.begin(), vs.end(), [&](const Voice& v) { return v.info.id == voice; });
    if (it == vs.end()) return;
    HaltVoice(*it);
    vs.erase(it);
}

void Audio::StopOwner(uint64_t owner) {
    if (owner == 0) return;
    Reap();
    auto& vs = S().voices;
    vs.erase(std::remove_if(vs.begin(), vs.end(),
                            [&](const Voice& v) {
                                if (v.info.owner != owner) return false;
                                HaltVoice(v);
                                return true;
                            }),
             vs.end());
}

void Audio::StopAll() {
    if (S().device) Mix_HaltChannel(-1);
    S().voices.clear();
}

bool Audio::IsVoicePlaying(int voice) {
    Reap();
    return voice != 0 && FindVoice(voice) != nullptr;
}

void Audio::SetVoiceVolume(int voice, float volume, bool muted) {
    Reap();
    Voice* v = FindVoice(voice);
    if (!v || (v->info.volume == volume && v->info.muted == muted)) return;
    v->info.volume = volume;
    v->info.muted = muted;
    FollowVolume(*v);
}

namespace {
float clampVolume(float v) { return v > 0 ? std::min(v, 1.f) : 0.f; }  // NaN reads as silence
void applyGroups() {
    for (Voice& v : S().voices) FollowVolume(v);
}
}  // namespace

void Audio::SetMusicVolume(float volume) {
    S().musicVolume = clampVolume(volume);
    applyGroups();
}

void Audio::SetEffectsVolume(float volume) {
    S().effectsVolume = clampVolume(volume);
    applyGroups();
}

float Audio::MusicVolume() { return S().musicVolume; }
float Audio::EffectsVolume() { return S().effectsVolume; }
float Audio::GroupVolume(bool loop) { return loop ? S().musicVolume : S().effectsVolume; }
int Audio::MixLevel(int voice) {
    Voice* v = FindVoice(voice);
    return v ? VoiceMixVolume(v->info) : 0;
}

float Audio::VoicePosition(int voice) {
    Reap();
    Voice* v = FindVoice(voice);
    return v ? Position(*v) : 0;
}

std::vector<AudioVoice> Audio::Playing() {
    Reap();
    std::vector<AudioVoice> out;
    for (const Voice& v : S().voices) {
        out.push_back(v.info);
        out.back().position = Position(v);
    }
    return out;
}

int Audio::PlayingCount(const std::string& clipName) {
    int n = 0;
    for (const AudioVoice& v : Playing())
        if (v.clip == clipName) n++;
    return n;
}
