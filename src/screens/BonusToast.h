#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class RectTransform;
class Text;

// "+N" coins rising from where a reward was taken, then gone.
class BonusToast : public Component {
    BG_COMPONENT(BonusToast)
public:
    Ref<Text> textCoin;
    Ref<RectTransform> rect;

    void SetText(int coin);
    void Start() override;
    static void RegisterTemplates();
};
