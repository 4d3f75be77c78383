#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>
#include <nlohmann/json_fwd.hpp>

// The game ships no recordings: every sound is described by a small JSON
// patch in assets/sounds/ and synthesised when it is first needed. This file
// holds the parsed, validated form of such a patch. Parsing is strict (an
// unknown key is an error) so a typo in a patch is reported, not ignored.

constexpr int kSynthRate = 44100;

// A value that changes over time: [[t, v], ...] points, or one number.
// Pitch and cut-off curves move exponentially between points (equal musical
// steps), amplitude and the like move linearly.
struct SynthCurve {
    std::vector<double> t;
    std::vector<double> v;
    bool exponential = false;

    static SynthCurve Fixed(double value);
    bool Empty() const { return v.empty(); }
    double At(double time) const;
    double EndTime() const { return t.empty() ? 0 : t.back(); }
    double Last() const { return v.empty() ? 0 : v.back(); }
};

enum class SynthWave { Sine, Square, Saw, Triangle, Noise };
enum class SynthFilterType { LowPass, HighPass, BandPass };

struct SynthFilter {
    SynthFilterType type = SynthFilterType::LowPass;
    SynthCurve freq;        // cut-off or centre, Hz
    double q = 0.707;
    bool keytrack = false;  // in music: cut-off follows the note
};

// Processing applied to a layer, a music track or a whole effect, in this
// order: filters, drive, crush, echo, reverb.
struct SynthChain {
    std::vector<SynthFilter> filters;
    double drive = 0;     // 0..1 soft saturation
    int crushBits = 0;    // 0: off
    double crushRate = 0; // sample-and-hold rate in Hz, 0: off
    bool echo = false;
    double echoDelay = 0.2, echoFeedback = 0.3, echoMix = 0.3;
    bool reverb = false;
    double reverbMix = 0.2, reverbSize = 0.5, reverbDamp = 0.4;

    bool Any() const { return !filters.empty() || drive > 0 || crushBits > 0 || crushRate > 0 || echo || reverb; }
};

// One oscillator or noise source with its envelopes.
struct SynthLayer {
    SynthWave wave = SynthWave::Sine;
    double start = 0;
    double length = -1;          // seconds; < 0 means "to the end"
    SynthCurve freq;             // Hz; for noise a sample-and-hold rate (empty: white)
    SynthCurve amp;              // 0..1
    double ampCurve = 1;         // envelope raised to this power (> 1: snappier decays)
    double gain = 1;
    double duty = 0.5;           // square only
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    double fmRatio = 0;          // phase modulator at freq * ratio, 0: off
    SynthCurve fmIndex;
    int unison = 1;
    double detune = 0;           // cents spread of the unison voices
    SynthCurve ring;             // ring modulator frequency, Hz (empty: off)
    int repeatCount = 1;
    double repeatEvery = 0;
    double repeatGain = 1;
    uint32_t seed = 1;
    SynthChain chain;
};

struct SynthInstrument {
    std::vector<SynthLayer> layers;
    double release = 0.05;
    double gain = 1;
};

struct SynthNote {
    long step = 0;
    long steps = 1;        // held length in steps
    double freqScale = 1;  // note frequency / middle C
    double velocity = 1;
};

struct SynthTrack {
    std::string instrument;
    double gain = 1;
    double pan = 0;
    std::vector<SynthNote> notes;
    SynthChain chain;
};

struct SoundPatch {
    enum class Kind { Effect, Music };
    Kind kind = Kind::Effect;
    std::string name;
    long frames = 0;          // length in samples per channel
    int channels = 1;
    double peak = 0.85;       // normalised peak, below full scale
    double fade = 0.01;       // fade-out at the end of an effect, seconds

    // effect
    std::vector<SynthLayer> layers;
    SynthChain chain;

    // music
    double tempo = 120;
    int bars = 8, beatsPerBar = 4, stepsPerBeat = 4;
    std::map<std::string, SynthInstrument> instruments;
    std::vector<SynthTrack> tracks;

    double Length() const { return static_cast<double>(frames) / kSynthRate; }
    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }

    // False with a message naming the offending field when the patch is bad.
    static bool Parse(const nlohmann::json& doc, const std::string& name, SoundPatch& out, std::string& error);
};

// "C4", "F#3", "Bb2" -> frequency ratio to middle C; false when not a note.
bool ParseNoteName(const std::string& text, double& ratioToMiddleC);
