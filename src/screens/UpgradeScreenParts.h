#pragma once
#include <string>
#include "platform/core/Math.h"
#include "platform/core/Tween.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;

// Pieces the upgrade screens (hero, weapon, tier) are put together from, so
// they share one look: the dimmed backdrop and sliding board, the title
// plate, the coin and gem counters with their add buttons, stat rows with a
// filled bar, and the figure on its pedestal.
namespace UpgradeScreenParts {
// Figure size on the screens: skeleton units to canvas units.
inline constexpr float kFigureScale = 120.f;

// The screen's root: fills its parent and swallows taps on the hub behind it.
RectTransform* ScreenRoot(const std::string& name);
// The panel that slides in and out ("board"), 1240 x 680, under `root`.
RectTransform* Board(GameObject* root, const std::string& titleTerm);
// A coin or gem counter at `pos` of `parent`; returns its number label. The
// plus button is named `plusName` and handed back through `plus`.
Text* Counter(GameObject* parent, const std::string& icon, Vector2 pos, const std::string& plusName, Button** plus);
// One stat row: icon, a framed bar whose fill (a horizontally filled image)
// is returned through `fill`, and the value label (returned).
Text* StatRow(GameObject* parent, const std::string& name, const std::string& icon, const std::string& fillPicture,
              Vector2 pos, float barWidth, Image** fill);
// A plain outlined label.
Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 pos,
            Vector2 box, Color colour);
// The pedestal and an interface figure standing on it, feet at `feet`.
SkeletonGraphic* Figure(GameObject* parent, Vector2 feet);
// Slides the board from where it is to anchored x `x` over `seconds`, linear.
Tween SlideBoard(RectTransform* board, float x, float seconds);
}  // namespace UpgradeScreenParts
