#include "battle/BarrageShot.h"
#include <cmath>
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"

void BulletSpecial::AnimRun(Vector3 target) {
    arrived_ = false;
    GameObject* self = gameObject;
    Ref<BulletSpecial> me(this);
    // The battlefield is flat: the finger's depth says nothing about where
    // the shot lands, so it keeps its own drawing depth.
    Vector3 from = transform().position();
    target.z = from.z;
    // The shot's art points right; turn it along its flight.
    if (target.x != from.x || target.y != from.y)
        transform().SetRotationZ(std::atan2(target.y - from.y, target.x - from.x) * 57.29577951f);
    // Speed-based: the duration argument is units per second, so far
    // targets take longer and every shot flies alike.
    Tweens::DOMove(self, target, kSpeed).SetSpeedBased(true).SetEase(Ease::Linear).OnComplete([me] {
        if (BulletSpecial* b = me.get()) b->Arrive();
    });
}

void BulletSpecial::Arrive() {
    if (arrived_ || gameObject->IsPendingDestroy()) return;
    arrived_ = true;
    if (!Eff.empty()) Instantiate(Eff, transform().position(), 0);
    Destroy(gameObject);
}
