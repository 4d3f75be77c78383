/*
 * Runs one enemy through a battle, from its first frame to its removal after the death animation.
 * Update picks the nearer of hero and house, measures the gap and either walks, jumps or starts an
 * attack. The attack itself is driven by the animation: an event at its hit moment deals the
 * damage or fires the shot, and its completion resets the flags and the attack clock. Timers play
 * both parts when the figure lacks the animation. Hits from the hero lower the health until Death
 * stops the per-frame work and plays "dead", whose end removes the enemy from the shared list and
 * destroys it.
 */
#include "battle/EnemyController.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include "battle/BattlefieldEdges.h"
#include "battle/BarHpController.h"
#include "battle/EnemyTemplates.h"
#include "battle/GunTargetController.h"
#include "battle/HitTargetController.h"
#include "battle/ItemDrop.h"
#include "battle/UIGamePlay.h"
#include "audio/AudioController.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Tweens.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "state/GameManager.h"

namespace {

constexpr float kLeftEdge = BattlefieldEdges::kLeft;
constexpr float kAttackEvery = 1.5f;   // seconds between the end of one action and the next
constexpr float kJumpEvery = 2.f;      // seconds between jump decisions
constexpr float kSameLevel = 0.2f;     // vertical gap still counted as the same level
// Vertical speed below which CheckFalling takes the enemy to be in the air; the small margin
// ignores jitter while it stands.
constexpr float kFallSpeed = -0.2f;
// Length of the horizontal ray with which Walk looks for an obstacle ahead.
constexpr float kProbe = 0.4f;
constexpr float kJumpForce = 480.f;
constexpr float kDropArcHeight = 2.f;
constexpr float kDropArcTime = 0.4f;
constexpr float kRedFlash = 0.25f;
constexpr float kBarHighest = 2.8f;  // above the feet
// When a figure lacks an action animation, the action still takes this
// long (hit moment half-way), so the enemy never stalls on missing art.
constexpr float kMissingActionTime = 0.6f;

const char* kAttack = "attack1";
const char* kSkill = "skill1";
// Event name that marks the hit moment of both actions; eventAlias maps a figure's own event names
// onto it.
const char* kHitMoment = "attack1_1";

void PlaySound(const char* clip) {
    if (AudioController* a = AudioController::Instance()) a->RunClipNamed(clip);
}

// The two looping states. Any other name is treated as a one-shot action that has a hit moment and
// an end.
bool IsLoop(const std::string& anim) { return anim == "walk" || anim == "stand"; }

}  // namespace

// ---- lifecycle -------------------------------------------------------------

void EnemyController::Awake() {
    ConfigureBattleLayers();
    rigi_ = gameObject->GetComponent<Rigidbody2D>();
    Instantiate("UIGamePlay/EffInstance", transform().position(), 0);
}

void EnemyController::Start() {
    if (!MainCamera) MainCamera = Camera::main();
    // The health bar's canvas gets its camera before it is switched on; without one set from
    // outside, the main camera serves.
    if (Canvas* c = _canvasHp.get()) {
        c->worldCamera = MainCamera.get();
        c->gameObject->SetActive(true);
    }
    if (SkeletonAnimation* body = skeletonEnemy.get()) {
        // Both callbacks capture this, so their ids are kept for OnDestroy to unregister them.
        completeListener_ = body->onComplete([this](const std::string& anim) { AnimationComplete(anim); });
        eventListener_ = body->onEvent([this](const std::string& anim, const std::string& ev) { ActiveSkill(anim, ev); });
        body->flipX = true;  // faces left, toward the hero's side of the field
    }
    // Reads typeOfEnemy, so the type has to be set before Start runs.
    SetDataEnemy();
    LayerMask1 = LayerMask::AllBut({"Enemy", "Platform", "Bullet", "Effect", "UI"});
}

// The body may already be gone here, hence the check. The tween is killed because its callbacks
// also use this enemy.
void EnemyController::OnDestroy() {
    if (SkeletonAnimation* body = skeletonEnemy.get()) {
        body->RemoveListener(completeListener_);
        body->RemoveListener(eventListener_);
    }
    jumpTween_.Kill();
}

void EnemyController::Update() {
    // A dead enemy does nothing more per frame. This also keeps BattleFrozen from replacing "dead"
    // with "stand" once the battle is won.
    if (isDeath) return;
    if (!fitted_) FitToFigure();
    UpdateShadow();
    // Fitting and shadow come before this test so they go on while the battle is frozen; the
    // clocks come after it, so frozen time does not count toward the next attack or jump.
    if (BattleFrozen()) return;
    AdvanceClocks();
    ClampPosition();
    CheckFalling();
    // With no target yet, the hero is taken, by tag if InitParam gave none, and the rest of the
    // step waits for the next frame.
    if (!_target) {
        if (!_Player) _Player = GameObject::FindWithTag("Player");
        _target = _Player;
        return;
    }
    ChangeTarget();
    GameObject* t = _target.get();
    if (!t) return;
    Vector3 p = Position(), q = t->transform.position();
    // Both gaps are measured after ChangeTarget, so NormalEnemy works with the target chosen in
    // this frame.
    distance = std::fabs(p.x - q.x);
    distanceY = std::fabs(p.y - q.y);
    NormalEnemy();
}

// ---- set-up ----------------------------------------------------------------

// Figures differ in height from the template's box: once the body has been
// posed, the health bar goes just over its head and the hit box and hit
// point follow its height.
void EnemyController::FitToFigure() {
    SkeletonAnimation* body = skeletonEnemy.get();
    if (!body || !body->HasSkeleton()) {
        fitted_ = true;
        return;
    }
    Rect bounds = body->SkeletonBounds();
    if (bounds.height <= 0) return;  // not posed yet: try again next frame
    fitted_ = true;
    // The absolute scale keeps the height positive for a figure flipped in y. A top of 2 puts the
    // bar at 2.25, the hit point at 1.1 and gives a hit box 1.8 high centred at 0.9. A top of 3
    // would put the bar at 3.25, so it is held at 2.8.
    float top = bounds.yMax() * std::fabs(body->gameObject->transform.localScale.y);
    if (top <= 0.2f) return;
    // A giant's bar sits across its chest instead, so it stays in view
    // wherever the giant stands.
    if (Canvas* c = _canvasHp.get()) c->gameObject->transform.localPosition.y = std::min(top + 0.25f, kBarHighest);
    if (GameObject* p = pointHit.get()) p->transform.localPosition.y = top * 0.55f;
    // Only a trigger box is resized, and its width is kept; a solid box would change how the enemy
    // stands on the ground.
    if (auto* hitBox = gameObject->GetComponent<BoxCollider2D>(); hitBox && hitBox->isTrigger()) {
        hitBox->SetSize({hitBox->size().x, top * 0.9f});
        hitBox->SetOffset({0, top * 0.45f});
    }
}

void EnemyController::InitParam(GameObject* _pl, GameObject* _house, UIGamePlay* _uiGP) {
    _Player = _pl;
    _MyHouse = _house;
    _UIGamePlay = _uiGP;
    if (_house)
        if (HitTargetController* h = _HitTarget.get()) h->Init(_house);
}

// Takes health and damage from the current stage and the enemy's type and starts at full health.
// The gun component keeps its own copy of the damage, so a later change of damageEnemy does not
// reach its shots.
void EnemyController::SetDataEnemy() {
    const int s = GameManager::stage;
    healthMax = GameManager::EnemyHealth(s, typeOfEnemy);
    currentHealth = healthMax;
    SetBarMax(healthMax);
    damageEnemy = GameManager::EnemyDamage(s, typeOfEnemy);
    if (GunTargetController* g = _GunTarget.get()) g->damageBullet = damageEnemy;
}

// ---- per-frame steps -------------------------------------------------------

Vector3 EnemyController::Position() const { return gameObject->transform.position(); }

// Casts a thin box from just above the feet down to the platforms and lays the shadow on the
// surface found. With no ground within reach, the shadow stays where it was.
void EnemyController::UpdateShadow() {
    GameObject* shadow = Shadow.get();
    if (!shadow) return;
    Vector3 p = Position();
    RaycastHit2D ground = Physics2D::BoxCast({p.x, p.y + 0.1f}, {0.7f, 0.1f}, 0, {0, -1}, 8.f,
                                             LayerMask::GetMask("Platform"), groundCast_);
    if (!ground) return;
    // The surface met, not the ledge object's origin: the floor's object
    // sits at the middle of its thick box.
    float py = ground.point.y;
    shadow->transform.SetPosition({p.x, py + 0.1f, 0});
    // The shadow shrinks with height: scale 2 on the ground, 1.5 at a height of 2 and 1 at 4. The
    // cast's reach of 8 ends about where the scale would come to zero.
    float m = 2.f - 0.25f * std::fabs(p.y - py);
    shadow->transform.localScale = {m, m, 0};
}

bool EnemyController::BattleFrozen() {
    if (!GameManager::isStop && !GameManager::isWin) return false;
    // The velocity is left alone: whatever was falling keeps falling.
    SetAnim("stand", true);
    return true;
}

void EnemyController::AdvanceClocks() {
    current_time += Time::deltaTime;
    timeJump += Time::deltaTime;
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp does not
// allow. Depth is brought back to 0 as well, and the transform is written only when something
// changed.
void EnemyController::ClampPosition() {
    Vector3 p = Position();
    float x = std::clamp(p.x, kLeftEdge, std::max(kLeftEdge, maxClamp));
    if (x != p.x || p.z != 0) gameObject->transform.SetPosition({x, p.y, 0});
}

// Only raises the flag. It stays up until OnCollisionEnter2D sees a landing, even if the speed
// passes through zero before that.
void EnemyController::CheckFalling() {
    if (Rigidbody2D* rb = rigi_.get())
        if (rb->velocity().y < kFallSpeed) isFall = true;
}

// Compares horizontal distances only, and the house wins a tie: with both 3 away, the house is
// chosen. If neither exists, the old target stays.
void EnemyController::ChangeTarget() {
    GameObject* house = _MyHouse.get();
    GameObject* hero = _Player.get();
    if (house && (!hero || std::fabs(Position().x - hero->transform.position().x) >=
                               std::fabs(Position().x - house->transform.position().x))) {
        _target = house;
    } else if (hero) {
        _target = hero;
    }
}

// Walk comes first so that AttackDecision can cancel its velocity in the same frame. Between
// distanceAttack and 0.2 beyond it the flags are left alone, so the enemy does not flicker between
// walking and attacking: with a range of 2 it attacks below 2 and gives up only past 2.2.
void EnemyController::NormalEnemy() {
    if (!isattack && !isAttacking && !isKet) Walk();
    // isKet means waiting above a target that is in range but lower down; it holds back Walk until
    // the levels match or the target moves out of range.
    if (distanceY < kSameLevel) isKet = false;
    if (distance < distanceAttack && !isFall) AttackDecision();
    if (distance > distanceAttack + 0.2f) {
        isKet = false;
        isattack = false;
        isAttacking = false;
    }
}

// Heads for the target and jumps when the ray ahead meets something that is not an ally. Needs a
// target, which Update has checked.
void EnemyController::Walk() {
    GameObject* t = _target.get();
    Vector3 p = Position();
    bool right = p.x < t->transform.position().x;
    isRight = right;
    Vector2 dir{right ? 1.f : -1.f, 0};
    RaycastHit2D ally = Physics2D::Raycast(p.xy(), dir, kProbe, LayerMask::GetMask("Allies"));
    hit = Physics2D::Raycast(p.xy(), dir, kProbe, LayerMask1);
    if (hit && !ally && !isFall) Jump();
    // Only the horizontal speed is set; the vertical part is kept so that jumps and falls go on.
    if (Rigidbody2D* rb = rigi_.get()) rb->SetVelocity({dir.x * speed, rb->velocity().y});
    FaceDirection(right);
    SetAnim("walk", true);
}

// Decides what to do within attack range: first get onto the target's level, then attack when the
// clock allows.
void EnemyController::AttackDecision() {
    GameObject* t = _target.get();
    // A jump still in progress (countJump above 0) counts as another level, so no attack starts
    // until the landing has cleared it.
    if (distanceY >= kSameLevel || countJump > 0) {
        if (Position().y < t->transform.position().y) {
            Jump();
        } else {
            isKet = true;
            if (timeJump > kJumpEvery) {
                JumpDown();
                timeJump = 0;
            }
        }
        return;
    }
    isattack = true;
    if (Rigidbody2D* rb = rigi_.get()) rb->SetVelocity({0, rb->velocity().y});
    // The facing is not touched during an action. isRight itself changes only in Walk, so a blow
    // lands toward the side last walked to.
    if (!isAttacking) FaceDirection(isRight);
    // current_time goes back to 0 only when an action ends, so this stays true during the action
    // and StartAction is called each frame; it has to tolerate that.
    if (current_time >= kAttackEvery) {
        isAttacking = true;
        StartAction();
    } else {
        SetAnim("stand", true);
    }
}

// The boss's second attack: one action in three (countAttack, drawn after
// every action) is "skill1" instead of "attack1", when its figure has one.
void EnemyController::StartAction() {
    SkeletonAnimation* body = skeletonEnemy.get();
    std::string playing = PlayingAction();
    if (playing == kAttack || playing == kSkill) return;  // the running one goes on
    bool skill = isBoss() && countAttack == 1 && body && body->HasAnimation(AnimOf(kSkill));
    SetAnim(skill ? kSkill : kAttack, false);
}

void EnemyController::FaceDirection(bool right) {
    if (SkeletonAnimation* body = skeletonEnemy.get()) body->flipX = !right;
}

// Does nothing until more than two seconds have passed since the last decision. The clock restarts
// even if the enemy is already in the air, so a blocked enemy does not try again at once.
void EnemyController::Jump() {
    if (timeJump <= kJumpEvery) return;
    if (countJump == 0) {
        countJump = 1;
        SetAnim("walk", true);
        if (Rigidbody2D* rb = rigi_.get()) rb->AddForce({0, kJumpForce});
    }
    timeJump = 0;
}

// Leaves a ledge for a target below by moving the transform along an arc. The collision box is off
// meanwhile, or the ledge would stop the body; OpenBox turns it on at the end. countJump stays 1
// until a landing is seen.
void EnemyController::JumpDown() {
    if (countJump != 0) return;
    GameObject* t = _target.get();
    if (!t) return;
    countJump = 1;
    Log::Debug("Jump down");
    SetAnim("walk", true);
    if (GameObject* b = box.get()) b->SetActive(false);
    // One arc over 0.4 s, linear in time, peaking 2 above the straight line
    // to a point just above the target.
    Vector3 from = Position();
    // The end point is fixed at the start, so a target that moves during the arc is not followed.
    Vector3 to = t->transform.position() + Vector3{0, 0.2f, 0};
    auto progress = std::make_shared<float>(0.f);
    jumpTween_.Kill();
    jumpTween_ = Tweens::ToFloat(
                     gameObject, [progress] { return *progress; },
                     [this, progress, from, to](float k) {
                         *progress = k;
                         Vector3 p = from + (to - from) * k;
                         // The term 4k(1 - k) is 0 at both ends and 1 in the middle: with a height
                         // of 2 it adds 1.5 at k = 0.25 and 2 at k = 0.5.
                         p.y += 4.f * kDropArcHeight * k * (1.f - k);
                         gameObject->transform.SetPosition({p.x, p.y, 0});
                     },
                     1.f, kDropArcTime)
                     .SetEase(Ease::Linear)
                     .OnComplete([this] { OpenBox(); });
}

void EnemyController::OpenBox() {
    if (GameObject* b = box.get()) b->SetActive(true);
}

void EnemyController::OnCollisionEnter2D(const Collision2D& collision) {
    // Contact counts as a landing only after a fall was noticed, so touching a platform on the way
    // up does not end the jump.
    if (!collision.gameObject || !isFall) return;
    const std::string& tag = collision.gameObject->tag;
    if (tag != "Platform" && tag != "Ground") return;
    isFall = false;
    countJump = 0;
    if (Rigidbody2D* rb = rigi_.get()) rb->SetGravityScale(2.f);
}

// ---- animation -------------------------------------------------------------

std::string EnemyController::AnimOf(const std::string& ours) const {
    // Translates our animation name into the figure's; a name without an alias is used as it is.
    auto it = animAlias.find(ours);
    return it != animAlias.end() ? it->second : ours;
}

// The reverse of AnimOf, used on names that come back from the figure. If "attack1" and "skill1"
// both map to one animation, the name in lastAction_ decides which table ActiveSkill uses.
std::string EnemyController::OursOf(const std::string& theirs) const {
    if (theirs.empty()) return theirs;
    // A figure may use one of its animations for two of ours (a stand-in
    // figure's single attack for "attack1" and "skill1"): the one we asked
    // for last wins.
    if (!lastAction_.empty() && AnimOf(lastAction_) == theirs) return lastAction_;
    for (auto& [ours, t] : animAlias)
        if (t == theirs) return ours;
    return theirs;
}

// Every animation change goes through here, and callers may repeat the same request each frame.
void EnemyController::SetAnim(const std::string& nameAnim, bool loop) {
    SkeletonAnimation* body = skeletonEnemy.get();
    std::string theirs = AnimOf(nameAnim);
    bool have = body && body->HasSkeleton() && body->HasAnimation(theirs);
    if (!have) {
        if (IsLoop(nameAnim)) CancelMissing();
        else if (missingAction_ != nameAnim) StandInForMissing(nameAnim);
        return;
    }
    // Recorded before the early return below, since two actions may share one animation and the
    // name must still switch.
    if (!IsLoop(nameAnim)) lastAction_ = nameAnim;
    CancelMissing();
    // Restarting the running animation each frame would hold it at its first pose.
    if (body->CurrentAnimation(0) == theirs) return;
    body->SetAnimation(0, theirs, loop);
}

void EnemyController::StandInForMissing(const std::string& nameAnim) {
    // Art without this action: its hit moment and its end come on timers.
    CancelMissing();
    missingAction_ = nameAnim;
    lastAction_ = nameAnim;
    Invoke("MissingHit", kMissingActionTime / 2, [this, nameAnim] { ActiveSkill(AnimOf(nameAnim), kHitMoment); });
    Invoke("MissingEnd", kMissingActionTime, [this, nameAnim] {
        // Cleared before the completion is reported, so PlayingAction no longer sees the action as
        // running.
        missingAction_.clear();
        AnimationComplete(AnimOf(nameAnim));
    });
}

void EnemyController::CancelMissing() {
    if (missingAction_.empty()) return;
    missingAction_.clear();
    CancelInvoke("MissingHit");
    CancelInvoke("MissingEnd");
}

// Name of the one-shot action in progress, in our terms; empty for a loop, a finished action or a
// missing body.
std::string EnemyController::PlayingAction() const {
    if (!missingAction_.empty()) return missingAction_;
    SkeletonAnimation* body = skeletonEnemy.get();
    if (!body) return {};
    auto entry = body->state().GetCurrent(0);
    // A one-shot that has ended only holds its last pose.
    if (!entry || entry->completed) return {};
    std::string ours = OursOf(entry->name);
    return IsLoop(ours) ? std::string() : ours;
}

// Called at the end of an animation, loops included; only a one-shot ends an action. Resetting
// countA lets the next animation make its effect again.
void EnemyController::AnimationComplete(const std::string& anim) {
    std::string ended = OursOf(anim);
    if (ended != "walk" && ended != "stand") EndAction(ended);
    countA = 0;
}

void EnemyController::EndAction(const std::string& ended) {
    current_time = 0;
    // The enemy stays in the shared list until its death animation is over. Empty references are
    // dropped in the same pass.
    if (ended == "dead") {
        auto& list = GameManager::AllEnemies;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const Ref<GameObject>& r) { return !r || r.get() == gameObject; }),
                   list.end());
        Destroy(gameObject);
    }
    isAttacking = false;
    isattack = false;
    countAttack = Random::Range(0, 3) == 2 ? 1 : 0;
}

// Turns a hit-moment event into the blow of the running action. An animation may send several such
// events, and each one lands.
void EnemyController::ActiveSkill(const std::string& anim, const std::string& eventName) {
    auto ev = eventAlias.find(eventName);
    const std::string& name = ev != eventAlias.end() ? ev->second : eventName;
    if (name != kHitMoment) return;
    // Nothing lands once the enemy is dead, the battle is decided or time
    // stands still for the summon.
    if (isDeath || GameManager::isWin || GameManager::isStop) return;
    std::string action = OursOf(anim);
    if (action == kAttack) AttackTable();
    else if (action == kSkill) SkillTable();
}

// What the normal attack does for each kind. Blows go through the hit component, shots and effects
// through the gun component; whichever is absent is skipped. The damage is the enemy's own in each
// case.
void EnemyController::AttackTable() {
    HitTargetController* h = _HitTarget.get();
    GunTargetController* g = _GunTarget.get();
    const int dmg = damageEnemy;
    auto melee = [&](float x, float y) {
        if (h) h->KillAllies(x, y, dmg, isRight);
    };
    auto effect = [&](const char* name, Vector3 offset) {
        if (g) g->LoadEffectAttackEnemy(name, offset);
    };
    // The effect of kinds 13 and 16 is made once per animation.
    auto effectOnce = [&](const char* name, Vector3 offset) {
        // countA goes back to 0 when an animation completes. With two hit moments in one animation
        // the blow lands twice, but the effect appears once.
        if (countA != 0) return;
        effect(name, offset);
        countA += 1;
    };
    switch (typeOfEnemy) {
    case 0:
    case 2: melee(2.2f, 0.5f); break;
    case 1:
        if (g) g->LoadBulletEnemyStraight("Bullet_Enemy2", {-0.7f, 0.65f, 0}, 400.f, isRight);
        break;
    case 3: melee(2.8f, 0.5f); break;
    case 4:
        melee(3.2f, 0.5f);
        effect("Eff_Attack_Enemy5", {-2.8f, 0, 0});
        break;
    case 6:
        if (h) h->KillAlliesRegion(2.f, 5.5f, dmg);
        effect("Eff_Attack_Enemy7", {-2.4f, 0.2f, 0});
        break;
    case 7:
        if (g)
            if (GameObject* hero = _Player.get()) g->LoadBulletEnemyOnTarget("Bullet_Enemy8", hero->transform.position());
        break;
    case 9: melee(2.4f, 0.5f); break;
    case 12:
        melee(2.8f, 0.5f);
        effect("Eff_Attack_Boss12", {-2.55f, 1.32f, 0});
        break;
    case 13:
        melee(3.8f, 0.5f);
        effectOnce("Eff_Attack_Boss13", {-2.5f, 0.8f, 0});
        break;
    case 14:
        melee(3.f, 0.5f);
        effect("Eff_Attack_Boss14", {-2.5f, 0.8f, 0});
        break;
    case 15:
        if (g) g->LoadBulletEnemyStraight("Bullet_Boss15", {-0.7f, 0.65f, 0}, 600.f, isRight);
        break;
    case 16:
        melee(3.5f, 0.5f);
        effectOnce("Eff_Attack_Boss16", {-1.5f, 0.8f, 0});
        break;
    default: break;  // kinds 5, 8, 10, 11: the animation plays, nothing lands
    }
}

// Counterpart of AttackTable for the skill. StartAction chooses the skill only for bosses, so
// other kinds have no entry.
void EnemyController::SkillTable() {
    HitTargetController* h = _HitTarget.get();
    GunTargetController* g = _GunTarget.get();
    const int dmg = damageEnemy;
    auto effect = [&](const char* name, Vector3 offset) {
        if (g) g->LoadEffectAttackEnemy(name, offset);
    };
    switch (typeOfEnemy) {
    case 12:
        if (h) h->KillAllies(7.f, 0.4f, dmg, isRight);
        effect("Eff_Skill_Boss12", {-1.8f, 0.9f, 0});
        break;
    case 13:
        if (h) h->KillAllies2Dir(4.5f, 0.4f, dmg);
        effect("Eff_Skill_Boss13", {0, 0.2f, 0});
        break;
    case 14:
        if (h) h->KillAllies2Dir(4.f, 0.4f, dmg);
        effect("Eff_Skill_Boss14", {-2.5f, 0, 0});
        break;
    case 15:
        if (h) h->KillAllies(6.f, 0.4f, dmg, isRight);
        effect("Eff_Skill_Boss15", {0, 0, 0});
        break;
    case 16:
        // First moment: the effect alone; every later one: the hit alone.
        if (countA == 0) effect("Eff_Skill_Boss16", {0, 0, 0});
        else if (h) h->KillAllies(5.f, 0.4f, dmg, isRight);
        // Counts the moments of this animation: with three of them the effect comes at the first
        // and the blow at the second and third.
        countA += 1;
        break;
    default: break;
    }
}

// ---- being hit -------------------------------------------------------------

int EnemyController::HitDamage(int damage, int r, int v, bool& critical) {
    // r decides the critical hit and v is a percentage spread. 100 damage with r = 85 and v = 110
    // becomes 150, then 165. Division drops the fraction, so 1 damage at v = 95 comes to 0.
    critical = r >= 81;
    // 64-bit on the way: a console or cheat value near the int limit must
    // not wrap round into a heal.
    long long d = damage;
    if (critical) d = d * 3 / 2;
    d = d * v / 100;
    return static_cast<int>(std::clamp<long long>(d, INT_MIN, INT_MAX));
}

// Applies one hit from the hero. A dead or ghost enemy loses no health and shows no reaction.
void EnemyController::get_hitPlayer(int damage, bool isBullet) {
    int r = Random::Range(0, 100);
    if (!isDeath && !isGhost) {
        bool critical = false;
        int v = Random::Range(95, 115);
        damage = HitDamage(damage, r, v, critical);
        currentHealth -= static_cast<float>(damage);
        SetBar(currentHealth);
        // Bullets make no hit effect here; other hits put one near the hit point, slightly shifted
        // and turned at random.
        if (!isBullet && !EffHit.empty()) {
            Vector3 at = pointHit ? pointHit->transform.position() : Position();
            at += Vector3{Random::Range(-0.2f, 0.2f), Random::Range(-0.2f, 0.2f), 0};
            Instantiate(EffHit, at, Random::Range(0.f, 359.f));
        }
        showEffHitRed();
        PlaySound("hurt");
        EventManager::TriggerEvent("GetHit", &transform(), critical, damage);
    }
    // Stands outside the block above, so an enemy whose health is already at or below 0 dies on
    // the next call even as a ghost. The isDeath test keeps Death from running twice.
    if (currentHealth <= 0 && !isDeath) Death();
}

void EnemyController::showEffHitRed() {
    // A hit during the flash does not prolong it; the first timer ends it after 0.25 s.
    if (isHitRed) return;
    SkeletonAnimation* body = skeletonEnemy.get();
    if (!body) return;
    body->color = Color{1, 0, 0, body->color.a};
    isHitRed = true;
    Invoke("AfterHitRed", kRedFlash, [this] { AfterHitRed(); });
}

void EnemyController::AfterHitRed() {
    if (SkeletonAnimation* body = skeletonEnemy.get()) {
        // Returns to the figure's own tint but keeps the current alpha, so a ghost that was made
        // see-through during the flash stays so.
        Color back = bodyTint;
        back.a = body->color.a;
        body->color = back;
    }
    isHitRed = false;
}

void EnemyController::Buff(int HealthBuff) {
    if (isDeath) return;  // a corpse is not healed back into the fight
    Instantiate("UIGamePlay/EffHp", Position(), 0);
    // Healing stops at the maximum: 90 of 100 with a buff of 30 gives 100.
    currentHealth = std::min(healthMax, currentHealth + static_cast<float>(HealthBuff));
    SetBar(currentHealth);
}

void EnemyController::AttackExplode(GameObject* pos, float radius) {
    if (HitTargetController* h = _HitTarget.get()) h->KillAlliesExplode(pos, radius, damageEnemy, true);
}

// Makes the enemy untouchable: the flag blocks damage in get_hitPlayer, the collider goes off and
// the body turns partly transparent. returnNormal undoes all three.
void EnemyController::returnGhost() {
    isGhost = true;
    if (auto* c = gameObject->GetComponent<Collider2D>()) c->SetEnabled(false);
    if (SkeletonAnimation* body = skeletonEnemy.get()) body->color.a = 0.7f;
}

void EnemyController::returnNormal() {
    isGhost = false;
    if (auto* c = gameObject->GetComponent<Collider2D>()) c->SetEnabled(true);
    if (SkeletonAnimation* body = skeletonEnemy.get()) body->color.a = 1.f;
}

// ---- death -----------------------------------------------------------------

void EnemyController::Death() {
    // Set first, so that hit moments, healing and further hits arriving from here on are ignored.
    isDeath = true;
    SetBar(0);
    jumpTween_.Kill();
    OpenBox();  // a body dropping through a ledge lands on what is below
    // Stops the walk but keeps the vertical speed, so an enemy killed in the air still falls.
    if (Rigidbody2D* rb = rigi_.get()) rb->SetVelocity({0, rb->velocity().y});
    if (!isBoss()) {
        // Kind 10 drops coins each time. Other ordinary enemies roll 0 to 100: below 40 gives item
        // pieces, 40 up to 60 coins, and the rest nothing. A boss drops nothing here but ends the
        // battle as won.
        if (typeOfEnemy == 10) {
            StartCoroutine(InstanceCoinDrop());
        } else {
            float f = Random::Range(0.f, 100.f);
            if (f < 40) InstanceItemDrop();
            else if (f < 60) StartCoroutine(InstanceCoinDrop());
        }
        for (int m = 11; m <= 15; ++m) EventManager::TriggerEvent("MissionSystem", m, 1);
        EventManager::TriggerEvent("MissionDaily", 2, 1);
    } else {
        for (int m = 25; m <= 29; ++m) EventManager::TriggerEvent("MissionSystem", m, 1);
        EventManager::TriggerEvent("MissionDaily", 1, 1);
        UIGamePlay* director = _UIGamePlay.get();
        // An enemy that InitParam gave no director looks one up in the scene, since the win has to
        // be reported.
        if (!director) director = FindObjectOfType<UIGamePlay>();
        if (director) director->Win();
    }
    if (Canvas* c = _canvasHp.get()) c->gameObject->SetActive(false);
    EventManager::TriggerEvent("EnemyKiller");
    if (auto* c = gameObject->GetComponent<Collider2D>()) c->SetEnabled(false);
    CancelMissing();
    // The end of this animation, or of its timer if the figure has none, is what removes the
    // enemy.
    SetAnim("dead", false);
}

// Throws eight coins one after another from the spot where the enemy died, with a short wait
// between them. Each push is mostly upward: 420 to 560 in y against at most 105 to either side.
Routine EnemyController::InstanceCoinDrop() {
    Vector3 at = Position() + Vector3{0, 0.5f, 0};
    for (int i = 0; i < 8; ++i) {
        if (GameObject* coin = Instantiate(_coin, at, 0))
            if (auto* rb = coin->GetComponent<Rigidbody2D>())
                rb->AddForce(Vector2{Random::Range(-0.3f, 0.3f), Random::Range(1.2f, 1.6f)} * 350.f);
        co_await WaitForSeconds{0.005f};
    }
}

void EnemyController::InstanceItemDrop() {
    Vector3 at = Position() + Vector3{0, 0.4f, 0};
    // The three pieces share the enemy's kind and differ in their index, 0 to 2. One that cannot
    // be made is skipped and the others keep their index.
    for (int j = 0; j < 3; ++j) {
        GameObject* piece = Instantiate(_itemDrop, at, 0);
        if (!piece) continue;
        if (auto* d = piece->GetComponent<ItemDrop>()) {
            d->type = typeOfEnemy;
            d->index = j;
        }
    }
}

// ---- health bar ------------------------------------------------------------

void EnemyController::SetBarMax(float value) {
    if (BarHpController* b = _BarHp.get()) b->SetHpMax(value);
}

void EnemyController::SetBar(float value) {
    if (BarHpController* b = _BarHp.get()) b->SetClipHp(value);
}

// ---- console ---------------------------------------------------------------

void EnemyController::RegisterConsoleFields() {
    auto c = ConsoleClass<EnemyController>::Component();
    CONSOLE_FIELD(c, typeOfEnemy);
    CONSOLE_FIELD(c, speed);
    CONSOLE_FIELD(c, distanceAttack);
    CONSOLE_FIELD(c, maxClamp);
    CONSOLE_FIELD(c, isGhost);
    CONSOLE_FIELD(c, healthMax);
    CONSOLE_FIELD(c, currentHealth);
    CONSOLE_FIELD(c, damageEnemy);
    CONSOLE_FIELD(c, current_time);
    CONSOLE_FIELD(c, timeJump);
    CONSOLE_FIELD(c, distance);
    CONSOLE_FIELD(c, distanceY);
    CONSOLE_FIELD(c, isRight);
    CONSOLE_FIELD(c, isattack);
    CONSOLE_FIELD(c, isAttacking);
    CONSOLE_FIELD(c, isKet);
    CONSOLE_FIELD(c, isFall);
    CONSOLE_FIELD(c, countJump);
    CONSOLE_FIELD(c, countA);
    CONSOLE_FIELD(c, countAttack);
    CONSOLE_FIELD(c, isDeath);
    CONSOLE_FIELD(c, isHitRed);
    CONSOLE_FIELD(c, _target);

    // Registered by hand so that the console may leave out isBullet; it then counts as a
    // non-bullet hit, which shows the hit effect.
    c.Method("get_hitPlayer", [](EnemyController* e, int damage, std::optional<bool> isBullet) {
        e->get_hitPlayer(damage, isBullet.value_or(false));
    });
    CONSOLE_METHOD(c, Buff);
    CONSOLE_METHOD(c, returnGhost);
    CONSOLE_METHOD(c, returnNormal);
    CONSOLE_METHOD(c, Jump);
    CONSOLE_METHOD(c, JumpDown);
}
