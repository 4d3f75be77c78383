#pragma once
#include <string>
#include <vector>

// The battle's actions, each reachable from keys and pad buttons.
enum class InputAction {
    MoveLeft, MoveRight, Jump, Attack, Fire, Skill1, Skill2, Summon, Unit, HealthPotion, ManaPotion, Pause,
    Count
};

// Which keys and pad buttons trigger each action. Defaults:
//   MoveLeft A / Left, pad DPadLeft (and the left stick)
//   MoveRight D / Right, pad DPadRight (and the left stick)
//   Jump Space / W / Up, pad A        Attack J, pad X       Fire K, pad B
//   Skill1 U, pad LB     Skill2 I, pad RB     Summon L, pad Y     Unit O, pad LT
//   HealthPotion 1, pad DPadDown     ManaPotion 2, pad DPadUp     Pause Escape / P, pad Start
// A key or pad button drives one action: binding it to an action takes it
// from any other. The table is kept in the stored setting "inputBindings"
// (JSON): every change below is written at once, and Load (after the
// stored settings are open) reads it back.
class InputBindings {
public:
    static constexpr const char* PrefsKey = "inputBindings";

    struct Binding {
        std::vector<std::string> keys;  // Input key names
        std::vector<std::string> pad;   // Gamepad button names
    };

    static const char* ActionName(InputAction a);
    static bool ParseAction(const std::string& name, InputAction& out);
    static std::vector<InputAction> AllActions();

    static const Binding& Get(InputAction a);
    static Binding Default(InputAction a);
    // Back to the defaults (and stored).
    static void ResetToDefaults();

    // Binds a key to the action in the given slot (appended when the slot
    // is past the end); false for an unknown key name, nothing changed.
    static bool BindKey(InputAction a, int slot, const std::string& key);
    static bool BindPad(InputAction a, int slot, const std::string& button);
    // The action a key or pad button drives now; false when it is free (or
    // not a name the game knows). Lets a settings screen refuse a binding
    // that would take the key from another action.
    static bool KeyOwner(const std::string& key, InputAction& owner);
    static bool PadOwner(const std::string& button, InputAction& owner);
    static void ClearKeys(InputAction a);
    static void ClearPad(InputAction a);

    // Stored settings. Load keeps the defaults (and logs why) when the
    // setting is missing or unreadable; unknown names in it are skipped.
    static bool Load();
    static void Save();
    static std::string ToJson();
    static bool FromJson(const std::string& json, std::string& error);

    // Queries for this frame (keys, pad buttons, and the stick for moving).
    static bool ActionDown(InputAction a);
    static bool ActionHeld(InputAction a);
    static bool ActionUp(InputAction a);
    // -1..1 from the move keys, the d-pad and the left stick.
    static float MoveAxis();
    static float stickDeadZone;
    // Lets the console take the keyboard without moving the hero.
    static void SetEnabled(bool on);
    static bool Enabled();
};
