/*
 * Small helpers shared by the screens: button sound, label changes, the hero figure, the tutorial
 * highlight, range repair and the way into the shop. They keep no state of their own; what must be
 * remembered between calls lives with the caller, as Home does between Highlight and PutBack.
 */
#include "screens/ScreenParts.h"
#include "audio/AudioController.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Resources.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"

namespace ScreenParts {

void SoundBtnAll() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
}

// The term is cleared as well, so the label shows the plain words and not the term set earlier.
void SetText(const Ref<Text>& ref, const std::string& s) {
    if (Text* t = ref.get()) {
        t->term.clear();
        t->text = s;
    }
}

void SetTerm(const Ref<Text>& ref, const std::string& term) {
    if (Text* t = ref.get()) t->term = term;
}

// Holds a Ref, so if the screen has already gone when the callback runs, nothing is destroyed
// twice.
std::function<void()> DestroyWhenDone(GameObject* screen) {
    return [self = Ref<GameObject>(screen)] {
        if (GameObject* g = self.get()) Destroy(g);
    };
}

// The figure comes back without a skeleton; the caller loads one and starts its animation.
SkeletonGraphic* Figure(GameObject* parent, Vector2 feet) {
    Image* stage = UIFactory::CreateImage("Pedestal", parent, "UI/pedestal", {feet.x, feet.y - 8}, {360, 106});
    stage->raycastTarget = false;
    RectTransform* r = UIFactory::CreateRect("skeletonHero", parent, feet, {10, 10});
    auto* figure = r->gameObject->AddComponent<SkeletonGraphic>();
    figure->skeletonScale = kFigureScale;
    return figure;
}

}  // namespace ScreenParts

namespace ScreenParts {
GameObject* Highlight(GameObject* layer, Button* btn, std::function<void()> onTap, Home& home) {
    if (!btn) return nullptr;
    GameObject* hand = Instantiate("Tutorial");
    if (!hand) return nullptr;
    GameObject* b = btn->gameObject;
    // Parent, index and position are read before the control moves into the hand, since afterwards
    // they would describe the hand. For the same reason, put a control back before highlighting it
    // again.
    home.parent = b->parent();
    home.sibling = b->GetSiblingIndex();
    const Vector3 at = b->transform.position();
    if (layer) hand->SetParent(layer);
    hand->transform.localScale = {1, 1, 1};
    hand->transform.SetPosition(at);
    b->SetParent(hand, true);
    b->SetSiblingIndex(1);
    b->transform.localScale = {1, 1, 1};
    if (onTap) btn->onClick.AddListener(std::move(onTap));
    return hand;
}

// The tap actions are dropped even if the old parent has gone; the control then stays where it is.
void PutBack(Button* btn, const Home& home) {
    if (!btn) return;
    btn->onClick.RemoveAllListeners();
    if (GameObject* p = home.parent.get()) {
        btn->gameObject->SetParent(p, true);
        btn->gameObject->SetSiblingIndex(home.sibling);
    }
}

// A hand already marked for destruction counts as gone, although its Ref can still return it.
bool IsHighlighted(Button* btn, const Ref<GameObject>& hand) {
    GameObject* h = hand.get();
    return btn && h && !h->IsPendingDestroy() && btn->gameObject->parent() == h;
}
}  // namespace ScreenParts

#include "platform/core/Log.h"
#include "screens/MainController.h"
#include "screens/SystemShop.h"

namespace ScreenParts {
// Changes the caller's variable itself and also returns it. With a range of 0..4, 7 becomes 4 and
// -2 becomes 0.
int Repaired(int& value, int lo, int hi, const std::string& what) {
    if (value < lo || value > hi) {
        Log::Error(what + " was " + std::to_string(value) + ", outside " + std::to_string(lo) + ".." +
                   std::to_string(hi) + "; set to " + std::to_string(value < lo ? lo : hi));
        value = value < lo ? lo : hi;
    }
    return value;
}

// With a hub, 0 opens gems and every other id coins.
void OpenShop(MainController* main, GameObject* self, int idShop) {
    if (main) {
        if (idShop == 0) main->OnclickAddShopGem();
        else main->OnclickAddShopCoin();
        return;
    }
    // Opened on its own (the map, a developer script): the shop goes on top
    // of this screen, in the same layer.
    SoundBtnAll();
    SystemShop::Open(nullptr, self ? self->parent() : nullptr, idShop);
}
}  // namespace ScreenParts
