/*
 * Makes shots and attack effects from templates and places them for the enemy or unit that owns
 * the launcher. Each Load method returns null when the template cannot be made. Shots and skill
 * objects are handed the current damageBullet and the owner's resolver, so the owner must set the
 * damage before launching.
 */
#include "battle/GunTargetController.h"
#include "battle/BulletEnemyController.h"
#include "battle/HitTargetController.h"
#include "battle/SkillPlayerController.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr float kStraightShotLife = 0.6f;

// Takes the absolute width first, so the result depends on dir alone: a scale of -2 with dir 1
// becomes 2.
Vector3 Mirrored(GameObject* g, float dir) {
    Vector3 s = g->transform.localScale;
    return {dir * std::abs(s.x), s.y, s.z};
}

}  // namespace

HitTargetController* GunTargetController::Resolver() const {
    if (HitTargetController* h = _hitTarget.get()) return h;
    // The owner's resolver normally sits beside the launcher.
    return gameObject ? gameObject->GetComponentInParent<HitTargetController>() : nullptr;
}

GameObject* GunTargetController::LoadBulletEnemyStraight(const std::string& name, Vector3 offset, float force,
                                                         bool isright) {
    // One sign turns offset, scale and push together: facing left from x = 3 with an offset of
    // 0.5, the shot starts at 2.5 and is pushed towards negative x.
    float dir = isright ? 1.f : -1.f;
    Vector3 p = transform().position();
    GameObject* shot = Instantiate(TemplatePath(name), {p.x + offset.x * dir, p.y + offset.y, p.z + offset.z}, 0);
    if (!shot) return nullptr;
    shot->transform.localScale = Mirrored(shot, dir);
    if (auto* rb = shot->GetComponent<Rigidbody2D>()) rb->AddForce({dir * force, 0});
    if (auto* b = shot->GetComponent<BulletEnemyController>()) {
        b->damageBl = damageBullet;
        b->_hitTarget = Resolver();
    }
    Destroy(shot, kStraightShotLife);
    return shot;
}

// The position is used as given, with no offset or mirroring. No removal is timed here, so the
// shot has to end itself.
GameObject* GunTargetController::LoadBulletEnemyOnTarget(const std::string& name, Vector3 position) {
    GameObject* shot = Instantiate(TemplatePath(name), position, 0);
    if (!shot) return nullptr;
    if (auto* b = shot->GetComponent<BulletEnemyController>()) {
        b->damageBl = damageBullet;
        b->_hitTarget = Resolver();
    }
    return shot;
}

// The offset is not mirrored, so the caller must give it for the actual facing.
GameObject* GunTargetController::LoadEffectAttackEnemy(const std::string& name, Vector3 offset) {
    Vector3 p = transform().position();
    GameObject* eff = Instantiate(TemplatePath(name), p + offset, 0);
    if (!eff) return nullptr;
    // The enemies' art faces left; their effects are drawn to match.
    eff->transform.localScale = Mirrored(eff, -1.f);
    return eff;
}

GameObject* GunTargetController::LoadEffectHaveEvent(const std::string& name, Vector3 offset, bool isright) {
    float dir = isright ? 1.f : -1.f;
    Vector3 p = transform().position();
    GameObject* eff =
        Instantiate(EffectWithEventPath(name), {p.x + offset.x * dir, p.y + offset.y, p.z + offset.z}, 0);
    if (!eff) return nullptr;
    eff->transform.localScale = Mirrored(eff, dir);
    // The skill object measures its hits from the owner's resolver, so it
    // needs one; without it the object is only a picture.
    if (auto* skill = eff->GetComponent<SkillPlayerController>()) skill->SetDamage(damageBullet, isright, Resolver());
    return eff;
}
