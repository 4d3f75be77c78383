#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CastMemo.h"
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"

class GunTargetController;
class Rigidbody2D;
class SkeletonAnimation;
struct Collision2D;

// The allied unit the player calls in for 10 gems (the unit-call tutorial
// brings one free). It walks to the nearest enemy within 30, jumps over
// whatever stands in its way and between ledge levels, strikes with its
// heavenly-fruit beam for a fixed 10000, and after 30 s of game time plays
// "dead" and leaves. Nothing of the enemies can hurt it: their area hits
// only reach GameManager::Allies, which it never joins, and their shots only
// hurt the object tagged "Player".
//
// Made from "UIGamePlay/Unit" at (hero's x, 0, 0); the template sets the
// references and the walking values.
class UnitController : public Component {
    BG_COMPONENT(UnitController)
public:
    // ---- template values ------------------------------------------------
    Ref<SkeletonAnimation> skeletonUnit;
    Ref<GameObject> Shadow;
    Ref<GameObject> box;  // the standing box, off while dropping through a ledge
    float speed = 2.5f;
    float distanceAttack = 2.4f;
    float maxClamp = 16.5f;
    Ref<GunTargetController> _GunTarget;

    // ---- state ----------------------------------------------------------
    int damage = 10000;
    float current_time = 3.f;  // since the last action animation ended
    Ref<GameObject> _target;
    float distance = 0;
    float distanceY = 0;
    bool isRight = false;
    bool isattack = false;
    bool isAttacking = false;
    bool isComplete = false;
    bool isKet = false;
    bool isFall = false;
    int countJump = 0;
    bool isDeath = false;
    int LayerMask1 = 0;

    static constexpr float kLifeTime = 30.f;     // game seconds on the field
    static constexpr float kTargetRange = 30.f;  // farther enemies are ignored

    // The enemy of AllEnemies nearest in x to `x` and closer than 30; on a
    // tie the earlier one in the list. Null when none is in range.
    static GameObject* NearestEnemy(float x);

    // Skeleton callbacks.
    void AnimationComplete(const std::string& anim);
    void ActiveSkill(const std::string& anim, const std::string& eventName);

    // ---- steps ------------------------------------------------------------
    void FindTarget();
    void Normal();
    void Jump();
    void JumpDown();
    void SetAnim(const std::string& nameAnim, bool loop);

    // Console: UnitController.isDeath, UnitController._target ...
    static void RegisterConsoleFields();

    // ---- lifecycle --------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void UpdateShadow();
    // The ground under the feet, found again only when the feet or the
    // ground have moved.
    CastMemo groundCast_;
    void ClampPosition();
    void FaceDirection(bool right);
    void SetVelocityX(float x);
    Routine LifeTime();

    Ref<Rigidbody2D> rigi_;
    Tween dropTween_;
    int completeListener_ = -1;
    int eventListener_ = -1;
};
