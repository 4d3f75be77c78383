/*
 * Merges all open game controllers and injected input into a single set of buttons and axes.
 * HandleEvent and the Inject functions record raw state by source, then recompute rebuilds the
 * merged view and notes which buttons changed; the getters read only that view. BeginFrame clears
 * the changes, so it has to run before a frame's events are handled and not between them and the
 * code that reads them. All state sits in one static object.
 */
#include "platform/input/Gamepad.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {
// Codes 0..20 are SDL's buttons; the two triggers get their own codes.
constexpr int kLT = 100, kRT = 101;

// Input is kept by source so that one pad can be released or unplugged without disturbing the
// others or the injected input. held, down, up and axes are derived from it by recompute.
struct State {
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    std::map<SDL_JoystickID, std::set<int>> heldBy;  // per pad
    std::set<int> injected;
    std::set<int> held, down, up;
    std::map<int, float> axes;  // summed view: the largest magnitude wins
    std::map<SDL_JoystickID, std::map<int, float>> axesBy;
    std::map<int, float> injectedAxes;
};
State& S() {
    static State s;
    return s;
}

const std::map<std::string, int>& names() {
    static const std::map<std::string, int> m{
        {"A", SDL_CONTROLLER_BUTTON_A}, {"B", SDL_CONTROLLER_BUTTON_B}, {"X", SDL_CONTROLLER_BUTTON_X},
        {"Y", SDL_CONTROLLER_BUTTON_Y}, {"Back", SDL_CONTROLLER_BUTTON_BACK}, {"Guide", SDL_CONTROLLER_BUTTON_GUIDE},
        {"Start", SDL_CONTROLLER_BUTTON_START}, {"LeftStick", SDL_CONTROLLER_BUTTON_LEFTSTICK},
        {"RightStick", SDL_CONTROLLER_BUTTON_RIGHTSTICK}, {"LB", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"RB", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}, {"DPadUp", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"DPadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN}, {"DPadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"DPadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {"LT", kLT}, {"RT", kRT}};
    return m;
}
const std::map<std::string, int>& axisNames() {
    static const std::map<std::string, int> m{
        {"LeftX", SDL_CONTROLLER_AXIS_LEFTX},   {"LeftY", SDL_CONTROLLER_AXIS_LEFTY},
        {"RightX", SDL_CONTROLLER_AXIS_RIGHTX}, {"RightY", SDL_CONTROLLER_AXIS_RIGHTY},
        {"LT", SDL_CONTROLLER_AXIS_TRIGGERLEFT}, {"RT", SDL_CONTROLLER_AXIS_TRIGGERRIGHT}};
    return m;
}

// Compares the new union of held buttons with the previous one. If two pads hold A, the second
// press adds no down and the first release adds no up. down and up only grow here, so a quick tap
// within one frame shows in both.
void recompute() {
    State& s = S();
    std::set<int> now = s.injected;
    for (auto& [id, set] : s.heldBy) now.insert(set.begin(), set.end());
    for (int c : now)
        if (!s.held.count(c)) s.down.insert(c);
    for (int c : s.held)
        if (!now.count(c)) s.up.insert(c);
    // Replaced only after both comparisons, which need the previous set.
    s.held = now;
    // Injected values are the starting point and a pad replaces one only if it is larger in size:
    // injected 0.3 against a pad's -0.8 gives -0.8.
    s.axes = s.injectedAxes;
    for (auto& [id, m] : s.axesBy)
        for (auto& [a, v] : m)
            if (std::fabs(v) > std::fabs(s.axes[a])) s.axes[a] = v;
}

void setButton(SDL_JoystickID pad, int code, bool on) {
    auto& set = S().heldBy[pad];
    if (on) set.insert(code);
    else set.erase(code);
}
}  // namespace

// Forgets all input without reporting any button as released, and leaves the pads open.
void Gamepad::Reset() {
    State& s = S();
    s.heldBy.clear();
    s.injected.clear();
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.axes.clear();
    s.axesBy.clear();
    s.injectedAxes.clear();
}

void Gamepad::BeginFrame() {
    S().down.clear();
    S().up.clear();
}

void Gamepad::HandleEvent(const SDL_Event& e) {
    State& s = S();
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // For this event, which is a device index; in the removal and input events it is the
            // instance id, the key used by the maps.
            SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);
            if (gc) {
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
                // SDL counts repeated opens of the same controller, so this close gives back only
                // the extra one.
                if (s.pads.count(id)) SDL_GameControllerClose(gc);  // already open
                else s.pads[id] = gc;
            }
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = s.pads.find(e.cdevice.which);
            if (it != s.pads.end()) {
                SDL_GameControllerClose(it->second);
                s.pads.erase(it);
            }
            // Dropping the pad's input lets recompute report its held buttons as released, unless
            // another source still holds them.
            s.heldBy.erase(e.cdevice.which);
            s.axesBy.erase(e.cdevice.which);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            setButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            float v = static_cast<float>(e.caxis.value) / 32767.f;
            // The raw range reaches -32768, which divides to slightly below -1.
            v = std::clamp(v, -1.f, 1.f);
            // SDL reports stick y as positive downwards; the flip makes up positive.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
            s.axesBy[e.caxis.which][e.caxis.axis] = v;
            // Triggers also act as buttons past half travel: raw 16384 counts as pressed, 16383
            // does not.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) setButton(e.caxis.which, kLT, v > 0.5f);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) setButton(e.caxis.which, kRT, v > 0.5f);
            break;
        }
        default:
            return;
    }
    recompute();
}

// Unlike Reset, this keeps injected input and reports the released buttons through up.
void Gamepad::ReleaseAll() {
    State& s = S();
    s.heldBy.clear();
    s.axesBy.clear();
    recompute();
}

void Gamepad::CloseAll() {
    for (auto& [id, gc] : S().pads) SDL_GameControllerClose(gc);
    S().pads.clear();
    Reset();
}

int Gamepad::Connected() { return static_cast<int>(S().pads.size()); }

int Gamepad::ButtonCode(const std::string& name) {
    auto it = names().find(name);
    // -1 never enters the button sets, so asking for an unknown name simply gives false.
    return it == names().end() ? -1 : it->second;
}
std::string Gamepad::ButtonName(int code) {
    for (auto& [n, c] : names())
        if (c == code) return n;
    return "";
}
bool Gamepad::GetButton(int c) { return S().held.count(c) != 0; }
bool Gamepad::GetButtonDown(int c) { return S().down.count(c) != 0; }
bool Gamepad::GetButtonUp(int c) { return S().up.count(c) != 0; }
bool Gamepad::GetButton(const std::string& n) { return GetButton(ButtonCode(n)); }
bool Gamepad::GetButtonDown(const std::string& n) { return GetButtonDown(ButtonCode(n)); }
bool Gamepad::GetButtonUp(const std::string& n) { return GetButtonUp(ButtonCode(n)); }

float Gamepad::GetAxis(const std::string& name) {
    auto it = axisNames().find(name);
    if (it == axisNames().end()) return 0;
    // An axis has no entry until it is first moved or injected, and reads as 0 until then.
    auto v = S().axes.find(it->second);
    return v == S().axes.end() ? 0.f : v->second;
}

void Gamepad::InjectButton(const std::string& name, bool on) {
    int c = ButtonCode(name);
    if (c < 0) return;
    // An injected button stays held across frames until it is switched off here or Reset is
    // called.
    if (on) S().injected.insert(c);
    else S().injected.erase(c);
    recompute();
}

void Gamepad::InjectAxis(const std::string& name, float value) {
    auto it = axisNames().find(name);
    if (it == axisNames().end()) return;
    // The value is taken as given, with up already positive for y. Injecting 0 lets any pad
    // movement show through.
    S().injectedAxes[it->second] = std::clamp(value, -1.f, 1.f);
    recompute();
}
