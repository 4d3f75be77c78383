/*
 * Drives the hero from presses to hits. The press methods set flags, and Update serves them by
 * choosing movement and an animation; skills start theirs at the press itself. Events inside the
 * animation reach ActiveSkill, which strikes, shoots or loads a skill, and its end reaches
 * AnimationComplete and CheckFinish, which clear the flags for the next action. Sword, gun and
 * master form are three child bodies under one root, and the listeners must follow whichever is in
 * use, which is the work of WhenChangeHero.
 */
#include "battle/PlayerController.h"
#include <algorithm>
#include <cmath>
#include "battle/BattlefieldEdges.h"
#include "battle/BarHpController.h"
#include "battle/EffectPlayerController.h"
#include "battle/EnemyTemplates.h"
#include "battle/HitTargetController.h"
#include "battle/SkillUIController.h"
#include "battle/UIGamePlay.h"
#include "audio/AudioController.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Random.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneTree.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/GameManager.h"

namespace {

constexpr float kLeftEdge = BattlefieldEdges::kLeft;
constexpr float kFallSpeed = -0.2f;
constexpr float kFirstJumpForce = 450.f;
constexpr float kSecondJumpForce = 250.f;
constexpr float kPowerTime = 15.f;
constexpr float kGunningGrace = 0.1f;
constexpr float kMeleeReachY = 0.5f;
constexpr float kLaserReachX = 6.f;
constexpr float kLaserReachY = 0.4f;
constexpr float kGunForce = 800.f;

constexpr int kSword = 0, kGun = 1, kMasterBody = 2;

void PlaySound(const char* clip) {
    if (AudioController* a = AudioController::Instance()) a->RunClipNamed(clip);
}

// The first and second skill sounds of each hero.
constexpr const char* kSkill1Sound[3] = {"skill1P1", "skill1P2", "skill1P3"};
constexpr const char* kSkill2Sound[3] = {"skill2P1", "skill2P2", "skill2P3"};

// The ammunition display waits hidden on the battle's display until the gun
// comes out, so it is looked up among inactive objects too.
GameObject* FindIn(GameObject* g, const std::string& name) {
    // Objects waiting to be destroyed are passed over together with their children, so a display
    // on its way out is not picked up.
    if (!g || g->IsPendingDestroy()) return nullptr;
    if (g->name == name) return g;
    for (auto& ch : g->children())
        if (GameObject* f = FindIn(ch.get(), name)) return f;
    return nullptr;
}

GameObject* FindInScene(const std::string& name) {
    for (GameObject* root : SceneTree::AllRoots())
        if (GameObject* f = FindIn(root, name)) return f;
    return nullptr;
}

// These animations are started as loops, so the end of one round is no end of an action.
// AnimationComplete uses this to keep a jump or a walk from running CheckFinish, which would clear
// isJump in mid-air.
bool IsLoopName(const std::string& a) {
    return a == "w1_walk" || a == "w1_stand" || a == "w3_walk" || a == "w3_stand" || a == "w1_jump_first" ||
           a == "w1_jump_second" || a == "w3_jump_first" || a == "w3_jump_second";
}

}  // namespace

// Wings run from -1 (none) to 2 and are shifted by one in the path: hero 0, sword 2 without wings
// gives "PlayerSword/Hero0_Sword2_Wing0". RegisterHeroTemplates builds its keys with this same
// function.
std::string PlayerController::SwordBodyPath(int hero, int sword, int wing) {
    return "PlayerSword/Hero" + std::to_string(hero) + "_Sword" + std::to_string(sword) + "_Wing" +
           std::to_string(wing + 1);
}

std::string PlayerController::GunBodyPath(int hero, int gun, int wing) {
    return "PlayerGun/Hero" + std::to_string(hero) + "_Gun" + std::to_string(gun) + "_Wing" +
           std::to_string(wing + 1);
}

// ---- lifecycle -------------------------------------------------------------

void PlayerController::Awake() {
    ConfigureBattleLayers();
    // The hero is the one member of the allies' list; enemy attacks find it there.
    GameManager::Allies.emplace_back(gameObject);
    // BuildPlayer links these by hand; the lookups fill in what is still empty.
    if (!rigi) rigi = gameObject->GetComponent<Rigidbody2D>();
    if (!_HitTarget) _HitTarget = gameObject->GetComponent<HitTargetController>();
    if (!_EffectPLayer) _EffectPLayer = gameObject->GetComponentInChildren<EffectPlayerController>(true);
}

void PlayerController::Start() {
    if (!_UIGamePlay) _UIGamePlay = FindObjectOfType<UIGamePlay>();
    if (!_skill) _skill = FindObjectOfType<SkillUIController>(true);
    if (!systemBullet) systemBullet = FindInScene("systemBullet");
    // The limits match the ranges RegisterHeroTemplates covers, so the paths made below have a
    // template. The hero id also indexes the sound and statistics tables, where a value out of
    // range would read past the end.
    idGun = std::clamp(GameManager::idGun, 0, 4);
    idSword = std::clamp(GameManager::idSword, 0, 4);
    idWing = std::clamp(GameManager::idWings, -1, 2);
    idHero = std::clamp(GameManager::idHero, 0, 2);

    playerchild[kSword] = MakeBody(SwordBodyPath(idHero, idSword, idWing));
    playerchild[kGun] = MakeBody(GunBodyPath(idHero, idGun, idWing));
    if (Master.empty()) Master = "PlayerMaster/Master" + std::to_string(idHero);
    playerchild[kMasterBody] = MakeBody(Master);
    ActivateBody(kSword);
    if (GameObject* g = systemBullet.get()) g->SetActive(false);
    // Needs the bodies made above, because it takes the skeleton from one of them. SetDataPlayer
    // in turn needs the clamped ids.
    OnPlayer();
    SetDataPlayer();
    InvokeRepeating("RecoverHp", 2.f, 1.f, [this] { RecoverHp(); });
    Idle();
}

void PlayerController::OnDestroy() {
    auto& list = GameManager::Allies;
    // Drops entries whose object is already gone along with this hero's own.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<GameObject>& r) { return !r || r.get() == gameObject; }),
               list.end());
}

GameObject* PlayerController::MakeBody(const std::string& path) {
    GameObject* body = Instantiate(path, gameObject);
    if (!body) return nullptr;
    body->transform.localPosition = {0, 0, 0};
    body->transform.localScale = {1, 1, 1};
    return body;
}

// Shows one body and hides the other two. It does not move the listeners; that takes DisPlayer and
// OnPlayer.
void PlayerController::ActivateBody(int index) {
    for (int i = 0; i < 3; ++i)
        if (GameObject* g = playerchild[static_cast<size_t>(i)].get()) g->SetActive(i == index);
}

void PlayerController::OnPlayer() {
    // The master form outranks the gun. The flags must therefore be set before this runs, or the
    // listeners land on a body that is not shown.
    const int index = isMaster ? kMasterBody : isGun ? kGun : kSword;
    GameObject* body = playerchild[static_cast<size_t>(index)].get();
    skeletonPlayer = body ? body->GetComponentInChildren<SkeletonAnimation>(true) : nullptr;
    SkeletonAnimation* anim = skeletonPlayer.get();
    // Without a skeleton there is nothing to listen to, and SetAnim does nothing either.
    if (!anim) return;
    listenComplete_ = anim->onComplete([this](const std::string& a) { AnimationComplete(a); });
    listenEvent_ = anim->onEvent([this](const std::string& a, const std::string& e) { ActiveSkill(a, e); });
}

// Must run while skeletonPlayer still points at the old body, so before OnPlayer. Listeners left
// behind would be doubled when that body comes back, and one strike would then hit twice. The id
// -1 means no listener.
void PlayerController::DisPlayer() {
    if (SkeletonAnimation* anim = skeletonPlayer.get()) {
        if (listenComplete_ >= 0) anim->RemoveListener(listenComplete_);
        if (listenEvent_ >= 0) anim->RemoveListener(listenEvent_);
    }
    listenComplete_ = listenEvent_ = -1;
}

// ---- every frame -----------------------------------------------------------

void PlayerController::Update() {
    // Runs ahead of the early returns, so the shadow still follows a hero who is dead, appearing
    // or held by the battle.
    UpdateShadow();
    if (isDeath || isAppear) return;
    if (StoppedByBattle()) return;
    ClampPosition();
    CheckFalling();
    Running();
    Attacking();
    Jumping();
}

void PlayerController::UpdateShadow() {
    GameObject* shadow = Shadow.get();
    if (!shadow) return;
    Vector3 p = transform().position();
    RaycastHit2D ground = Physics2D::BoxCast({p.x, p.y + 0.1f}, {0.7f, 0.1f}, 0, {0, -1}, 8.f,
                                             LayerMask::GetMask("Platform"), groundCast_);
    // With no platform within reach below, the shadow stays where it was last put.
    if (!ground) return;
    float py = ground.point.y;  // the surface met, wherever its object stands
    shadow->transform.SetPosition({p.x, py, 0});
    // Twice the size on the ground, normal size at 4 units up and close to nothing at 8. The cast
    // reaches just short of 8 units below the hero, which keeps the scale from turning negative.
    float s = 2.f - 0.25f * std::fabs(p.y - py);
    shadow->transform.localScale = {s, s, 0};
}

// While the summon plays or the battle is decided nobody moves; presses
// made meanwhile stay pending and are served afterwards.
bool PlayerController::StoppedByBattle() {
    if (!GameManager::isStop && !GameManager::isWin) return false;
    // A strike, jump, skill or fall under way is left to finish; the stand is for a hero with
    // nothing to do.
    if (!isAttack && !isJump && !AnySkill() && !isFall) Idle();
    return true;
}

void PlayerController::ClampPosition() {
    Vector3 p = transform().position();
    // std::clamp needs its upper bound to be no lower than its lower one. If maxClamp lies left of
    // the field's edge, the hero is pinned to that edge.
    float x = std::clamp(p.x, kLeftEdge, std::max(kLeftEdge, maxClamp));
    if (x != p.x || p.z != 0) transform().SetPosition({x, p.y, 0});
}

// Once the hero drops faster than 0.2, isFall stays set until OnCollisionEnter2D sees a landing.
// Strikes, shots and skills are refused until then, while a jump press is still taken.
void PlayerController::CheckFalling() {
    if (Rigidbody2D* rb = rigi.get())
        if (rb->velocity().y < kFallSpeed) isFall = true;
}

void PlayerController::Running() {
    // Run holds -1 for standing, 0 for left and 1 for right.
    if (Run == -1) {
        if (!isJump && !isFall && !isAttack && !AnySkill()) Idle();
        return;
    }
    // The skill press has already stopped the hero, so leaving here keeps him in place until the
    // skill ends.
    if (AnySkill()) return;
    const bool right = Run == 1;
    const float vx = right ? speed : -speed;
    SkeletonAnimation* body = skeletonPlayer.get();
    if (isGun) {
        // Firing keeps the hero walking at full speed, facing where it shoots.
        if (!isAttack && !isGunning) {
            if (!isJump && !isFall) SetAnim("w3_walk", true);
            if (body) body->flipX = !right;
        }
        SetVelocityX(vx);
        return;
    }
    if (isAttack) return;  // a sword strike plants the hero
    if (body) body->flipX = !right;
    SetVelocityX(vx);
    if (!isJump && !isFall) SetAnim("w1_walk", true);
}

void PlayerController::Attacking() {
    // isAttack stays set until the animation ends, so this passes on every frame of a strike and
    // the two methods below must cope with repeated calls.
    if (!isAttack || isJump || AnySkill() || isFall) return;
    if (isGun) AttackingGun();
    else AttackingSword();
}

void PlayerController::AttackingGun() {
    isGunning = true;
    FlipPlayer();
    // One animation per shot: isAttacking holds off the following frames until CheckFinish clears
    // it.
    if (isAttacking) return;
    isAttacking = true;
    // AnimationComplete counts the ordinary shots of a hero with wing id 1 or more. After ten
    // counted shots the next one is the wing shot, whose end sets the count back to 0.
    const bool wingShot = countAtkGun != 0 && countAtkGun % 10 == 0;
    SetAnim(wingShot ? "w3_attack3_gun" : "w3_attack1_gun", false);
}

// Each step of the combo needs a press that arrives once its window is
// open; a press before that is absorbed by the step in progress.
void PlayerController::AttackingSword() {
    FlipPlayer();
    isAttacking = true;
    // OnclickAttack clears isComplete, and a step sets it again when it has used the press. Press
    // one plays w1_attack1; its change event sets chuyen and makes countAttack 1. A second press
    // then plays w1_attack2, whose own event makes the count 2, and so on to the fourth step.
    const bool pending = !isComplete;
    if (countAttack == 0 && !chuyen) {
        SetAnim("w1_attack1", false);
        isComplete = true;
        return;
    }
    // The last step varies with randomAttack4: 0 gives w1_attack4, 1 gives w1_attack5 and 2 gives
    // skill2. isSkill2 stays false for this skill2, which is how ActiveSkill tells it from the
    // skill button.
    if (countAttack >= 1 && countAttack <= 3 && chuyen && pending) {
        if (countAttack == 1) SetAnim("w1_attack2", false);
        else if (countAttack == 2) SetAnim("w1_attack3", false);
        else SetAnim(randomAttack4 == 0 ? "w1_attack4" : randomAttack4 == 1 ? "w1_attack5" : "skill2", false);
        isComplete = true;
        return;
    }
    if (pending) SetAnim("w1_attack1", false);
}

void PlayerController::Jumping() {
    if (!isJump) return;
    // isComplete is true here between a jump press and its push, so one press gives one push
    // however many frames the jump lasts.
    if (AnySkill() || isAttack || !isComplete) return;
    Rigidbody2D* rb = rigi.get();
    // countJump grows with each press and goes back to 0 on landing. A third press in the air gets
    // no force.
    if (countJump == 1) {
        SetAnim(isGun ? "w3_jump_first" : "w1_jump_first", true);
        if (rb) rb->AddForce({0, kFirstJumpForce});
    } else if (countJump == 2) {
        SetAnim(isGun ? "w3_jump_second" : "w1_jump_second", true);
        // Whatever the speed at the press, the second jump rises the same.
        if (rb) {
            rb->SetVelocity({rb->velocity().x, 0});
            rb->AddForce({0, kSecondJumpForce});
        }
    }
    isComplete = false;
}

void PlayerController::OnCollisionEnter2D(const Collision2D& collision) {
    // A contact before any fall was noticed, such as a head against a ledge on the way up, does
    // not count as a landing and leaves the jump count alone.
    if (!collision.gameObject || !isFall) return;
    // The field's floor is tagged "Ground", the ledges "Platform"; both are
    // somewhere to land.
    const std::string& tag = collision.gameObject->tag;
    if (tag != "Platform" && tag != "Ground") return;
    isJump = false;
    isFall = false;
    isComplete = true;
    countJump = 0;
    if (Rigidbody2D* rb = rigi.get()) rb->SetGravityScale(2.f);
}

// ---- helpers ---------------------------------------------------------------

void PlayerController::SetVelocity(float x, float y) {
    if (Rigidbody2D* rb = rigi.get()) rb->SetVelocity({x, y});
}

// Keeps the vertical speed, so walking or standing does not cut short a jump or a fall.
void PlayerController::SetVelocityX(float x) {
    if (Rigidbody2D* rb = rigi.get()) rb->SetVelocity({x, rb->velocity().y});
}

// May be called every frame: an animation already playing is not restarted, and one the skeleton
// lacks leaves the current one running. The skill sounds sit behind those checks, so they are
// heard once per start, also when skill2 comes as the last step of the combo.
void PlayerController::SetAnim(const std::string& name, bool loop) {
    SkeletonAnimation* body = skeletonPlayer.get();
    if (!body || !body->HasSkeleton()) return;
    if (body->CurrentAnimation(0) == name) return;
    if (!body->HasAnimation(name)) return;
    body->SetAnimation(0, name, loop);
    if (isMaster) return;
    if (name == "skill1") PlaySound(kSkill1Sound[idHero]);
    else if (name == "skill2") PlaySound(kSkill2Sound[idHero]);
}

void PlayerController::Idle() {
    SetAnim(isGun ? "w3_stand" : "w1_stand", true);
    SetVelocityX(0);
}

void PlayerController::FlipPlayer() {
    // While a shot is under way the figure keeps the side it is firing to.
    if (isGun && isAttack) return;
    // The figures face right unless flipped.
    if (SkeletonAnimation* body = skeletonPlayer.get()) body->flipX = !isright;
}

// ---- input -----------------------------------------------------------------

void PlayerController::OnMoveJoy(Vector2 direction) {
    // A direction given during a skill is dropped, and Run keeps its earlier value.
    if (AnySkill()) return;
    // A gun being fired keeps its aim while the hero walks.
    const bool keepFacing = isGun && (isAttack || isGunning);
    // A purely vertical direction changes nothing; the hero stops through OnStopPlayer.
    if (direction.x < 0) {
        Run = 0;
        if (!keepFacing) isright = false;
    } else if (direction.x > 0) {
        Run = 1;
        if (!keepFacing) isright = true;
    }
}

void PlayerController::OnStopPlayer() {
    Run = -1;
    isGunning = false;
}

void PlayerController::OnclickAttack() {
    // A press during a strike is let through on purpose of the combo, since AttackingSword needs
    // it to reach the next step.
    if (AnySkill() || isFall || isJump) return;
    // The dead and the appearing master take no presses.
    if (isDeath || isAppear) return;
    if (isGun && !isMaster) {
        // isGun is cleared first because ChangeSDA reads it to choose the body.
        isGun = false;
        ChangeSDA(0);
    }
    // Has to follow ChangeSDA, whose WhenChangeHero resets both of these flags and would swallow
    // the press.
    isComplete = false;
    isAttack = true;
    SetVelocity(0, 0);
}

void PlayerController::OnclickGun() {
    if (AnySkill() || isFall || isJump) return;
    if (isDeath || isAppear) return;
    if (!isGun) {
        isGun = true;
        ChangeSDA(2);
    }
    // Unlike the sword press, this does not stop the hero, who may walk while firing. Drawing the
    // gun does stop him for a moment, through WhenChangeHero.
    isAttack = true;
    isComplete = false;
}

void PlayerController::OnclickJump() {
    if (AnySkill() || isAttack || isDeath || isAppear) return;
    // Reopens Jumping for one push. A fall does not refuse the press, so the second jump also
    // works on the way down.
    isComplete = true;
    isJump = true;
    countJump += 1;
}

void PlayerController::OnclickSkill1() {
    if (isSkill2 || isSkill3 || isAttack || isDeath || isAppear || isFall || isJump) return;
    // Skills are played by the sword body or the master, so a gun is put away first. The skill
    // flag is set after that, because changing bodies clears it.
    if (isGun) {
        isGun = false;
        ChangeSDA(1);
    }
    isSkill1 = true;
    SetVelocity(0, 0);
    // Started here rather than in Update, which has no step for skills; the damage comes later
    // from the animation's event.
    SetAnim("skill1", false);
    if (SkillUIController* s = _skill.get()) {
        if (isMaster) s->CooldownSkill1Master();
        else s->CooldownSkill1();
    }
}

void PlayerController::OnclickSkill2() {
    if (isSkill1 || isSkill3 || isAttack || isDeath || isAppear || isFall || isJump) return;
    if (isGun) {
        isGun = false;
        ChangeSDA(1);
    }
    isSkill2 = true;
    SetVelocity(0, 0);
    SetAnim("skill2", false);
    if (SkillUIController* s = _skill.get()) {
        if (isMaster) s->CooldownSKill2Master();
        else s->CooldownSKill2();
    }
}

void PlayerController::OnclickSkill3() {
    if (isSkill1 || isSkill2 || isAttack || isDeath || isAppear || isFall || isJump) return;
    if (isGun) {
        isGun = false;
        ChangeSDA(1);
    }
    // ActiveSkill answers the event of this skill in the master form, and the cooldown is the
    // master's as well.
    if (GameObject* g = systemBullet.get()) g->SetActive(false);
    isSkill3 = true;
    SetVelocity(0, 0);
    SetAnim("skill3", false);
    if (SkillUIController* s = _skill.get()) s->CooldownSKill3Master();
}

// ---- changing bodies ---------------------------------------------------------

void PlayerController::ChangeSDA(int id) {
    // Display, body and listeners all follow isGun, so the caller sets it beforehand. The id
    // merely picks the opening animation: 0 a sword strike, 1 a stand before a skill, 2 a shot.
    if (GameObject* g = systemBullet.get()) g->SetActive(isGun);
    ActivateBody(isGun ? kGun : kSword);
    WhenChangeHero();
    // Comes after WhenChangeHero, when skeletonPlayer already points at the new body.
    if (id == 1) SetAnim("w1_stand", true);
    else if (id == 2) SetAnim("w3_attack1_gun", false);
    else if (id == 0) SetAnim("w1_attack1", false);
}

// Ends whatever the old body was doing. With its listeners removed, its end would not reach
// CheckFinish, and a flag left set would block the hero. isFall and countJump are left alone,
// since a change of body does not put him on the ground.
void PlayerController::WhenChangeHero() {
    isSkill1 = isSkill2 = isSkill3 = false;
    isAttack = isAttacking = chuyen = isJump = false;
    countAttack = 0;
    isComplete = true;
    SetVelocity(0, 0);
    DisPlayer();
    OnPlayer();
    FlipPlayer();
    // Cancels a pending flash timer and whitens the skeleton just taken over.
    AfterHitRed();
}

void PlayerController::WhenChangeHeroAdsVideo(int index) {
    // The master form stays on screen; the new weapon is there when it ends.
    ActivateBody(isMaster ? kMasterBody : index);
}

void PlayerController::changePlayerSDASword(int id) {
    if (id < 0 || id > 4) return;  // no such sword: the trial is dropped
    // In the master form the current weapon flag stays as it is, and the new sword is built
    // without being shown.
    if (!isMaster) isGun = false;
    idSword = id;
    if (GameObject* old = playerchild[kSword].get()) {
        old->SetActive(false);
        Destroy(old);
    }
    // The new body takes the same slot before WhenChangeHero runs, so that OnPlayer finds its
    // skeleton there.
    playerchild[kSword] = MakeBody(SwordBodyPath(idHero, idSword, idWing));
    WhenChangeHeroAdsVideo(kSword);
    if (GameObject* g = systemBullet.get())
        if (!isGun) g->SetActive(false);
    WhenChangeHero();
    if (!isMaster) Idle();
    if (EffectPlayerController* e = _EffectPLayer.get()) e->SetAgainIdSword(id);
    // The total was worked out for the previous sword, so it is rebuilt from the hero's own
    // damage.
    damageSword = damage + GameManager::WeaponDamage(idSword);
}

void PlayerController::changePlayerSDAGun(int id) {
    if (id < 0 || id > 4) return;  // no such gun: the trial is dropped
    if (!isMaster) isGun = true;
    idGun = id;
    if (GameObject* old = playerchild[kGun].get()) {
        old->SetActive(false);
        Destroy(old);
    }
    playerchild[kGun] = MakeBody(GunBodyPath(idHero, idGun, idWing));
    WhenChangeHeroAdsVideo(kGun);
    WhenChangeHero();
    if (!isMaster) {
        if (GameObject* g = systemBullet.get()) g->SetActive(true);
        Idle();
    }
    // Weapon damage shares one table: swords at 0 to 4, guns from 5, wings from 10. Gun 2
    // therefore reads entry 7.
    damageGun = damage + GameManager::WeaponDamage(5 + idGun);
    if (EffectPlayerController* e = _EffectPLayer.get()) {
        e->TinhLaiBullet(id);
        // Straight bullets take their damage from the effect component, so it needs the new total
        // too.
        e->damageBullet = damageGun;
    }
}

// ---- animation ends --------------------------------------------------------

void PlayerController::AnimationComplete(const std::string& anim) {
    if (IsLoopName(anim)) {
        isGunning = false;
        return;
    }
    if (anim == "w1_attack4" || anim == "w1_attack5" || anim == "skill2") {
        // The master form has no wing shot to roll.
        randomAttack4 = Random::Range(0, isMaster ? 2 : std::max(1, maxRandomAtk));
    } else if (anim == "w1_dead1") {
        // The dead animations come in two parts. CheckFinish still runs afterwards, but isDeath
        // keeps it from putting the hero back on his feet.
        SetAnim("w1_dead2", false);
    } else if (anim == "w3_dead1") {
        SetAnim("w3_dead2", false);
    } else if (anim == "w3_attack3_gun") {
        countAtkGun = 0;
    } else if (anim == "w3_attack1_gun") {
        EffectPlayerController* e = _EffectPLayer.get();
        // Shots without ammunition, and those of a hero with no wings or wing id 0, do not bring
        // the wing shot closer.
        if (e && e->countBullet >= 1 && idWing >= 1) countAtkGun += 1;
    } else if (anim == "appear") {
        isAppear = false;
        // The master's time starts when the appearance ends, so the animation does not use any of
        // it up.
        StartCoroutine(AfterBecomeMaster());
    }
    CheckFinish();
}

// The common end of an action: it clears the flags that block the next press. A combo whose next
// press did not come in time starts again from the first strike, as countAttack returns to 0.
void PlayerController::CheckFinish() {
    isAttack = isAttacking = chuyen = isJump = false;
    isSkill1 = isSkill2 = isSkill3 = false;
    countAttack = 0;
    isComplete = true;
    if (isGun) {
        // Each finished shot starts the 0.1 seconds anew. During them isGunning still holds the
        // facing, so a walking hero does not turn between two shots in a row.
        CancelInvoke("GunlingFalse");
        Invoke("GunlingFalse", kGunningGrace, [this] { isGunning = false; });
    }
    if (!isDeath) Idle();
}

// ---- animation events ------------------------------------------------------

void PlayerController::ActiveSkill(const std::string& anim, const std::string& event) {
    if (event == "attack1_change" || event == "attack2_change" || event == "attack3_change") {
        if (isGun) return;
        // Opens the window for the next step of the combo. It is the event, not the end of the
        // animation, that does so, which lets one strike flow into the next.
        chuyen = true;
        countAttack += 1;
        return;
    }
    // Several animations share this event name, so the animation decides what it means.
    if (event == "attack1_1") {
        if (anim == "w1_attack1") {
            checkSoundAttack(0);
            MeleeHit(0, 3.f, 4.5f, damageSword);
        } else if (anim == "skill1") {
            if (isMaster) LoadNamedSkill(damageMaster * 2, "Skill1_Master", {0, 0, 0}, true);
            else if (idHero == 0) LoadNamedSkill(damageSword, "Skill1_Player1", {1.45f, 1.05f, 0}, true);
            else if (idHero == 1) LoadNamedSkill(damageSword, "Skill1_Player2", {3.6f, 1.2f, 0}, true);
            else LoadNamedSkill(damageSword, "Skill1_Player3", {0, 0, 0}, true);
        } else if (anim == "skill2") {
            if (isMaster) LoadNamedSkill(damageMaster * 2, "Skill2_Master", {0, 0, 0}, false);
            else if (!isSkill2) CheckSkillWing();  // the combo's fourth hit with wings
            else if (idHero == 0) LoadNamedSkill(damageSword, "Skill2_Player1", {0, 0, 0}, false);
            else if (idHero == 1) LoadNamedSkill(damageSword, "Skill2_Player2", {0, 0.2f, 0}, true);
            else LoadNamedSkill(damageSword, "Skill2_Player3", {0, 0, 0}, true);
        } else if (anim == "skill3") {
            if (isMaster) LoadNamedSkill(damageMaster * 2, "Skill3_Master", {0, 0, 0}, true);
        } else if (anim == "w3_attack1_gun") {
            if (isGun) GunShot();
        } else if (anim == "w3_attack3_gun") {
            if (isGun) CheckSkillWing();
        }
        return;
    }
    if (event == "attack1_2") {
        checkSoundAttack(0);
        MeleeHit(1, 3.2f, 4.5f, damageSword);
    } else if (event == "attack1_3") {
        checkSoundAttack(1);
        MeleeHit(2, 3.8f, 5.5f, damageSword);
    } else if (event == "attack1_4") {
        checkSoundAttack(2);
        // One and a half times the sword damage in whole numbers: 101 becomes 151.
        MeleeHit(3, 4.f, 5.5f, damageSword * 3 / 2);
    } else if (event == "attack1_5") {
        checkSoundAttack(isMaster ? 2 : 0);
        MeleeHit(4, 4.f, 5.5f, damageSword * 3 / 2);
    }
}

// The master strikes with a longer reach and the same damage at each step, so the sword damage
// passed in counts for the normal form alone. The slash number picks the matching effect.
void PlayerController::MeleeHit(int slash, float reachSword, float reachMaster, int dmgSword) {
    if (HitTargetController* h = _HitTarget.get()) {
        if (isMaster) h->KillEnemy(reachMaster, kMeleeReachY, damageMaster, false, isright);
        else h->KillEnemy(reachSword, kMeleeReachY, dmgSword, false, isright);
    }
    if (EffectPlayerController* e = _EffectPLayer.get()) {
        if (isMaster) e->ShowEffectMasterAttack(slash, isright);
        else e->ShowEffectAttack(slash, isright);
    }
}

void PlayerController::GunShot() {
    EffectPlayerController* e = _EffectPLayer.get();
    if (!e) return;
    const std::string name = "BulletGun" + std::to_string(idGun + 1);
    // Guns 0 to 2 fire bullets that carry their own damage; guns 3 and 4 are lasers and go on
    // below.
    if (idGun < 3) {
        e->LoadBulletStraight(name, {1.9f, 1.15f, 0}, kGunForce, isright);
        return;
    }
    // The laser is only a picture: its damage comes from here, and only for
    // a shot the ammunition allowed.
    if (e->LoadBulletLaserStraight(name, {1.85f, 1.15f, 0}, kGunForce, isright))
        if (HitTargetController* h = _HitTarget.get()) h->KillEnemyGun(kLaserReachX, kLaserReachY, damageGun, isright);
}

void PlayerController::LoadNamedSkill(int dmg, const std::string& name, Vector3 offset, bool parented) {
    if (EffectPlayerController* e = _EffectPLayer.get()) e->LoadSkill(dmg, name, offset, isright, parented);
}

void PlayerController::CheckSkillWing() {
    // Wing id -1 matches no branch and loads nothing. The divisions are whole: a wing damage of
    // 100 gives 33 for the first wings and 16 for the second.
    if (idWing == 0) LoadNamedSkill(damageWing / 3, "Skill_Wing1", {0, 0, 0}, false);
    else if (idWing == 1) LoadNamedSkill(damageWing / 6, "Skill_Wing2", {0, 0, 0}, false);
    else if (idWing == 2) LoadNamedSkill(damageWing, "Skill_Wing3", {0, 0, 0}, false);
}

void PlayerController::checkSoundAttack(int n) {
    static constexpr const char* kSounds[9] = {"attack125", "attack3",  "attack4",  "skill1P1", "skill2P1",
                                               "skill1P2",  "skill2P2", "skill1P3", "skill2P3"};
    // A number outside the table is silent.
    if (n >= 0 && n < 9) PlaySound(kSounds[n]);
}

// ---- statistics ------------------------------------------------------------

void PlayerController::SetDataPlayer() {
    const int h = idHero;
    // Levels count from 1, so level 1 adds no growth: a base of 1000 with 50 per level is 1200 at
    // level 5.
    const int L = GameManager::levelHero[static_cast<size_t>(h)] - 1;
    const int T = GameManager::levelTierHero[static_cast<size_t>(h)];
    const auto& info = GameManager::infoPlayer[static_cast<size_t>(h)];
    const auto& inc = GameManager::IncreaseinfoPlayer[static_cast<size_t>(h)];
    int health = info[0] + inc[0] * L;
    damage = info[1] + inc[1] * L;
    armorPlayer = info[2] + inc[2] * L;
    // The tier bonuses add up, so tier 4 has all three. They are taken before the weapons are
    // added, which leaves weapon damage without the tenth: health 1200 becomes 1320 from tier 2.
    if (T >= 2) health += health / 10;
    if (T >= 3) armorPlayer += armorPlayer / 10;
    if (T >= 4) damage += damage / 10;

    if (idWing >= 0) {
        // Wings open a third choice for the last step of the combo, the wing hit.
        maxRandomAtk = 3;
        damageWing = GameManager::WeaponDamage(idWing + 10);
    } else {
        maxRandomAtk = 2;
        damageWing = 0;
    }
    damageGun = damage + GameManager::WeaponDamage(idGun + 5);
    damageSword = damage + GameManager::WeaponDamage(idSword);

    const int M = GameManager::levelMaster - 1;
    healthMaster = static_cast<float>(GameManager::infoMaster[0] + GameManager::IncreaseinfoMaster[0] * M);
    damageMaster = GameManager::infoMaster[1] + GameManager::IncreaseinfoMaster[1] * M;
    armorMaster = GameManager::infoMaster[2] + GameManager::IncreaseinfoMaster[2] * M;

    healthPlayer = static_cast<float>(health);
    // Also fills the hero up, so calling this in mid-battle would heal him.
    healthMax = currentHealth = healthPlayer;
    currentArmor = armorPlayer;
    // Must follow healthMax, from which the rates are derived.
    RecomputeRates();
    if (BarHpController* bar = _BarHp.get()) bar->SetHpMax(healthMax);
    if (EffectPlayerController* e = _EffectPLayer.get()) e->damageBullet = damageGun;
}

// Every hit costs between 1 % and 5 % of the form's maximum; the regeneration
// follows the same maximum.
void PlayerController::RecomputeRates() {
    // For a maximum of 3000 this gives 30, 150 and 10. The fractions are cut off, so a maximum
    // below 300 regenerates nothing.
    damageRateMin = static_cast<int>(healthMax / 100);
    damageRateMax = static_cast<int>(healthMax / 20);
    hpBuffPerSecond = static_cast<int>(healthMax / 300);
}

// True from a fifth of the maximum upwards; a maximum of zero gives false instead of a division by
// zero.
bool PlayerController::checkHp() const { return healthMax > 0 && currentHealth / healthMax >= 0.2f; }

// ---- damage ----------------------------------------------------------------

void PlayerController::get_hitEnemy(int dmg) {
    // A hero in the middle of a skill loses nothing.
    if (!AnySkill()) {
        int d = dmg - currentArmor;
        // The limits apply after armour and before the random factor. With a maximum of 3000,
        // armour 40 and a hit of 100, d is 60, within 30 to 150, and the loss is 57 to 68. Armour
        // above the hit still costs the minimum.
        if (d > damageRateMax) d = damageRateMax;
        else if (d < damageRateMin) d = damageRateMin;
        const int r = Random::Range(95, 115);  // 95..114
        const int loss = d * r / 100;
        currentHealth -= static_cast<float>(loss);
        if (BarHpController* bar = _BarHp.get()) bar->SetClipHp(currentHealth);
        InstanceEffHit();
        showEffHitRed();
        PlaySound("hurt");
        EventManager::TriggerEvent("GetHitEnemy", &transform(), false, loss);
    }
    // isDeath makes the defeat happen once, however many hits follow.
    if (currentHealth <= 0 && !isDeath) Die();
    SetWarningRed();
}

void PlayerController::Die() {
    // Set first: it stops Update and keeps CheckFinish from returning to the stand.
    isDeath = true;
    // Nothing touches the body any more; it is held where it fell rather
    // than dropping out of the field with its box switched off.
    if (Rigidbody2D* rb = rigi.get()) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(RigidbodyType2D::Kinematic);
    }
    for (auto* c : gameObject->GetComponents<Collider2D>()) c->SetEnabled(false);
    SetAnim(isGun ? "w3_dead1" : "w1_dead1", false);
    if (UIGamePlay* d = _UIGamePlay.get()) d->Lose();
}

void PlayerController::InstanceEffHit() {
    if (EffHit.empty()) return;
    // Somewhere around the upper quarter of the hero's box, which is 1.6 high.
    Vector3 at = transform().position() + Vector3{Random::Range(-0.2f, 0.2f), Random::Range(1.2f, 1.6f), 0};
    Instantiate(EffHit, at, static_cast<float>(Random::Range(0, 360)));
}

void PlayerController::showEffHitRed() {
    // A flash already running is not prolonged, and power mode gets none because AfterHitRed would
    // paint its tint white.
    if (isHitRed || isPower) return;
    if (SkeletonAnimation* body = skeletonPlayer.get()) body->color = Color{1, 0, 0, 1};
    isHitRed = true;
    Invoke("AfterHitRed", 0.25f, [this] { AfterHitRed(); });
}

void PlayerController::AfterHitRed() {
    // Also called directly on a change of body, when the timer may still be pending; left alone,
    // it could cut a later flash short.
    CancelInvoke("AfterHitRed");
    if (SkeletonAnimation* body = skeletonPlayer.get()) body->color = Color::white();
    isHitRed = false;
}

void PlayerController::SetWarningRed() {
    // Shown below three tenths: with a maximum of 3000 it appears at 899 and is gone at 900.
    if (UIGamePlay* d = _UIGamePlay.get()) d->ShowHideWarningRed(currentHealth < healthMax * 3 / 10 ? 1 : 0);
}

// ---- healing ---------------------------------------------------------------

void PlayerController::SetBarHp(int amount) {
    // Healing beyond the maximum of the current form is lost.
    currentHealth = std::min(healthMax, currentHealth + static_cast<float>(amount));
    if (BarHpController* bar = _BarHp.get()) bar->SetClipHp(currentHealth);
    SetWarningRed();
}

void PlayerController::EffHp() { Instantiate("UIGamePlay/EffHp", transform().position(), 0); }

void PlayerController::Buff(int HealthBuff) {
    EffHp();
    SetBarHp(HealthBuff);
}

void PlayerController::RecoverHp() {
    if (isDeath) return;  // the dead do not heal back above zero
    SetBarHp(hpBuffPerSecond);
}

// ---- power mode ------------------------------------------------------------

void PlayerController::SetBodiesColor(float r, float g, float b) {
    // Hidden bodies are coloured too, so the end of power mode also clears the tint from those off
    // screen.
    for (auto& child : playerchild)
        if (GameObject* go = child.get())
            if (auto* anim = go->GetComponentInChildren<SkeletonAnimation>(true)) anim->color = Color{r, g, b, 1};
}

void PlayerController::BuffMana() {
    isPower = true;
    StartCoroutine(EndPower());
}

Routine PlayerController::EndPower() {
    SetBodiesColor(0.5f, 0, 0);
    if (GameObject* g = playerchild[kGun].get())
        if (auto* anim = g->GetComponentInChildren<SkeletonAnimation>(true)) anim->timeScale = 1.5f;
    co_await WaitForSeconds{kPowerTime};
    isPower = false;
    SetBodiesColor(1, 1, 1);
    // The gun body is looked up again after the wait, because changePlayerSDAGun may have replaced
    // it meanwhile.
    if (GameObject* g = playerchild[kGun].get())
        if (auto* anim = g->GetComponentInChildren<SkeletonAnimation>(true)) anim->timeScale = 1.f;
}

// ---- master form -----------------------------------------------------------

void PlayerController::BecomeMaster(float _timeSummon) {
    // Neither a fallen hero nor one already transformed takes a summon.
    if (isDeath || isMaster) return;
    TimeSummon = _timeSummon;
    // Both are set before WhenChangeHero: isMaster directs the listeners to the master body, and
    // isAppear holds Update and the presses until the appear animation ends.
    isAppear = isMaster = true;
    isSkill1 = isSkill2 = isSkill3 = isGun = false;
    if (GameObject* g = systemBullet.get()) g->SetActive(false);
    ActivateBody(kMasterBody);

    // Saved before being overwritten; ReturnNormal gives it back, so damage taken as master does
    // not touch the normal health.
    healthSave = currentHealth;
    healthMax = currentHealth = healthMaster;
    currentArmor = armorMaster;
    RecomputeRates();
    // The bar keeps the normal maximum: it stays full until the master's
    // health drops below it.
    if (BarHpController* bar = _BarHp.get()) bar->SetClipHp(healthMaster);

    WhenChangeHero();
    // Has to come last, when skeletonPlayer is the master's; its end starts the countdown.
    SetAnim("appear", false);
}

Routine PlayerController::AfterBecomeMaster() {
    co_await WaitForSeconds{TimeSummon};
    ReturnNormal();
}

void PlayerController::ReturnNormal() {
    // A master who fell lost the battle; the normal health must not bring it back.
    if (isDeath || !isMaster) return;
    // Cleared before the bodies change, since OnPlayer would otherwise listen to the master again.
    // The hero comes back with the sword, even if he held the gun before.
    isMaster = false;
    isSkill1 = isSkill2 = isSkill3 = false;
    isGun = false;
    ActivateBody(kSword);
    healthMax = healthPlayer;
    currentArmor = armorPlayer;
    // Hit limits and regeneration must shrink back with the maximum, so this follows healthMax.
    RecomputeRates();
    currentHealth = healthSave;
    if (BarHpController* bar = _BarHp.get()) bar->SetClipHp(currentHealth);
    SetWarningRed();
    if (UIGamePlay* d = _UIGamePlay.get()) d->AfterBecomeMaster();
    WhenChangeHero();
    Idle();
}

// ---- console ---------------------------------------------------------------

void PlayerController::RegisterConsoleFields() {
    auto c = ConsoleClass<PlayerController>::Component();
    CONSOLE_FIELD(c, currentHealth);
    CONSOLE_FIELD(c, healthMax);
    CONSOLE_FIELD(c, healthPlayer);
    CONSOLE_FIELD(c, healthMaster);
    CONSOLE_FIELD(c, healthSave);
    CONSOLE_FIELD(c, damage);
    CONSOLE_FIELD(c, damageSword);
    CONSOLE_FIELD(c, damageGun);
    CONSOLE_FIELD(c, damageWing);
    CONSOLE_FIELD(c, damageMaster);
    CONSOLE_FIELD(c, armorPlayer);
    CONSOLE_FIELD(c, armorMaster);
    CONSOLE_FIELD(c, currentArmor);
    CONSOLE_FIELD(c, damageRateMin);
    CONSOLE_FIELD(c, damageRateMax);
    CONSOLE_FIELD(c, hpBuffPerSecond);
    CONSOLE_FIELD(c, speed);
    CONSOLE_FIELD(c, maxClamp);
    CONSOLE_FIELD(c, idHero);
    CONSOLE_FIELD(c, idSword);
    CONSOLE_FIELD(c, idGun);
    CONSOLE_FIELD(c, idWing);
    CONSOLE_FIELD(c, Run);
    CONSOLE_FIELD(c, isright);
    CONSOLE_FIELD(c, isGun);
    CONSOLE_FIELD(c, isMaster);
    CONSOLE_FIELD(c, isAppear);
    CONSOLE_FIELD(c, isJump);
    CONSOLE_FIELD(c, isFall);
    CONSOLE_FIELD(c, countJump);
    CONSOLE_FIELD(c, isAttack);
    CONSOLE_FIELD(c, isAttacking);
    CONSOLE_FIELD(c, isGunning);
    CONSOLE_FIELD(c, isComplete);
    CONSOLE_FIELD(c, countAttack);
    CONSOLE_FIELD(c, chuyen);
    CONSOLE_FIELD(c, randomAttack4);
    CONSOLE_FIELD(c, maxRandomAtk);
    CONSOLE_FIELD(c, countAtkGun);
    CONSOLE_FIELD(c, isSkill1);
    CONSOLE_FIELD(c, isSkill2);
    CONSOLE_FIELD(c, isSkill3);
    CONSOLE_FIELD(c, isDeath);
    CONSOLE_FIELD(c, isPower);
    CONSOLE_FIELD(c, TimeSummon);
    // Calls from here run the methods used in play, with their conditions: a hit still passes
    // through armour and limits, and BecomeMaster still turns down a dead hero.
    CONSOLE_METHOD(c, get_hitEnemy);
    CONSOLE_METHOD(c, Buff);
    CONSOLE_METHOD(c, BecomeMaster);
    CONSOLE_METHOD(c, changePlayerSDASword);
    CONSOLE_METHOD(c, changePlayerSDAGun);
    CONSOLE_METHOD(c, OnclickAttack);
    CONSOLE_METHOD(c, OnclickJump);
    CONSOLE_METHOD(c, OnclickGun);
    CONSOLE_METHOD(c, OnclickSkill1);
    CONSOLE_METHOD(c, OnclickSkill2);
    CONSOLE_METHOD(c, OnclickSkill3);
    CONSOLE_METHOD(c, OnStopPlayer);
    CONSOLE_METHOD(c, BuffMana);
}
