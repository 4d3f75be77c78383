#pragma once
#include <string>
#include "platform/input/InputBindings.h"
#include "platform/core/Math.h"
#include "platform/render/Picture.h"

class Button;
class GameObject;
class Image;

// Looks shared by the battle's screens (the HUD, the skill buttons, the
// result windows), so the same control is drawn the same everywhere.
class BattleUi {
public:
    // Outline colour of the battle's bold labels.
    static const Color kInk;

    // A round action button anchored to the bottom-right corner: the round
    // plate, the icon on it (iconScale of the diameter) and, when the action
    // has a key, nothing more to wire: the hotkey clicks the button.
    static Button* RoundButton(const std::string& name, GameObject* parent, Vector2 pos, float diameter,
                               const Picture& icon, float iconScale, InputAction key, Color tint = Color::white(),
                               Image** iconOut = nullptr);
};
