/*
 * Takes sounds written as JSON from text to samples and checks each stage. The PatchFolder tests
 * write files into a temporary folder, load them by name through Audio and read refusals back from
 * the error log. The SoundSynthesis tests skip the files: they parse text directly, then inspect
 * the sequencer's notes or the 16-bit samples that SoundSynth renders. The sound folder and the
 * log's quiet flag outlive a single test, so the fixture sets them before each test and puts them
 * back afterwards.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <nlohmann/json.hpp>
#include "platform/audio/Audio.h"
#include "platform/audio/SoundPatch.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// A scratch sounds folder; the real one is left alone.
class PatchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's with the name it picked, so this has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/bg-sounds-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // Read before the folder is replaced, since TearDown hands this value back to Audio.
        saved_ = Audio::SoundDirectory();
        Audio::SetSoundDirectory(dir_);
        Log::ClearErrors();
        // Quiet mode still records errors: the tests below count and read them through
        // Log::Errors().
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        Audio::SetSoundDirectory(saved_);
        fs::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ + "/" + name + ".json") << text;
    }
    std::string dir_, saved_;
};

// Uses EXPECT because gtest's ASSERT macros only work in functions returning void. A patch that
// fails to parse is therefore reported, but the calling test carries on with whatever p holds.
SoundPatch Parse(const std::string& text) {
    SoundPatch p;
    std::string error;
    EXPECT_TRUE(SoundPatch::Parse(nlohmann::json::parse(text), "t", p, error)) << error;
    return p;
}

TEST_F(PatchFolder, BadPatchesAreRefusedWithTheFieldNamed) {
    struct Case {
        const char* name;
        const char* text;
        const char* mentions;
    };
    // Each row breaks one rule, and its last field is a fragment of the expected message, not the
    // whole text. The row's name is also the file name, which is why the length error can be
    // looked for as "tooLong.length". In "backwards" the curve times run 0.2 then 0.1; in
    // "lateLayer" the layer starts at 0.5 s in a sound 0.3 s long.
    const Case cases[] = {
        {"notJson", "{ \"length\": 0.3, ", "not valid JSON"},
        {"noLength", R"({"layers":[{"wave":"noise"}]})", "needs a length"},
        {"typo", R"({"length":0.3,"layers":[{"wave":"noise","gian":1}]})", "unknown key \"gian\""},
        {"badWave", R"({"length":0.3,"layers":[{"wave":"organ","freq":440}]})", "layers[0].wave"},
        {"noFreq", R"({"length":0.3,"layers":[{"wave":"sine"}]})", "needs a freq"},
        {"tooLong", R"({"length":90,"layers":[{"wave":"noise"}]})", "tooLong.length: must be between"},
        {"backwards", R"({"length":0.3,"layers":[{"wave":"sine","freq":[[0.2,400],[0.1,300]]}]})", "rise"},
        {"loudPeak", R"({"length":0.3,"peak":1.5,"layers":[{"wave":"noise"}]})", "peak"},
        {"lateLayer", R"({"length":0.3,"layers":[{"wave":"noise","start":0.5}]})", "past the end"},
        {"badNote", R"({"type":"music","instruments":{"i":{"layers":[{"wave":"sine","freq":261}]}},
                        "patterns":{"p":"C4 H9 ."},"tracks":[{"instrument":"i","sequence":["p"]}]})", "H9"},
        {"noPattern", R"({"type":"music","instruments":{"i":{"layers":[{"wave":"sine","freq":261}]}},
                          "patterns":{"p":"C4"},"tracks":[{"instrument":"i","sequence":["q"]}]})", "no pattern named \"q\""},
        {"noInstrument", R"({"type":"music","instruments":{"i":{"layers":[{"wave":"sine","freq":261}]}},
                             "patterns":{"p":"C4"},"tracks":[{"instrument":"j","sequence":["p"]}]})", "no instrument named \"j\""},
        {"beatsInEffect", R"({"length":0.3,"layers":[{"wave":"noise"}],"echo":{"beats":1}})", "only music"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.name, c.text);
        // Cleared in each round so that the count of one belongs to this patch alone. The count is
        // an ASSERT because the next line reads element 0.
        Log::ClearErrors();
        EXPECT_EQ(Audio::LoadClip(c.name), nullptr);
        ASSERT_EQ(Log::Errors().size(), 1u);
        EXPECT_NE(Log::Errors()[0].find(c.mentions), std::string::npos) << Log::Errors()[0];
    }
}

TEST_F(PatchFolder, NamesCannotLeaveTheSoundsFolder) {
    // A valid patch really lies one level above the folder, in /tmp, where both "../outside" and
    // "/tmp/outside" lead. A null clip thus shows that the name was refused, not that the file was
    // absent.
    std::ofstream(fs::path(dir_).parent_path() / "outside.json") << R"({"length":0.3,"layers":[{"wave":"noise"}]})";
    for (const char* name : {"../outside", "/tmp/outside", "a b", "", "x.json"}) {
        Log::ClearErrors();
        EXPECT_EQ(Audio::LoadClip(name), nullptr) << name;
        EXPECT_EQ(Log::Errors().size(), 1u) << name;
    }
    // With no clip to play, PlayClip answers 0.
    EXPECT_EQ(Audio::PlayClip("../outside"), 0);
    fs::remove(fs::path(dir_).parent_path() / "outside.json");
}

TEST_F(PatchFolder, MissingSoundIsAnErrorAndNotCachedAsSilence) {
    // The first load fails because the file does not exist yet. The second must look at the disk
    // again; a remembered failure would give nullptr once more.
    EXPECT_EQ(Audio::LoadClip("later"), nullptr);
    Write("later", R"({"length":0.2,"layers":[{"wave":"noise"}]})");
    EXPECT_NE(Audio::LoadClip("later"), nullptr);
}

TEST(SoundSynthesis, ToneHasItsPitchPeakAndFade) {
    SoundPatch p = Parse(R"({"length":0.5,"peak":0.5,"fade":0.05,"layers":[{"wave":"sine","freq":1000}]})");
    std::vector<int16_t> pcm = SoundSynth::Render(p);
    // Half a second at 44100 samples per second, one sample per moment, so this effect renders as
    // mono.
    ASSERT_EQ(pcm.size(), 22050u);
    int crossings = 0, peak = 0;
    // The fade covers the last 0.05 s, 2205 samples. Stopping before it leaves 0.45 s at full
    // level, which is the time the pitch is divided by below.
    for (size_t i = 1; i < 22050 - 2205; ++i) {  // before the fade
        // A sine changes sign twice per cycle, so 1000 Hz over 0.45 s gives about 900 crossings,
        // and 900 / 2 / 0.45 is 1000 again.
        if ((pcm[i - 1] < 0) != (pcm[i] < 0)) crossings++;
        peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
    }
    EXPECT_NEAR(crossings / 2.0 / 0.45, 1000, 5);  // Hz
    EXPECT_NEAR(peak / 32767.0, 0.5, 0.01);
    EXPECT_LT(std::abs(pcm.back()), 50);
}

TEST(SoundSynthesis, PitchCurveAndRepeatsLandWhereWritten) {
    // A tone gliding an octave, and a click repeated three times.
    SoundPatch glide = Parse(R"({"length":1,"fade":0,"layers":[{"wave":"sine","freq":[[0,200],[1,400]]}]})");
    std::vector<int16_t> g = SoundSynth::Render(glide);
    // Average frequency in Hz between two sample positions, from the same count of sign changes.
    auto rate = [&](size_t from, size_t to) {
        int c = 0;
        for (size_t i = from + 1; i < to; ++i)
            if ((g[i - 1] < 0) != (g[i] < 0)) c++;
        return c / 2.0 / ((to - from) / 44100.0);
    };
    // Each window lasts 0.1 s and is compared with the pitch at its middle, 0.05 s and 0.95 s into
    // the octave: about 207 and 386 Hz. One crossing more or less in so short a window moves the
    // result by 5 Hz, hence the wide tolerances.
    EXPECT_NEAR(rate(0, 4410), 200 * std::pow(2, 0.05), 12);
    EXPECT_NEAR(rate(39690, 44100), 200 * std::pow(2, 0.95), 20);

    SoundPatch clicks = Parse(R"({"length":0.5,"fade":0,"layers":[{"wave":"noise","length":0.01,
        "amp":[[0,1],[0.01,1]],"repeat":{"count":3,"every":0.1}}]})");
    std::vector<int16_t> c = SoundSynth::Render(clicks);
    // Loudest sample in the 8 ms from t on. Clicks last 10 ms, so a window opening 1 ms into one
    // closes before it ends.
    auto loud = [&](double t) {
        int m = 0;
        for (size_t i = static_cast<size_t>(t * 44100); i < static_cast<size_t>((t + 0.008) * 44100); ++i) m = std::max(m, std::abs(static_cast<int>(c[i])));
        return m;
    };
    // The three clicks start at 0, 0.1 and 0.2 s. The quiet times lie between them and after the
    // last.
    for (double t : {0.001, 0.101, 0.201}) EXPECT_GT(loud(t), 3000) << t;
    for (double t : {0.05, 0.15, 0.35}) EXPECT_LT(loud(t), 300) << t;
}

TEST(SoundSynthesis, SequencerHoldsRestsTransposesAndFillsTheLoop) {
    // Two bars of two beats with two steps each make 8 steps, and each pattern here is 4 steps
    // long. In "a", C4 is held for a second step, then comes a rest, then a chord that yields two
    // notes on step 3. "a@12" plays the same pattern 12 semitones higher, from step 4.
    SoundPatch p = Parse(R"({"type":"music","tempo":120,"bars":2,"beatsPerBar":2,"stepsPerBeat":2,
        "instruments":{"i":{"layers":[{"wave":"sine","freq":261.63}]}},
        "patterns":{"a":"C4 - . E4+G4", "b":"x:0.5 | - - ."},
        "tracks":[{"instrument":"i","sequence":["a","a@12"]},{"instrument":"i","sequence":["b"]}]})");
    ASSERT_EQ(p.tracks.size(), 2u);
    const auto& n = p.tracks[0].notes;
    ASSERT_EQ(n.size(), 6u);  // C4, E4, G4, then the same an octave up
    EXPECT_EQ(n[0].step, 0);
    EXPECT_EQ(n[0].steps, 2);  // held over the "-"
    // freqScale is a ratio to C4 of 2^(semitones/12): 1 for C4, about 1.26 for E4 four semitones
    // up, about 1.5 for G4 seven up.
    EXPECT_NEAR(n[0].freqScale, 1, 1e-9);
    EXPECT_EQ(n[1].step, 3);
    EXPECT_NEAR(n[1].freqScale, std::pow(2, 4 / 12.0), 1e-9);
    EXPECT_NEAR(n[2].freqScale, std::pow(2, 7 / 12.0), 1e-9);
    EXPECT_EQ(n[3].step, 4);
    EXPECT_NEAR(n[3].freqScale, 2, 1e-9);
    // The 4-step drum pattern repeats to fill 8 steps; "|" is only for reading.
    const auto& d = p.tracks[1].notes;
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1].step, 4);
    EXPECT_EQ(d[1].steps, 3);
    EXPECT_DOUBLE_EQ(d[1].velocity, 0.5);
    EXPECT_NEAR(p.Length(), 2.0, 1e-6);  // 8 steps of a quarter second
}

TEST(SoundSynthesis, LoopCarriesRingingNotesOverItsSeam) {
    // One note on the very last step rings on; as the loop repeats, its
    // tail must be heard at the loop's start, not lost.
    SoundPatch p = Parse(R"({"type":"music","tempo":120,"bars":1,"beatsPerBar":4,"stepsPerBeat":1,
        "instruments":{"i":{"layers":[{"wave":"sine","freq":261.63,"amp":[[0,1],[0.9,0]]}],"release":0.5}},
        "patterns":{"p":". . . C4"},
        "tracks":[{"instrument":"i","sequence":["p"]}]})");
    std::vector<int16_t> pcm = SoundSynth::Render(p);
    // Four steps of half a second make 2 s, or 88200 frames. Music has two samples per frame, left
    // and right, which is why the index ranges below are doubled.
    ASSERT_EQ(pcm.size(), 2u * 88200);
    int start = 0, middle = 0;
    // The first 0.1 s. Steps 0 to 2 are rests, so any sound here can only be the tail of the note
    // that began at 1.5 s.
    for (size_t i = 0; i < 2 * 4410; ++i) start = std::max(start, std::abs(static_cast<int>(pcm[i])));
    for (size_t i = 2 * 44100; i < 2 * 48510; ++i) middle = std::max(middle, std::abs(static_cast<int>(pcm[i])));
    EXPECT_GT(start, 3000);
    EXPECT_LT(middle, 50);  // nothing plays at 1.0-1.1 s
}

TEST(SoundSynthesis, RenderingIsRepeatable) {
    SoundPatch p = Parse(R"({"length":0.3,"layers":[{"wave":"noise","filter":{"type":"bandpass","freq":[[0,500],[0.3,3000]]}},
        {"wave":"saw","freq":300,"unison":{"voices":3,"detune":20}}],"reverb":{"mix":0.3}})");
    // Noise has to start from the same state in each render; a generator that carried on from the
    // previous call would make the two buffers differ.
    EXPECT_EQ(SoundSynth::Render(p), SoundSynth::Render(p));
}

}  // namespace
