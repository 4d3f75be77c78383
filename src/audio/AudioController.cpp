/*
 * Keeps one live sound component, fills its clip slots from a table of names and plays each effect
 * on a throwaway object. Create builds the objects; Awake, run inside AddComponent, claims the
 * instance and loads the clips before Create attaches the music and starts it. Effect requests all
 * end in RunClip, which reads the sound switch in GameManager and starts a coroutine. The music is
 * muted rather than stopped, and its mute is brought up to date on each Update.
 */
#include "audio/AudioController.h"
#include <vector>
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "state/GameManager.h"

namespace {
// A weak handle: a new engine (the next test, a new run) starts without a
// controller because the old one went with its world.
Ref<AudioController> s_instance;

// Clip slot, clip file name. The slots carry the names of their sounds.
struct Slot {
    // A pointer to member lets one table serve both loading and lookup by name: a new effect needs
    // its field in the class and a row here.
    AudioClip* AudioController::*member;
    const char* name;
};
constexpr Slot kSlots[] = {
    {&AudioController::attack125, "attack125"},     {&AudioController::attack3, "attack3"},
    {&AudioController::attack4, "attack4"},         {&AudioController::Gun1, "Gun1"},
    {&AudioController::Gun2, "Gun2"},               {&AudioController::Gun3, "Gun3"},
    {&AudioController::Gun4, "Gun4"},               {&AudioController::Gun5, "Gun5"},
    {&AudioController::Gun6, "Gun6"},               {&AudioController::GunError, "GunError"},
    {&AudioController::skill1P1, "skill1P1"},       {&AudioController::skill2P1, "skill2P1"},
    {&AudioController::skill1P2, "skill1P2"},       {&AudioController::skill2P2, "skill2P2"},
    {&AudioController::skill1P3, "skill1P3"},       {&AudioController::skill2P3, "skill2P3"},
    {&AudioController::coinDrop, "coinDrop"},       {&AudioController::buttonAll, "buttonAll"},
    {&AudioController::win, "win"},                 {&AudioController::lose, "lose"},
    {&AudioController::upgrade, "upgrade"},         {&AudioController::attackUnit1, "attackUnit1"},
    {&AudioController::attackUnit2, "attackUnit2"}, {&AudioController::attackUnit3, "attackUnit3"},
    {&AudioController::attackUnit5, "attackUnit5"}, {&AudioController::attackUnit7, "attackUnit7"},
    {&AudioController::hurt, "hurt"},               {&AudioController::bomb, "bomb"},
};

// Plays the clip on its own object and removes the object when the clip has
// run out. The wait is on the real clock, as the mixer plays it: a paused
// game does not leave effect objects standing.
Routine playOnce(AudioClip* clip) {
    GameObject* go = GameObject::Create(std::string("Audio: ") + clip->name);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = false;
    source->volume = 1;
    source->Play();
    // Held weakly over the wait, because the object can be destroyed before the clip ends; get()
    // then gives null and nothing is left to remove.
    Ref<GameObject> obj(go);
    co_await WaitForSecondsRealtime{clip->length};
    if (GameObject* g = obj.get()) Destroy(g);
}
}  // namespace

AudioController* AudioController::Instance() { return s_instance.get(); }

AudioController* AudioController::Create() {
    if (AudioController* live = Instance()) return live;
    // The menu music and every effect are wanted from the first screen on:
    // synthesised now, side by side. The battle music waits for its battle.
    std::vector<std::string> names{"menuMusic"};
    // The menu track goes first because only the front of the result is read here; the effect
    // slots are filled when Awake asks for the same names.
    for (const Slot& s : kSlots) names.push_back(s.name);
    AudioClip* menuMusic = Audio::LoadClips(names).front();
    GameObject* go = GameObject::Create("AudioController");
    GameObject* music = GameObject::Create("BGmusic", go);
    auto* source = music->AddComponent<AudioSource>();
    source->clip = menuMusic;
    source->loop = true;
    auto* controller = go->AddComponent<AudioController>();
    // Awake has already run inside AddComponent, so duplicate_ is settled by now. A controller
    // that lost the claim gets no music, and the caller receives the holder.
    if (controller->duplicate_) return Instance();
    controller->BGmusic = source;
    // Muting comes before Play, so with the sound off no music is heard before the first Update.
    controller->SyncMusicMute();
    source->Play();
    return controller;
}

void AudioController::Awake() {
    if (!ClaimSingleInstance(s_instance, this)) {
        duplicate_ = true;
        return;
    }
    LoadClips();
    // Create attaches the music only after Awake has run, so this branch serves controllers whose
    // source was set earlier.
    if (AudioSource* music = BGmusic.get()) {
        SyncMusicMute();
        music->Play();
    }
}

void AudioController::LoadClips() {
    std::vector<std::string> names;
    for (const Slot& s : kSlots) names.push_back(s.name);
    std::vector<AudioClip*> clips = Audio::LoadClips(names);
    // Clip i belongs to row i, since the names went out in table order. A slot that already holds
    // a clip keeps it.
    for (size_t i = 0; i < clips.size(); ++i)
        if (!(this->*kSlots[i].member)) this->*kSlots[i].member = clips[i];
}

// A key_sound of 0 or a running battle mutes, 1 outside a battle unmutes, and another value
// outside a battle leaves the mute as it was. With key_sound at 1, the music returns on the first
// Update after isMSGamePlay turns false.
void AudioController::SyncMusicMute() {
    AudioSource* music = BGmusic.get();
    if (!music) return;
    // The battle plays its own music; the menu music waits under it.
    if (GameManager::key_sound == 0 || GameManager::isMSGamePlay) music->mute = true;
    else if (GameManager::key_sound == 1) music->mute = false;
}

void AudioController::Update() { SyncMusicMute(); }

// The switch is read once, at the start, so turning it off does not make this code end effects
// already begun. An empty slot is passed over in silence.
void AudioController::RunClip(AudioClip* clip) {
    if (GameManager::key_sound != 1 || !clip) return;
    StartCoroutine(playOnce(clip));
}

// The match is exact, capitals included: "win" finds its slot, "Win" does not. Null means an
// unknown name or a slot without a clip.
AudioClip* AudioController::ClipNamed(const std::string& clipName) const {
    for (const Slot& s : kSlots)
        if (clipName == s.name) return this->*s.member;
    return nullptr;
}

void AudioController::RunClipNamed(const std::string& clipName) {
    AudioClip* clip = ClipNamed(clipName);
    if (!clip) {
        Log::Error("no sound named " + clipName);
        return;
    }
    RunClip(clip);
}

void AudioController::SoundBtnAll() { RunClip(buttonAll); }
void AudioController::SoundAttack125() { RunClip(attack125); }
void AudioController::SoundAttack3() { RunClip(attack3); }
void AudioController::SoundAttack4() { RunClip(attack4); }
void AudioController::SoundGun1() { RunClip(Gun1); }
void AudioController::SoundGun2() { RunClip(Gun2); }
void AudioController::SoundGun3() { RunClip(Gun3); }
void AudioController::SoundGun4() { RunClip(Gun4); }
void AudioController::SoundGun5() { RunClip(Gun5); }
void AudioController::SoundGun6() { RunClip(Gun6); }
void AudioController::SoundGunError() { RunClip(GunError); }
void AudioController::SoundSkill1P1() { RunClip(skill1P1); }
void AudioController::SoundSkill2P1() { RunClip(skill2P1); }
void AudioController::SoundSkill1P2() { RunClip(skill1P2); }
void AudioController::SoundSkill2P2() { RunClip(skill2P2); }
void AudioController::SoundSkill1P3() { RunClip(skill1P3); }
void AudioController::SoundSkill2P3() { RunClip(skill2P3); }
void AudioController::SoundHurt() { RunClip(hurt); }
void AudioController::SoundCoinDrop() { RunClip(coinDrop); }
void AudioController::SoundWin() { RunClip(win); }
void AudioController::SoundLose() { RunClip(lose); }
void AudioController::SoundUpgradeSuccess() { RunClip(upgrade); }
void AudioController::SoundAttackUnit1() { RunClip(attackUnit1); }
void AudioController::SoundAttackUnit2() { RunClip(attackUnit2); }
void AudioController::SoundAttackUnit3() { RunClip(attackUnit3); }
void AudioController::SoundAttackUnit5() { RunClip(attackUnit5); }
void AudioController::SoundAttackUnit7() { RunClip(attackUnit7); }
void AudioController::SoundBomb() { RunClip(bomb); }

void AudioController::RegisterConsoleFields() {
    const char* cls = "AudioController";
    Reflection::RegisterComponent<AudioController>(cls);
    Reflection::Class(cls).members["musicMuted"] = [](void* self) -> NodePtr {
        // The node keeps a copy of the handle, so a read after the music is gone finds it empty
        // and answers "true".
        Ref<AudioSource> music = static_cast<AudioController*>(self)->BGmusic;
        return MakeReadOnlyNode([music] { return std::string(!music || music->mute ? "true" : "false"); });
    };
    Reflection::Class(cls).methods["RunClip"] = [](void* self, const std::vector<std::string>& args, std::string&,
                                                   std::string& error) {
        if (args.size() != 1) {
            error = "RunClip takes one sound name";
            return false;
        }
        auto* c = static_cast<AudioController*>(self);
        // Looked up first so that an unknown name comes back as the command's error. With the
        // sound off a known name still returns true, though nothing plays.
        if (!c->ClipNamed(ValueText::Unquote(args[0]))) {
            error = "no sound named " + args[0];
            return false;
        }
        c->RunClipNamed(ValueText::Unquote(args[0]));
        return true;
    };
    Reflection::Method<AudioController>(cls, "SoundBtnAll", [](AudioController* c) { c->SoundBtnAll(); });
    Reflection::Method<AudioController>(cls, "SoundWin", [](AudioController* c) { c->SoundWin(); });
    Reflection::Method<AudioController>(cls, "SoundLose", [](AudioController* c) { c->SoundLose(); });
}
