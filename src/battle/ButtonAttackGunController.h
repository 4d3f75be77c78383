#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class PlayerController;

// Makes the attack (typeOFBtn 0) and fire (1) buttons act every frame while
// a finger rests on them, so holding the button keeps the hero striking or
// shooting.
class ButtonAttackGunController : public Component {
    BG_COMPONENT(ButtonAttackGunController)
public:
    Ref<PlayerController> Player;
    int typeOFBtn = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One finger-down notification over the given UI element (nullptr: not
    // over the interface).
    void OnFingerDown(GameObject* touched);

private:
    int subscription_ = -1;
};
