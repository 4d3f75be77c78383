#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class SkeletonAnimation;

// A one-shot animated effect that removes its object when its animation
// ends (slashes, impacts, flashes).
class FinishAnim : public Component {
    BG_COMPONENT(FinishAnim)
public:
    Ref<SkeletonAnimation> skeleton;  // the effect's animation (found on the object when unset)

    void Start() override;
    void OnDestroy() override;
    void OnComplete(const std::string& anim);

private:
    int listener_ = -1;
};
