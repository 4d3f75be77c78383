#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Image;

// A health bar: a filled image whose fill is the current health over the
// bar's maximum. Used by every enemy, the hero and the houses. The fill is
// not limited to 0..1; the image draws a negative fill as empty.
class BarHpController : public Component {
    BG_COMPONENT(BarHpController)
public:
    float HpMax = 1.f;
    Ref<Image> clipHP;  // the fill image (Filled, horizontal)

    // Sets the maximum and shows a full bar.
    void SetHpMax(float _hpMax);
    void SetClipHp(float currentHP);

    // A bar on a world-space canvas above a fighter: a dark back and a
    // coloured fill, `width` world units wide, centred at `offset` from
    // parent. Returns the bar's component (its object is the canvas).
    static BarHpController* CreateWorldBar(GameObject* parent, Vector2 offset, float width, Color fill);
};
