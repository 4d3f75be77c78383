#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class MyHouse;

// Turns an attack into hits. Every fighter with area damage carries one; the
// attacker only says how far and how hard, this component walks the live
// lists and calls each target's own damage or heal operation, which then
// decides what is really lost. Distances are measured from the object that
// carries the component (the attacker's origin) or from an explosion point;
// tests on reach are strict, so a target exactly at the reach is missed.
//
// Player side: enemies of GameManager::AllEnemies, healing the hero.
// Enemy side: the members of GameManager::Allies (the hero) and, once Init
// was called on a stage with a base, the player's house.
class HitTargetController : public Component {
    BG_COMPONENT(HitTargetController)
public:
    Ref<MyHouse> _myHouse;
    Ref<GameObject> _transMyHouse;

    // The stage has a house: find it by its tag and keep it for the house
    // tests of KillAllies and KillAllies2Dir.
    void Init(GameObject* MyHouseObj);

    // ---- player side ----------------------------------------------------
    void KillEnemy(float distanceAttackX, float distanceAttackY, int dmg, bool isBullet, bool isright);
    void KillEnemyGun(float distanceAttackX, float distanceAttackY, int dmg, bool isright);
    void KillEnemy2Dir(float distanceAttackX, float distanceAttackY, int dmg, bool isBullet);
    void KillEnemyExplode(GameObject* posExplode, float distanceAttackX, float distanceAttackY, int dmg,
                          bool isBullet);
    void BuffHpAllies(GameObject* posBuff, float distanceAttack, int dmg);

    // ---- enemy side -----------------------------------------------------
    void KillAllies(float distanceAttackX, float distanceAttackY, int dmg, bool isright);
    void KillAllies2Dir(float distanceAttackX, float distanceAttackY, int dmg);
    void KillAlliesRegion(float distanceAttackmin, float distanceAttackmax, int dmg);
    void KillAlliesExplode(GameObject* posExplode, float distanceAttack, int dmg, bool isBullet);
    void BuffHpEnemies(GameObject* posBuff, float distanceAttack, int dmg);

private:
    Vector2 SelfPosition() const;
    // The house's position when one is known and still standing.
    bool HousePosition(Vector2& out) const;
    void HitHouse(int dmg);
};
