#include "app/BattleCommands.h"
#include <cmath>
#include "app/Console.h"
#include "app/ControlTouch.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEventSystem.h"

namespace {

// Injected fingers of these commands; far from the real ones and the taps.
constexpr int kFinger = 90;
// Holding longer than this in one command is almost surely a typo.
constexpr float kLongestHold = 600.f;

// Finds the named button and where a finger must go to touch it (screen
// pixels, y up). Fails with a reason when it is missing, greyed out or
// covered by something else.
bool aim(const std::string& name, Vector2& screen, std::string& error) {
    Button* b = UIEventSystem::FindButton(name);
    if (!b || !b->isActiveAndEnabled()) {
        error = "no control named " + name + " on screen";
        return false;
    }
    return ControlTouch::Aim(b, screen, error);
}

bool parseSeconds(const std::string& t, float& out) {
    double d;
    if (!ValueText::ParseDouble(t, d) || !std::isfinite(d) || d < 0 || d > kLongestHold) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

void BattleCommands::Register() {
    Console::Register("press", "press NAME — taps the battle button named NAME (down, then up)", [](Console::Context& c) {
        if (c.args.size() != 1) { c.error = "usage: press NAME"; return false; }
        Engine* e = Console::GetEngine();
        if (!e) { c.error = "no game running"; return false; }
        Vector2 at;
        if (!aim(ValueText::Unquote(c.args[0]), at, c.error)) return false;
        Input::InjectPointer(PointerEvent::Type::Down, kFinger, at);
        e->Frames(1);
        Input::InjectPointer(PointerEvent::Type::Up, kFinger, at);
        e->Frames(1);
        return true;
    });
    Console::Register("hold", "hold NAME SECONDS — rests a finger on the battle button NAME, then lifts it",
                      [](Console::Context& c) {
        float seconds = 0;
        if (c.args.size() != 2) { c.error = "usage: hold NAME SECONDS"; return false; }
        if (!parseSeconds(c.args[1], seconds)) {
            c.error = "hold time must be a number of seconds from 0 to 600";
            return false;
        }
        Engine* e = Console::GetEngine();
        if (!e) { c.error = "no game running"; return false; }
        Vector2 at;
        if (!aim(ValueText::Unquote(c.args[0]), at, c.error)) return false;
        Input::InjectPointer(PointerEvent::Type::Down, kFinger, at);
        const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60.f)));
        e->Frames(frames);
        Input::InjectPointer(PointerEvent::Type::Up, kFinger, at);
        e->Frames(1);
        return true;
    });
}
