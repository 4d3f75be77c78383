/*
 * Drives one walking, jumping, striking unit by polling each frame and letting animation callbacks
 * close what the frame began. Update measures the gap to the held target and passes it to Normal,
 * which walks, jumps, drops or starts a strike. The strike's own animation event fires the shot in
 * ActiveSkill, and its end in AnimationComplete restarts the cooldown and frees the unit to walk.
 * Jump and JumpDown share the countJump latch, which opens again when a fall ends on ground.
 * LifeTime runs beside all this, and once it sets isDeath the frame logic stops for good.
 */
#include "battle/UnitController.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include "battle/EnemyTemplates.h"
#include "battle/GunTargetController.h"
#include "audio/AudioController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/Tweens.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/GameManager.h"

namespace {

constexpr float kLeftEdge = -7.5f;
constexpr float kAttackEvery = 1.5f;  // seconds from the end of one action to the next strike
constexpr float kFallSpeed = -0.2f;
constexpr float kProbe = 1.f;
// Two tolerances: a strike needs a height gap under 0.1, while a drop counts as finished once the
// gap is under 0.2.
constexpr float kSameLevelToStrike = 0.1f;
constexpr float kSameLevel = 0.2f;
constexpr float kJumpForce = 480.f;
constexpr float kDropArcHeight = 2.f;
constexpr float kDropArcTime = 0.25f;
const char* kStrike = "Bullet_ThienThanHoaQua";
const char* kHitMoment = "attack1_1";

// Any name other than these two counts as an action, so its end restarts the strike cooldown.
bool IsLoop(const std::string& anim) { return anim == "walk" || anim == "stand"; }

}  // namespace

// ---- lifecycle -------------------------------------------------------------

void UnitController::Awake() {
    ConfigureBattleLayers();
    // The unit shares the hero's layer so enemies walk up to it as to the
    // hero; the two must not shove each other about.
    const int allies = LayerMask::NameToLayer("Allies");
    if (allies >= 0) Physics2D::IgnoreLayerCollision(allies, allies);
    rigi_ = gameObject->GetComponent<Rigidbody2D>();
}

void UnitController::Start() {
    if (SkeletonAnimation* body = skeletonUnit.get()) {
        // Both callbacks capture this, so their ids are kept for OnDestroy to remove them.
        completeListener_ = body->onComplete([this](const std::string& anim) { AnimationComplete(anim); });
        eventListener_ = body->onEvent([this](const std::string& anim, const std::string& ev) { ActiveSkill(anim, ev); });
        body->flipX = true;  // arrives facing left, like everything on the field
    }
    // Overwrites whatever the template set. The gun gets its copy here, so a later change to
    // damage has to be passed on to damageBullet as well.
    damage = 10000;
    if (GunTargetController* g = _GunTarget.get()) g->damageBullet = damage;
    // Debris, coins, shots and the display have layers of their own here;
    // the probe must not take a passing coin for a wall either.
    LayerMask1 = LayerMask::AllBut({"Enemy", "Allies", "Platform", "Bullet", "Effect", "UI"});
    StartCoroutine(LifeTime());
}

Routine UnitController::LifeTime() {
    co_await WaitForSeconds{kLifeTime};
    // Set before "dead" starts, so that Update returns early and cannot replace the animation with
    // "walk" or "stand". AnimationComplete destroys the object when "dead" ends.
    isDeath = true;
    // Its time is up: it stops where it is and only the farewell plays.
    SetVelocityX(0);
    // A drop still under way would keep moving the body, and its completion step is what turns the
    // box back on; hence the kill and the switch by hand.
    dropTween_.Kill();
    if (GameObject* b = box.get()) b->SetActive(true);
    SetAnim("dead", false);
}

void UnitController::OnDestroy() {
    if (SkeletonAnimation* body = skeletonUnit.get()) {
        if (completeListener_ >= 0) body->RemoveListener(completeListener_);
        if (eventListener_ >= 0) body->RemoveListener(eventListener_);
    }
    completeListener_ = eventListener_ = -1;
    dropTween_.Kill();
}

void UnitController::Update() {
    if (isDeath) return;
    UpdateShadow();
    if (GameManager::isStop || GameManager::isWin) {
        SetAnim("stand", true);
        return;
    }
    // Time spent stopped or after a win does not count towards the cooldown. The field starts at
    // 3, above the 1.5 needed, so the first strike has no wait.
    current_time += Time::deltaTime;
    ClampPosition();
    if (Rigidbody2D* rb = rigi_.get())
        if (rb->velocity().y < kFallSpeed) isFall = true;

    // A living target is kept even when another enemy comes nearer. One found by FindTarget below
    // is acted on from the next frame.
    if (GameObject* t = _target.get(); t && !t->IsPendingDestroy()) {
        Vector3 p = transform().position(), q = t->transform.position();
        distance = std::fabs(p.x - q.x);
        distanceY = std::fabs(p.y - q.y);
        Normal();
        return;
    }
    FindTarget();
    // If the target vanishes in mid-strike, the animation is left to play out.
    if (!isAttacking) {
        // Nobody to go for: it waits where it is rather than sliding on.
        if (!_target) SetVelocityX(0);
        SetAnim("stand", true);
    }
}

// ---- per-frame steps -------------------------------------------------------

void UnitController::UpdateShadow() {
    GameObject* shadow = Shadow.get();
    if (!shadow) return;
    Vector3 p = transform().position();
    RaycastHit2D ground = Physics2D::BoxCast({p.x, p.y + 0.1f}, {0.7f, 0.1f}, 0, {0, -1}, 8.f,
                                             LayerMask::GetMask("Platform"), groundCast_);
    if (!ground) return;
    const float py = ground.point.y;
    shadow->transform.SetPosition({p.x, py + 0.1f, 0});
    // The shadow shrinks with height: scale 2 on the ground, 1.5 when the feet are 2 above it, and
    // about 0 at the cast's reach of 8.
    const float m = 2.f - 0.25f * std::fabs(p.y - py);
    shadow->transform.localScale = {m, m, 0};
}

void UnitController::ClampPosition() {
    Vector3 p = transform().position();
    // std::clamp needs its upper bound not below the lower, so a maxClamp under the left edge is
    // raised to it.
    const float x = std::clamp(p.x, kLeftEdge, std::max(kLeftEdge, maxClamp));
    if (x != p.x || p.z != 0) gameObject->transform.SetPosition({x, p.y, 0});
}

GameObject* UnitController::NearestEnemy(float x) {
    GameObject* best = nullptr;
    // Starting from the range limit makes an enemy at exactly 30 lose the strict comparison below.
    // Only x counts, so height plays no part in the choice.
    float bestDistance = kTargetRange;
    for (const Ref<GameObject>& e : GameManager::AllEnemies) {
        GameObject* g = e.get();
        if (!g || g->IsPendingDestroy()) continue;
        const float d = std::fabs(g->transform.position().x - x);
        // Strictly nearer only, so on a tie the earlier enemy keeps it.
        if (d < bestDistance) {
            bestDistance = d;
            best = g;
        }
    }
    return best;
}

void UnitController::FindTarget() { _target = NearestEnemy(transform().position().x); }

void UnitController::Normal() {
    GameObject* t = _target.get();
    if (!t) return;
    const Vector3 p = transform().position(), q = t->transform.position();

    // Walking waits for all four flags. isRight changes only here, so the facing is fixed from the
    // moment the unit stops to strike until it may walk again.
    if (!isattack && !isAttacking && !isKet && !isComplete) {
        const bool right = p.x < q.x;
        isRight = right;
        const Vector2 dir{right ? 1.f : -1.f, 0};
        RaycastHit2D hit = Physics2D::Raycast(p.xy(), dir, kProbe, LayerMask1);
        if (hit && !isFall) Jump();
        SetVelocityX(dir.x * speed);
        FaceDirection(right);
        SetAnim("walk", true);
    }
    // Uses the distances Update has just stored. This runs after the walking step, so on arrival
    // its zero speed overrides the speed set above in the same call. With the target 2 away and
    // 1.5 higher the unit jumps; with it 1.5 lower, it drops.
    if (distance < distanceAttack && !isFall) {
        if (distanceY < kSameLevelToStrike && countJump == 0) {
            isattack = true;
            SetVelocityX(0);
            if (!isAttacking) FaceDirection(isRight);
            if (current_time >= kAttackEvery) {
                isAttacking = true;
                isComplete = true;
                SetAnim("attack1", false);
            } else {
                SetAnim("stand", true);
            }
        } else if (p.y < q.y) {
            Jump();
        } else {
            isKet = true;
            JumpDown();
        }
    }
    if (distanceY < kSameLevel) isKet = false;
    // The extra 0.2 stops flicker at the edge of reach: with a reach of 2.4, a target drifting to
    // 2.5 changes nothing, and one at 2.7 ends the attack. isComplete is left alone, so walking
    // still waits for the running animation to end.
    if (distance > distanceAttack + 0.2f) {
        isKet = false;
        isattack = false;
        isAttacking = false;
    }
}

void UnitController::Jump() {
    // One jump or drop at a time; OnCollisionEnter2D resets the count on landing.
    if (countJump != 0) return;
    countJump = 1;
    SetAnim("walk", true);
    if (Rigidbody2D* rb = rigi_.get()) rb->AddForce({0, kJumpForce});
}

void UnitController::JumpDown() {
    if (countJump != 0) return;
    GameObject* t = _target.get();
    if (!t) return;
    countJump = 1;
    SetAnim("walk", true);
    // With the box off, the ledge underfoot does not stop the drop.
    if (GameObject* b = box.get()) b->SetActive(false);
    // One arc over 0.25 s, linear in time, peaking 2 above the straight line
    // to a point just above the target.
    const Vector3 from = transform().position();
    // Taken once at the start, so the arc does not follow a target that moves meanwhile.
    const Vector3 to = t->transform.position() + Vector3{0, 0.2f, 0};
    auto progress = std::make_shared<float>(0.f);
    Ref<GameObject> self(gameObject);
    Ref<GameObject> standing = box;
    dropTween_.Kill();
    dropTween_ = Tweens::ToFloat(
                     gameObject, [progress] { return *progress; },
                     [self, progress, from, to](float k) {
                         *progress = k;
                         GameObject* g = self.get();
                         if (!g) return;
                         Vector3 at = from + (to - from) * k;
                         // Zero at both ends and 2 at k = 0.5. Dropping from y 3 to a target at y
                         // 1, the end point is 1.2, the straight line's middle 2.1 and the arc's
                         // middle 4.1.
                         at.y += 4.f * kDropArcHeight * k * (1.f - k);
                         g->transform.SetPosition({at.x, at.y, 0});
                     },
                     1.f, kDropArcTime)
                     .SetEase(Ease::Linear)
                     .OnComplete([standing] {
                         if (GameObject* b = standing.get()) b->SetActive(true);
                     });
}

void UnitController::OnCollisionEnter2D(const Collision2D& collision) {
    // Contacts count only while falling, so brushing a platform on the way up does not give the
    // jump back.
    if (!collision.gameObject || !isFall) return;
    const std::string& tag = collision.gameObject->tag;
    if (tag != "Platform" && tag != "Ground") return;
    isFall = false;
    countJump = 0;
    if (Rigidbody2D* rb = rigi_.get()) rb->SetGravityScale(2.f);
}

void UnitController::FaceDirection(bool right) {
    if (SkeletonAnimation* body = skeletonUnit.get()) body->flipX = !right;
}

void UnitController::SetVelocityX(float x) {
    // Keeps the vertical speed, so walking does not cut short a jump or a fall.
    if (Rigidbody2D* rb = rigi_.get()) rb->SetVelocity({x, rb->velocity().y});
}

// ---- animation -------------------------------------------------------------

void UnitController::SetAnim(const std::string& nameAnim, bool loop) {
    SkeletonAnimation* body = skeletonUnit.get();
    if (!body || !body->HasSkeleton()) return;
    // Callers ask for the same animation frame after frame; without this check it would restart
    // each time and never reach its end.
    if (body->CurrentAnimation(0) == nameAnim) return;
    body->SetAnimation(0, nameAnim, loop);
}

void UnitController::ActiveSkill(const std::string&, const std::string& eventName) {
    if (eventName != kHitMoment || isDeath) return;
    if (GunTargetController* g = _GunTarget.get()) {
        g->LoadEffectHaveEvent(kStrike, {1.5f, 0, 0}, isRight);
        if (AudioController* a = AudioController::Instance()) a->SoundAttackUnit1();
    }
}

void UnitController::AnimationComplete(const std::string& anim) {
    if (!IsLoop(anim)) {
        // The wait is counted from the end of the strike, not from its start.
        current_time = 0;
        if (anim == "dead") Destroy(gameObject);
        isAttacking = false;
        isattack = false;
    }
    // Cleared for loops too, since Normal will not walk while it is set.
    isComplete = false;
}

// ---- console ---------------------------------------------------------------

void UnitController::RegisterConsoleFields() {
    auto c = ConsoleClass<UnitController>::Component();
    CONSOLE_FIELD(c, speed);
    CONSOLE_FIELD(c, distanceAttack);
    CONSOLE_FIELD(c, maxClamp);
    CONSOLE_FIELD(c, damage);
    CONSOLE_FIELD(c, current_time);
    CONSOLE_FIELD(c, _target);
    CONSOLE_FIELD(c, distance);
    CONSOLE_FIELD(c, distanceY);
    CONSOLE_FIELD(c, isRight);
    CONSOLE_FIELD(c, isattack);
    CONSOLE_FIELD(c, isAttacking);
    CONSOLE_FIELD(c, isComplete);
    CONSOLE_FIELD(c, isKet);
    CONSOLE_FIELD(c, isFall);
    CONSOLE_FIELD(c, countJump);
    CONSOLE_FIELD(c, isDeath);
    c.Computed("x", [](const UnitController& u) { return ValueText::FormatFloat(u.transform().position().x, true); });
    c.Computed("animation", [](const UnitController& u) {
        SkeletonAnimation* body = u.skeletonUnit.get();
        return ValueText::Quote(body ? body->CurrentAnimation(0) : std::string());
    });
    CONSOLE_METHOD(c, Jump);
    // Called from the console, this replaces even a living target, which Update would have kept.
    CONSOLE_METHOD(c, FindTarget);
}
