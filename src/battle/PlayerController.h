#pragma once
#include "battle/BattlefieldEdges.h"
#include <array>
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/CastMemo.h"

class BarHpController;
class EffectPlayerController;
class HitTargetController;
class Rigidbody2D;
class SkeletonAnimation;
class SkillUIController;
class UIGamePlay;
struct Collision2D;

// The hero of a battle. It owns three animated bodies (sword, gun, master),
// takes the stick and the battle buttons, runs its per-frame flag machine
// (shadow, stop, clamp, fall, running, attack, jump) and acts at the named
// events of its animations. Health, damage taken, healing, power mode and the
// timed master form live here too, on the same fields.
class PlayerController : public Component {
    BG_COMPONENT(PlayerController)
public:
    // ---- bodies and references ------------------------------------------
    std::array<Ref<GameObject>, 3> playerchild;  // [0] sword, [1] gun, [2] master
    Ref<SkeletonAnimation> skeletonPlayer;        // the active body's animation
    Ref<Rigidbody2D> rigi;
    Ref<GameObject> Shadow;
    Ref<GameObject> systemBullet;  // ammunition display, shown in gun form only
    std::string Master;            // master body template
    std::string EffHit;            // hit spark template
    Ref<EffectPlayerController> _EffectPLayer;
    Ref<HitTargetController> _HitTarget;
    Ref<SkillUIController> _skill;
    Ref<UIGamePlay> _UIGamePlay;
    Ref<BarHpController> _BarHp;

    // ---- identity -----------------------------------------------------------
    int idHero = 0;
    int idSword = 0;
    int idGun = 0;
    int idWing = -1;

    // ---- movement and attack flags ------------------------------------------
    float speed = 3.5f;
    float maxClamp = BattlefieldEdges::kRight;  // the spawner lowers it to 8 in a fixed arena
    int Run = -1;            // -1 stopped, 0 left, 1 right
    bool isright = true;
    bool isGun = false;
    bool isMaster = false;
    bool isAttack = false;
    bool isAttacking = false;
    bool isGunning = false;
    bool isComplete = true;  // sword: false = press pending; jump: true = press pending
    int countAttack = 0;
    bool chuyen = false;     // combo window open
    int randomAttack4 = 0;   // 0 "w1_attack4", 1 "w1_attack5", 2 "skill2"
    int maxRandomAtk = 2;
    int countAtkGun = 0;
    int countJump = 0;
    bool isJump = false;
    bool isFall = false;
    bool isSkill1 = false;
    bool isSkill2 = false;
    bool isSkill3 = false;
    bool isDeath = false;
    bool isAppear = false;

    // ---- statistics ---------------------------------------------------------
    float healthPlayer = 0;
    float healthMaster = 0;
    float healthMax = 0;
    float currentHealth = 0;
    float healthSave = 0;
    int damage = 0;
    int damageSword = 0;
    int damageGun = 0;
    int damageWing = 0;
    int damageMaster = 0;
    int armorPlayer = 0;
    int armorMaster = 0;
    int currentArmor = 0;
    int damageRateMin = 0;
    int damageRateMax = 0;
    int hpBuffPerSecond = 0;
    bool isPower = false;
    bool isHitRed = false;
    float TimeSummon = 0;

    // ---- input ----------------------------------------------------------------
    void OnMoveJoy(Vector2 direction);
    void OnStopPlayer();
    void OnclickAttack();
    void OnclickGun();
    void OnclickJump();
    void OnclickSkill1();
    void OnclickSkill2();
    void OnclickSkill3();
    void changePlayerSDASword(int idSword);
    void changePlayerSDAGun(int idGun);

    // ---- animation --------------------------------------------------------------
    void AnimationComplete(const std::string& anim);
    void ActiveSkill(const std::string& anim, const std::string& event);
    void SetAnim(const std::string& name, bool loop);
    void Idle();
    void FlipPlayer();
    void CheckFinish();
    void ChangeSDA(int id);
    void WhenChangeHero();
    void OnPlayer();
    void DisPlayer();
    void CheckSkillWing();
    void checkSoundAttack(int n);

    // ---- health -------------------------------------------------------------------
    void get_hitEnemy(int damage);
    void Buff(int HealthBuff);
    void BuffMana();
    void BecomeMaster(float _timeSummon);
    bool checkHp() const;
    void SetDataPlayer();
    void InstanceEffHit();
    void showEffHitRed();
    void AfterHitRed();
    void SetWarningRed();
    void SetBarHp(int amount);
    void EffHp();
    void RecoverHp();
    void ReturnNormal();

    // Template paths of the two weapon bodies.
    static std::string SwordBodyPath(int hero, int sword, int wing);
    static std::string GunBodyPath(int hero, int gun, int wing);

    static void RegisterConsoleFields();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    // Per-frame steps, in order.
    void UpdateShadow();
    // The ground under the feet, found again only when the feet or the
    // ground have moved.
    CastMemo groundCast_;
    bool StoppedByBattle();
    void ClampPosition();
    void CheckFalling();
    void Running();
    void Attacking();
    void AttackingGun();
    void AttackingSword();
    void Jumping();

    bool AnySkill() const { return isSkill1 || isSkill2 || isSkill3; }
    void SetVelocity(float x, float y);
    void SetVelocityX(float x);
    void ActivateBody(int index);
    GameObject* MakeBody(const std::string& path);
    void WhenChangeHeroAdsVideo(int index);
    void RecomputeRates();
    void Die();
    void MeleeHit(int slash, float reachSword, float reachMaster, int dmgSword);
    void GunShot();
    void LoadNamedSkill(int dmg, const std::string& name, Vector3 offset, bool parented);
    Routine EndPower();
    Routine AfterBecomeMaster();
    void SetBodiesColor(float r, float g, float b);

    int listenComplete_ = -1;
    int listenEvent_ = -1;
};
