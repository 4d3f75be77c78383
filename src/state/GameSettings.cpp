/*
 * Holds five device settings in one in-memory Values and keeps PlayerPrefs, Audio, Localization
 * and Display in step with it. Load fills the copy from the store and ends in Apply, which pushes
 * the whole set out; a single setter updates its own value, key and subsystem without going
 * through Apply. Getters read memory only, so until Load has run they report the built-in
 * defaults, not what is stored.
 */
#include "state/GameSettings.h"
#include <algorithm>
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/ConsoleClass.h"
#include "platform/render/Display.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/system/AppServices.h"
#include "platform/text/Localization.h"

namespace {
// These initializers are the default values. Load and ResetToDefaults start from a fresh Values
// but replace English with the system language; the process reset leaves English in place until
// Load runs.
struct Values {
    int music = GameSettings::kVolumeSteps;
    int effects = GameSettings::kVolumeSteps;
    std::string language = Localization::English;
    bool fullscreen = false;
    bool pauseOnFocusLoss = true;
};
// Constructed on the first call, so it is ready however the static initializers of different files
// are ordered.
Values& V() {
    static Values v;
    return v;
}

}  // namespace

// The in-memory copy goes back to the defaults; Load reads the stored
// values again at the start of the next run.
BG_ON_PROCESS_RESET(ProcessReset::kGame) { V() = Values{}; }

namespace {
// Gates stored names as well as those passed to SetLanguage. A new language has to be added here,
// or Load replaces it with the system language.
bool knownLanguage(const std::string& l) { return l == Localization::English || l == Localization::Vietnamese; }

// An out-of-range value yields the fallback, not the nearest bound: with 0..10 and fallback 10, a
// stored -3 becomes 10, not 0.
int readInt(const char* key, int lo, int hi, int fallback) {
    if (!PlayerPrefs::HasKey(key)) return fallback;
    const int v = PlayerPrefs::GetInt(key, fallback);
    if (v < lo || v > hi) {
        Log::Error(std::string("settings: stored ") + key + " = " + std::to_string(v) + " is outside " +
                   std::to_string(lo) + ".." + std::to_string(hi) + "; using " + std::to_string(fallback));
        // Overwrites the bad value, so a later Load finds one in range.
        PlayerPrefs::SetInt(key, fallback);
        return fallback;
    }
    return v;
}
}  // namespace

void GameSettings::Load() {
    Values d;
    d.language = AppServices::SystemLanguage();
    Values& v = V();
    v.music = readInt(MusicVolumeKey, 0, kVolumeSteps, d.music);
    v.effects = readInt(EffectsVolumeKey, 0, kVolumeSteps, d.effects);
    v.fullscreen = readInt(FullscreenKey, 0, 1, 0) == 1;
    v.pauseOnFocusLoss = readInt(PauseOnFocusLossKey, 0, 1, 1) == 1;
    v.language = d.language;
    // With no stored key nothing is written here, so the language goes on following the device at
    // each Load until something stores a choice.
    if (PlayerPrefs::HasKey(LanguageKey)) {
        const std::string stored = PlayerPrefs::GetString(LanguageKey);
        if (knownLanguage(stored)) v.language = stored;
        else {
            Log::Error("settings: stored language \"" + stored + "\" is not one the game has; using " + d.language);
            PlayerPrefs::SetString(LanguageKey, d.language);
        }
    }
    Apply();
}

void GameSettings::Apply() {
    const Values& v = V();
    // The cast comes before the division because 7 / 10 in integers would be 0 instead of 0.7.
    Audio::SetMusicVolume(static_cast<float>(v.music) / kVolumeSteps);
    Audio::SetEffectsVolume(static_cast<float>(v.effects) / kVolumeSteps);
    Localization::SetLanguage(v.language);
    Display::SetFullscreen(v.fullscreen);
    Display::SetPauseWhenFocusLost(v.pauseOnFocusLoss);
}

void GameSettings::ResetToDefaults() {
    Values d;
    d.language = AppServices::SystemLanguage();
    V() = d;
    PlayerPrefs::BeginBatch();
    PlayerPrefs::SetInt(MusicVolumeKey, d.music);
    PlayerPrefs::SetInt(EffectsVolumeKey, d.effects);
    PlayerPrefs::SetString(LanguageKey, d.language);
    PlayerPrefs::SetInt(FullscreenKey, 0);
    PlayerPrefs::SetInt(PauseOnFocusLossKey, 1);
    PlayerPrefs::CommitBatch();
    Apply();
}

int GameSettings::MusicVolume() { return V().music; }
int GameSettings::EffectsVolume() { return V().effects; }
std::string GameSettings::Language() { return V().language; }
bool GameSettings::Fullscreen() { return V().fullscreen; }
bool GameSettings::PauseOnFocusLoss() { return V().pauseOnFocusLoss; }

void GameSettings::SetMusicVolume(int steps) {
    // The store and Audio are given the clamped member, not the argument, so a call with 12 leaves
    // 10 in all three places.
    V().music = std::clamp(steps, 0, kVolumeSteps);
    PlayerPrefs::SetInt(MusicVolumeKey, V().music);
    Audio::SetMusicVolume(static_cast<float>(V().music) / kVolumeSteps);
}

void GameSettings::SetEffectsVolume(int steps) {
    V().effects = std::clamp(steps, 0, kVolumeSteps);
    PlayerPrefs::SetInt(EffectsVolumeKey, V().effects);
    Audio::SetEffectsVolume(static_cast<float>(V().effects) / kVolumeSteps);
}

bool GameSettings::SetLanguage(const std::string& language) {
    // Tested before anything is written, so a refused name leaves memory, store and texts
    // agreeing.
    if (!knownLanguage(language)) return false;
    V().language = language;
    PlayerPrefs::SetString(LanguageKey, language);
    Localization::SetLanguage(language);
    return true;
}

void GameSettings::SetFullscreen(bool on) {
    V().fullscreen = on;
    PlayerPrefs::SetInt(FullscreenKey, on ? 1 : 0);
    Display::SetFullscreen(on);
}

void GameSettings::SetPauseOnFocusLoss(bool on) {
    V().pauseOnFocusLoss = on;
    PlayerPrefs::SetInt(PauseOnFocusLossKey, on ? 1 : 0);
    Display::SetPauseWhenFocusLost(on);
}

void GameSettings::RegisterConsoleFields() {
    auto c = ConsoleClass<GameSettings>::Static("GameSettings");
    c.Method("SetLanguage", [](GameSettings*, std::string language) {
        if (!SetLanguage(ValueText::Unquote(language))) return std::string("usage: call GameSettings.SetLanguage English|Vietnamese");
        return std::string();
    });
    c.Method("SetMusicVolume", [](GameSettings*, int v) {
        // The console refuses 11 with the usage text, while the setter itself would turn it into
        // 10. The 0..10 in that text is fixed and has to follow kVolumeSteps.
        if (v < 0 || v > kVolumeSteps) return std::string("usage: call GameSettings.SetMusicVolume 0..10");
        SetMusicVolume(v);
        return std::string();
    });
    c.StaticComputed("musicVolume", [] { return std::to_string(MusicVolume()); });
    c.StaticComputed("effectsVolume", [] { return std::to_string(EffectsVolume()); });
    c.StaticComputed("language", [] { return ValueText::Quote(Language()); });
    c.StaticComputed("fullscreen", [] { return std::string(Fullscreen() ? "true" : "false"); });
    c.StaticComputed("pauseOnFocusLoss", [] { return std::string(PauseOnFocusLoss() ? "true" : "false"); });
}
