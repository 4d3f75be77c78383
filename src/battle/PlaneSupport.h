#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class SkeletonAnimation;
class UIGamePlay;

// The support plane: it crosses the field from the left with a gift, stops
// over the hero to drop it, and flies on off the right edge. The drop opens
// the power-up offer through the director, but only while the battle is
// still being fought.
class PlaneSupport : public Component {
    BG_COMPONENT(PlaneSupport)
public:
    Ref<UIGamePlay> _UIGamePlay;  // set by the director when it sends the plane
    Ref<SkeletonAnimation> skeletonFly;
    bool isfly = true;   // until the plane has reached the hero
    bool isdrop = false;  // the gift is down
    Ref<GameObject> _trans;
    Ref<GameObject> _transPlayer;

    static constexpr float kSpeed = 1.5f;  // units per second
    static constexpr float kGone = 40.f;   // x past which the plane is removed

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AnimationEvent(const std::string& anim, const std::string& eventName);
    void SetAnim(const std::string& name, bool loop);

    static void RegisterConsoleFields();

private:
    void Fly();
    int eventListener_ = -1;
};
