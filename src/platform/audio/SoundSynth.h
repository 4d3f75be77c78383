#pragma once
#include <cstdint>
#include <vector>
#include "platform/audio/SoundPatch.h"

// Turns a parsed patch into 44.1 kHz 16-bit samples (interleaved when the
// patch is stereo). Effects are normalised to their peak and faded out at the
// end; music is rendered as a seamless loop, with the tails of the last notes
// and of echoes wrapped round to its start.
class SoundSynth {
public:
    static std::vector<int16_t> Render(const SoundPatch& patch);
    // The same samples in the sound device's layout, stereo interleaved: an
    // effect's mono sample on both sides, music unchanged.
    static std::vector<int16_t> RenderStereo(const SoundPatch& patch);
};
