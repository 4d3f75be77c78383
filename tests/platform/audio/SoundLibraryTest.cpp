#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"

// The shipped sound patches: every clip the sound controller names must
// exist, last a plausible time, be audible and stay below full scale.
namespace {

const std::vector<std::string> kEffects = {
    "attack125", "attack3", "attack4", "Gun1", "Gun2", "Gun3", "Gun4", "Gun5", "Gun6", "GunError",
    "skill1P1", "skill2P1", "skill1P2", "skill2P2", "skill1P3", "skill2P3", "coinDrop", "buttonAll",
    "win", "lose", "upgrade", "attackUnit1", "attackUnit2", "attackUnit3", "attackUnit5", "attackUnit7",
    "hurt", "bomb"};
const std::vector<std::string> kMusic = {"menuMusic", "battleMusic"};

struct Levels {
    double peak = 0, rms = 0;
    int atFullScale = 0;
};

Levels Measure(const std::vector<int16_t>& pcm) {
    Levels l;
    double sum = 0;
    for (int16_t s : pcm) {
        double x = s / 32768.0;
        l.peak = std::max(l.peak, std::fabs(x));
        sum += x * x;
        if (s >= 32767 || s <= -32767) l.atFullScale++;
    }
    l.rms = pcm.empty() ? 0 : std::sqrt(sum / pcm.size());
    return l;
}

class SoundLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::SetSoundDirectory(std::string(BLADEGUARD_SOURCE_DIR) + "/assets/sounds");
        Log::ClearErrors();
    }
};

TEST_F(SoundLibrary, EveryEffectIsAudibleUnclippedAndOfPlausibleLength) {
    for (const std::string& name : kEffects) {
        SCOPED_TRACE(name);
        AudioClip* clip = Audio::LoadClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_GE(clip->length, 0.05f);
        EXPECT_LE(clip->length, 4.0f);
        EXPECT_EQ(clip->channels, 1);
        EXPECT_FALSE(clip->isMusic);
        const std::vector<int16_t>& pcm = clip->Data();
        ASSERT_EQ(static_cast<long>(pcm.size()), clip->samples);
        EXPECT_NEAR(clip->samples / 44100.0, clip->length, 1e-4);
        Levels l = Measure(pcm);
        EXPECT_GT(l.rms, 0.03) << "too quiet";
        EXPECT_LT(l.peak, 0.99) << "clips";
        EXPECT_EQ(l.atFullScale, 0);
        // Effects fade out, so cutting them off at their length makes no click.
        EXPECT_LT(std::abs(pcm.back()), 200);
    }
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(SoundLibrary, MusicLoopsAreStereoAndSeamless) {
    for (const std::string& name : kMusic) {
        SCOPED_TRACE(name);
        AudioClip* clip = Audio::LoadClip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->isMusic);
        EXPECT_EQ(clip->channels, 2);
        EXPECT_GE(clip->length, 16.0f);
        EXPECT_LE(clip->length, 30.0f);
        const std::vector<int16_t>& pcm = clip->Data();
        ASSERT_EQ(static_cast<long>(pcm.size()), 2 * clip->samples);
        Levels l = Measure(pcm);
        EXPECT_GT(l.rms, 0.05);
        EXPECT_LT(l.peak, 0.99);
        // Going from the last frame back to the first must be no bigger a
        // step than the music itself takes between neighbouring frames.
        for (int ch = 0; ch < 2; ++ch) {
            std::vector<int> steps;
            for (long i = ch; i + 2 < static_cast<long>(pcm.size()); i += 2) steps.push_back(std::abs(pcm[i + 2] - pcm[i]));
            std::sort(steps.begin(), steps.end());
            int typical = steps[steps.size() * 99 / 100];
            int seam = std::abs(pcm[ch] - pcm[pcm.size() - 2 + ch]);
            EXPECT_LE(seam, typical) << "channel " << ch;
        }
    }
}

TEST_F(SoundLibrary, GalleryListsEverySound) {
    std::vector<std::string> names = Audio::ClipNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const auto* list : {&kEffects, &kMusic})
        for (const std::string& n : *list) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    // Every patch in the folder must load: a broken one would only show up
    // when the gallery or the game first asks for it.
    Log::SetQuiet(true);
    for (const std::string& n : names) EXPECT_NE(Audio::LoadClip(n), nullptr) << n;
    Log::SetQuiet(false);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(SoundLibrary, ClipsSoundDifferentFromEachOther) {
    // A patch copied and not edited would pass every level check; the guns
    // in particular must be told apart. Compare coarse loudness contours.
    auto contour = [](AudioClip* c) {
        const auto& pcm = c->Data();
        std::vector<double> env;
        const size_t win = 441;  // 10 ms
        for (size_t i = 0; i + win <= pcm.size() && env.size() < 40; i += win) {
            double s = 0;
            for (size_t j = i; j < i + win; ++j) s += std::fabs(pcm[j] / 32768.0);
            env.push_back(s / win);
        }
        return env;
    };
    std::vector<std::vector<double>> all;
    for (const std::string& n : kEffects) all.push_back(contour(Audio::LoadClip(n)));
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b) {
            size_t len = std::min(all[a].size(), all[b].size());
            double diff = 0;
            for (size_t i = 0; i < len; ++i) diff += std::fabs(all[a][i] - all[b][i]);
            EXPECT_GT(diff / len, 0.002) << kEffects[a] << " and " << kEffects[b] << " look the same";
        }
}

}  // namespace
