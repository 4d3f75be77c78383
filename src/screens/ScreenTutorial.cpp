/*
 * Lends a button to the tutorial hand and brings it back. Show records the button's parent,
 * sibling index, scale and position before moving it, and PutBack uses that record and then drops
 * it. The records sit in one map shared by all screens and are cleared on a game reset.
 */
#include "screens/ScreenTutorial.h"
#include <unordered_map>
#include "battle/TutorialHand.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {
struct Home {
    Ref<GameObject> control;  // guards against a reused address
    Ref<GameObject> parent;
    int sibling = 0;
    Vector3 scale{1, 1, 1};
    Vector2 anchored{0, 0};
};
// Where each highlighted control came from, by the control's object.
std::unordered_map<const GameObject*, Home>& homes() {
    static std::unordered_map<const GameObject*, Home> h;
    return h;
}
}  // namespace

// The controls lent out belong to the run that lent them.
BG_ON_PROCESS_RESET(ProcessReset::kGame) { homes().clear(); }

namespace ScreenTutorial {

GameObject* Show(Button* control, GameObject* layer, Component* owner) {
    // All checks come before the first change, so a refused highlight leaves the control where it
    // was.
    if (!control || !layer || !Resources::HasTemplate("Tutorial")) return nullptr;
    GameObject* hand = Instantiate("Tutorial");
    if (!hand) return nullptr;
    GameObject* btn = control->gameObject;
    Home& home = homes()[btn];
    // A control highlighted again before PutBack keeps its first record; otherwise its home would
    // become the old hand. A record left by a destroyed object at the same address does not match
    // and is overwritten.
    if (home.control.get() != btn) {
        home.control = btn;
        home.parent = btn->parent();
        home.sibling = btn->GetSiblingIndex();
        home.scale = btn->transform.localScale;
        home.anchored = RectOf(btn)->anchoredPosition();
    }
    hand->SetParent(layer);
    hand->transform.localScale = {1, 1, 1};
    hand->transform.SetPosition(btn->transform.position());
    btn->SetParent(hand, true);
    btn->SetSiblingIndex(1);
    btn->transform.localScale = {1, 1, 1};
    // A tap on the control is the tutorial's step; the control's own
    // wiring is persistent and stays.
    if (TutorialHand* step = hand->GetComponent<TutorialHand>()) {
        Ref<TutorialHand> ref(step);
        control->onClick.AddListener([ref] {
            if (TutorialHand* h = ref.get()) h->OnclickHandTutorial();
        });
    }
    if (bindHand) bindHand(hand, owner, control);
    return hand;
}

void PutBack(Button* control, GameObject* parent) {
    if (!control) return;
    GameObject* btn = control->gameObject;
    auto it = homes().find(btn);
    // A record whose control is gone says nothing about this button, so it is dropped and no old
    // place is restored.
    if (it != homes().end() && it->second.control.get() != btn) {
        homes().erase(it);
        it = homes().end();
    }
    GameObject* target = parent;
    if (!target && it != homes().end()) target = it->second.parent.get();
    // A control already under the target keeps its place and order; only its listeners and record
    // go.
    if (target && btn->parent() != target) {
        btn->SetParent(target, false);
        if (it != homes().end()) {
            btn->SetSiblingIndex(it->second.sibling);
            btn->transform.localScale = it->second.scale;
            RectOf(btn)->SetAnchoredPosition(it->second.anchored);
        }
    }
    control->onClick.RemoveAllListeners();
    if (it != homes().end()) homes().erase(it);
}

}  // namespace ScreenTutorial
