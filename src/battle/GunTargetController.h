#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class HitTargetController;

// The launcher of enemies and allied units: makes projectiles and attack
// effects from the templates under "BulletOther/" and hands the projectiles
// their damage and the owner's damage resolver. Offsets are relative to the
// launcher's position and given for facing right.
class GunTargetController : public Component {
    BG_COMPONENT(GunTargetController)
public:
    int damageBullet = 0;               // set by the owner (an enemy: its own damage, a unit: 10000)
    Ref<HitTargetController> _hitTarget;  // the owner's resolver, for bursts and skill objects

    // A shot pushed once along the facing; removed after 0.6 s at the latest.
    GameObject* LoadBulletEnemyStraight(const std::string& name, Vector3 offset, float force, bool isright);
    // A shot made where the hero stands; it lives its own 0.8 s.
    GameObject* LoadBulletEnemyOnTarget(const std::string& name, Vector3 position);
    // A visual effect only, always mirrored to face left like the enemies'
    // art; it carries no damage.
    GameObject* LoadEffectAttackEnemy(const std::string& name, Vector3 offset);
    // A skill object ("BulletOther/Eff_Gun_" + name) that deals the owner's
    // damage at the "attack" events of its own animation (the allied unit).
    GameObject* LoadEffectHaveEvent(const std::string& name, Vector3 offset, bool isright);

    static std::string TemplatePath(const std::string& name) { return "BulletOther/" + name; }
    static std::string EffectWithEventPath(const std::string& name) { return "BulletOther/Eff_Gun_" + name; }

private:
    HitTargetController* Resolver() const;
};
