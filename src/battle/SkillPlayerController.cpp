/*
 * Turns the animation events of a skill object into hits and ends the object with its animation.
 * Start subscribes to the figure; an "attack" event looks up the skill's reach by name and passes
 * it with the stored damage to the shooter's HitTargetController.
 */
#include "battle/SkillPlayerController.h"
#include <array>
#include "battle/HitTargetController.h"
#include "platform/anim/SkeletonAnimation.h"

namespace {

// The inner braces follow Reach's field order: {6, 2, true, true} means x 6, y 2, both sides,
// isBullet on.
struct Row {
    const char* name;
    SkillPlayerController::Reach reach;
};

// Reach and hit spark of each skill's "attack" events. Two-way skills hit
// both sides of the shooter, so they ignore the facing.
const std::array<Row, 13> kSkills = {{
    {"Skill1_Player1", {8, 0.3f, false, true}},
    {"Skill1_Player2", {6, 0.5f, false, true}},
    {"Skill1_Player3", {6, 1, false, true}},
    {"Skill2_Player1", {6, 1, false, false}},
    {"Skill2_Player2", {6, 0.5f, false, false}},
    {"Skill2_Player3", {6, 2, true, true}},
    {"Skill1_Master", {6, 2, false, true}},
    {"Skill2_Master", {5, 2, true, true}},
    {"Skill3_Master", {6, 2, false, true}},
    {"Skill_Wing1", {4, 1, true, false}},
    {"Skill_Wing2", {5, 1, true, false}},
    {"Skill_Wing3", {6, 1, true, false}},
    {"ThienThanHoaQua", {3, 1, false, true}},
}};

}  // namespace

// The name must match exactly; on failure out is left untouched.
bool SkillPlayerController::ReachOf(const std::string& name, Reach& out) {
    for (const Row& r : kSkills)
        if (name == r.name) {
            out = r.reach;
            return true;
        }
    return false;
}

void SkillPlayerController::Awake() {
    if (!skeleton) skeleton = gameObject->GetComponent<SkeletonAnimation>();
}

// Without a figure nothing is subscribed, so the skill neither hits nor removes itself on
// completion.
void SkillPlayerController::Start() {
    SkeletonAnimation* s = skeleton.get();
    if (!s) return;
    eventListener_ = s->onEvent([this](const std::string& anim, const std::string& ev) { OnEvent(anim, ev); });
    completeListener_ = s->onComplete([this](const std::string& anim) { OnComplete(anim); });
}

// The listeners capture this, so they must be removed before the component goes; -1 marks one
// never added.
void SkillPlayerController::OnDestroy() {
    if (SkeletonAnimation* s = skeleton.get()) {
        if (eventListener_ >= 0) s->RemoveListener(eventListener_);
        if (completeListener_ >= 0) s->RemoveListener(completeListener_);
    }
    eventListener_ = completeListener_ = -1;
}

void SkillPlayerController::SetDamage(int _damage, bool _isRight, HitTargetController* _hitTarget) {
    damage = _damage;
    isRight = _isRight;
    hitTarget = _hitTarget;
}

void SkillPlayerController::OnEvent(const std::string&, const std::string& ev) {
    if (ev == "attack") DealDamage();
}

void SkillPlayerController::DealDamage() {
    HitTargetController* h = hitTarget.get();
    Reach r;
    // A shooter that is gone, or an unknown name, means no hit.
    if (!h || !ReachOf(nameSkill, r)) return;
    // The direction recorded when the skill was made, not the shooter's
    // facing now: a blade wave sent right keeps cutting right.
    if (r.twoDir) h->KillEnemy2Dir(r.x, r.y, damage, r.isBullet);
    else h->KillEnemy(r.x, r.y, damage, r.isBullet, isRight);
}

void SkillPlayerController::OnComplete(const std::string&) {
    // Something else may already have queued the destruction, so it is not asked for twice.
    if (gameObject && !gameObject->IsPendingDestroy()) Destroy(gameObject);
}
