#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Collider2D;
class HitTargetController;

// An enemy projectile or burst. It hurts the hero on contact (or bursts
// around itself), heals enemies when it is a heal burst, and never touches
// the player's house. Every one removes itself 0.8 s after it was made; a
// launcher may remove it sooner.
class BulletEnemyController : public Component {
    BG_COMPONENT(BulletEnemyController)
public:
    int damageBl = 0;               // set by the launcher
    float distanceExplode = 1.f;    // radius of the burst and of the heal
    bool isBuffHp = false;          // with isExplodeStart: heal instead of hurt
    bool isExplodeStart = false;    // burst 0.1 s after creation
    bool isExplode = false;         // on contact burst instead of hitting only the one touched
    bool isDestroy = true;          // remove after a contact
    std::string Eff;                // impact effect template, "" for none
    Ref<HitTargetController> _hitTarget;  // the shooter's resolver; set by the launcher

    static constexpr float kLifetime = 0.8f;
    static constexpr float kBurstDelay = 0.1f;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    void Explode();
    void BuffHp();
    void checkTriggerBullet();
    void InstanceEff();

private:
    static GameObject* TargetOf(Collider2D* other);
    void HitTarget(GameObject* hero);

    bool removed_ = false;
    // The hero's shapes touching the shot now: a hero touching with several
    // shapes at once is still one contact and one hit.
    struct Contact {
        Ref<GameObject> target;
        int shapes = 0;
    };
    std::vector<Contact> contacts_;
};
