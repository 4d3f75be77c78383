#pragma once
#include <string>
#include "platform/core/Math.h"

class Button;
class GameObject;

// Finding an on-screen control and where a finger must go to touch it, the
// way a player sees it: shown, pressable and not covered by another control.
// Used by the console's press and hold commands and by the autoplayer.
class ControlTouch {
public:
    // The last shown button named `name` (under `scope` when given), or
    // nullptr. Later objects are drawn on top, so the last one wins.
    static Button* Find(const std::string& name, GameObject* scope = nullptr);
    // Where to touch `b` (screen pixels). False, with the reason, when it is
    // hidden, greyed out, off any display canvas or covered.
    static bool Aim(Button* b, Vector2& screen, std::string& why);
    // Find and Aim together; the reason names the control.
    static bool Aim(const std::string& name, Vector2& screen, std::string& why, GameObject* scope = nullptr);
    // The centre of `b` on the screen, touchable or not (false when it has
    // no place on a display canvas).
    static bool ScreenPoint(Button* b, Vector2& screen);
    // Shown and pressable, but something lies over it (a celebration, a toast).
    static bool Covered(Button* b);
    // True when `b` can be touched now.
    static bool Touchable(Button* b);
};
