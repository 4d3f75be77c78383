#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/audio/SoundPatch.h"

struct Mix_Chunk;

// A named sound: 44.1 kHz 16-bit, mono for effects and stereo for music.
// Its length is known as soon as its patch is read; the samples themselves
// are synthesised the first time they are needed. With a sound device open,
// Audio synthesises a clip when it is loaded, straight in the device's layout
// (stereo), and the mixer plays those very samples; music it lets go again
// once no voice has played it for a while. Silent runs never synthesise
// unless asked for Data(). Clips are cached for the whole run, so a pointer
// to one stays valid even across Audio::Shutdown and Init.
class AudioClip {
public:
    // Same as Audio::LoadClip.
    static AudioClip* Load(const std::string& name);

    std::string name;
    float length = 0;       // seconds
    int frequency = kSynthRate;
    int channels = 1;
    long samples = 0;       // frames per channel
    bool isMusic = false;

    // Interleaved samples; synthesised on first use and kept.
    const std::vector<int16_t>& Data();
    // The same samples stereo interleaved, as the sound device plays them
    // (an effect's mono sample on both sides), made afresh on each call.
    std::vector<int16_t> RenderStereo() const;
    bool IsRendered() const { return rendered_; }
    // Seconds the last synthesis took (0 if not rendered yet).
    double RenderSeconds() const { return renderSeconds_; }

    // The samples as a RIFF/WAVE file, for the mixer and for listening.
    std::vector<uint8_t> ToWav();
    bool SaveWav(const std::string& path);

    explicit AudioClip(SoundPatch patch);

private:
    friend struct AudioMixerAccess;  // the mixer side of Audio
    SoundPatch patch_;
    std::vector<int16_t> pcm_;
    bool rendered_ = false;
    double renderSeconds_ = 0;
    // Owned by Audio while a device is open: the mixer's chunk plays
    // mixPcm_ in place, so the two come and go together.
    Mix_Chunk* chunk_ = nullptr;
    std::vector<int16_t> mixPcm_;
    double idleSince_ = -1;  // music: when its last voice ended, < 0 while one plays
    long mixRotation_ = 0;   // the frame of the loop that mixPcm_ starts with
};
