#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// An effect that follows an object (the hero) every frame.
class EffDePlayer : public Component {
    BG_COMPONENT(EffDePlayer)
public:
    Ref<GameObject> _transplayer;
    void LateUpdate() override;
    void Update() override;
};
