#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>
#include "platform/core/Component.h"

// Keeps the player's progress across runs in the stored settings: one key
// per saved member, named like the member. Loads once at start-up and writes
// everything back at the pause, resume and quit notifications and when a
// screen asks for it. One controller lives for the whole run; a second copy
// destroys itself without touching the state.
class SaveGameController : public Component {
    BG_COMPONENT(SaveGameController)
public:
    // The live save controller, or nullptr.
    static SaveGameController* Instance();

    // Every saved key present in the store replaces its member; absent keys
    // leave the member as it is. Unreadable values are logged and skipped
    // (an int array keeps the entries it could not supply).
    static void LoadGame();
    // Writes all saved keys, in their fixed order, in one batch so a crash
    // never leaves half a save. False (and an error in the log) if the store
    // refused the batch.
    static bool SaveGame();
    // The same write, named for what the callers want from it: the win and
    // lose windows call it after booking a result, and the hub when it opens,
    // so a crash loses at most the battle that was in progress.
    static bool SaveProgress();
    // Stamps the piece-shop clock with now when it has never been set.
    static void FixTime();
    // The daily change, run by the hub each time it opens: on a day of the
    // year other than the saved one, unlock the next daily reward, remember
    // the day and start the daily missions over. Only the day of the year is
    // compared, so the same date a year later is not a new day. True when it
    // fired.
    static bool ApplyDayChange();

    // Stored form of an int array: Base64 of a marker byte 1 followed by each
    // value as 4 bytes, little-endian.
    static std::string EncodeIntArray(std::span<const int> values);
    // False (with the reason in *error) for text that is not Base64, lacks
    // the marker or has a partial value.
    static bool DecodeIntArray(const std::string& text, std::vector<int>& out, std::string* error = nullptr);

    // The saved keys in the order they are written and read.
    static std::vector<std::string> SavedKeys();

    // A saved key whose member lives in a layer above the game state (the
    // mission lists): written as text after the state's own keys, in the
    // order added, and handed back to `load` when the key is stored.
    struct SavedText {
        std::string key;
        std::function<std::string()> save;
        std::function<void(const std::string& stored)> load;
    };
    static void AddSavedText(SavedText part);
    // Runs when ApplyDayChange fires, after the daily reward moved on.
    static void AddDayChangeHook(std::function<void()> fn);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool IsLive() const;
    static inline Ref<SaveGameController> instance_;
    bool duplicate_ = false;
};
