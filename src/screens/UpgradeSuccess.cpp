/*
 * Plays the upgrade celebration from three templates: a holder carrying the component, a burst and
 * a stat label. A success call goes through InstanceEff for the sound and the burst, then spawns
 * one label at once or three in turn from a coroutine. Each spawned effect ends in SetChild, which
 * puts it on the effect layer at the position Awake read from the holder. RegisterTemplates has to
 * run before any of these paths can be instantiated.
 */
#include "screens/UpgradeSuccess.h"
#include "audio/AudioController.h"
#include "platform/core/GameObject.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "screens/ItemSuccess.h"

namespace {
// Slightly longer than the burst's fade, which starts at 0.35 s and takes 0.3 s: it is gone at
// 0.65 s and the object follows at 0.67 s.
constexpr float kBurstLife = 0.67f;
constexpr float kLabelGap = 0.15f;

// The wait comes before each label, so they appear about 0.15, 0.30 and 0.45 s after the start.
// The array is taken by value because the coroutine outlives the call that started it, and the Ref
// is read again after every wait because the component may have been destroyed meanwhile.
Routine threeLabels(Ref<UpgradeSuccess> self, std::array<int, 3> increase) {
    for (int i = 0; i < 3; ++i) {
        co_await WaitForSeconds{kLabelGap};
        UpgradeSuccess* u = self.get();
        if (!u) co_return;
        u->InstanceItemSuccess(i, increase[i]);
    }
}

GameObject* buildHolder() {
    RectTransform* r = UIFactory::CreateRect("UpgradeSuccess", nullptr, {0, 60}, {10, 10});
    r->gameObject->AddComponent<UpgradeSuccess>();
    return r->gameObject;
}

// A gold ring and sparkles that swell and fade behind the upgraded item.
GameObject* buildBurst() {
    RectTransform* root = UIFactory::CreateRect("effUpgrade", nullptr, {0, 0}, {360, 360});
    Image* glow = UIFactory::CreateImage("Glow", root->gameObject, "Effects/Common/glow_gold", {0, 0}, {360, 360});
    Image* ring = UIFactory::CreateImage("Ring", root->gameObject, "Effects/Common/ring_gold", {0, 0}, {300, 300});
    Image* flare = UIFactory::CreateImage("Flare", root->gameObject, "Effects/Common/flare_gold", {0, 0}, {260, 260});
    for (Image* img : {glow, ring, flare}) {
        img->raycastTarget = false;
        img->gameObject->transform.localScale = {0.3f, 0.3f, 1};
        // The swell ends at 0.4 s, just after the fade begins at 0.35 s. Both run on the children,
        // so SetChild can reset the root's scale without disturbing them.
        Tweens::DOScale(img->gameObject, 1.1f, 0.4f).SetEase(Ease::OutBack);
        img->DOFade(0, 0.3f).SetDelay(0.35f).SetEase(Ease::Linear);
    }
    return root->gameObject;
}

GameObject* buildLabel() {
    RectTransform* root = UIFactory::CreateRect("ItemSuccess", nullptr, {0, 0}, {240, 64});
    auto* item = root->gameObject->AddComponent<ItemSuccess>();
    Image* icon = UIFactory::CreateImage("IconType", root->gameObject, ItemSuccess::spriteSuccess[0], {-60, 0}, {56, 56});
    icon->raycastTarget = false;
    Text* t = UIStyle::Outlined(UIFactory::CreateText("textIncrease", root->gameObject, "", 40, {40, 0}, {150, 60}),
                                {0.55f, 1, 0.45f, 1});
    t->alignment = TextAnchor::MiddleLeft;
    t->raycastTarget = false;
    item->IconType = icon;
    item->textIncrease = t;
    return root->gameObject;
}
}  // namespace

void UpgradeSuccess::Awake() {
    if (RectTransform* r = RectOf(gameObject)) _rectTrans = r->anchoredPosition();
}

void UpgradeSuccess::InstanceEff() {
    // Comes before the template check, so the sound does not depend on the burst being made.
    if (AudioController* a = AudioController::Instance()) a->SoundUpgradeSuccess();
    GameObject* burst = Instantiate(effUpgrade);
    if (!burst) return;
    SetChild(burst, 0);
    Destroy(burst, kBurstLife);
}

void UpgradeSuccess::InstanceEffSuccessOne(int _type, int _increase) {
    InstanceEff();
    InstanceItemSuccess(_type, _increase);
}

void UpgradeSuccess::InstanceEffSuccessThree(std::array<int, 3> increase) {
    InstanceEff();
    StartCoroutine(threeLabels(Ref<UpgradeSuccess>(this), increase));
}

void UpgradeSuccess::InstanceItemSuccess(int _type, int _increase) {
    GameObject* label = Instantiate(effSuccess);
    if (!label) return;
    if (auto* item = label->GetComponent<ItemSuccess>()) {
        // In the three-label case the type is the index into the increase array, 0 to 2.
        item->type = _type;
        item->increase = _increase;
    }
    SetChild(label, 1);
}

void UpgradeSuccess::SetChild(GameObject* child, int) {
    // Without an effect layer the effects stay with the holder itself.
    GameObject* parent = pointParent ? pointParent.get() : gameObject;
    child->SetParent(parent);
    child->transform.localScale = {1, 1, 1};
    // Set after the parent, because an anchored position is relative to it.
    if (RectTransform* r = RectOf(child)) r->SetAnchoredPosition(_rectTrans);
}

void UpgradeSuccess::RegisterTemplates() {
    Resources::RegisterTemplate("UIMain/upgradeSuccess", buildHolder);
    Resources::RegisterTemplate("UIMain/effUpgrade", buildBurst);
    Resources::RegisterTemplate("UIMain/ItemSuccess", buildLabel);
}

void UpgradeSuccess::RegisterConsoleFields() {
    auto c = ConsoleClass<UpgradeSuccess>::Component();
    CONSOLE_METHOD(c, InstanceEff);
}
