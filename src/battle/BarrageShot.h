#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// One shot of the swipe barrage: it flies straight to its target at a
// constant speed and leaves its impact object there. The shot itself deals
// no damage; the impact does, by its own template.
class BulletSpecial : public Component {
    BG_COMPONENT(BulletSpecial)
public:
    std::string Eff;  // impact template
    static constexpr float kSpeed = 25.f;  // world units per second

    void AnimRun(Vector3 target);

private:
    void Arrive();
    bool arrived_ = false;
};
