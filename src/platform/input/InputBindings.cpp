/*
 * Maps game actions to lists of key and pad button names and answers whether an action is held,
 * pressed or released. One shared table holds the bindings; it starts from the defaults, and Load
 * replaces it with the stored JSON when that can be read. BindKey, BindPad, the clearing methods
 * and ResetToDefaults change the table and save it at once, while FromJson only changes it in
 * memory. The action queries look names up in Input and Gamepad at each call, so they reflect the
 * current frame and a new binding works immediately.
 */
#include "platform/input/InputBindings.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include "platform/core/Log.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/storage/PlayerPrefs.h"

// Used by MoveAxis alone; stickPast has its own fixed threshold of one half. It must stay below 1,
// because MoveAxis divides by 1 minus this value.
float InputBindings::stickDeadZone = 0.25f;

namespace {
constexpr int kCount = static_cast<int>(InputAction::Count);
// Indexed by the value of InputAction, so the order must match the enum. The names are also the
// keys in the saved JSON: after a rename, old entries are skipped as unknown.
const char* kNames[kCount] = {"MoveLeft", "MoveRight", "Jump",         "Attack",     "Fire",  "Skill1",
                              "Skill2",   "Summon",    "Unit",         "HealthPotion", "ManaPotion", "Pause"};

struct State {
    std::array<InputBindings::Binding, kCount> table;
    bool initialised = false;
    bool enabled = true;
};
// Fills the defaults on first use, so queries work even before Load is called.
State& S() {
    static State s;
    if (!s.initialised) {
        s.initialised = true;
        for (int i = 0; i < kCount; ++i) s.table[i] = InputBindings::Default(static_cast<InputAction>(i));
    }
    return s;
}

// Keeps table access in bounds: InputAction::Count, for example, lands on the last action.
int idx(InputAction a) { return std::clamp(static_cast<int>(a), 0, kCount - 1); }

// Keys compare by what they press, so "space" and "Space" are the same key.
bool sameKey(const std::string& a, const std::string& b) {
    // An unknown name has code -1 and matches nothing, not even itself.
    int ca = Input::KeyCode(a), cb = Input::KeyCode(b);
    return ca >= 0 && ca == cb;
}

// A slot past the end appends: in {"A", "Left"}, "D" at slot 1 gives {"A", "D"}, while slot 5
// gives {"A", "Left", "D"}. Of duplicates, the first stays.
void place(std::vector<std::string>& list, int slot, const std::string& name) {
    if (slot < 0) slot = 0;
    if (slot < static_cast<int>(list.size())) list[slot] = name;
    else list.push_back(name);
    // A name listed twice in one action is one binding.
    std::vector<std::string> unique;
    for (auto& n : list)
        if (std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(n);
    list = unique;
}

// Treats the stick as a digital direction, for the two move actions only. Exactly half way does
// not count.
bool stickPast(InputAction a) {
    float x = Gamepad::GetAxis("LeftX");
    if (a == InputAction::MoveLeft) return x < -0.5f;
    if (a == InputAction::MoveRight) return x > 0.5f;
    return false;
}
}  // namespace

const char* InputBindings::ActionName(InputAction a) { return kNames[idx(a)]; }

// Names must match exactly, including case. On failure out is left untouched.
bool InputBindings::ParseAction(const std::string& name, InputAction& out) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<InputAction>(i);
            return true;
        }
    return false;
}

std::vector<InputAction> InputBindings::AllActions() {
    std::vector<InputAction> v;
    for (int i = 0; i < kCount; ++i) v.push_back(static_cast<InputAction>(i));
    return v;
}

InputBindings::Binding InputBindings::Default(InputAction a) {
    switch (a) {
        case InputAction::MoveLeft: return {{"A", "Left"}, {"DPadLeft"}};
        case InputAction::MoveRight: return {{"D", "Right"}, {"DPadRight"}};
        case InputAction::Jump: return {{"Space", "W", "Up"}, {"A"}};
        case InputAction::Attack: return {{"J"}, {"X"}};
        case InputAction::Fire: return {{"K"}, {"B"}};
        case InputAction::Skill1: return {{"U"}, {"LB"}};
        case InputAction::Skill2: return {{"I"}, {"RB"}};
        case InputAction::Summon: return {{"L"}, {"Y"}};
        case InputAction::Unit: return {{"O"}, {"LT"}};
        case InputAction::HealthPotion: return {{"1"}, {"DPadDown"}};
        case InputAction::ManaPotion: return {{"2"}, {"DPadUp"}};
        case InputAction::Pause: return {{"Escape", "P"}, {"Start"}};
        case InputAction::Count: break;
    }
    return {};
}

const InputBindings::Binding& InputBindings::Get(InputAction a) { return S().table[idx(a)]; }

namespace {
// Kept apart from ResetToDefaults so that Load can restore the defaults without writing over the
// stored setting.
void resetTable() {
    for (int i = 0; i < kCount; ++i) S().table[i] = InputBindings::Default(static_cast<InputAction>(i));
}
}  // namespace

void InputBindings::ResetToDefaults() {
    resetTable();
    Save();
}

// Takes the key away from every action before placing it, so afterwards it has a single owner. The
// slot refers to the list after that removal: "A" bound to slot 1 of {"A", "Left"} ends up as
// {"Left", "A"}.
bool InputBindings::BindKey(InputAction a, int slot, const std::string& key) {
    if (Input::KeyCode(key) < 0) return false;
    // Going through the code stores the standard spelling, so "enter" is saved as "Return".
    std::string name = Input::KeyName(Input::KeyCode(key));
    for (int i = 0; i < kCount; ++i) {
        auto& keys = S().table[i].keys;
        keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const std::string& k) { return sameKey(k, name); }),
                   keys.end());
    }
    place(S().table[idx(a)].keys, slot, name);
    Save();
    return true;
}

// Works like BindKey, but compares and stores the button name as given, without converting its
// spelling.
bool InputBindings::BindPad(InputAction a, int slot, const std::string& button) {
    if (Gamepad::ButtonCode(button) < 0) return false;
    for (int i = 0; i < kCount; ++i) {
        auto& pad = S().table[i].pad;
        pad.erase(std::remove(pad.begin(), pad.end(), button), pad.end());
    }
    place(S().table[idx(a)].pad, slot, button);
    Save();
    return true;
}

// Finds the first action, in enum order, that uses the key; owner is written only when the result
// is true.
bool InputBindings::KeyOwner(const std::string& key, InputAction& owner) {
    if (Input::KeyCode(key) < 0) return false;
    for (int i = 0; i < kCount; ++i)
        for (auto& k : S().table[i].keys)
            if (sameKey(k, key)) {
                owner = static_cast<InputAction>(i);
                return true;
            }
    return false;
}

bool InputBindings::PadOwner(const std::string& button, InputAction& owner) {
    if (Gamepad::ButtonCode(button) < 0) return false;
    for (int i = 0; i < kCount; ++i)
        for (auto& b : S().table[i].pad)
            if (b == button) {
                owner = static_cast<InputAction>(i);
                return true;
            }
    return false;
}

void InputBindings::ClearKeys(InputAction a) {
    S().table[idx(a)].keys.clear();
    Save();
}
void InputBindings::ClearPad(InputAction a) {
    S().table[idx(a)].pad.clear();
    Save();
}

std::string InputBindings::ToJson() {
    nlohmann::json actions = nlohmann::json::object();
    for (int i = 0; i < kCount; ++i)
        actions[kNames[i]] = {{"keys", S().table[i].keys}, {"pad", S().table[i].pad}};
    nlohmann::json root{{"version", 1}, {"actions", actions}};
    return root.dump();
}

// Returning false leaves the current table as it was. Only a missing outer structure fails; bad
// entries inside are skipped.
bool InputBindings::FromJson(const std::string& text, std::string& error) {
    // With exceptions turned off, a syntax error gives a discarded value, which is tested next.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto it = root.find("actions");
    if (it == root.end() || !it->is_object()) {
        error = "no \"actions\" object";
        return false;
    }
    // Build the whole table first so a bad entry never leaves half of it.
    std::array<Binding, kCount> table;
    // Actions the text does not mention keep their defaults.
    for (int i = 0; i < kCount; ++i) table[i] = Default(static_cast<InputAction>(i));
    for (auto& [name, entry] : it->items()) {
        InputAction a;
        if (!ParseAction(name, a)) {
            Log::Error("input bindings: unknown action " + name + " skipped");
            continue;
        }
        if (!entry.is_object()) continue;
        // An entry replaces both lists: {"Jump": {"keys": ["Space"]}} leaves Jump with Space and
        // no pad button. Names that are unknown or not strings are dropped.
        Binding b;
        if (auto k = entry.find("keys"); k != entry.end() && k->is_array())
            for (auto& v : *k)
                if (v.is_string() && Input::KeyCode(v.get<std::string>()) >= 0) b.keys.push_back(v.get<std::string>());
        if (auto p = entry.find("pad"); p != entry.end() && p->is_array())
            for (auto& v : *p)
                if (v.is_string() && Gamepad::ButtonCode(v.get<std::string>()) >= 0) b.pad.push_back(v.get<std::string>());
        table[idx(a)] = b;
    }
    S().table = table;
    return true;
}

// Having nothing stored is a success with the defaults; false means that a stored text could not
// be used.
bool InputBindings::Load() {
    resetTable();
    if (!PlayerPrefs::HasKey(PrefsKey)) return true;
    std::string error;
    if (!FromJson(PlayerPrefs::GetString(PrefsKey), error)) {
        // The stored text stays as it is until the player changes a binding.
        Log::Error(std::string("input bindings: stored setting unreadable (") + error + "), using the defaults");
        resetTable();
        return false;
    }
    return true;
}

void InputBindings::Save() { PlayerPrefs::SetString(PrefsKey, ToJson()); }

// Any one bound key or button is enough, and the left stick counts for the move actions.
bool InputBindings::ActionHeld(InputAction a) {
    if (!S().enabled) return false;
    const Binding& b = Get(a);
    for (auto& k : b.keys)
        if (Input::GetKey(k)) return true;
    for (auto& p : b.pad)
        if (Gamepad::GetButton(p)) return true;
    return stickPast(a);
}

// Looks at each key's own press, so pressing a second bound key while the first is held reports
// down again. The stick gives no press or release here.
bool InputBindings::ActionDown(InputAction a) {
    if (!S().enabled) return false;
    const Binding& b = Get(a);
    for (auto& k : b.keys)
        if (Input::GetKeyDown(k)) return true;
    for (auto& p : b.pad)
        if (Gamepad::GetButtonDown(p)) return true;
    return false;
}

// True when any bound key goes up, even if another key of the same action is still held.
bool InputBindings::ActionUp(InputAction a) {
    if (!S().enabled) return false;
    const Binding& b = Get(a);
    for (auto& k : b.keys)
        if (Input::GetKeyUp(k)) return true;
    for (auto& p : b.pad)
        if (Gamepad::GetButtonUp(p)) return true;
    return false;
}

float InputBindings::MoveAxis() {
    if (!S().enabled) return 0;
    // Repeats the key and button part of ActionHeld without the stick; with it, a stick past half
    // way would count as digital and jump to full speed.
    auto held = [](InputAction a) {
        const Binding& b = Get(a);
        for (auto& k : b.keys)
            if (Input::GetKey(k)) return true;
        for (auto& p : b.pad)
            if (Gamepad::GetButton(p)) return true;
        return false;
    };
    float digital = (held(InputAction::MoveRight) ? 1.f : 0.f) - (held(InputAction::MoveLeft) ? 1.f : 0.f);
    // Opposite directions held together cancel to 0, and then the stick decides.
    if (digital != 0) return digital;
    float x = Gamepad::GetAxis("LeftX");
    if (std::fabs(x) < stickDeadZone) return 0;
    // Rescales so that movement starts from 0 at the edge of the dead zone: with 0.25, x = 0.625
    // gives 0.375 / 0.75 = 0.5, and x = 1 still gives 1.
    float s = (std::fabs(x) - stickDeadZone) / (1 - stickDeadZone);
    return std::clamp(x < 0 ? -s : s, -1.f, 1.f);
}

// Switches off only the action queries and MoveAxis; bindings can still be read, changed and
// saved.
void InputBindings::SetEnabled(bool on) { S().enabled = on; }
bool InputBindings::Enabled() { return S().enabled; }
