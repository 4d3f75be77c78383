#include "battle/ButtonAttackGunController.h"
#include "battle/PlayerController.h"
#include "battle/UIGamePlay.h"
#include "platform/ui/TouchInput.h"

void ButtonAttackGunController::OnEnable() {
    if (subscription_ >= 0) return;
    // Sent every frame while a finger rests on the screen (a held hotkey
    // counts as a finger on its button), so holding keeps the press pending.
    subscription_ = TouchInput::Subscribe(
        TouchInput::Event::FingerHeld,
        [this](const Finger& f) { OnFingerDown(f.isOverGui ? f.element : nullptr); }, this);
}

void ButtonAttackGunController::OnDisable() {
    if (subscription_ >= 0) TouchInput::Unsubscribe(subscription_);
    subscription_ = -1;
}

void ButtonAttackGunController::OnDestroy() { OnDisable(); }

void ButtonAttackGunController::OnFingerDown(GameObject* touched) {
    if (!touched) return;
    bool onThisButton = false;
    for (const GameObject* g = touched; g; g = g->parent())
        if (g == gameObject) {
            onThisButton = true;
            break;
        }
    if (!onThisButton) return;
    PlayerController* p = Player.get();
    if (!p) {
        // The display is built before the hero: take the director's hero.
        if (UIGamePlay* d = gameObject->GetComponentInParent<UIGamePlay>()) Player = d->_PlayerCon;
        p = Player.get();
    }
    if (!p) return;
    if (typeOFBtn == 1) p->OnclickGun();
    else if (typeOFBtn == 0) p->OnclickAttack();
}
