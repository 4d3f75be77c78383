#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class BarHpController;
class HitTargetController;
class Rigidbody2D;
class SkeletonAnimation;
class UIGamePlay;
struct Collision2D;

// STAND-IN HERO. Just enough of the hero for the enemies, the spawner and
// the director to have someone to fight: it runs with the stick or the move
// keys, jumps (twice), strikes with the sword to the front, takes hits with
// the real damage bounds, regenerates, and dies (the director's Lose). The
// fields and operations carry the names the full hero will have, so the
// rest of the battle does not change when it replaces this class; combos,
// the gun form, skills, power mode and the master form are not here yet.
class PlayerController : public Component {
    BG_COMPONENT(PlayerController)
public:
    // ---- references -------------------------------------------------------
    Ref<SkeletonAnimation> skeletonPlayer;
    Ref<Rigidbody2D> rigi;
    Ref<GameObject> Shadow;
    Ref<HitTargetController> _HitTarget;
    Ref<UIGamePlay> _UIGamePlay;
    Ref<BarHpController> _BarHp;
    std::string EffHit;  // hit spark template

    // ---- statistics -------------------------------------------------------
    int idHero = 0;
    int idSword = 0;
    float healthPlayer = 0;
    float healthMax = 0;
    float currentHealth = 0;
    int damage = 0;
    int damageSword = 0;
    int armorPlayer = 0;
    int currentArmor = 0;
    int damageRateMin = 0;
    int damageRateMax = 0;
    int hpBuffPerSecond = 0;

    // ---- movement ---------------------------------------------------------
    float speed = 3.5f;
    float maxClamp = 16.5f;  // the spawner lowers it to 8 in a fixed arena
    int Run = -1;            // -1 stopped, 0 left, 1 right
    bool isright = true;
    bool isJump = false;
    bool isFall = false;
    int countJump = 0;
    bool isComplete = true;  // for jumps: false = no press pending
    bool isAttack = false;
    bool isAttacking = false;
    bool isDeath = false;
    bool isHitRed = false;
    bool isPower = false;
    bool isMaster = false;
    bool isAppear = false;
    bool isGun = false;
    bool isSkill1 = false;
    bool isSkill2 = false;
    bool isSkill3 = false;

    // Reach of the stand-in's single sword strike.
    static constexpr float kSwordReachX = 3.f;
    static constexpr float kSwordReachY = 0.5f;

    // ---- input --------------------------------------------------------------
    void OnMoveJoy(Vector2 direction);
    void OnStopPlayer();
    void OnclickAttack();
    void OnclickGun();
    void OnclickJump();
    void OnclickSkill1();
    void OnclickSkill2();
    void OnclickSkill3();

    // ---- health -------------------------------------------------------------
    void get_hitEnemy(int damage);
    void Buff(int HealthBuff);
    void BuffMana();
    void BecomeMaster(float _timeSummon);
    bool checkHp() const;
    void SetDataPlayer();
    void SetBarHp(int amount);
    void RecoverHp();
    void SetWarningRed();
    void showEffHitRed();
    void AfterHitRed();
    void Idle();
    void SetAnim(const std::string& name, bool loop);

    static void RegisterConsoleFields();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void UpdateShadow();
    void ClampPosition();
    void ReadMoveKeys();
    void Running();
    void Attacking();
    void Jumping();
    void StrikeFront();
    void Die();
    void OnAnimationComplete(const std::string& anim);
    void OnAnimationEvent(const std::string& anim, const std::string& ev);
    std::string AnimOf(const std::string& base) const;

    bool struck_ = false;   // the current strike has dealt its hit
    bool keysMoving_ = false;
};
