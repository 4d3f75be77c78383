#pragma once
#include <array>
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class GameObject;

// The upgrade celebration: a burst with the upgrade sound and rising labels
// with the stat that grew. Each upgrade screen makes one from the template
// "UIMain/upgradeSuccess" under itself, points `pointParent` at its own
// effect layer and calls the Instance… operations after a successful upgrade.
class UpgradeSuccess : public Component {
    BG_COMPONENT(UpgradeSuccess)
public:
    std::string effSuccess = "UIMain/ItemSuccess";   // one rising label
    std::string effUpgrade = "UIMain/effUpgrade";    // the burst
    Ref<GameObject> pointParent;
    Vector2 _rectTrans{0, 0};  // where the effects appear, taken from the holder

    void InstanceEff();
    void InstanceEffSuccessOne(int _type, int _increase);
    void InstanceEffSuccessThree(std::array<int, 3> increase);
    void InstanceItemSuccess(int _type, int _increase);
    void SetChild(GameObject* child, int _type);

    void Awake() override;
    static void RegisterTemplates();
    static void RegisterConsoleFields();
};
