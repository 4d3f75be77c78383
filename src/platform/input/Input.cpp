/*
 * Folds SDL events and injected input into one shared State, which the query methods then read.
 * BeginFrame drops the last frame's edges, ages what is still held and applies injected keys and
 * pointers. HandleEvent then adds the frame's real events, so it has to run after BeginFrame, or
 * its presses are wiped before a query sees them. Mouse, finger and injected pointers all go
 * through apply, which keeps the pointer list and the event list in step. Controller events pass
 * on to Gamepad, and the display reaches all of this through a small adapter registered during
 * static initialisation.
 */
#include "platform/input/Input.h"
#include <SDL.h>
#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/render/Display.h"

namespace {
// The display hands its input events here.
class InputFromDisplay : public DisplayInput {
public:
    void HandleEvent(const SDL_Event& e) override { Input::HandleEvent(e); }
    void ReleaseAll() override { Input::ReleaseAll(); }
    void Reset() override { Input::Reset(); }
    void CloseDevices() override { Input::CloseDevices(); }
};
InputFromDisplay g_fromDisplay;
// Must stay below g_fromDisplay, because objects in one source file are initialised in order. The
// comma expression makes the call and then gives the constant its value.
[[maybe_unused]] const bool g_installed = (Display::SetInput(&g_fromDisplay), true);
}  // namespace

namespace {
// A simulated key hold. The time in remaining runs only once started is set, so the frame that
// presses the key costs it nothing.
struct InjectedKey {
    int code;
    float remaining;
    bool started = false;
};

// A key stays in held from press to release, while down and up list only this frame's changes. A
// key pressed and released within one frame is in both down and up, but not in held.
struct State {
    std::unordered_set<int> held, down, up;
    std::string text;
    std::vector<PointerEvent> events;
    std::vector<Pointer> pointers;
    std::vector<PointerEvent> pendingPointer;  // injected, applied next frame
    std::vector<PointerEvent> laterPointer;    // injected, applied the frame after
    std::vector<InjectedKey> injectedKeys;
    std::map<SDL_FingerID, int> fingerIds;
    int nextInjectedId = 100;
    Vector2 mouse{0, 0};
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    float wheel = 0;
};
State& S() {
    static State s;
    return s;
}

// Skips ended pointers, so an id released this frame can go down again in the same frame as a new
// entry. The result points into the vector and is invalid after the next push_back or erase.
Pointer* find(int id) {
    for (auto& p : S().pointers)
        if (p.id == id && !p.ended) return &p;
    return nullptr;
}

// Updates the pointer list and then logs the event. The early returns also skip the log, so a
// repeated Down, or a Move or Up without a pointer, never shows in PointerEvents.
void apply(const PointerEvent& e, bool mouse, bool injected) {
    State& s = S();
    switch (e.type) {
        case PointerEvent::Type::Down: {
            if (find(e.id)) return;  // already down: ignore the repeat
            Pointer p;
            p.id = e.id;
            p.position = p.startPosition = e.position;
            p.began = true;
            p.mouse = mouse;
            p.injected = injected;
            s.pointers.push_back(p);
            break;
        }
        case PointerEvent::Type::Move: {
            Pointer* p = find(e.id);
            if (!p) return;  // a hovering mouse is not a pointer
            // Adds up over the frame: moves from x 10 to 14 and then to 20 leave a delta of 10,
            // not 6.
            p->delta += e.position - p->position;
            p->position = e.position;
            break;
        }
        case PointerEvent::Type::Up: {
            Pointer* p = find(e.id);
            if (!p) return;
            p->delta += e.position - p->position;
            p->position = e.position;
            p->ended = true;
            break;
        }
    }
    s.events.push_back(e);
}

// Gives a new finger the lowest id not in use: with 0 and 2 taken, the next finger gets 1. Without
// create, an unknown finger yields -1000, which cannot be mistaken for the mouse's -1.
int fingerId(SDL_FingerID f, bool create) {
    State& s = S();
    auto it = s.fingerIds.find(f);
    if (it != s.fingerIds.end()) return it->second;
    if (!create) return -1000;
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [k, v] : s.fingerIds)
            if (v == id) taken = true;
        if (!taken) break;
    }
    s.fingerIds[f] = id;
    return id;
}

// SDL reports the mouse in window points with y down. With a scale of 2 and a height of 1440
// pixels, y = 100 becomes 1440 - 200 = 1240.
Vector2 fromWindow(int x, int y) {
    float k = Display::PointToPixel();
    return {static_cast<float>(x) * k, static_cast<float>(Display::Height()) - static_cast<float>(y) * k};
}
// Touch positions arrive as fractions of the window, so no point scale is needed: ny = 0.25 at
// height 1080 gives 810.
Vector2 fromTouch(float nx, float ny) {
    return {nx * static_cast<float>(Display::Width()), (1.f - ny) * static_cast<float>(Display::Height())};
}

// Lower case, spaces and underscores matter only for the alias lookup: "Left_Shift" is looked up
// as "leftshift" and gives "Left Shift". A name without an alias is returned exactly as it came.
std::string canonical(const std::string& name) {
    static const std::map<std::string, std::string> aliases{
        {"enter", "Return"}, {"esc", "Escape"}, {"spacebar", "Space"}, {"del", "Delete"},
        {"leftshift", "Left Shift"}, {"rightshift", "Right Shift"}, {"leftctrl", "Left Ctrl"},
        {"rightctrl", "Right Ctrl"}, {"leftalt", "Left Alt"}, {"rightalt", "Right Alt"},
        {"leftarrow", "Left"}, {"rightarrow", "Right"}, {"uparrow", "Up"}, {"downarrow", "Down"},
        {"backquote", "`"}, {"grave", "`"}};
    std::string low;
    for (char c : name)
        if (c != ' ' && c != '_') low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = aliases.find(low);
    return it == aliases.end() ? name : it->second;
}
}  // namespace

// Also discards injected input still waiting in the queues. The last mouse position is kept.
void Input::Reset() {
    State& s = S();
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.text.clear();
    s.events.clear();
    s.pointers.clear();
    s.pendingPointer.clear();
    s.laterPointer.clear();
    s.injectedKeys.clear();
    s.fingerIds.clear();
    s.nextInjectedId = 100;
    for (int i = 0; i < 3; ++i) s.mouseHeld[i] = s.mouseDown[i] = s.mouseUp[i] = false;
    s.wheel = 0;
    Gamepad::Reset();
}

void Input::BeginFrame() {
    State& s = S();
    s.down.clear();
    s.up.clear();
    s.text.clear();
    s.events.clear();
    s.wheel = 0;
    for (int i = 0; i < 3; ++i) s.mouseDown[i] = s.mouseUp[i] = false;
    s.pointers.erase(std::remove_if(s.pointers.begin(), s.pointers.end(), [](const Pointer& p) { return p.ended; }),
                     s.pointers.end());
    for (auto& p : s.pointers) {
        p.began = false;
        p.delta = {0, 0};
        p.heldSeconds += Time::unscaledDeltaTime;
    }
    Gamepad::BeginFrame();

    // Injected keys: release the ones whose time is up, then press new ones.
    for (auto it = s.injectedKeys.begin(); it != s.injectedKeys.end();) {
        // With frames of 1/60 s, a 0.05 s hold is pressed in the first frame, counts down in the
        // next three and is released in the third of those. A hold of 0 is released one frame
        // after its press.
        if (it->started) {
            it->remaining -= Time::unscaledDeltaTime;
            // The small tolerance stops rounding in the repeated subtraction from adding an extra
            // frame.
            if (it->remaining <= 1e-5f) {
                // If a real release already took the key out of held, erase returns 0 and no
                // second up is reported.
                if (s.held.erase(it->code)) s.up.insert(it->code);
                it = s.injectedKeys.erase(it);
                continue;
            }
        } else {
            it->started = true;
            if (s.held.insert(it->code).second) s.down.insert(it->code);
        }
        ++it;
    }
    // The queues move up one step per frame: pending events are applied now, later ones become
    // pending. The clear is needed because a moved-from vector has no guaranteed contents.
    auto pending = std::move(s.pendingPointer);
    s.pendingPointer = std::move(s.laterPointer);
    s.laterPointer.clear();
    for (auto& e : pending) apply(e, false, true);
}

void Input::HandleEvent(const SDL_Event& e) {
    State& s = S();
    switch (e.type) {
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, and insert reports true only for a key that was not held, so
            // one hold gives one down.
            if (!e.key.repeat && s.held.insert(e.key.keysym.scancode).second) s.down.insert(e.key.keysym.scancode);
            break;
        case SDL_KEYUP:
            if (s.held.erase(e.key.keysym.scancode)) s.up.insert(e.key.keysym.scancode);
            break;
        case SDL_TEXTINPUT:
            s.text += e.text.text;
            break;
        case SDL_MOUSEMOTION:
            // SDL can also send touches as mouse events. They are ignored here because the finger
            // events below already cover them; otherwise one touch would make two pointers.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            s.mouse = fromWindow(e.motion.x, e.motion.y);
            apply({PointerEvent::Type::Move, -1, s.mouse}, true, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            bool isDown = e.type == SDL_MOUSEBUTTONDOWN;
            int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE                                      ? 2
                                                                                               : -1;
            s.mouse = fromWindow(e.button.x, e.button.y);
            // Other buttons map to -1 and only update the position. Right and middle set the
            // button arrays but make no pointer.
            if (b >= 0) {
                s.mouseHeld[b] = isDown;
                (isDown ? s.mouseDown : s.mouseUp)[b] = true;
            }
            if (b == 0)
                apply({isDown ? PointerEvent::Type::Down : PointerEvent::Type::Up, -1, s.mouse}, true, false);
            break;
        }
        case SDL_MOUSEWHEEL:
            s.wheel += e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
            break;
        case SDL_FINGERDOWN:
            apply({PointerEvent::Type::Down, fingerId(e.tfinger.fingerId, true), fromTouch(e.tfinger.x, e.tfinger.y)},
                  false, false);
            break;
        case SDL_FINGERMOTION: {
            int id = fingerId(e.tfinger.fingerId, false);
            if (id != -1000) apply({PointerEvent::Type::Move, id, fromTouch(e.tfinger.x, e.tfinger.y)}, false, false);
            break;
        }
        case SDL_FINGERUP: {
            int id = fingerId(e.tfinger.fingerId, false);
            if (id == -1000) break;
            apply({PointerEvent::Type::Up, id, fromTouch(e.tfinger.x, e.tfinger.y)}, false, false);
            // Freed only after the Up has been applied, so the id can go to the next finger.
            s.fingerIds.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            Gamepad::HandleEvent(e);
            break;
        default:
            break;
    }
}

void Input::CloseDevices() { Gamepad::CloseAll(); }

void Input::ReleaseAll() {
    State& s = S();
    std::vector<PointerEvent> ups;
    // Injected pointers are left out, so a scripted tap or drag survives a loss of focus.
    for (auto& p : s.pointers)
        if (!p.ended && !p.injected) ups.push_back({PointerEvent::Type::Up, p.id, p.position});
    for (auto& e : ups) apply(e, e.id == -1, false);
    // A late motion or release from a finger that was let go here now finds no id and is ignored.
    s.fingerIds.clear();
    for (int i = 0; i < 3; ++i) {
        if (s.mouseHeld[i]) s.mouseUp[i] = true;
        s.mouseHeld[i] = false;
    }
    // Keys with an entry in injectedKeys stay held until BeginFrame ends their time.
    for (int code : s.held)
        if (std::none_of(s.injectedKeys.begin(), s.injectedKeys.end(), [code](const InjectedKey& k) { return k.code == code; }))
            s.up.insert(code);
    // A separate pass, since erasing from held inside the loop above would invalidate its
    // iterator.
    for (int code : s.up) s.held.erase(code);
    Gamepad::ReleaseAll();
}

// Failures are cached as -1 too, so a bad name is not logged at every query, only again after the
// cache has been emptied. An empty name returns -1 without a log entry.
int Input::KeyCode(const std::string& name) {
    if (name.empty()) return -1;
    // Bindings ask by name many times a frame; names never change meaning.
    static std::unordered_map<std::string, int> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // Keeps the cache bounded if callers pass ever new names; entries are simply looked up again.
    if (cache.size() > 4096) cache.clear();
    int code = -1;
    std::string n = canonical(name);
    SDL_Scancode sc = SDL_GetScancodeFromName(n.c_str());
    if (sc == SDL_SCANCODE_UNKNOWN) Log::Error("unknown key name: " + name);
    else code = static_cast<int>(sc);
    cache[name] = code;
    return code;
}

std::string Input::KeyName(int code) {
    // Code 0 is SDL's unknown scancode, so it has no name either.
    if (code <= 0 || code >= SDL_NUM_SCANCODES) return "";
    const char* n = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
    return n ? n : "";
}

bool Input::GetKey(int code) { return S().held.count(code) != 0; }
bool Input::GetKeyDown(int code) { return S().down.count(code) != 0; }
bool Input::GetKeyUp(int code) { return S().up.count(code) != 0; }
// An unknown name becomes -1, which is never in the sets, so the query is false.
bool Input::GetKey(const std::string& name) { return GetKey(KeyCode(name)); }
bool Input::GetKeyDown(const std::string& name) { return GetKeyDown(KeyCode(name)); }
bool Input::GetKeyUp(const std::string& name) { return GetKeyUp(KeyCode(name)); }
bool Input::AnyKeyDown() { return !S().down.empty(); }
const std::string& Input::InputString() { return S().text; }

// Both lists are live references: the next BeginFrame or event changes them, so copy what must
// last.
const std::vector<PointerEvent>& Input::PointerEvents() { return S().events; }
const std::vector<Pointer>& Input::Pointers() { return S().pointers; }
// Unlike the internal find, this also returns a pointer that ended this frame.
const Pointer* Input::FindPointer(int id) {
    for (auto& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}
Vector2 Input::MousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
float Input::MouseWheel() { return S().wheel; }

// On a 1920 x 1080 display, (640, 180) becomes (960, 810).
Vector2 Input::ReferenceToScreen(Vector2 r) {
    float W = static_cast<float>(Display::Width()), H = static_cast<float>(Display::Height());
    return {r.x / 1280.f * W, H - r.y / 720.f * H};
}

// Ids cycle through 100 to 999, so overlapping taps stay separate pointers. The position is
// converted now, with the display size at the time of the call.
void Input::InjectTap(float x, float y) {
    State& s = S();
    int id = s.nextInjectedId++;
    if (s.nextInjectedId > 999) s.nextInjectedId = 100;
    Vector2 p = ReferenceToScreen({x, y});
    // Down on the next frame, up on the one after, as a quick finger would.
    s.pendingPointer.push_back({PointerEvent::Type::Down, id, p});
    s.laterPointer.push_back({PointerEvent::Type::Up, id, p});
}

// A negative time counts as 0. False means the name is unknown and nothing was queued.
bool Input::InjectKey(const std::string& name, float seconds) {
    int code = KeyCode(name);
    if (code < 0) return false;
    S().injectedKeys.push_back({code, std::max(seconds, 0.f)});
    return true;
}

// The caller must use the same id for the Down, Move and Up of one gesture. Events queued in the
// same frame are applied together, in order.
void Input::InjectPointer(PointerEvent::Type type, int id, Vector2 screen) {
    S().pendingPointer.push_back({type, id, screen});
}
