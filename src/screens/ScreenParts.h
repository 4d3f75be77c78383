#pragma once
#include <functional>
#include <string>
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class Button;
class Image;
class RectTransform;
class Text;
class MainController;

// The pieces the shop and upgrade screens are built from, so they all share
// one look: a shade over the hub, a board that slides or grows, the coin and
// gem counters with their add buttons, titles and the close button, and the
// button sound every handler starts with.
namespace ScreenParts {
// A full-screen root object named `name` with a shade that keeps taps from
// reaching the hub below.
GameObject* Root(const std::string& name, float shade = 0.6f);
// The board (the panel that moves in and out) under `root`.
RectTransform* Board(GameObject* root, Vector2 size, Vector2 position = {0, 0},
                     const std::string& picture = "UI/panel");
// A caption in outlined bold type showing `term`.
Text* Title(GameObject* parent, const std::string& term, Vector2 pos, Vector2 size = {500, 70}, int fontSize = 44);
// A plain label (`text` may be empty), outlined, in colour `c`.
Text* Label(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, int fontSize,
            Color c = Color::white());
// An icon picture that catches no taps.
Image* Icon(GameObject* parent, const std::string& name, const std::string& picture, Vector2 pos, Vector2 size);
// A round close button "btnClose" (or `name`).
Button* Close(GameObject* parent, Vector2 pos, const std::string& name = "btnClose");
// The coin and gem counters with "+" buttons named btnAddShopCoin and
// btnAddShopGem; fills the two label pointers.
void Currencies(GameObject* parent, Vector2 pos, Text*& textCoin, Text*& textGem, std::function<void()> addCoin,
                std::function<void()> addGem);
// The labelled picture button of the shared look, with `onClick` wired.
Button* Action(GameObject* parent, const std::string& name, const std::string& picture, const std::string& term,
               Vector2 pos, Vector2 size, std::function<void()> onClick, int fontSize = 30);

// Plays the button sound (when the sound controller is there).
void SoundBtnAll();
// Slides the board's anchored x to `x` over `seconds` (linear unless told).
void SlideBoard(RectTransform* board, float x, float seconds, std::function<void()> done = {});
// Scales the board to `to` over `seconds`; real time when asked.
void ScaleBoard(RectTransform* board, float to, float seconds, bool outBack = false, bool realTime = false,
                std::function<void()> done = {});
// Gives an image its picture at the picture's natural size.
void ShowSprite(Image* img, const std::string& picture);
}  // namespace ScreenParts

#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIStyle.h"

namespace ScreenParts {
// Console views of a screen's labels and switches: a label reads as the text
// the player sees, an object as whether it is shown.
template <class T>
void TextField(const std::string& cls, const std::string& field, Ref<Text> T::*member) {
    Reflection::Class(cls).members[field] = [member](void* self) {
        Ref<Text>* r = &(static_cast<T*>(self)->*member);
        return MakeReadOnlyNode([r] {
            Text* t = r->get();
            return t ? ValueText::Quote(t->DisplayText()) : std::string("none");
        });
    };
}
template <class T, class U>
void ShownField(const std::string& cls, const std::string& field, Ref<U> T::*member) {
    Reflection::Class(cls).members[field] = [member](void* self) {
        Ref<U>* r = &(static_cast<T*>(self)->*member);
        return MakeReadOnlyNode([r] {
            U* u = r->get();
            GameObject* g = nullptr;
            if constexpr (std::is_base_of_v<GameObject, U>) g = u;
            else g = u ? u->gameObject : nullptr;
            return std::string(g && g->activeSelf() ? "true" : "false");
        });
    };
}

// The tutorial's highlight: the hand from the "Tutorial" template under
// `layer`, at the control's place, with the control drawn inside it and a
// tap on it running `onTap`. Returns the hand, or nullptr when the build has
// no hand. `home` is filled with where the control belongs, for PutBack.
struct Home {
    Ref<GameObject> parent;
    int sibling = 0;
};
GameObject* Highlight(GameObject* layer, Button* btn, std::function<void()> onTap, Home& home);
// Puts a highlighted control back where it was and drops the tap actions
// the highlight added.
void PutBack(Button* btn, const Home& home);
// True while `btn` is drawn inside a live tutorial hand.
bool IsHighlighted(Button* btn, const Ref<GameObject>& hand);
}  // namespace ScreenParts

namespace ScreenParts {
// A stored value that must lie in lo..hi: one outside (a damaged save) is
// logged and put back into range, so no screen indexes past a table or
// sells at a price that does not exist.
int Repaired(int& value, int lo, int hi, const std::string& what);
// The add-gems (idShop 0) and add-coins (1) buttons: through the hub, or,
// for a screen opened without one, straight over `self`'s own layer.
void OpenShop(MainController* main, GameObject* self, int idShop);
}  // namespace ScreenParts

namespace ScreenParts {
// A console operation with one whole-number argument ("call X.Op 2").
template <class T>
void IntMethod(const std::string& cls, const std::string& name, std::function<void(T*, int)> fn) {
    Reflection::Class(cls).methods[name] = [fn, name](void* self, const std::vector<std::string>& args, std::string&,
                                                     std::string& error) {
        int v = 0;
        if (args.size() != 1 || !ValueText::ParseInt(args[0], v)) {
            error = name + " needs one whole number";
            return false;
        }
        fn(static_cast<T*>(self), v);
        return true;
    };
}
}  // namespace ScreenParts
