#include "battle/PlayerController.h"
#include <algorithm>
#include <cmath>
#include "battle/BarHpController.h"
#include "battle/EnemyTemplates.h"
#include "battle/HitTargetController.h"
#include "battle/UIGamePlay.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/input/InputBindings.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/GameManager.h"

namespace {

constexpr float kLeftEdge = -7.5f;
constexpr float kFirstJumpForce = 450.f;
constexpr float kSecondJumpForce = 250.f;
constexpr float kPowerTime = 15.f;

void PlaySound(const char* clip) {
    if (GameManager::key_sound != 0) Audio::PlayClip(clip);
}

}  // namespace

// ---- lifecycle -------------------------------------------------------------

void PlayerController::Awake() {
    ConfigureBattleLayers();
    // The hero is the one member of the allies' list; enemy attacks find it there.
    GameManager::Allies.emplace_back(gameObject);
    if (!rigi) rigi = gameObject->GetComponent<Rigidbody2D>();
    if (!skeletonPlayer) skeletonPlayer = gameObject->GetComponentInChildren<SkeletonAnimation>(true);
    if (!_HitTarget) _HitTarget = gameObject->GetComponent<HitTargetController>();
}

void PlayerController::Start() {
    if (!_UIGamePlay) _UIGamePlay = FindObjectOfType<UIGamePlay>();
    if (SkeletonAnimation* body = skeletonPlayer.get()) {
        body->onComplete([this](const std::string& anim) { OnAnimationComplete(anim); });
        body->onEvent([this](const std::string& anim, const std::string& ev) { OnAnimationEvent(anim, ev); });
    }
    SetDataPlayer();
    InvokeRepeating("RecoverHp", 2.f, 1.f, [this] { RecoverHp(); });
    Idle();
}

void PlayerController::OnDestroy() {
    auto& list = GameManager::Allies;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<GameObject>& r) { return !r || r.get() == gameObject; }),
               list.end());
}

void PlayerController::Update() {
    UpdateShadow();
    if (isDeath || isAppear) return;
    if (GameManager::isStop || GameManager::isWin) {
        // Presses made meanwhile stay pending and are served afterwards.
        if (!isAttack && !isJump && !isFall) Idle();
        return;
    }
    ClampPosition();
    if (Rigidbody2D* rb = rigi.get())
        if (rb->velocity().y < -0.2f) isFall = true;
    ReadMoveKeys();
    Running();
    Attacking();
    Jumping();
}

// ---- statistics ------------------------------------------------------------

void PlayerController::SetDataPlayer() {
    idHero = std::clamp(GameManager::idHero, 0, 2);
    idSword = std::clamp(GameManager::idSword, 0, 4);
    const int tier = GameManager::levelTierHero[idHero];
    int health = GameManager::HeroStat(idHero, GameManager::StatHealth);
    damage = GameManager::HeroStat(idHero, GameManager::StatDamage);
    armorPlayer = GameManager::HeroStat(idHero, GameManager::StatArmour);
    if (tier >= 2) health += health / 10;
    if (tier >= 3) armorPlayer += armorPlayer / 10;
    if (tier >= 4) damage += damage / 10;
    damageSword = damage + GameManager::WeaponDamage(idSword);
    healthPlayer = static_cast<float>(health);
    healthMax = currentHealth = healthPlayer;
    currentArmor = armorPlayer;
    damageRateMin = static_cast<int>(healthMax / 100);
    damageRateMax = static_cast<int>(healthMax / 20);
    hpBuffPerSecond = static_cast<int>(healthMax / 300);
    if (BarHpController* bar = _BarHp.get()) bar->SetHpMax(healthMax);
}

bool PlayerController::checkHp() const { return healthMax > 0 && currentHealth / healthMax >= 0.2f; }

// ---- per-frame steps -------------------------------------------------------

void PlayerController::UpdateShadow() {
    GameObject* shadow = Shadow.get();
    if (!shadow) return;
    Vector3 p = transform().position();
    RaycastHit2D ground = Physics2D::BoxCast({p.x, p.y + 0.1f}, {0.7f, 0.1f}, 0, {0, -1}, 8.f,
                                             LayerMask::GetMask("Platform"));
    if (!ground) return;
    float py = ground.point.y;  // the surface met, wherever its object stands
    shadow->transform.SetPosition({p.x, py, 0});
    float s = 2.f - 0.25f * std::fabs(p.y - py);
    shadow->transform.localScale = {s, s, 0};
}

void PlayerController::ClampPosition() {
    Vector3 p = transform().position();
    float x = std::clamp(p.x, kLeftEdge, std::max(kLeftEdge, maxClamp));
    if (x != p.x || p.z != 0) transform().SetPosition({x, p.y, 0});
}

// The move keys and the pad drive the same controls as the stick.
void PlayerController::ReadMoveKeys() {
    float axis = InputBindings::MoveAxis();
    if (axis != 0) {
        OnMoveJoy({axis, 0});
        keysMoving_ = true;
    } else if (keysMoving_) {
        OnStopPlayer();
        keysMoving_ = false;
    }
}

void PlayerController::Running() {
    Rigidbody2D* rb = rigi.get();
    if (Run == -1) {
        if (!isJump && !isFall && !isAttack) Idle();
        return;
    }
    if (isAttack) return;  // a sword strike stops the hero
    bool right = Run == 1;
    if (SkeletonAnimation* body = skeletonPlayer.get()) body->flipX = !right;
    if (rb) rb->SetVelocity({right ? speed : -speed, rb->velocity().y});
    if (!isJump && !isFall) SetAnim("walk", true);
}

void PlayerController::Attacking() {
    if (!isAttack || isJump || isFall || isAttacking) return;
    isAttacking = true;
    struck_ = false;
    if (SkeletonAnimation* body = skeletonPlayer.get()) body->flipX = !isright;
    SkeletonAnimation* body = skeletonPlayer.get();
    std::string anim = AnimOf("attack1");
    if (body && body->HasSkeleton() && body->HasAnimation(anim)) {
        SetAnim("attack1", false);
    } else {
        // No attack art at all: strike at once and end the press.
        StrikeFront();
        isAttack = isAttacking = false;
    }
}

void PlayerController::Jumping() {
    if (!isJump || isAttack || !isComplete) return;
    Rigidbody2D* rb = rigi.get();
    if (countJump == 1) {
        SetAnim("jump_first", true);
        if (rb) rb->AddForce({0, kFirstJumpForce});
    } else if (countJump == 2) {
        SetAnim("jump_second", true);
        if (rb) {
            rb->SetVelocity({rb->velocity().x, 0});
            rb->AddForce({0, kSecondJumpForce});
        }
    }
    isComplete = false;
}

void PlayerController::OnCollisionEnter2D(const Collision2D& collision) {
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

// ---- animation -------------------------------------------------------------

// The hero's own figures name their sword animations "w1_..."; the shared
// stand-in figure has plain names and no jumps.
std::string PlayerController::AnimOf(const std::string& base) const {
    SkeletonAnimation* body = skeletonPlayer.get();
    if (!body || !body->HasSkeleton()) return base;
    for (const std::string& name : {"w1_" + base, base, base == "attack1" ? std::string("attack") : base})
        if (body->HasAnimation(name)) return name;
    if (base.rfind("jump", 0) == 0) return body->HasAnimation("w1_walk") ? "w1_walk" : "walk";
    if (base == "dead") return body->HasAnimation("w1_dead1") ? "w1_dead1" : base;
    return base;
}

void PlayerController::SetAnim(const std::string& name, bool loop) {
    SkeletonAnimation* body = skeletonPlayer.get();
    if (!body || !body->HasSkeleton()) return;
    std::string theirs = AnimOf(name);
    if (!body->HasAnimation(theirs)) return;
    if (body->CurrentAnimation(0) == theirs) return;
    body->SetAnimation(0, theirs, loop);
}

void PlayerController::Idle() {
    SetAnim("stand", true);
    if (Rigidbody2D* rb = rigi.get()) rb->SetVelocity({0, rb->velocity().y});
}

void PlayerController::OnAnimationEvent(const std::string& anim, const std::string& ev) {
    // The strike lands at the first moment marked in the attack.
    if (isDeath || !isAttacking || struck_) return;
    if (anim == AnimOf("attack1")) StrikeFront();
}

void PlayerController::OnAnimationComplete(const std::string& anim) {
    if (anim == AnimOf("attack1") && isAttacking) {
        // Attack art without a marked moment strikes at its end.
        if (!struck_) StrikeFront();
        isAttack = isAttacking = false;
        if (!isDeath) Idle();
    }
}

void PlayerController::StrikeFront() {
    struck_ = true;
    if (GameManager::isWin || GameManager::isStop) return;
    if (HitTargetController* h = _HitTarget.get()) h->KillEnemy(kSwordReachX, kSwordReachY, damageSword, false, isright);
}

// ---- input -----------------------------------------------------------------

void PlayerController::OnMoveJoy(Vector2 direction) {
    if (isSkill1 || isSkill2 || isSkill3) return;
    if (direction.x < 0) {
        Run = 0;
        isright = false;
    } else if (direction.x > 0) {
        Run = 1;
        isright = true;
    }
}

void PlayerController::OnStopPlayer() { Run = -1; }

void PlayerController::OnclickAttack() {
    if (isFall || isJump || isDeath || isAppear) return;
    isAttack = true;
    if (Rigidbody2D* rb = rigi.get()) rb->SetVelocity({0, 0});
}

// The stand-in has no gun form yet: the fire button strikes with the sword.
void PlayerController::OnclickGun() { OnclickAttack(); }

void PlayerController::OnclickJump() {
    if (isAttack || isDeath || isAppear) return;
    if (countJump >= 2) return;  // a third press before landing does nothing
    isComplete = true;
    isJump = true;
    countJump += 1;
}

// Skills, power mode and the master form come with the full hero; the
// stand-in refuses them without side effects.
void PlayerController::OnclickSkill1() {}
void PlayerController::OnclickSkill2() {}
void PlayerController::OnclickSkill3() {}
void PlayerController::BecomeMaster(float) {}

void PlayerController::BuffMana() {
    isPower = true;
    Invoke("EndPower", kPowerTime, [this] { isPower = false; });
}

// ---- health ----------------------------------------------------------------

void PlayerController::get_hitEnemy(int dmg) {
    if (!isSkill1 && !isSkill2 && !isSkill3) {
        // Every hit costs between 1 % and 5 % of the maximum, whoever strikes.
        int d = dmg - currentArmor;
        if (d > damageRateMax) d = damageRateMax;
        else if (d < damageRateMin) d = damageRateMin;
        int loss = d * Random::Range(95, 115) / 100;
        currentHealth -= static_cast<float>(loss);
        if (BarHpController* bar = _BarHp.get()) bar->SetClipHp(currentHealth);
        if (!EffHit.empty()) {
            Vector3 at = transform().position() +
                         Vector3{Random::Range(-0.2f, 0.2f), Random::Range(1.2f, 1.6f), 0};
            Instantiate(EffHit, at, Random::Range(0.f, 359.f));
        }
        showEffHitRed();
        PlaySound("hurt");
        EventManager::TriggerEvent("GetHitEnemy", &transform(), false, loss);
    }
    if (currentHealth <= 0 && !isDeath) Die();
    SetWarningRed();
}

void PlayerController::Die() {
    isDeath = true;
    // Nothing touches the body any more; it is held where it fell rather
    // than dropping out of the field with its box switched off.
    if (Rigidbody2D* rb = rigi.get()) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(RigidbodyType2D::Kinematic);
    }
    for (auto* c : gameObject->GetComponents<Collider2D>()) c->SetEnabled(false);
    AfterHitRed();
    SetAnim("dead", false);
    if (UIGamePlay* d = _UIGamePlay.get()) d->Lose();
}

void PlayerController::showEffHitRed() {
    if (isHitRed || isPower) return;
    if (SkeletonAnimation* body = skeletonPlayer.get()) body->color = Color{1, 0, 0, 1};
    isHitRed = true;
    Invoke("AfterHitRed", 0.25f, [this] { AfterHitRed(); });
}

void PlayerController::AfterHitRed() {
    CancelInvoke("AfterHitRed");
    if (SkeletonAnimation* body = skeletonPlayer.get()) body->color = Color::white();
    isHitRed = false;
}

void PlayerController::SetWarningRed() {
    if (UIGamePlay* d = _UIGamePlay.get()) d->ShowHideWarningRed(currentHealth < healthMax * 3 / 10 ? 1 : 0);
}

void PlayerController::SetBarHp(int amount) {
    currentHealth = std::min(healthMax, currentHealth + static_cast<float>(amount));
    if (BarHpController* bar = _BarHp.get()) bar->SetClipHp(currentHealth);
    SetWarningRed();
}

void PlayerController::Buff(int HealthBuff) {
    Instantiate("UIGamePlay/EffHp", transform().position(), 0);
    SetBarHp(HealthBuff);
}

void PlayerController::RecoverHp() {
    if (isDeath) return;  // the dead do not heal back above zero
    SetBarHp(hpBuffPerSecond);
}

// ---- console ---------------------------------------------------------------

void PlayerController::RegisterConsoleFields() {
    const std::string c = "PlayerController";
    Reflection::RegisterComponent<PlayerController>(c);
    Reflection::Field(c, "currentHealth", &PlayerController::currentHealth);
    Reflection::Field(c, "healthMax", &PlayerController::healthMax);
    Reflection::Field(c, "healthPlayer", &PlayerController::healthPlayer);
    Reflection::Field(c, "damage", &PlayerController::damage);
    Reflection::Field(c, "damageSword", &PlayerController::damageSword);
    Reflection::Field(c, "armorPlayer", &PlayerController::armorPlayer);
    Reflection::Field(c, "currentArmor", &PlayerController::currentArmor);
    Reflection::Field(c, "damageRateMin", &PlayerController::damageRateMin);
    Reflection::Field(c, "damageRateMax", &PlayerController::damageRateMax);
    Reflection::Field(c, "hpBuffPerSecond", &PlayerController::hpBuffPerSecond);
    Reflection::Field(c, "speed", &PlayerController::speed);
    Reflection::Field(c, "maxClamp", &PlayerController::maxClamp);
    Reflection::Field(c, "Run", &PlayerController::Run);
    Reflection::Field(c, "isright", &PlayerController::isright);
    Reflection::Field(c, "isJump", &PlayerController::isJump);
    Reflection::Field(c, "isFall", &PlayerController::isFall);
    Reflection::Field(c, "countJump", &PlayerController::countJump);
    Reflection::Field(c, "isAttack", &PlayerController::isAttack);
    Reflection::Field(c, "isDeath", &PlayerController::isDeath);
    Reflection::Field(c, "isPower", &PlayerController::isPower);
    auto& methods = Reflection::Class(c).methods;
    methods["get_hitEnemy"] = [](void* self, const std::vector<std::string>& args, std::string&, std::string& error) {
        int dmg = 0;
        if (args.empty() || !ValueText::ParseInt(args[0], dmg)) {
            error = "needs a whole number";
            return false;
        }
        static_cast<PlayerController*>(self)->get_hitEnemy(dmg);
        return true;
    };
    methods["Buff"] = [](void* self, const std::vector<std::string>& args, std::string&, std::string& error) {
        int amount = 0;
        if (args.empty() || !ValueText::ParseInt(args[0], amount)) {
            error = "needs a whole number";
            return false;
        }
        static_cast<PlayerController*>(self)->Buff(amount);
        return true;
    };
    Reflection::Method<PlayerController>(c, "OnclickAttack", [](PlayerController* p) { p->OnclickAttack(); });
    Reflection::Method<PlayerController>(c, "OnclickJump", [](PlayerController* p) { p->OnclickJump(); });
    Reflection::Method<PlayerController>(c, "OnclickGun", [](PlayerController* p) { p->OnclickGun(); });
    Reflection::Method<PlayerController>(c, "OnStopPlayer", [](PlayerController* p) { p->OnStopPlayer(); });
    Reflection::Method<PlayerController>(c, "BuffMana", [](PlayerController* p) { p->BuffMana(); });
}
