#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/UIStyle.h"

class Button;
class Image;
class RectTransform;
class Text;
class MainController;

// What the screens do alike beyond their look (the look and the pieces they
// are built from are UIStyle's): the button sound every handler starts
// with, the tutorial's highlight, repairing a damaged stored value and
// opening the shop from a counter's plus button.
class SkeletonGraphic;

namespace ScreenParts {
// Figure size on the upgrade screens: skeleton units to canvas units.
inline constexpr float kFigureScale = 120.f;

// Plays the button sound (when the sound controller is there).
void SoundBtnAll();
// The pedestal and an interface figure standing on it, feet at `feet`.
SkeletonGraphic* Figure(GameObject* parent, Vector2 feet);

// Shows or hides the referenced object or component's object, if it lives.
template <class T>
void Show(const Ref<T>& ref, bool on) {
    if (T* t = ref.get()) {
        if constexpr (std::is_base_of_v<GameObject, T>) t->SetActive(on);
        else t->gameObject->SetActive(on);
    }
}
// Plain words on a label (whatever term it showed before), or a term.
void SetText(const Ref<Text>& ref, const std::string& s);
void SetTerm(const Ref<Text>& ref, const std::string& term);
// What a screen's close runs once its board has gone: the screen goes.
std::function<void()> DestroyWhenDone(GameObject* screen);
}  // namespace ScreenParts

namespace ScreenParts {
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
