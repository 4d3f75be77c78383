#pragma once
#include <string>

// The player's device settings beyond the game state: music and effects
// volume, language, fullscreen and pausing when the window loses focus. Each
// lives under its own key in the stored settings, is written the moment it
// changes and takes effect at once; Load reads them all back at start-up
// (after the stored settings are open) and applies them. The sound switch
// stays with the game state (key_sound) and the key and pad bindings with
// InputBindings.
class GameSettings {
public:
    static constexpr const char* MusicVolumeKey = "settingMusicVolume";
    static constexpr const char* EffectsVolumeKey = "settingEffectsVolume";
    static constexpr const char* LanguageKey = "settingLanguage";
    static constexpr const char* FullscreenKey = "settingFullscreen";
    static constexpr const char* PauseOnFocusLossKey = "settingPauseOnFocusLoss";
    // Volumes are steps of a tenth.
    static constexpr int kVolumeSteps = 10;

    // Reads every setting (defaults for missing ones; a stored value out of
    // range is logged and replaced by the default) and applies them. With
    // no stored language the device's language is used.
    static void Load();
    // Applies the current values to the sound, the texts and the window.
    static void Apply();
    // Back to the defaults, stored and applied.
    static void ResetToDefaults();

    static int MusicVolume();    // 0..10
    static int EffectsVolume();  // 0..10
    static std::string Language();
    static bool Fullscreen();
    static bool PauseOnFocusLoss();

    // Each setter clamps, stores and applies.
    static void SetMusicVolume(int steps);
    static void SetEffectsVolume(int steps);
    // "English" or "Vietnamese"; false (nothing changed) for another name.
    static bool SetLanguage(const std::string& language);
    static void SetFullscreen(bool on);
    static void SetPauseOnFocusLoss(bool on);

    static void RegisterConsoleFields();
};
