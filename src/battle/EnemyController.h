#pragma once
#include "battle/BattlefieldEdges.h"
#include <string>
#include <unordered_map>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/CastMemo.h"
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"
#include "platform/physics/Physics2D.h"

class BarHpController;
class Camera;
class Canvas;
class GunTargetController;
class HitTargetController;
class Rigidbody2D;
class SkeletonAnimation;
class UIGamePlay;

// One enemy or boss in battle: stats from the balance tables, walking to its
// target (the hero, or the base when that is nearer), jumping onto and down
// from platforms, attacking at the "attack1_1" moments of its attack, taking
// hits, dying with its mission events and drops, and leaving AllEnemies when
// its "dead" animation ends. Kinds 0..11 are regular enemies, 12..16 bosses.
//
// Every enemy is made by the spawner from the template "Enemies/{kind}" and
// handed the hero, the base and the director through InitParam.
class EnemyController : public Component {
    BG_COMPONENT(EnemyController)
public:
    // ---- template values ------------------------------------------------
    int typeOfEnemy = 0;
    float speed = 1.f;
    float distanceAttack = 2.f;
    float maxClamp = BattlefieldEdges::kRight;  // right edge of the walk; 8 in a fixed arena
    bool isGhost = false;
    Ref<SkeletonAnimation> skeletonEnemy;
    Ref<GameObject> pointHit;
    Ref<GameObject> Shadow;
    std::string EffHit;     // hit spark template
    std::string _itemDrop;  // debris piece template
    std::string _coin;      // coin template
    Ref<GameObject> box;    // the standing box, off while dropping through a platform
    Ref<HitTargetController> _HitTarget;
    Ref<GunTargetController> _GunTarget;  // may be absent
    Ref<BarHpController> _BarHp;          // may be absent
    Ref<Canvas> _canvasHp;

    // ---- state ----------------------------------------------------------
    float healthMax = 0;
    float currentHealth = 0;
    int damageEnemy = 0;
    float current_time = 3.f;  // since the last action animation ended
    float timeJump = 3.f;      // since the last jump decision
    float distance = 0;
    float distanceY = 0;
    Ref<GameObject> _target;
    Ref<GameObject> _Player;
    Ref<GameObject> _MyHouse;
    Ref<UIGamePlay> _UIGamePlay;
    bool isRight = false;
    bool isattack = false;
    bool isAttacking = false;
    bool isKet = false;
    bool isFall = false;
    int countJump = 0;
    int countA = 0;
    int countAttack = 0;  // 1 (one time in three): a boss's next action is "skill1"
    bool isDeath = false;
    bool isHitRed = false;
    RaycastHit2D hit;
    int LayerMask1 = 0;

    // The battle camera, fetched by the first enemy that needs it.
    static inline Ref<Camera> MainCamera;

    // Figures drawn before an enemy's own art exists name their animations
    // differently; the template maps our names to theirs here.
    std::unordered_map<std::string, std::string> animAlias;
    std::unordered_map<std::string, std::string> eventAlias;
    // The body's colour outside the red flash (white for the enemy's own
    // art; a stand-in figure is tinted per kind).
    Color bodyTint = Color::white();

    static constexpr int kFirstBoss = 12;
    bool isBoss() const { return typeOfEnemy >= kFirstBoss; }

    // ---- interfaces -----------------------------------------------------
    void InitParam(GameObject* _pl, GameObject* _house, UIGamePlay* _uiGP);
    void get_hitPlayer(int damage, bool isBullet);
    void Buff(int HealthBuff);
    void AttackExplode(GameObject* pos, float distance);
    void returnGhost();
    void returnNormal();

    // Skeleton callbacks.
    void AnimationComplete(const std::string& anim);
    void ActiveSkill(const std::string& anim, const std::string& eventName);

    // ---- steps ------------------------------------------------------------
    void SetDataEnemy();
    void ChangeTarget();
    void NormalEnemy();
    void Jump();
    void JumpDown();
    void OpenBox();
    void SetAnim(const std::string& nameAnim, bool loop);
    void showEffHitRed();
    void AfterHitRed();
    void Death();
    Routine InstanceCoinDrop();
    void InstanceItemDrop();

    // The action animation running now in our names ("attack1", "skill1",
    // "dead"), or "" while walking or standing.
    std::string PlayingAction() const;

    // Pure hit arithmetic: r in 0..99 decides the critical (r >= 81), v in
    // 95..114 the spread.
    static int HitDamage(int damage, int r, int v, bool& critical);

    // Console: AllEnemies[0].currentHealth, call AllEnemies[0].EnemyController.get_hitPlayer 100000 ...
    static void RegisterConsoleFields();

    // ---- lifecycle --------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    // The per-frame steps, in order.
    void FitToFigure();
    void UpdateShadow();
    // The ground under the feet, found again only when the feet or the
    // ground have moved.
    CastMemo groundCast_;
    bool BattleFrozen();
    void AdvanceClocks();
    void ClampPosition();
    void CheckFalling();
    // Walking part of NormalEnemy.
    void Walk();
    void AttackDecision();
    void StartAction();
    void FaceDirection(bool right);
    void AttackTable();
    void SkillTable();
    std::string AnimOf(const std::string& ours) const;
    std::string OursOf(const std::string& theirs) const;
    void SetBar(float value);
    void SetBarMax(float value);
    void EndAction(const std::string& ended);
    Vector3 Position() const;
    // Art without an action animation: the action runs on timers instead.
    void StandInForMissing(const std::string& nameAnim);
    void CancelMissing();

    Ref<Rigidbody2D> rigi_;
    Tween jumpTween_;
    int completeListener_ = 0;
    int eventListener_ = 0;
    bool fitted_ = false;
    std::string lastAction_;
    std::string missingAction_;
};
