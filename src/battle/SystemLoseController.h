#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AdsFullController;
class SkeletonGraphic;
class Text;

// The lose screen ("UIGamePlay/systemLose"): the hero, the stage, and the
// ways on: home, the same stage again, or straight to the hero or weapon
// upgrades on the hub.
class SystemLoseController : public Component {
    BG_COMPONENT(SystemLoseController)
public:
    int crrStage = 0;
    Ref<SkeletonGraphic> skeletonHero;
    Ref<Text> textStage;
    Ref<AdsFullController> _adsFull;

    void Awake() override;
    void Start() override;

    void OnclickHome();
    void OnclickReplay();
    // 0: the hero screen, 1: the weapon screen.
    void OnclickBtnUpgradePower(int idUp);

    static void RegisterConsoleFields();

private:
    bool leaving_ = false;
    bool duplicate_ = false;
};
