#pragma once
#include <vector>
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

// A sound player on a scene object: one main clip (music loops, or a clip
// played once) plus any number of one-shots on top. Its sounds stop when it
// is disabled or destroyed, so sounds go with the scene that made them.
// `mute` and `volume` are plain fields; the mixer follows them after every
// Update pass and at each Play.
class AudioSource : public Component {
    BG_COMPONENT(AudioSource)
public:
    AudioClip* clip = nullptr;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    bool playOnAwake = false;  // starts `clip` when enabled

    // (Re)starts `clip` from its beginning; nothing happens without a clip
    // or while the source is disabled.
    void Play();
    void Stop();  // the main clip only; one-shots run out on their own
    // Plays another clip once on top, at volume * volumeScale.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);

    // True while the main clip or a one-shot is sounding.
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;
    int voice() const { return voice_; }

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;  // catches changes made by later Updates
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Sync();
    bool CanPlay() const;
    int voice_ = 0;
    struct OneShot {
        int voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
};
