/*
 * Turns a JSON sound description into a checked SoundPatch, ready for synthesis. Parse picks
 * Effect or Music by the document's type; both read their layers through Layers and Layer, and
 * share Chain for filters, drive, crush, echo and reverb. Music also expands its text patterns
 * into timed notes, one list per track. The readers report bad input by throwing through Fail,
 * with the path of the offending key, and Parse turns that into an error string.
 */
#include "platform/audio/SoundPatch.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <sstream>
#include <nlohmann/json.hpp>

using nlohmann::json;

SynthCurve SynthCurve::Fixed(double value) {
    SynthCurve c;
    c.t = {0};
    c.v = {value};
    return c;
}

// Before the first point and after the last the curve holds its end value; an empty curve reads as
// 0.
double SynthCurve::At(double time) const {
    if (v.empty()) return 0;
    if (v.size() == 1 || time <= t.front()) return v.front();
    if (time >= t.back()) return v.back();
    auto it = std::upper_bound(t.begin(), t.end(), time);
    size_t i = static_cast<size_t>(it - t.begin());  // t[i-1] <= time < t[i]
    double t0 = t[i - 1], t1 = t[i];
    double f = t1 > t0 ? (time - t0) / (t1 - t0) : 1;
    // Exponential curves move by equal ratios, which suits pitch: halfway from 100 to 400 gives
    // 100 * 4^0.5 = 200, where the linear form gives 250. The values must not be 0 here; Curve's
    // callers see to that with their lower bounds.
    if (exponential) return v[i - 1] * std::pow(v[i] / v[i - 1], f);
    return v[i - 1] + (v[i] - v[i - 1]) * f;
}

// Gives the pitch as a ratio to C4, which is 1. "A4" is note 12 * 5 + 9 = 69, so 2^(9/12), about
// 1.68; "Bb3" is 58, so about 0.89. On failure ratio is left as it was.
bool ParseNoteName(const std::string& s, double& ratio) {
    // The letters are indexed from A but octaves count from C, so A and B sit at the top of their
    // octave with 9 and 11.
    static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.size() < 2) return false;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semi = semis[letter - 'A'];
    size_t i = 1;
    // The semitone is not wrapped, so "Cb4" becomes -1 and lands on note 59, the same as "B3".
    if (s[i] == '#') { semi++; i++; }
    else if (s[i] == 'b') { semi--; i++; }
    if (i >= s.size()) return false;
    bool neg = false;
    if (s[i] == '-') { neg = true; i++; }
    // Exactly one digit must remain, which limits octaves to -9 to 9 and refuses trailing text
    // such as "C4x".
    if (i >= s.size() || i + 1 < s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    int octave = (s[i] - '0') * (neg ? -1 : 1);
    int midi = 12 * (octave + 1) + semi;
    ratio = std::pow(2.0, (midi - 60) / 12.0);
    return true;
}

namespace {

// Carries a message from deep inside the readers up to Parse, which catches it.
struct PatchError {
    std::string message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw PatchError{where + ": " + what};
}

// Refusing unknown keys makes a misspelt setting an error instead of a silent default. It also
// proves that obj is an object, so callers run it before they look up keys. "comment" is accepted
// in each object checked here.
void CheckKeys(const json& obj, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!obj.is_object()) Fail(where, "must be an object");
    std::set<std::string> ok(allowed.begin(), allowed.end());
    ok.insert("comment");
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (!ok.count(it.key())) Fail(where, "unknown key \"" + it.key() + "\"");
}

// Both bounds are inclusive. The default is returned unchecked, so a caller has to pick one that
// makes sense for its own range.
double Number(const json& obj, const char* key, double def, double lo, double hi, const std::string& where) {
    if (!obj.contains(key)) return def;
    const json& j = obj.at(key);
    if (!j.is_number()) Fail(where + "." + key, "must be a number");
    double d = j.get<double>();
    // NaN compares false with both bounds, so it needs the separate finite test.
    if (!std::isfinite(d) || d < lo || d > hi) {
        std::ostringstream os;
        os << "must be between " << lo << " and " << hi;
        Fail(where + "." + key, os.str());
    }
    return d;
}

int Integer(const json& obj, const char* key, int def, int lo, int hi, const std::string& where) {
    if (!obj.contains(key)) return def;
    const json& j = obj.at(key);
    // A number written as 4.0 is refused too, since the JSON library stores it as floating point.
    if (!j.is_number_integer()) Fail(where + "." + key, "must be a whole number");
    long long d = j.get<long long>();
    // The range is tested on the wide type, before the narrowing cast could change the value.
    if (d < lo || d > hi) Fail(where + "." + key, "must be between " + std::to_string(lo) + " and " + std::to_string(hi));
    return static_cast<int>(d);
}

// A curve is a number or a list of [time, value] points in time order.
SynthCurve Curve(const json& j, bool exponential, double lo, double hi, const std::string& where) {
    SynthCurve c;
    // Callers that ask for an exponential curve pass a lower bound of 1 or more, which keeps At
    // from dividing by zero. Curves that may reach 0, such as amp, are linear.
    c.exponential = exponential;
    auto check = [&](double v) {
        if (!std::isfinite(v) || v < lo || v > hi) {
            std::ostringstream os;
            os << "values must be between " << lo << " and " << hi;
            Fail(where, os.str());
        }
    };
    if (j.is_number()) {
        double v = j.get<double>();
        check(v);
        c.t = {0};
        c.v = {v};
        return c;
    }
    if (!j.is_array() || j.empty()) Fail(where, "must be a number or a list of [time, value] points");
    // Starting at 0 refuses negative times. Two points may share a time, which makes a jump: with
    // [1, 1] followed by [1, 0.2] as the last points, the curve is still near 1 just before 1 s
    // and reads 0.2 from 1 s on.
    double last = 0;
    for (const json& p : j) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            Fail(where, "each point must be [time, value]");
        double t = p[0].get<double>(), v = p[1].get<double>();
        if (!std::isfinite(t) || t < last || t > 120) Fail(where, "point times must rise from 0");
        check(v);
        last = t;
        c.t.push_back(t);
        c.v.push_back(v);
    }
    return c;
}

SynthFilter Filter(const json& j, const std::string& where) {
    CheckKeys(j, where, {"type", "freq", "q", "keytrack"});
    SynthFilter f;
    // A type that is not a string makes value() throw the library's own exception, which Parse
    // also catches.
    std::string type = j.value("type", std::string("lowpass"));
    if (type == "lowpass") f.type = SynthFilterType::LowPass;
    else if (type == "highpass") f.type = SynthFilterType::HighPass;
    else if (type == "bandpass") f.type = SynthFilterType::BandPass;
    else Fail(where + ".type", "must be lowpass, highpass or bandpass");
    if (!j.contains("freq")) Fail(where, "needs a freq");
    f.freq = Curve(j.at("freq"), true, 10, 22000, where + ".freq");
    f.q = Number(j, "q", 0.707, 0.1, 30, where);
    if (j.contains("keytrack")) {
        if (!j.at("keytrack").is_boolean()) Fail(where + ".keytrack", "must be true or false");
        f.keytrack = j.at("keytrack").get<bool>();
    }
    return f;
}

// Reads the processing keys shared by layers, tracks and whole effects.
// `beatSeconds` > 0 allows echo delays given in beats (music tracks).
void Chain(const json& j, SynthChain& c, const std::string& where, double beatSeconds) {
    // The keys of j itself are not checked here, because it also holds the caller's own settings.
    // A caller must therefore list filter, drive, crush, echo and reverb in its CheckKeys call.
    if (j.contains("filter")) {
        const json& f = j.at("filter");
        if (f.is_array()) {
            // Filters are stored in the order they are listed, and the index goes into the error
            // path so the faulty one can be found.
            for (size_t i = 0; i < f.size(); ++i) c.filters.push_back(Filter(f[i], where + ".filter[" + std::to_string(i) + "]"));
        } else {
            c.filters.push_back(Filter(f, where + ".filter"));
        }
    }
    c.drive = Number(j, "drive", 0, 0, 1, where);
    if (j.contains("crush")) {
        const json& k = j.at("crush");
        std::string w = where + ".crush";
        CheckKeys(k, w, {"bits", "rate"});
        c.crushBits = Integer(k, "bits", 0, 0, 16, w);
        // Integer can only check one unbroken range, so the gap between off and the lowest usable
        // depth is closed here. The rate below gets the same treatment.
        if (c.crushBits == 1) Fail(w + ".bits", "must be 0 (off) or 2 to 16");
        c.crushRate = Number(k, "rate", 0, 0, kSynthRate, w);
        if (c.crushRate > 0 && c.crushRate < 100) Fail(w + ".rate", "must be 0 (off) or at least 100");
    }
    if (j.contains("echo")) {
        const json& e = j.at("echo");
        std::string w = where + ".echo";
        CheckKeys(e, w, {"delay", "beats", "feedback", "mix"});
        c.echo = true;
        if (e.contains("beats")) {
            if (beatSeconds <= 0) Fail(w + ".beats", "only music tracks have beats; use delay");
            // At tempo 120 a beat lasts 0.5 s, so the default of half a beat gives 0.25 s. When
            // both keys are present, beats wins and delay is not read. Four beats at tempo 40 make
            // 6 s, more than the 2 s a plain delay may have.
            c.echoDelay = Number(e, "beats", 0.5, 0.0625, 4, w) * beatSeconds;
        } else {
            c.echoDelay = Number(e, "delay", 0.2, 0.005, 2, w);
        }
        c.echoFeedback = Number(e, "feedback", 0.3, 0, 0.95, w);
        c.echoMix = Number(e, "mix", 0.3, 0, 1, w);
    }
    if (j.contains("reverb")) {
        const json& r = j.at("reverb");
        std::string w = where + ".reverb";
        CheckKeys(r, w, {"mix", "size", "damp"});
        c.reverb = true;
        c.reverbMix = Number(r, "mix", 0.2, 0, 1, w);
        c.reverbSize = Number(r, "size", 0.5, 0, 1, w);
        c.reverbDamp = Number(r, "damp", 0.4, 0, 1, w);
    }
}

// Optional groups such as vibrato, fm and unison are touched only when their key is present;
// otherwise the layer keeps its struct defaults. The defaults written here apply within a group
// that is present, so an empty vibrato object still means rate 5 and depth 0.2.
SynthLayer Layer(const json& j, const std::string& where, uint32_t defaultSeed, double beatSeconds) {
    CheckKeys(j, where, {"wave", "start", "length", "freq", "amp", "curve", "gain", "duty", "vibrato", "fm",
                         "unison", "ring", "repeat", "seed", "filter", "drive", "crush", "echo", "reverb"});
    SynthLayer L;
    std::string wave = j.value("wave", std::string("sine"));
    if (wave == "sine") L.wave = SynthWave::Sine;
    else if (wave == "square") L.wave = SynthWave::Square;
    else if (wave == "saw") L.wave = SynthWave::Saw;
    else if (wave == "triangle") L.wave = SynthWave::Triangle;
    else if (wave == "noise") L.wave = SynthWave::Noise;
    else Fail(where + ".wave", "must be sine, square, saw, triangle or noise");

    L.start = Number(j, "start", 0, 0, 60, where);
    // A missing length is stored as -1. Negative values pass the next check, which only refuses
    // lengths from 0 to just under a millisecond.
    L.length = Number(j, "length", -1, -1, 60, where);
    if (L.length >= 0 && L.length < 0.001) Fail(where + ".length", "must be at least 0.001 s");
    if (j.contains("freq")) {
        // The wave must be known by now, since it decides both the upper limit and whether freq
        // may be left out.
        L.freq = Curve(j.at("freq"), true, 1, L.wave == SynthWave::Noise ? kSynthRate : 20000, where + ".freq");
    } else if (L.wave != SynthWave::Noise) {
        Fail(where, "an oscillator needs a freq");
    }
    L.amp = j.contains("amp") ? Curve(j.at("amp"), false, 0, 4, where + ".amp") : SynthCurve::Fixed(1);
    L.ampCurve = Number(j, "curve", 1, 0.25, 8, where);
    L.gain = Number(j, "gain", 1, 0, 8, where);
    L.duty = Number(j, "duty", 0.5, 0.02, 0.98, where);
    if (j.contains("vibrato")) {
        const json& v = j.at("vibrato");
        CheckKeys(v, where + ".vibrato", {"rate", "depth"});
        L.vibratoRate = Number(v, "rate", 5, 0, 50, where + ".vibrato");
        L.vibratoDepth = Number(v, "depth", 0.2, 0, 24, where + ".vibrato");
    }
    if (j.contains("fm")) {
        const json& f = j.at("fm");
        CheckKeys(f, where + ".fm", {"ratio", "index"});
        L.fmRatio = Number(f, "ratio", 2, 0.01, 32, where + ".fm");
        // The index may be a curve over time; a missing one becomes a constant 1.
        L.fmIndex = f.contains("index") ? Curve(f.at("index"), false, 0, 50, where + ".fm.index") : SynthCurve::Fixed(1);
    }
    if (j.contains("unison")) {
        const json& u = j.at("unison");
        CheckKeys(u, where + ".unison", {"voices", "detune"});
        L.unison = Integer(u, "voices", 3, 1, 8, where + ".unison");
        L.detune = Number(u, "detune", 10, 0, 100, where + ".unison");
    }
    if (j.contains("ring")) L.ring = Curve(j.at("ring"), true, 1, 20000, where + ".ring");
    if (j.contains("repeat")) {
        const json& r = j.at("repeat");
        CheckKeys(r, where + ".repeat", {"count", "every", "gain"});
        L.repeatCount = Integer(r, "count", 1, 1, 64, where + ".repeat");
        L.repeatEvery = Number(r, "every", 0.1, 0.001, 10, where + ".repeat");
        L.repeatGain = Number(r, "gain", 1, 0, 1, where + ".repeat");
    }
    // The value passes through int for the range check, so a default seed has to fit from 1 to
    // 2^30. Layers stays well inside that, with at most 64 * 7919 = 506816.
    L.seed = static_cast<uint32_t>(Integer(j, "seed", static_cast<int>(defaultSeed), 1, 1 << 30, where));
    Chain(j, L.chain, where, beatSeconds);
    return L;
}

// beatSeconds is only handed on, so that echoes inside the layers may use beats in music and are
// refused them in effects.
std::vector<SynthLayer> Layers(const json& j, const std::string& where, double beatSeconds) {
    if (!j.is_array() || j.empty()) Fail(where, "must be a non-empty list of layers");
    if (j.size() > 64) Fail(where, "has more than 64 layers");
    std::vector<SynthLayer> out;
    // Seeds follow the position in the list, 7919 for the first layer and 15838 for the second, so
    // they differ between layers and stay the same from load to load. Moving a layer that has no
    // seed of its own changes its seed.
    for (size_t i = 0; i < j.size(); ++i)
        out.push_back(Layer(j[i], where + "[" + std::to_string(i) + "]", static_cast<uint32_t>(i + 1) * 7919u, beatSeconds));
    return out;
}

// The length is read first because the frame count, the longest fade and the layer starts depend
// on it.
void Effect(const json& j, SoundPatch& p) {
    CheckKeys(j, p.name, {"type", "length", "peak", "fade", "layers", "filter", "drive", "crush", "echo", "reverb"});
    if (!j.contains("length")) Fail(p.name, "needs a length in seconds");
    double length = Number(j, "length", 0, 0.02, 20, p.name);
    p.frames = std::lround(length * kSynthRate);
    p.channels = 1;
    p.peak = Number(j, "peak", 0.85, 0.05, 0.98, p.name);
    // The fade may cover at most half the sound. The shortest length, 0.02 s, allows 0.01 s, so
    // the default still fits.
    p.fade = Number(j, "fade", 0.01, 0, length / 2, p.name);
    if (!j.contains("layers")) Fail(p.name, "needs layers");
    p.layers = Layers(j.at("layers"), p.name + ".layers", 0);
    // Layer accepts starts up to 60 s without knowing how long the sound is, so the check against
    // the real length has to happen here.
    for (size_t i = 0; i < p.layers.size(); ++i)
        if (p.layers[i].start >= length) Fail(p.name + ".layers[" + std::to_string(i) + "].start", "is past the end of the sound");
    Chain(j, p.chain, p.name, 0);
}

// One bar or more of steps: note names ("C4", chords "C4+E4+G4"), "x"/"X"/"o"
// drum hits (normal, accent, ghost), "-" holds, "." rests, "|" is only for
// reading. ":0.6" after a note sets its velocity.
struct PatternStep {
    // Rest is the initial type, so a "." can be stored as a fresh step with nothing set.
    enum Type { Rest, Hold, Hit } type = Rest;
    std::vector<double> ratios;
    double velocity = 1;
};

// Tokens are split at white space only, so a bar line needs spaces around it; "C4|" would be read
// as a note and refused. Ratios are relative to C4, and drum hits use 1, the unshifted pitch.
std::vector<PatternStep> Pattern(const std::string& text, const std::string& where) {
    std::vector<PatternStep> steps;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        if (tok == "|") continue;
        PatternStep s;
        if (tok == ".") { steps.push_back(s); continue; }
        if (tok == "-") { s.type = PatternStep::Hold; steps.push_back(s); continue; }
        s.type = PatternStep::Hit;
        std::string body = tok;
        auto colon = tok.find(':');
        if (colon != std::string::npos) {
            body = tok.substr(0, colon);
            std::string vel = tok.substr(colon + 1);
            char* end = nullptr;
            double v = std::strtod(vel.c_str(), &end);
            // strtod reads an empty string as 0 with nothing left over, so "C4:" needs the
            // explicit test. The negated range also refuses NaN, which strtod accepts as text.
            if (vel.empty() || *end != '\0' || !(v >= 0 && v <= 2)) Fail(where, "bad velocity in \"" + tok + "\"");
            s.velocity = v;
        }
        // A written velocity beats the letter's own: "x" is 0.8, but "x:0.6" is 0.6.
        if (body == "x") { s.ratios = {1}; if (colon == std::string::npos) s.velocity = 0.8; }
        else if (body == "X") { s.ratios = {1}; }
        else if (body == "o") { s.ratios = {1}; if (colon == std::string::npos) s.velocity = 0.45; }
        else {
            size_t pos = 0;
            // The <= lets a trailing plus be noticed: after "C4+" one more round runs with an
            // empty note, which ParseNoteName refuses.
            while (pos <= body.size()) {
                size_t plus = body.find('+', pos);
                std::string note = body.substr(pos, plus == std::string::npos ? std::string::npos : plus - pos);
                double r;
                if (!ParseNoteName(note, r)) Fail(where, "\"" + tok + "\" is not a note, chord, x, X, o, - or .");
                s.ratios.push_back(r);
                if (plus == std::string::npos) break;
                pos = plus + 1;
            }
        }
        steps.push_back(s);
    }
    // Music relies on this: its loop over a sequence advances only by the steps it finds, so a
    // pattern without steps could keep it running forever.
    if (steps.empty()) Fail(where, "is empty");
    return steps;
}

// Instruments and patterns are read before tracks, because a track names both and those names are
// checked on the spot.
void Music(const json& j, SoundPatch& p) {
    CheckKeys(j, p.name, {"type", "tempo", "bars", "beatsPerBar", "stepsPerBeat", "peak", "instruments", "patterns", "tracks"});
    p.tempo = Number(j, "tempo", 120, 40, 240, p.name);
    p.bars = Integer(j, "bars", 8, 1, 64, p.name);
    p.beatsPerBar = Integer(j, "beatsPerBar", 4, 1, 12, p.name);
    p.stepsPerBeat = Integer(j, "stepsPerBeat", 4, 1, 8, p.name);
    p.peak = Number(j, "peak", 0.8, 0.05, 0.98, p.name);
    p.fade = 0;  // a loop must not dip at its seam
    p.channels = 2;
    // With the defaults a beat is 60 / 120 = 0.5 s, the loop lasts 8 * 4 * 0.5 = 16 s, and it has
    // 8 * 4 * 4 = 128 steps.
    double beat = 60.0 / p.tempo;
    double length = p.bars * p.beatsPerBar * beat;
    if (length > 60) Fail(p.name, "a music loop may last at most 60 s");
    p.frames = std::lround(length * kSynthRate);
    long totalSteps = static_cast<long>(p.bars) * p.beatsPerBar * p.stepsPerBeat;

    if (!j.contains("instruments") || !j.at("instruments").is_object()) Fail(p.name, "needs instruments");
    for (auto it = j.at("instruments").begin(); it != j.at("instruments").end(); ++it) {
        std::string w = p.name + ".instruments." + it.key();
        CheckKeys(*it, w, {"layers", "release", "gain"});
        SynthInstrument ins;
        if (!it->contains("layers")) Fail(w, "needs layers");
        ins.layers = Layers(it->at("layers"), w + ".layers", beat);
        ins.release = Number(*it, "release", 0.05, 0.001, 4, w);
        ins.gain = Number(*it, "gain", 1, 0, 8, w);
        p.instruments[it.key()] = std::move(ins);
    }

    std::map<std::string, std::vector<PatternStep>> patterns;
    if (!j.contains("patterns") || !j.at("patterns").is_object()) Fail(p.name, "needs patterns");
    for (auto it = j.at("patterns").begin(); it != j.at("patterns").end(); ++it) {
        std::string w = p.name + ".patterns." + it.key();
        if (!it->is_string()) Fail(w, "must be a string of steps");
        // A sequence entry is split at its first @ to find the transposition, so a pattern with @
        // in its name could not be looked up.
        if (it.key().find('@') != std::string::npos) Fail(w, "a pattern name may not contain @");
        patterns[it.key()] = Pattern(it->get<std::string>(), w);
    }

    if (!j.contains("tracks") || !j.at("tracks").is_array() || j.at("tracks").empty()) Fail(p.name, "needs tracks");
    const json& tracks = j.at("tracks");
    for (size_t ti = 0; ti < tracks.size(); ++ti) {
        std::string w = p.name + ".tracks[" + std::to_string(ti) + "]";
        const json& tj = tracks[ti];
        CheckKeys(tj, w, {"instrument", "gain", "pan", "sequence", "filter", "drive", "crush", "echo", "reverb"});
        SynthTrack tr;
        if (!tj.contains("instrument") || !tj.at("instrument").is_string()) Fail(w, "needs an instrument name");
        tr.instrument = tj.at("instrument").get<std::string>();
        if (!p.instruments.count(tr.instrument)) Fail(w + ".instrument", "no instrument named \"" + tr.instrument + "\"");
        tr.gain = Number(tj, "gain", 1, 0, 8, w);
        tr.pan = Number(tj, "pan", 0, -1, 1, w);
        // Passing the beat length is what allows this track's echo to be given in beats.
        Chain(tj, tr.chain, w, beat);
        if (!tj.contains("sequence") || !tj.at("sequence").is_array() || tj.at("sequence").empty())
            Fail(w, "needs a sequence of pattern names");

        // Lay the sequence end to end, repeating it until the loop is full.
        std::vector<std::pair<const std::vector<PatternStep>*, double>> seq;
        for (const json& e : tj.at("sequence")) {
            if (!e.is_string()) Fail(w + ".sequence", "entries must be pattern names");
            std::string entry = e.get<std::string>(), pname = entry;
            double transpose = 1;
            auto at = entry.find('@');
            if (at != std::string::npos) {
                pname = entry.substr(0, at);
                std::string num = entry.substr(at + 1);
                char* end = nullptr;
                long semis = std::strtol(num.c_str(), &end, 10);
                // "bass@-12" plays the pattern bass an octave down, since 2^(-12/12) = 0.5. The
                // limit is four octaves either way. A number too large for strtol comes back
                // clamped and fails the same range test.
                if (num.empty() || *end != '\0' || semis < -48 || semis > 48) Fail(w + ".sequence", "bad transposition in \"" + entry + "\"");
                transpose = std::pow(2.0, semis / 12.0);
            }
            auto pit = patterns.find(pname);
            if (pit == patterns.end()) Fail(w + ".sequence", "no pattern named \"" + pname + "\"");
            // Only a pointer to the steps is kept. The patterns map is complete by now and
            // outlives seq, so the pointer stays valid while the notes are laid out.
            seq.emplace_back(&pit->second, transpose);
        }
        long step = 0;
        // For a chord this is the index of its first note, so a following hold lengthens the whole
        // chord.
        size_t open = 0;  // notes started at the last onset, which "-" extends
        // This and the open notes carry over from one pattern to the next, so a pattern that
        // begins with "-" lengthens the last note of the one before it. At the very start of the
        // loop there is nothing to hold and "-" acts as a rest.
        bool holding = false;
        for (size_t si = 0; step < totalSteps; si = (si + 1) % seq.size()) {
            for (const PatternStep& s : *seq[si].first) {
                // A pattern that runs past the end of the loop is cut off here, and held notes
                // stop growing with it.
                if (step >= totalSteps) break;
                if (s.type == PatternStep::Hit) {
                    open = tr.notes.size();
                    // A note starts one step long and grows with the holds. "C4 - . -" gives a
                    // single note at step 0 lasting 2 steps; the last hold adds nothing because
                    // the rest has ended it.
                    for (double r : s.ratios) tr.notes.push_back({step, 1, r * seq[si].second, s.velocity});
                    holding = true;
                } else if (s.type == PatternStep::Hold && holding) {
                    for (size_t n = open; n < tr.notes.size(); ++n) tr.notes[n].steps++;
                } else {
                    holding = false;
                }
                step++;
            }
        }
        p.tracks.push_back(std::move(tr));
    }
}

}  // namespace

// Returns false with a message in error when the document is refused. The work is done on a local
// patch that is moved to out only at the end, so a failure leaves out as it was.
bool SoundPatch::Parse(const json& doc, const std::string& name, SoundPatch& out, std::string& error) {
    SoundPatch p;
    p.name = name;
    try {
        if (!doc.is_object()) Fail(name, "must be a JSON object");
        // A document without a type is read as an effect.
        std::string type = "effect";
        if (doc.contains("type")) {
            if (!doc.at("type").is_string()) Fail(name + ".type", "must be \"effect\" or \"music\"");
            type = doc.at("type").get<std::string>();
        }
        if (type == "effect") { p.kind = Kind::Effect; Effect(doc, p); }
        else if (type == "music") { p.kind = Kind::Music; Music(doc, p); }
        else Fail(name + ".type", "must be \"effect\" or \"music\"");
    } catch (const PatchError& e) {
        error = e.message;
        return false;
    } catch (const json::exception& e) {
        error = name + ": " + e.what();
        return false;
    }
    out = std::move(p);
    return true;
}
