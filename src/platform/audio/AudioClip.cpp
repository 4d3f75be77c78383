/*
 * Holds one sound's patch and turns it into samples when they are asked for. The constructor
 * copies name, length and layout out of the patch, so these can be read before anything is
 * synthesised. Data() renders once and keeps the result; ToWav() wraps those samples in a WAV
 * header and SaveWav() writes that to disk. RenderStereo() goes straight to the synthesiser and
 * leaves the kept samples alone.
 */
#include "platform/audio/AudioClip.h"
#include <chrono>
#include <cstdio>
#include <cstring>
#include "platform/audio/Audio.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"

AudioClip* AudioClip::Load(const std::string& name) { return Audio::LoadClip(name); }

// The body must read patch_, because the parameter has already been moved from.
AudioClip::AudioClip(SoundPatch patch) : patch_(std::move(patch)) {
    name = patch_.name;
    channels = patch_.channels;
    samples = patch_.frames;
    length = static_cast<float>(patch_.Length());
    isMusic = patch_.kind == SoundPatch::Kind::Music;
}

// The reference points at the clip's own buffer. Nothing here locks, so two threads must not both
// make the first call.
const std::vector<int16_t>& AudioClip::Data() {
    if (!rendered_) {
        auto t0 = std::chrono::steady_clock::now();
        pcm_ = SoundSynth::Render(patch_);
        renderSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        rendered_ = true;
    }
    return pcm_;
}

std::vector<int16_t> AudioClip::RenderStereo() const { return SoundSynth::RenderStereo(patch_); }

namespace {
// Little-endian writers into a buffer sized up front.
void Put16(uint8_t* at, uint32_t v) {
    at[0] = static_cast<uint8_t>(v & 0xff);
    at[1] = static_cast<uint8_t>((v >> 8) & 0xff);
}
void Put32(uint8_t* at, uint32_t v) {
    Put16(at, v & 0xffff);
    Put16(at + 2, v >> 16);
}
void PutTag(uint8_t* at, const char* tag) { std::memcpy(at, tag, 4); }
}  // namespace

std::vector<uint8_t> AudioClip::ToWav() {
    const std::vector<int16_t>& pcm = Data();
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    // The header takes 44 bytes: 12 for RIFF/WAVE, 24 for the format block and 8 for the data tag
    // and size.
    std::vector<uint8_t> b(44 + static_cast<size_t>(dataBytes));
    uint8_t* h = b.data();
    PutTag(h, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36.
    Put32(h + 4, 36 + dataBytes);
    PutTag(h + 8, "WAVE");
    PutTag(h + 12, "fmt ");
    Put32(h + 16, 16);
    Put16(h + 20, 1);  // PCM
    Put16(h + 22, static_cast<uint32_t>(channels));
    Put32(h + 24, static_cast<uint32_t>(frequency));
    Put32(h + 28, static_cast<uint32_t>(frequency * channels * 2));
    Put16(h + 32, static_cast<uint32_t>(channels * 2));
    Put16(h + 34, 16);
    PutTag(h + 36, "data");
    Put32(h + 40, dataBytes);
    // The cast keeps the two's complement bits: -2 becomes 0xfffe and is stored as fe ff.
    for (size_t i = 0; i < pcm.size(); ++i) Put16(h + 44 + 2 * i, static_cast<uint16_t>(pcm[i]));
    return b;
}

bool AudioClip::SaveWav(const std::string& path) {
    std::vector<uint8_t> wav = ToWav();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        Log::Error("Audio: cannot write " + path);
        return false;
    }
    bool ok = std::fwrite(wav.data(), 1, wav.size(), f) == wav.size();
    // fclose stands first so the file is closed even after a short write; buffered bytes may also
    // fail only at this point.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) Log::Error("Audio: writing " + path + " failed");
    return ok;
}
