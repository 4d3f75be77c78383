/*
 * Registers the template for a gold label that, once started, rises 150 units in one second and
 * then destroys its own object.
 */
#include "screens/BonusToast.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"

namespace {
GameObject* build() {
    RectTransform* root = UIFactory::CreateRect("BonusToast", nullptr, {0, 0}, {260, 70});
    auto* toast = root->gameObject->AddComponent<BonusToast>();
    Text* t = UIStyle::Outlined(UIFactory::CreateText("textCoin", root->gameObject, "", 44, {0, 0}, {260, 70}),
                                UIStyle::kGold);
    t->raycastTarget = false;
    toast->textCoin = t;
    toast->rect = root;
    return root->gameObject;
}
}  // namespace

void BonusToast::SetText(int coin) {
    if (Text* t = textCoin.get()) t->text = "+" + std::to_string(coin);
}

void BonusToast::Start() {
    RectTransform* r = rect ? rect.get() : RectOf(gameObject);
    if (!r) return;
    // The end height is measured from where the toast stands when Start runs, so it must be placed
    // before then: from y 40 it rises to 190.
    const float endY = r->anchoredPosition().y + 150;
    // The callback holds a Ref, not a bare pointer, so a toast already destroyed when the tween
    // ends reads as null.
    Ref<BonusToast> self(this);
    Tweens::ToFloat(gameObject, [r] { return r->anchoredPosition().y; }, [r](float y) { r->SetAnchoredPositionY(y); },
                    endY, 1)
        .SetEase(Ease::OutSine)
        .OnComplete([self] {
            if (BonusToast* b = self.get()) Destroy(b->gameObject);
        });
}

void BonusToast::RegisterTemplates() { Resources::RegisterTemplate("UIMain/BonusToast", build); }
