#pragma once
#include <functional>
#include "platform/core/GameObject.h"

class Button;
class Component;

// The pointing hand of the tutorial on the upgrade screens. A screen asks
// for a highlight on one of its controls: the hand is made from the
// template "Tutorial" in the screen's upper layer at the control's place,
// and the control moves into the hand (second child, scale 1) so it is drawn
// above the hand's backdrop; when the hand carries a TutorialHand, a tap on
// the control runs its step (OnclickHandTutorial). The tutorial itself lives
// above the screens: it sets `bindHand` to tie each new hand to the screen
// that made it (SystemHeroTut, SystemWeaponTut...). Without the template
// nothing happens at all, and the control stays where it is.
namespace ScreenTutorial {
// Set by the tutorial: (hand, owner screen, highlighted control).
inline std::function<void(GameObject* hand, Component* owner, Button* control)> bindHand;

// Makes the hand over `control` in `layer`; nullptr (and nothing changed)
// when there is no hand template, no control or no layer.
GameObject* Show(Button* control, GameObject* layer, Component* owner);

// Puts a highlighted control back under `parent` (its place before the
// highlight when `parent` is null) and drops the taps the tutorial gave it,
// so it survives the hand being destroyed.
void PutBack(Button* control, GameObject* parent = nullptr);
}  // namespace ScreenTutorial
