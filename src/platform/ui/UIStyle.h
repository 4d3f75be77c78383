#pragma once
#include <string>
#include "platform/core/Math.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Picture.h"

class Button;
class GameObject;
class Image;
class Text;

// The game's shared interface look: the dark ink of every outline, bold
// outlined labels, and the labelled picture button used by windows and
// screens. One place, so every screen draws its chrome the same way.
namespace UIStyle {
inline constexpr Color kInk{0.08f, 0.07f, 0.12f, 1};
inline constexpr Color kGold{1, 0.86f, 0.3f, 1};

// Bold, outlined in ink, in colour `c`; returns the label.
Text* Outlined(Text* t, Color c, float outlineWidth = 3);
// A picture button with a centred, outlined label showing `term`'s text,
// shrunk to fit; presses down a little.
Button* LabelButton(GameObject* parent, const std::string& name, const std::string& picture,
                    const std::string& term, Vector2 pos, Vector2 size = {220, 80}, int fontSize = 30);
// A round action button anchored to the bottom-right corner: the round
// plate, the icon on it (iconScale of the diameter) and, when the action
// has a key, nothing more to wire: the hotkey clicks the button.
Button* RoundButton(const std::string& name, GameObject* parent, Vector2 pos, float diameter, const Picture& icon,
                    float iconScale, InputAction key, Color tint = Color::white(), Image** iconOut = nullptr);
}  // namespace UIStyle
