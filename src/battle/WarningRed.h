#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"

class Image;

// The red low-health overlay: pulses opaque, clear, opaque ... every half
// second for as long as the director shows it.
class WarningRed : public Component {
    BG_COMPONENT(WarningRed)
public:
    Ref<Image> img;

    static constexpr float kHalfPulse = 0.5f;

    void Start() override;
    void OnDestroy() override;

private:
    Tween pulse_;
};
