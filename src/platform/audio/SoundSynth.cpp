#include "platform/audio/SoundSynth.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include "platform/audio/SynthDsp.h"

using namespace synth;

namespace {

constexpr double kRate = kSynthRate;
constexpr int kBlock = 32;  // control-rate step: envelopes and cut-offs move per block
constexpr double kLoopWarmUp = 3.0;  // seconds of a loop's end run through its effects first

Biquad::Type ToBiquad(SynthFilterType t) {
    switch (t) {
    case SynthFilterType::HighPass: return Biquad::Type::HighPass;
    case SynthFilterType::BandPass: return Biquad::Type::BandPass;
    default: return Biquad::Type::LowPass;
    }
}

// Runs a processing chain over buf in place. Curves are read at time
// ((i + period - lead) mod period) / rate: for a loop, buf starts with the
// last `lead` samples of the loop and the curve follows the loop's own time.
void ApplyChain(const SynthChain& c, std::vector<float>& buf, double freqScale, size_t period, size_t lead) {
    const size_t n = buf.size();
    if (period == 0) period = n ? n : 1;
    auto at = [&](size_t i) { return static_cast<double>((i + period - lead % period) % period) / kRate; };
    for (const SynthFilter& f : c.filters) {
        Biquad bq;
        double scale = f.keytrack ? freqScale : 1;
        bool moving = f.freq.v.size() > 1;
        bq.Set(ToBiquad(f.type), f.freq.At(at(0)) * scale, f.q, kRate);
        for (size_t i = 0; i < n; ++i) {
            if (moving && i % kBlock == 0) bq.Set(ToBiquad(f.type), f.freq.At(at(i)) * scale, f.q, kRate);
            buf[i] = static_cast<float>(bq.Process(buf[i]));
        }
    }
    if (c.drive > 0) {
        double k = 1 + 15 * c.drive, norm = 1 / std::tanh(k);
        for (float& s : buf) s = static_cast<float>(std::tanh(k * s) * norm);
    }
    if (c.crushRate > 0) {
        double acc = 1, held = 0, step = c.crushRate / kRate;
        for (float& s : buf) {
            acc += step;
            if (acc >= 1) { acc -= 1; held = s; }
            s = static_cast<float>(held);
        }
    }
    if (c.crushBits > 0) {
        double q = std::pow(2.0, c.crushBits - 1);
        for (float& s : buf) s = static_cast<float>(std::round(s * q) / q);
    }
    if (c.echo) {
        Echo e(c.echoDelay, c.echoFeedback, c.echoMix, kRate);
        for (float& s : buf) s = static_cast<float>(e.Process(s));
    }
    if (c.reverb) {
        Reverb r(c.reverbSize, c.reverbDamp, c.reverbMix);
        for (float& s : buf) s = static_cast<float>(r.Process(s));
    }
}

// How long a layer sounds: effects play it for its length; notes hold it
// until the key is let go and then fade over the release.
double LayerDuration(const SynthLayer& L, double gate, double release, double room) {
    double dur;
    if (std::isinf(gate)) {
        dur = L.length >= 0 ? L.length : room;
    } else {
        bool endsSilent = L.amp.v.size() > 1 && L.amp.Last() <= 1e-6;
        dur = endsSilent ? std::min(L.amp.EndTime(), gate + release) : gate + release;
        if (L.length >= 0) dur = std::min(dur, L.length);
    }
    return std::max(0.0, std::min(dur, room));
}

// Renders one layer from its own start; the caller places it in the mix.
std::vector<float> RenderLayer(const SynthLayer& L, double freqScale, double gate, double release, double dur) {
    const long n = std::lround(dur * kRate);
    std::vector<float> out(static_cast<size_t>(std::max(0L, n)), 0.f);
    if (n <= 0) return out;

    auto env = [&](double t) {
        double a;
        if (t < gate) {
            a = L.amp.At(t);
        } else {
            double held = L.amp.At(gate);
            a = release > 0 ? held * std::max(0.0, 1 - (t - gate) / release) : 0;
        }
        if (L.ampCurve != 1 && a > 0) a = std::pow(a, L.ampCurve);
        return a;
    };

    const int voices = L.wave == SynthWave::Noise ? 1 : L.unison;
    double phase[8], mphase[8], ratio[8];
    Rng rng(L.seed);
    for (int v = 0; v < voices; ++v) {
        double spread = voices > 1 ? (2.0 * v / (voices - 1) - 1) : 0;
        ratio[v] = std::pow(2.0, spread * L.detune / 1200.0);
        phase[v] = voices > 1 ? rng.Unit() : 0;
        mphase[v] = 0;
    }
    const double voiceNorm = 1 / std::sqrt(static_cast<double>(voices));
    const bool fm = L.fmRatio > 0;
    const bool ring = !L.ring.Empty();
    const bool holdNoise = L.wave == SynthWave::Noise && !L.freq.Empty();
    double ringPhase = 0, holdPhase = 1, held = 0;

    for (long b = 0; b < n; b += kBlock) {
        const long e = std::min(n, b + kBlock);
        const double t = b / kRate;
        const double a0 = env(t), a1 = env(e / kRate);
        double f = L.freq.Empty() ? 0 : L.freq.At(t) * freqScale;
        if (L.vibratoDepth > 0) f *= std::pow(2.0, L.vibratoDepth * SineTable::Turn(L.vibratoRate * t) / 12);
        const double inc = f / kRate;
        const double index = fm ? L.fmIndex.At(t) : 0;
        const double ringInc = ring ? L.ring.At(t) / kRate : 0;
        const double span = static_cast<double>(e - b);
        for (long i = b; i < e; ++i) {
            const double amp = a0 + (a1 - a0) * ((i - b) / span);
            double s = 0;
            if (L.wave == SynthWave::Noise) {
                if (holdNoise) {
                    holdPhase += inc;
                    if (holdPhase >= 1) { holdPhase -= std::floor(holdPhase); held = rng.Bipolar(); }
                    s = held;
                } else {
                    s = rng.Bipolar();
                }
            } else {
                for (int v = 0; v < voices; ++v) {
                    const double dt = inc * ratio[v];
                    double p = phase[v];
                    if (fm) {
                        p += index * SineTable::Turn(mphase[v]) / kTwoPi;
                        mphase[v] += dt * L.fmRatio;
                        mphase[v] -= std::floor(mphase[v]);
                        p -= std::floor(p);
                    }
                    double x;
                    switch (L.wave) {
                    case SynthWave::Sine: x = SineTable::Turn(p); break;
                    case SynthWave::Saw: x = 2 * p - 1 - PolyBlep(p, dt); break;
                    case SynthWave::Square: {
                        x = (p < L.duty ? 1.0 : -1.0) + PolyBlep(p, dt);
                        double q = p + 1 - L.duty;
                        x -= PolyBlep(q - std::floor(q), dt);
                        break;
                    }
                    default: x = 4 * std::fabs(p - 0.5) - 1; break;  // triangle
                    }
                    s += x;
                    phase[v] += dt;
                    phase[v] -= std::floor(phase[v]);
                }
                s *= voiceNorm;
            }
            if (ring) {
                s *= SineTable::Turn(ringPhase);
                ringPhase += ringInc;
                ringPhase -= std::floor(ringPhase);
            }
            out[static_cast<size_t>(i)] = static_cast<float>(s * amp);
        }
    }
    if (L.chain.Any()) ApplyChain(L.chain, out, freqScale, 0, 0);
    return out;
}

// Adds src * gain into dst at offset, either cut at the end or wrapped round.
void MixInto(std::span<float> dst, const std::vector<float>& src, long offset, double gain, bool wrap) {
    const long n = static_cast<long>(dst.size());
    if (n == 0 || gain == 0) return;
    for (size_t i = 0; i < src.size(); ++i) {
        long at = offset + static_cast<long>(i);
        if (at >= n) {
            if (!wrap) break;
            at %= n;
        }
        dst[static_cast<size_t>(at)] += static_cast<float>(src[i] * gain);
    }
}

// Places a layer with its repeats.
void PlaceLayer(std::span<float> dst, const std::vector<float>& rendered, const SynthLayer& L, long onset,
                double gain, bool wrap) {
    double g = gain * L.gain;
    for (int k = 0; k < L.repeatCount; ++k) {
        long at = onset + std::lround((L.start + k * L.repeatEvery) * kRate);
        if (!wrap && at >= static_cast<long>(dst.size())) break;
        MixInto(dst, rendered, at, g, wrap);
        g *= L.repeatGain;
    }
}

int16_t ToPcm(double x) {
    double v = std::round(x * 32767.0);
    return static_cast<int16_t>(std::clamp(v, -32767.0, 32767.0));
}

// An effect is synthesised in mono; `stereo` writes each sample to both
// sides, the layout the sound device plays, so the mixer needs no copy.
std::vector<int16_t> RenderEffect(const SoundPatch& p, bool stereo) {
    const size_t n = static_cast<size_t>(p.frames);
    const double length = p.Length();
    std::vector<float> mix(n, 0.f);
    for (const SynthLayer& L : p.layers) {
        double inf = std::numeric_limits<double>::infinity();
        double dur = LayerDuration(L, inf, 0, length - L.start);
        std::vector<float> r = RenderLayer(L, 1, inf, 0, dur);
        PlaceLayer(mix, r, L, 0, 1, false);
    }
    ApplyChain(p.chain, mix, 1, 0, 0);
    DcBlock dc;
    double peak = 0;
    for (float& s : mix) {
        s = static_cast<float>(dc.Process(s));
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    const double scale = peak > 1e-9 ? p.peak / peak : 0;
    const size_t fadeIn = std::min(n, static_cast<size_t>(0.001 * kRate));
    const size_t fadeOut = std::min(n, static_cast<size_t>(p.fade * kRate));
    const size_t sides = stereo ? 2 : 1;
    std::vector<int16_t> pcm(n * sides);
    for (size_t i = 0; i < n; ++i) {
        double g = scale;
        if (i < fadeIn) g *= static_cast<double>(i) / fadeIn;
        if (fadeOut > 0 && i >= n - fadeOut) g *= static_cast<double>(n - 1 - i) / fadeOut;
        const int16_t v = ToPcm(mix[i] * g);
        for (size_t c = 0; c < sides; ++c) pcm[i * sides + c] = v;
    }
    return pcm;
}

std::vector<int16_t> RenderMusic(const SoundPatch& p) {
    const size_t n = static_cast<size_t>(p.frames);
    const double stepSec = p.StepSeconds();
    std::vector<float> left(n, 0.f), right(n, 0.f);
    // Drum hits and repeated notes render identically; render each once.
    std::map<std::tuple<const SynthLayer*, double, long>, std::vector<float>> cache;

    // Each track's notes land in the loop-long part of `run`, after room for
    // the warm-up (see below); one buffer a track keeps the working memory of
    // a long loop near three times its finished samples.
    const size_t warm = std::min(n, static_cast<size_t>(kLoopWarmUp * kRate));
    for (const SynthTrack& tr : p.tracks) {
        const SynthInstrument& ins = p.instruments.at(tr.instrument);
        std::vector<float> run(warm + n, 0.f);
        std::span<float> buf(run.data() + warm, n);
        for (const SynthNote& note : tr.notes) {
            const long onset = std::lround(note.step * stepSec * kRate);
            const double gate = note.steps * stepSec;
            for (const SynthLayer& L : ins.layers) {
                auto key = std::make_tuple(&L, note.freqScale, note.steps);
                auto it = cache.find(key);
                if (it == cache.end()) {
                    double layerGate = std::max(0.0, gate - L.start);
                    double dur = LayerDuration(L, layerGate, ins.release, p.Length());
                    it = cache.emplace(key, RenderLayer(L, note.freqScale, layerGate, ins.release, dur)).first;
                }
                PlaceLayer(buf, it->second, L, onset, ins.gain * note.velocity, true);
            }
        }
        // Run the processing over the loop's last seconds and then the loop
        // itself, keeping only the latter: echoes, reverb and filter state
        // then carry over the seam exactly as they do while the loop repeats.
        // A few seconds is longer than any tail the chains can make.
        std::copy(run.begin() + static_cast<long>(n), run.end(), run.begin());
        ApplyChain(tr.chain, run, 1, n, warm);
        DcBlock dc;
        for (float& s : run) s = static_cast<float>(dc.Process(s));
        const double angle = (tr.pan + 1) * kPi / 4;
        const double gl = std::cos(angle) * tr.gain, gr = std::sin(angle) * tr.gain;
        for (size_t i = 0; i < n; ++i) {
            left[i] += static_cast<float>(run[warm + i] * gl);
            right[i] += static_cast<float>(run[warm + i] * gr);
        }
    }
    cache.clear();
    double peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max({peak, static_cast<double>(std::fabs(left[i])), static_cast<double>(std::fabs(right[i]))});
    const double scale = peak > 1e-9 ? p.peak / peak : 0;
    std::vector<int16_t> pcm(2 * n);
    for (size_t i = 0; i < n; ++i) {
        pcm[2 * i] = ToPcm(left[i] * scale);
        pcm[2 * i + 1] = ToPcm(right[i] * scale);
    }
    return pcm;
}

}  // namespace

std::vector<int16_t> SoundSynth::Render(const SoundPatch& patch) {
    return patch.kind == SoundPatch::Kind::Music ? RenderMusic(patch) : RenderEffect(patch, false);
}

std::vector<int16_t> SoundSynth::RenderStereo(const SoundPatch& patch) {
    return patch.kind == SoundPatch::Kind::Music ? RenderMusic(patch) : RenderEffect(patch, true);
}
