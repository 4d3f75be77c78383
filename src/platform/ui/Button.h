#pragma once
#include <functional>
#include "platform/core/GameObject.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIEvent.h"

class Graphic;

// A tappable control. A press released over the button clicks it: the
// class-wide click sound runs, then the onClick listeners (persistent ones
// from the template first, then those added at run time).
//
// Looks: the target graphic (the button's own image unless set) is tinted
// with pressedColor while held and disabledColor while not interactable.
// A non-interactable button still catches pointers (nothing behind it
// gets the tap) but does not click.
//
// hotkey: an input action (InputAction as int, -1 none); when that action
// goes down on the keyboard or pad the button is clicked as if tapped, and
// while it is held the touch layer reports a finger resting on the button.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    BG_COMPONENT(Button)
public:
    UIEvent onClick;
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    // Scale while held (1 = none); 0.95 reads as a push.
    float pressedScale = 1.f;
    int hotkey = -1;
    // An overlay that has lifted this button into itself (a pointing hand
    // over one control): while the button sits anywhere under that object,
    // a tap runs only the listeners added at run time, not the button's own
    // wiring, so the overlay decides what the tap does. Once the button is
    // moved out, or the overlay is gone, it is an ordinary button again.
    Ref<GameObject> heldBy;
    bool IsHeld() const;

    // Called before the listeners of every click of every button.
    static void SetClickSound(std::function<void(Button&)> hook);

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressCount_ > 0 || hotkeyHeld_; }
    // What a tap does: the sound hook and the listeners, if interactable.
    // False (and nothing happens) when it is not.
    bool Press();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    // Applies the look for the current state now.
    void RefreshLook();

    // Used by the event system for hotkeys.
    void SetHotkeyHeld(bool held);
    static std::vector<Button*> ButtonsWithHotkeys();

private:
    int pressCount_ = 0;
    bool hotkeyHeld_ = false;
    bool scaled_ = false;
    Vector3 baseScale_{1, 1, 1};
    Vector3 pushedScale_{1, 1, 1};
};
