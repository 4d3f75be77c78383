#pragma once
#include <functional>
#include <string>
#include "platform/core/Math.h"
#include "platform/core/Tween.h"
#include "platform/input/InputBindings.h"
#include "platform/render/Picture.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// The game's interface look and the pieces every screen, window and the
// hub are built from: the dark ink of every outline, outlined labels and
// titles, labelled, icon and round buttons, the coin and gem counters, the
// shade a screen lies on, the board that slides or grows in and stat rows
// (the upgrade screens' figure on its pedestal is ScreenParts'). One place, so every screen draws its chrome
// the same way.
namespace UIStyle {
inline constexpr Color kInk{0.08f, 0.07f, 0.12f, 1};
inline constexpr Color kGold{1, 0.86f, 0.3f, 1};

// Bold, outlined in ink, in colour `c`; returns the label.
Text* Outlined(Text* t, Color c, float outlineWidth = 3);
// A bold outlined label showing `term` (empty: set its text later). It
// shrinks rather than cuts (Vietnamese runs longer than English) and lets
// taps through to what is under it.
Text* Label(GameObject* parent, const std::string& name, const std::string& term, int fontSize, Vector2 pos,
            Vector2 size, Color colour = Color::white(), Vector2 anchor = {0.5f, 0.5f});
// A screen's caption "title" in gold.
Text* Title(GameObject* parent, const std::string& term, Vector2 pos, Vector2 size = {500, 70}, int fontSize = 44);
// The caption on a board's own title plate: ink on the light plate.
Text* PlateTitle(GameObject* parent, const std::string& term, Vector2 pos, Vector2 size, int fontSize);
// An icon picture that keeps its proportions and catches no taps.
Image* Icon(GameObject* parent, const std::string& name, const std::string& picture, Vector2 pos, Vector2 size);

// A picture button with a centred, outlined label showing `term`'s text,
// shrunk to fit; presses down a little. `onClick` runs on every tap while
// the object lives.
Button* LabelButton(GameObject* parent, const std::string& name, const std::string& picture,
                    const std::string& term, Vector2 pos, Vector2 size = {220, 80}, int fontSize = 30,
                    std::function<void()> onClick = {}, Vector2 anchor = {0.5f, 0.5f});
// A square picture button with its caption (a term) under it.
Button* IconButton(GameObject* parent, const std::string& name, const std::string& picture,
                   const std::string& captionTerm, Vector2 pos, float size, Vector2 anchor,
                   std::function<void()> onClick);
// The round close button.
Button* Close(GameObject* parent, Vector2 pos, const std::string& name = "btnClose");
// A round action button anchored to the bottom-right corner: the round
// plate, the icon on it (iconScale of the diameter) and, when the action
// has a key, nothing more to wire: the hotkey clicks the button.
Button* RoundButton(const std::string& name, GameObject* parent, Vector2 pos, float diameter, const Picture& icon,
                    float iconScale, InputAction key, Color tint = Color::white(), Image** iconOut = nullptr);

// A coin or gem counter named `name`: icon, number label (returned) and a
// plus button named `plusName` that runs `onPlus` (handed back through
// `plus`; none when `plusName` is empty).
Text* Counter(GameObject* parent, const std::string& name, const std::string& icon, Vector2 pos,
              const std::string& plusName, std::function<void()> onPlus, Vector2 anchor = {0.5f, 0.5f},
              Button** plus = nullptr);
// The coin and gem counters side by side with "+" buttons named
// btnAddShopCoin and btnAddShopGem; fills the two label pointers.
void Currencies(GameObject* parent, Vector2 pos, Text*& textCoin, Text*& textGem, std::function<void()> addCoin,
                std::function<void()> addGem);

// A backdrop picture that covers the whole canvas whatever its shape.
Image* Backdrop(GameObject* parent, const std::string& picture);
// A full-canvas empty rectangle (window layers).
GameObject* Layer(GameObject* parent, const std::string& name);
// A screen's root named `name`: fills the canvas, with a shade past every
// edge that keeps taps from reaching the hub below.
RectTransform* ScreenRoot(const std::string& name, float shade = 0.72f);
// The board (the panel that moves in and out) under `root`.
RectTransform* Board(GameObject* root, Vector2 size, Vector2 position = {0, 0},
                     const std::string& picture = "UI/panel");
// One stat row: icon, a framed bar whose fill (a horizontally filled image)
// is returned through `fill`, and the value label (returned).
Text* StatRow(GameObject* parent, const std::string& name, const std::string& icon, const std::string& fillPicture,
              Vector2 pos, float barWidth, Image** fill);

// Slides the board's anchored x to `x` over `seconds`, linear; `done` runs
// at the end (at once when there is no board).
Tween SlideBoard(RectTransform* board, float x, float seconds, std::function<void()> done = {});
// Scales the board to `to` over `seconds`; real time when asked.
void ScaleBoard(RectTransform* board, float to, float seconds, bool outBack = false, bool realTime = false,
                std::function<void()> done = {});
// Gives an image its picture at the picture's natural size.
void ShowSprite(Image* img, const std::string& picture);
}  // namespace UIStyle
