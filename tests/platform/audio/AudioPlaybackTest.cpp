#include <gtest/gtest.h>
#include <SDL_mixer.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

// Playback bookkeeping must be the same whether a sound device is open or
// the game runs silently: each test runs both ways.
namespace {

enum class Mode { Headless, Device };

class Playback : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // never make noise on the test machine
        Audio::SetSoundDirectory(std::string(BLADEGUARD_SOURCE_DIR) + "/assets/sounds");
        bool device = Audio::Init(GetParam() == Mode::Headless);
        if (GetParam() == Mode::Device && !device) GTEST_SKIP() << "no audio driver";
        Log::ClearErrors();
    }
    void TearDown() override { Audio::Shutdown(); }
    bool Device() const { return GetParam() == Mode::Device; }

    AudioSource* Source(const std::string& name) {
        return GameObject::Create(name)->AddComponent<AudioSource>();
    }
    Engine engine;
};

TEST_P(Playback, OneShotsOverlapAndEachEndsAfterItsLength) {
    AudioClip* click = Audio::LoadClip("buttonAll");
    AudioClip* shot = Audio::LoadClip("Gun1");
    ASSERT_TRUE(click && shot);
    int a = Audio::PlayClip("buttonAll");
    int b = Audio::PlayClip("buttonAll");
    int c = Audio::Play(shot);
    EXPECT_TRUE(a && b && c);
    EXPECT_EQ(Audio::PlayingCount("buttonAll"), 2);
    EXPECT_EQ(Audio::Playing().size(), 3u);
    if (Device()) {
        for (const AudioVoice& v : Audio::Playing()) EXPECT_TRUE(Mix_Playing(v.channel)) << v.clip;
    }

    engine.Advance(click->length - 0.02f);
    EXPECT_EQ(Audio::PlayingCount("buttonAll"), 2);
    engine.Advance(0.04f);
    EXPECT_EQ(Audio::PlayingCount("buttonAll"), 0);
    EXPECT_TRUE(Audio::IsVoicePlaying(c));
    EXPECT_NEAR(Audio::VoicePosition(c), click->length + 0.02f, 0.02);
    engine.Advance(shot->length);
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_P(Playback, SoundsRunOnRealTimeThroughAPause) {
    AudioClip* shot = Audio::LoadClip("Gun1");
    Audio::Play(shot);
    Time::timeScale = 0;
    engine.Advance(shot->length + 0.05f);
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_P(Playback, MusicLoopsUntilStopped) {
    AudioSource* music = Source("BGmusic");
    music->clip = Audio::LoadClip("menuMusic");
    music->loop = true;
    music->Play();
    engine.Advance(music->clip->length + 3);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 3, 0.05);
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_P(Playback, MuteAndVolumeFollowTheSourceFields) {
    AudioSource* music = Source("BGmusic");
    music->clip = Audio::LoadClip("battleMusic");
    music->loop = true;
    music->mute = true;
    music->Play();
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_TRUE(Audio::Playing()[0].muted);  // muted from its first sample
    int channel = Audio::Playing()[0].channel;
    if (Device()) {
        EXPECT_EQ(Mix_Volume(channel, -1), 0);
    }

    music->mute = false;
    music->volume = 0.5f;
    engine.Frames(1);
    AudioVoice v = Audio::Playing()[0];
    EXPECT_FALSE(v.muted);
    EXPECT_FLOAT_EQ(v.volume, 0.5f);
    if (Device()) {
        EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    }
    // Muting keeps the loop running, so unmuting resumes it in step.
    music->mute = true;
    engine.Advance(1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), 1, 0.05);
}

TEST_P(Playback, SourceStopsItsSoundsWhenDisabledOrDestroyed) {
    AudioSource* fx = Source("Audio: hurt");
    fx->PlayOneShot(Audio::LoadClip("hurt"));
    fx->PlayOneShot(Audio::LoadClip("bomb"));
    EXPECT_EQ(Audio::Playing().size(), 2u);
    EXPECT_TRUE(fx->isPlaying());
    fx->SetEnabled(false);
    EXPECT_TRUE(Audio::Playing().empty());
    fx->clip = Audio::LoadClip("hurt");
    fx->Play();  // a disabled source stays quiet
    EXPECT_TRUE(Audio::Playing().empty());

    AudioSource* music = Source("music");
    music->clip = Audio::LoadClip("menuMusic");
    music->loop = true;
    music->Play();
    Audio::PlayClip("win");  // not owned by any source
    Destroy(music->gameObject);
    engine.Frames(1);
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_EQ(Audio::Playing()[0].clip, "win");
}

TEST_P(Playback, FullChannelsLetTheOldestOneShotGoButNeverALoop) {
    AudioSource* music = Source("music");
    music->clip = Audio::LoadClip("menuMusic");
    music->loop = true;
    music->Play();
    int first = Audio::PlayClip("bomb");
    for (int i = 0; i < Audio::kChannels - 2; ++i) Audio::PlayClip("bomb");
    EXPECT_EQ(Audio::Playing().size(), static_cast<size_t>(Audio::kChannels));
    int extra = Audio::PlayClip("coinDrop");
    EXPECT_NE(extra, 0);
    EXPECT_EQ(Audio::Playing().size(), static_cast<size_t>(Audio::kChannels));
    EXPECT_FALSE(Audio::IsVoicePlaying(first));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Audio::PlayingCount("coinDrop"), 1);
}

TEST_P(Playback, UnknownSoundPlaysNothingAndSaysSo) {
    Log::SetQuiet(true);
    EXPECT_EQ(Audio::PlayClip("trumpet"), 0);
    Log::SetQuiet(false);
    EXPECT_EQ(Log::Errors().size(), 1u);
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_P(Playback, NewEngineStartsWithoutTheOldRunsSounds) {
    AudioSource* music = Source("music");
    music->clip = Audio::LoadClip("menuMusic");
    music->loop = true;
    music->Play();
    Engine next;
    EXPECT_TRUE(Audio::Playing().empty());
}

// What the mixer plays of a clip: the samples of its chunk on the channel.
std::vector<int16_t> ChannelSamples(int channel) {
    Mix_Chunk* chunk = Mix_GetChunk(channel);
    if (!chunk) return {};
    std::vector<int16_t> out(chunk->alen / sizeof(int16_t));
    std::memcpy(out.data(), chunk->abuf, out.size() * sizeof(int16_t));
    return out;
}

// The clip's own samples in the device's layout: an effect's mono sample on
// both sides, music as it is.
std::vector<int16_t> Widened(AudioClip* clip) {
    const std::vector<int16_t>& pcm = clip->Data();
    if (clip->channels == 2) return pcm;
    std::vector<int16_t> out;
    for (int16_t v : pcm) out.insert(out.end(), {v, v});
    return out;
}

// Clips are synthesised when first wanted, several side by side or one at a
// time, and music is let go and made again; whichever way, the mixer plays
// the very samples the synthesiser makes of the patch.
class MixerSamples : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Audio::SetSoundDirectory(std::string(BLADEGUARD_SOURCE_DIR) + "/assets/sounds");
        if (!Audio::Init(false)) GTEST_SKIP() << "no audio driver";
    }
    void TearDown() override { Audio::Shutdown(); }
    Engine engine;
};

TEST_F(MixerSamples, LazilySynthesisedClipsPlayTheSameSamplesAsTheEagerOnes) {
    std::vector<std::string> names = Audio::ClipNames();
    ASSERT_GE(names.size(), 30u);
    // Half loaded together on worker threads, half one by one on this one.
    std::vector<std::string> together(names.begin(), names.begin() + names.size() / 2);
    Audio::LoadClips(together);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        AudioClip* clip = Audio::LoadClip(name);
        ASSERT_NE(clip, nullptr);
        int voice = Audio::Play(clip, clip->isMusic);
        ASSERT_NE(voice, 0);
        int channel = Audio::Playing().back().channel;
        EXPECT_TRUE(ChannelSamples(channel) == Widened(clip));
        Audio::Stop(voice);
    }
    // Music nobody plays goes after a few seconds; played again it is
    // synthesised anew, sample for sample the same.
    AudioClip* menu = Audio::LoadClip("menuMusic");
    AudioClip* battle = Audio::LoadClip("battleMusic");
    const size_t withMusic = Audio::MixerSampleBytes();
    engine.Advance(1);
    Audio::Playing();
    EXPECT_EQ(Audio::MixerSampleBytes(), withMusic);
    engine.Advance(6);
    Audio::Playing();
    const size_t musicBytes = static_cast<size_t>(menu->samples + battle->samples) * 2 * sizeof(int16_t);
    EXPECT_EQ(withMusic - Audio::MixerSampleBytes(), musicBytes);
    int voice = Audio::Play(menu, true);
    EXPECT_TRUE(ChannelSamples(Audio::Playing().back().channel) == Widened(menu));
    // Effects stay resident; a playing loop is never let go.
    engine.Advance(30);
    EXPECT_TRUE(Audio::IsVoicePlaying(voice));
    EXPECT_TRUE(ChannelSamples(Audio::Playing().back().channel) == Widened(menu));
}

// A silent music loop (the menu music under a battle) leaves the mixer and
// lets its samples go; heard again it comes back where its clock is, playing
// the same samples turned round to begin there.
TEST_F(MixerSamples, ASilentLoopLetsItsSamplesGoAndComesBackInStep) {
    AudioClip* menu = Audio::LoadClip("menuMusic");
    ASSERT_NE(menu, nullptr);
    const std::vector<int16_t> whole = Widened(menu);
    int voice = Audio::Play(menu, true);
    int channel = Audio::Playing().at(0).channel;
    const size_t resident = Audio::MixerSampleBytes();
    engine.Advance(2);
    Audio::SetVoiceVolume(voice, 1, true);
    EXPECT_FALSE(Mix_Playing(channel));
    EXPECT_EQ(resident - Audio::MixerSampleBytes(), whole.size() * sizeof(int16_t));
    engine.Advance(7);
    EXPECT_TRUE(Audio::IsVoicePlaying(voice));
    EXPECT_EQ(Audio::Playing().at(0).channel, channel);

    Audio::SetVoiceVolume(voice, 1, false);
    Audio::WaitForSynthesis();
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_EQ(Audio::MixerSampleBytes(), resident);
    EXPECT_NEAR(Audio::VoicePosition(voice), 9, 0.05);
    const long frame = std::lround(static_cast<double>(Audio::VoicePosition(voice)) * 44100);
    std::vector<int16_t> turned(whole.begin() + 2 * frame, whole.end());
    turned.insert(turned.end(), whole.begin(), whole.begin() + 2 * frame);
    EXPECT_TRUE(ChannelSamples(channel) == turned);

    // Started again from its beginning, the clip is the right way round.
    Audio::Stop(voice);
    Audio::Play(menu, true);
    EXPECT_TRUE(ChannelSamples(Audio::Playing().at(0).channel) == whole);
}

INSTANTIATE_TEST_SUITE_P(BothWays, Playback, ::testing::Values(Mode::Headless, Mode::Device),
                         [](const auto& p) { return p.param == Mode::Headless ? "Headless" : "Device"; });

TEST(AudioInit, HeadlessRunsSilentlyButKnowsEveryLength) {
    EXPECT_FALSE(Audio::Init(true));
    EXPECT_FALSE(Audio::HasDevice());
    Audio::SetSoundDirectory(std::string(BLADEGUARD_SOURCE_DIR) + "/assets/sounds");
    AudioClip* bomb = Audio::LoadClip("bomb");
    ASSERT_NE(bomb, nullptr);
    EXPECT_FLOAT_EQ(bomb->length, 2.2f);
    Audio::Shutdown();
}

}  // namespace
