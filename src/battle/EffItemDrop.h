#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class SpriteRenderer;

// The flash a strongly thrown debris piece leaves: it waits half a second,
// then fades like the pieces do.
class EffItemDrop : public Component {
    BG_COMPONENT(EffItemDrop)
public:
    float a = 1.f;
    Ref<SpriteRenderer> Img;

    void Start() override;
    void changeColor();
};
