/*
 * Drives mixer voices on behalf of a scene object, keeping only their ids. Play and PlayOneShot
 * start voices under this component's instance id, Sync passes volume and mute on to them and
 * forgets those that have ended, and OnDisable stops all that carry the id.
 */
#include "platform/audio/AudioSource.h"
#include <algorithm>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

bool AudioSource::CanPlay() const {
    return enabled() && gameObject && gameObject->activeInHierarchy() && !IsPendingDestroy() && !IsDestroyed();
}

void AudioSource::Play() {
    if (!clip) return;
    if (!CanPlay()) {
        Log::Debug("Audio: the player on \"" + (gameObject ? gameObject->name : std::string("?")) + "\" is disabled; " + clip->name + " not played");
        return;
    }
    // Stopping the old voice first keeps a restart from sounding over itself. If the new start
    // fails, voice_ becomes 0.
    if (voice_) Audio::Stop(voice_);
    voice_ = Audio::Play(clip, loop, volume, mute, GetInstanceID());
}

void AudioSource::Stop() {
    if (voice_) Audio::Stop(voice_);
    voice_ = 0;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    int v = Audio::Play(oneShot, false, volume * volumeScale, mute, GetInstanceID());
    // The scale is kept because Sync works out the level again from the current volume: volume 0.5
    // with scale 0.5 gives 0.25.
    if (v) oneShots_.push_back({v, volumeScale});
}

bool AudioSource::isPlaying() const {
    if (voice_ && Audio::IsVoicePlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const OneShot& s) { return Audio::IsVoicePlaying(s.voice); });
}

float AudioSource::time() const { return voice_ ? Audio::VoicePosition(voice_) : 0; }

void AudioSource::Sync() {
    if (voice_) {
        if (Audio::IsVoicePlaying(voice_)) Audio::SetVoiceVolume(voice_, volume, mute);
        else voice_ = 0;
    }
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const OneShot& s) {
                                       if (!Audio::IsVoicePlaying(s.voice)) return true;
                                       Audio::SetVoiceVolume(s.voice, volume * s.scale, mute);
                                       return false;
                                   }),
                    oneShots_.end());
}

void AudioSource::OnEnable() {
    // A main voice already held is left running rather than restarted.
    if (playOnAwake && clip && !voice_) Play();
}

void AudioSource::Update() { Sync(); }
void AudioSource::LateUpdate() { Sync(); }

void AudioSource::OnDisable() {
    // Stopping by owner reaches the main voice and the one-shots in one call, so the ids can then
    // simply be dropped.
    Audio::StopOwner(GetInstanceID());
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::OnDestroy() { OnDisable(); }
