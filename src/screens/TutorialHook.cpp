#include "screens/TutorialHook.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

GameObject* TutorialHook::Show(Component* owner, Button* btn, GameObject* parent, Vector3 worldPosition,
                               bool centreButton) {
    if (!btn || !Resources::HasTemplate("Tutorial")) return nullptr;
    GameObject* hand = Instantiate("Tutorial");
    if (!hand) return nullptr;
    if (bind) bind(hand, owner);
    hand->SetParent(parent);
    hand->transform.localScale = {1, 1, 1};
    hand->transform.SetPosition(worldPosition);
    GameObject* b = btn->gameObject;
    b->SetParent(hand, true);
    b->SetSiblingIndex(1);
    b->transform.localScale = {1, 1, 1};
    if (centreButton) RectOf(b)->SetAnchoredPosition({0, 0});
    Ref<GameObject> handRef(hand);
    btn->onClick.AddListener([handRef] {
        if (GameObject* h = handRef.get())
            if (onclickHand) onclickHand(h);
    });
    return hand;
}
