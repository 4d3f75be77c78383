#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class EnemyController;
class SkeletonAnimation;

// An animated trap laid by an enemy: at every named event of its animation
// it explodes on the hero with its enemy's damage, and it removes itself
// when the animation ends. Without an enemy it is harmless.
class BulletTrap : public Component {
    BG_COMPONENT(BulletTrap)
public:
    float distance = 1.f;                // burst radius
    Ref<SkeletonAnimation> skeleton;     // its animation
    Ref<EnemyController> _enemy;         // whose damage it deals; set in the template or scene

    void Start() override;
    void OnDestroy() override;

    void OnEvent(const std::string& anim, const std::string& eventName);
    void OnComplete(const std::string& anim);

private:
    int eventListener_ = -1;
    int completeListener_ = -1;
};
