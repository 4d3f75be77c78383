#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Collider2D;
class HitTargetController;

// A hero-side projectile or burst: the gun's shots, the barrage's impacts.
// It hurts enemies and the monster house on contact (or bursts around
// itself), or heals the hero when it is a heal burst; every other tag is
// ignored. Each one removes itself 0.8 s after it was made; a launcher may
// remove it sooner (the hero's gun shots after 0.5 s).
//
// A shot without a resolver (`_hitTarget`) can only hit what it touches:
// its bursts and heals are dropped.
class BulletController : public Component {
    BG_COMPONENT(BulletController)
public:
    int damageBl = 0;               // set by the launcher (template value otherwise)
    float distanceExplode = 1.f;    // horizontal reach of the burst and radius of the heal
    bool isBuffHp = false;          // with isExplodeStart: heal instead of hurt
    bool isExplodeStart = false;    // burst 0.1 s after creation
    bool isExplode = false;         // on contact burst instead of hitting only the one touched
    bool isDestroy = true;          // remove after a contact
    std::string Eff;                // impact effect template, "" for none
    Ref<HitTargetController> _hitTarget;  // resolver for bursts and heals, if any

    static constexpr float kLifetime = 0.8f;
    static constexpr float kBurstDelay = 0.1f;
    static constexpr float kBurstReachY = 0.5f;  // vertical reach of a burst, from the resolver's owner

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    void Explode();
    void BuffHp();
    void checkTriggerBullet();
    void InstanceEff();

    // True once the shot is on its way out (lifetime over or removed by a
    // contact); later contacts are ignored.
    bool IsRemoved() const { return removed_; }

private:
    // The enemy or monster house a collider belongs to, or nullptr for
    // anything the shot ignores.
    static GameObject* TargetOf(Collider2D* other);
    void Touch(GameObject* target, int change);
    void HitTarget(GameObject* target);
    void TouchStillTargets(Collider2D* own);
    void ContactBurst();
    void Remove();

    bool removed_ = false;
    bool effMade_ = false;
    double removedAtStep_ = -1;  // physics step of the contact that removed it
    double burstAtStep_ = -1;    // physics step of the last contact burst
    struct Contact {
        Ref<GameObject> target;
        int shapes = 0;  // its shapes touching the shot now
    };
    std::vector<Contact> contacts_;
    std::vector<Ref<GameObject>> stillTouching_;  // found by overlap (a shot without a moving body)
};
