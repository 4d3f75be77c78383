#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "platform/audio/AudioClip.h"

// One sound playing on a mixer channel.
struct AudioVoice {
    int id = 0;
    int channel = 0;
    std::string clip;
    bool loop = false;
    bool muted = false;
    float volume = 1;
    double startTime = 0;  // real (unscaled) seconds
    float position = 0;    // seconds into the clip
    uint64_t owner = 0;    // instance id of the AudioSource, 0 for PlayClip
};

// The sound output of the whole game, class-wide. Voices are kept on a
// fixed set of mixer channels and timed on the real (unscaled) clock, so a
// pause of the game does not stop a sound that is already playing. When no
// device is open (headless runs, machines without sound) nothing is heard but
// every clip keeps its length and every voice its bookkeeping, so the game
// and its tests behave exactly as with sound.
class Audio {
public:
    static constexpr int kChannels = 32;

    // Opens the sound device unless headless. Returns whether sound will be
    // heard; false means running silently, which is not an error.
    static bool Init(bool headless);
    static void Shutdown();
    static bool HasDevice();

    // Where the sound patches are read from (default: the assets' sounds/).
    static void SetSoundDirectory(const std::string& dir);
    static std::string SoundDirectory();
    // Every sound the directory offers, sorted (for the sound gallery).
    static std::vector<std::string> ClipNames();
    // The clip of that name, cached; nullptr with an error in the log when
    // there is no such sound or its patch is bad.
    static AudioClip* LoadClip(const std::string& name);
    // Loads several clips at once, synthesising them side by side when a
    // device is open (start-up, scene loads); one entry per name, nullptr
    // for those LoadClip would refuse.
    static std::vector<AudioClip*> LoadClips(const std::vector<std::string>& names);
    // Synthesises every clip now (tools, benchmarks); returns how many loaded.
    static int PreloadAll();
    // Bytes of samples held for the mixer now (0 without a device): the
    // effects and whatever music has played in the last few seconds.
    static size_t MixerSampleBytes();
    // A music loop heard again after its samples were let go gets them back
    // from a worker and joins in when they are ready; this waits for every
    // such worker and lets the loops join (tests, shutting down).
    static void WaitForSynthesis();

    // Starts a voice; returns its id, or 0 when nothing could be started.
    static int Play(AudioClip* clip, bool loop = false, float volume = 1, bool muted = false, uint64_t owner = 0);
    // Plays a sound once by name (gallery, console).
    static int PlayClip(const std::string& name);
    static void Stop(int voice);
    static void StopOwner(uint64_t owner);
    static void StopAll();
    static bool IsVoicePlaying(int voice);
    static void SetVoiceVolume(int voice, float volume, bool muted);
    static float VoicePosition(int voice);

    // The player's volume settings, 0..1, applied at once to what sounds
    // and to every later voice: looping voices are the music, one-shots
    // the effects. A voice is heard at its own volume times its group's.
    static void SetMusicVolume(float volume);
    static void SetEffectsVolume(float volume);
    static float MusicVolume();
    static float EffectsVolume();
    static float GroupVolume(bool loop);
    // The mixer level (0..128) a voice is given now; 0 for none.
    static int MixLevel(int voice);

    // What is sounding now, oldest first.
    static std::vector<AudioVoice> Playing();
    static int PlayingCount(const std::string& clipName);

    static double Now();
};
