#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class AudioClip;
class AudioSource;

// The one sound component of the game: it owns the looping menu music and
// plays every short effect on request. Everything else asks for a sound by
// name through the live controller (`AudioController::Instance()->SoundBtnAll()`),
// so the sound switch is honoured in one place. The first controller made
// becomes the instance and survives scene loads; a later copy removes its
// whole object.
class AudioController : public Component {
    BG_COMPONENT(AudioController)
public:
    // The live controller, or nullptr (tests and tools that made none).
    static AudioController* Instance();

    Ref<AudioSource> BGmusic;  // menu music, looping
    Ref<AudioSource> fxSound;  // kept for templates; the effects below do not use it

    AudioClip* attack125 = nullptr;
    AudioClip* attack3 = nullptr;
    AudioClip* attack4 = nullptr;
    AudioClip* Gun1 = nullptr;
    AudioClip* Gun2 = nullptr;
    AudioClip* Gun3 = nullptr;
    AudioClip* Gun4 = nullptr;
    AudioClip* Gun5 = nullptr;
    AudioClip* Gun6 = nullptr;
    AudioClip* GunError = nullptr;
    AudioClip* skill1P1 = nullptr;
    AudioClip* skill2P1 = nullptr;
    AudioClip* skill1P2 = nullptr;
    AudioClip* skill2P2 = nullptr;
    AudioClip* skill1P3 = nullptr;
    AudioClip* skill2P3 = nullptr;
    AudioClip* coinDrop = nullptr;
    AudioClip* buttonAll = nullptr;
    AudioClip* win = nullptr;
    AudioClip* lose = nullptr;
    AudioClip* upgrade = nullptr;
    AudioClip* attackUnit1 = nullptr;
    AudioClip* attackUnit2 = nullptr;
    AudioClip* attackUnit3 = nullptr;
    AudioClip* attackUnit5 = nullptr;
    AudioClip* attackUnit7 = nullptr;
    AudioClip* hurt = nullptr;
    AudioClip* bomb = nullptr;

    // Plays one clip once on its own short-lived object "Audio: <clip>",
    // when the sound is on.
    void RunClip(AudioClip* clip);
    // The same by clip name, for animation events and templates that name
    // their sound; an unknown name is logged and plays nothing.
    void RunClipNamed(const std::string& clipName);

    void SoundBtnAll();
    void SoundAttack125();
    void SoundAttack3();
    void SoundAttack4();
    void SoundGun1();
    void SoundGun2();
    void SoundGun3();
    void SoundGun4();
    void SoundGun5();
    void SoundGun6();
    void SoundGunError();
    void SoundSkill1P1();
    void SoundSkill2P1();
    void SoundSkill1P2();
    void SoundSkill2P2();
    void SoundSkill1P3();
    void SoundSkill2P3();
    void SoundHurt();
    void SoundCoinDrop();
    void SoundWin();
    void SoundLose();
    void SoundUpgradeSuccess();
    void SoundAttackUnit1();
    void SoundAttackUnit2();
    void SoundAttackUnit3();
    void SoundAttackUnit5();
    void SoundAttackUnit7();
    void SoundBomb();

    void Awake() override;
    void Update() override;

    // Makes the kept-alive controller with its music player (start-up).
    static AudioController* Create();
    static void RegisterConsoleFields();

private:
    // The clip slot of that name, or nullptr.
    AudioClip* ClipNamed(const std::string& clipName) const;
    void LoadClips();
    void SyncMusicMute();
    bool duplicate_ = false;
};
