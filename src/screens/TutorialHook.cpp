/*
 * Moves a screen's button out of its place into a pointing hand and later returns it. Show notes
 * the button's place in a Home and hands that to `bind`; PutBack needs the same Home to undo the
 * move.
 */
#include "screens/TutorialHook.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

GameObject* TutorialHook::Show(Component* owner, Button* btn, GameObject* parent, Vector3 worldPosition,
                               bool centreButton) {
    if (!btn || !Resources::HasTemplate("Tutorial")) return nullptr;
    GameObject* hand = Instantiate("Tutorial");
    if (!hand) return nullptr;
    GameObject* b = btn->gameObject;
    Home home;
    // Read before the button is reparented below; afterwards these values would describe its place
    // in the hand.
    home.parent = b->parent();
    home.sibling = b->GetSiblingIndex();
    home.scale = b->transform.localScale;
    if (RectTransform* r = b->GetComponent<RectTransform>()) home.anchored = r->anchoredPosition();
    if (bind) bind(hand, owner, btn, home);
    hand->SetParent(parent);
    hand->transform.localScale = {1, 1, 1};
    hand->transform.SetPosition(worldPosition);
    b->SetParent(hand, true);
    b->SetSiblingIndex(1);
    b->transform.localScale = {1, 1, 1};
    if (centreButton) RectOf(b)->SetAnchoredPosition({0, 0});
    btn->heldBy = hand;
    Ref<GameObject> handRef(hand);
    // The listener holds a Ref and checks it at each tap, so a tap after the hand is gone does
    // nothing.
    btn->onClick.AddListener([handRef] {
        if (GameObject* h = handRef.get())
            if (onclickHand) onclickHand(h);
    });
    return hand;
}

void TutorialHook::PutBack(Button* btn, const Home& home) {
    if (!btn) return;
    GameObject* b = btn->gameObject;
    // If the old parent is gone the button stays where it is, but the hold and the listeners are
    // still cleared.
    if (GameObject* p = home.parent.get()) {
        b->SetParent(p, false);
        b->SetSiblingIndex(home.sibling);
        b->transform.localScale = home.scale;
        if (RectTransform* r = b->GetComponent<RectTransform>()) r->SetAnchoredPosition(home.anchored);
    }
    btn->heldBy = nullptr;
    btn->onClick.RemoveAllListeners();
}
