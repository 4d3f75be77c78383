#include "app/AutoplayBattle.h"
#include <cmath>
#include "app/AutoplayFingers.h"
#include "app/ControlTouch.h"
#include "battle/EffectPlayerController.h"
#include "battle/EnemyController.h"
#include "battle/MonsterHouse.h"
#include "battle/MyHouse.h"
#include "battle/PlayerController.h"
#include "battle/SpawnEnemy.h"
#include "battle/SystemLoseController.h"
#include "battle/SystemPauseController.h"
#include "battle/SystemWatchAdsGamePlay.h"
#include "battle/SystemWinController.h"
#include "battle/TutorialHand.h"
#include "battle/UIGamePlay.h"
#include "platform/core/Time.h"
#include "platform/system/ProcessStats.h"
#include "platform/ui/Button.h"
#include "services/HouseAdWindow.h"
#include "state/GameManager.h"

namespace {
// Frames between two taps on a result or pause window: they slide in.
constexpr int kWindowPatience = 30;
// How long the win screen is watched before leaving: its stars and bookings.
constexpr int kWindowWatch = 90;
// How much nearer a shooter counts when the next enemy is chosen (units).
constexpr float kShooterPull = 3.f;

}  // namespace

Button* AutoplayBattle::HandButton() {
    for (TutorialHand* hand : FindObjectsOfType<TutorialHand>())
        for (Button* b : hand->gameObject->GetComponentsInChildren<Button>())
            if (ControlTouch::Touchable(b)) return b;
    return nullptr;
}

void AutoplayBattle::Reset() {
    const int won = won_, lost = lost_;
    *this = AutoplayBattle{};
    won_ = won;
    lost_ = lost;
}

void AutoplayBattle::Open(UIGamePlay* director) {
    opened_ = true;
    stage_ = director->crrStage;
    startTime_ = Time::time;
    coins0_ = GameManager::totalCoin;
    gems0_ = GameManager::totalGem;
}

bool AutoplayBattle::TapIfReady(AutoplayFingers& fingers, const char* name) {
    return fingers.Tap(name);
}

void AutoplayBattle::Update(AutoplayFingers& fingers, BalanceLog& log) {
    ++frame_;
    UIGamePlay* director = FindObjectOfType<UIGamePlay>();
    if (!director) return;
    if (!opened_) Open(director);
    PlayerController* hero = director->_PlayerCon.get();

    if (GameManager::isWin && !decided_) Decided(hero);
    ResultWindows(fingers, log);
    if (leaving_ || decided_) {
        fingers.LiftAll();
        return;
    }
    // The tutorial hand asks for one control; a player taps that one.
    if (Button* b = HandButton()) {
        fingers.LiftAll();
        if (frame_ % kWindowPatience == 0) fingers.Tap(b);
        doing_ = "following the tutorial";
        return;
    }
    if (Time::timeScale == 0) {  // paused or an offer open: nothing to fight
        fingers.LiftAll();
        return;
    }
    if (!gaveUp_ && Time::time - startTime_ > kGiveUpAfter) {
        fingers.LiftAll();
        gaveUp_ = fingers.Tap("btnPause");
        doing_ = "giving up";
        return;
    }
    if (hero && !hero->isDeath) Fight(director, hero, fingers);
}

bool AutoplayBattle::PickTarget(PlayerController* hero, Target& t, int& live, bool& boss) const {
    const Vector3 h = hero->gameObject->transform.position();
    Vector3 anchor = h;
    bool guard = false;
    if (SpawnEnemy* s = FindObjectOfType<SpawnEnemy>(); s && s->idMode == 1)
        if (MyHouse* house = FindObjectOfType<MyHouse>()) {
            anchor = house->gameObject->transform.position();
            guard = true;
        }
    float best = 1e9f;
    live = 0;
    boss = false;
    for (const Ref<GameObject>& r : GameManager::AllEnemies) {
        GameObject* g = r.get();
        if (!g || !g->activeInHierarchy()) continue;
        auto* e = g->GetComponent<EnemyController>();
        if (!e || e->isDeath || e->currentHealth <= 0) continue;
        ++live;
        const Vector3 p = g->transform.position();
        boss |= e->isBoss();
        // Guarding, the enemy nearest the base matters most; else the nearest
        // one, a level up counting double (it takes a jump to reach).
        // A shooter or bomber hits from afar wherever the hero stands, so it
        // is met first, as if it stood nearer.
        const bool shooter = e->typeOfEnemy == 1 || e->typeOfEnemy == 7;
        const float score = guard ? std::fabs(p.x - anchor.x) + 0.5f * std::fabs(p.y - h.y)
                                  : std::fabs(p.x - h.x) + 2.f * std::fabs(p.y - h.y) - (shooter ? kShooterPull : 0.f);
        if (score < best) {
            best = score;
            t = {Ref<GameObject>(g), p, e->isBoss(), false};
        }
    }
    if (live > 0) return true;
    if (MonsterHouse* m = FindObjectOfType<MonsterHouse>(); m && m->currentHealthHouse > 0 && m->gameObject->activeInHierarchy()) {
        t = {Ref<GameObject>(m->gameObject), m->gameObject->transform.position(), false, true};
        return true;
    }
    if (guard) {  // nobody about: wait beside the base
        t = {Ref<GameObject>(), {anchor.x + 1.5f, h.y, 0}, false, false};
        return true;
    }
    return false;
}

void AutoplayBattle::Fight(UIGamePlay* director, PlayerController* hero, AutoplayFingers& fingers) {
    const bool master = hero->isMaster;
    Button* atk = ControlTouch::Find(master ? "btnAtkMaster" : "btnAtk");
    Button* gun = master ? nullptr : ControlTouch::Find("btnGun");
    const char* jump = master ? "btnJumpMaster" : "btnJump";
    const float health = hero->healthMax > 0 ? hero->currentHealth / hero->healthMax : 1.f;

    if (health < 0.35f && GameManager::itemSupport[0] > 0 && frame_ - lastPotion_ > 120 &&
        fingers.Tap("btnItemHealth"))
        lastPotion_ = frame_;

    Target t;
    int live = 0;
    bool boss = false;
    if (!PickTarget(hero, t, live, boss)) {
        fingers.Stick(0);
        if (atk) fingers.Lift(atk);
        if (gun) fingers.Lift(gun);
        doing_ = "waiting for enemies";
        return;
    }
    const bool protect = director->_SpawnEnemy && director->_SpawnEnemy->idMode == 1;
    const bool hard = boss || protect || live >= 4 || health < 0.5f;
    if (!unitCalled_ && hard && GameManager::totalGem >= kUnitGems) unitCalled_ = fingers.Tap("btnCallUnit");
    // The master form is far stronger and its wounds do not carry over:
    // it is worth calling whenever there is anyone to fight.
    if (!master) fingers.Tap("btnSpecial");

    const Vector3 h = hero->gameObject->transform.position();
    const float dx = t.at.x - h.x, dy = t.at.y - h.y;
    const float reach = master ? 3.4f : 2.6f;
    const bool inReach = t.object && std::fabs(dx) < reach && std::fabs(dy) < 1.8f;
    const bool wantRight = dx > 0;

    // A shot from a shooter facing the hero on its level flies at chest
    // height: a jump lets it pass below.
    if (!master && !hero->isJump && !hero->isFall && ShotComing(h) && frame_ - lastJump_ > 30) {
        if (atk) fingers.Lift(atk);
        if (gun) fingers.Lift(gun);
        if (!hero->isAttack && fingers.Tap(jump)) lastJump_ = frame_;
        doing_ = "jumping a shot";
        return;
    }

    if (!inReach) {
        if (atk) fingers.Lift(atk);
        const int ammo = hero->_EffectPLayer ? hero->_EffectPLayer->countBullet : 0;
        const bool facing = hero->isright == wantRight;
        if (gun && t.object && !t.house && std::fabs(dx) > 5.f && std::fabs(dy) < 1.2f && ammo > 0 && facing)
            fingers.Hold(gun);
        else if (gun)
            fingers.Lift(gun);
        fingers.Stick(std::fabs(dx) > 0.4f ? (wantRight ? 1.f : -1.f) : 0.f);
        // An enemy on the level above: jump, then jump again at the top.
        if (t.object && dy > 1.5f && std::fabs(dx) < 4.f && frame_ - lastJump_ > 50 && fingers.Tap(jump)) lastJump_ = frame_;
        else if (frame_ - lastJump_ == 18 && hero->countJump == 1) fingers.Tap(jump);
        doing_ = t.object ? "closing in" : "guarding the base";
        return;
    }
    if (gun) fingers.Lift(gun);
    if (hero->isright != wantRight && frame_ - lastTurn_ > 6) {
        if (atk) fingers.Lift(atk);
        fingers.Stick(wantRight ? 1.f : -1.f);
        lastTurn_ = frame_;
        doing_ = "turning";
        return;
    }
    if (frame_ - lastTurn_ > 2) fingers.Stick(0);

    // Skills are refused during a swing, so the sword is let go first.
    const char* skills[] = {"btnSkill3Master", "btnSkill2Master", "btnSkill1Master", "btnSkill2", "btnSkill1"};
    Button* ready = nullptr;
    if (frame_ - lastSkill_ > 30)
        for (const char* name : skills)
            if (Button* b = ControlTouch::Find(name); b && ControlTouch::Touchable(b)) {
                ready = b;
                break;
            }
    // A skill hurts and, while it plays, nothing hurts the hero: cast one
    // whenever it is ready and someone is in reach.
    if (ready) {
        if (atk) fingers.Lift(atk);
        if (!hero->isAttack && !hero->isJump && !hero->isFall && fingers.Tap(ready)) lastSkill_ = frame_;
        doing_ = "casting a skill";
        return;
    }
    const bool skillsCooling = !ready;
    if (skillsCooling && (boss || live >= 3) && GameManager::itemSupport[1] > 0 && frame_ - lastPotion_ > 120 &&
        fingers.Tap("btnItemMana"))
        lastPotion_ = frame_;
    if (atk) fingers.Hold(atk);
    doing_ = t.house ? "striking the monster house" : "striking";
}

void AutoplayBattle::Decided(PlayerController* hero) {
    decided_ = true;
    seconds_ = static_cast<float>(Time::time - startTime_);
    healthLeft_ = hero && hero->healthMax > 0 ? std::max(0.f, hero->currentHealth / hero->healthMax) : 0.f;
}

void AutoplayBattle::ResultWindows(AutoplayFingers& fingers, BalanceLog& log) {
    auto* win = FindObjectOfType<SystemWinController>();
    auto* lose = FindObjectOfType<SystemLoseController>();
    if (!win && !lose) {
        if (FindObjectOfType<SystemWatchAdsGamePlay>()) {
            // The power-up offer: a free help for watching a short video,
            // which a player stuck on a stage takes; without a video to
            // show the offer is declined.
            if (++windowFrames_ % kWindowPatience == 0 && !fingers.Tap("btnWatch")) fingers.Tap("btnCancel");
            return;
        }
        if (FindObjectOfType<SystemPauseController>()) {
            if (++windowFrames_ % kWindowPatience != 0) return;
            if (!gaveUp_) {
                fingers.Tap("btnContinue");
                return;
            }
            if (!booked_) {
                if (!decided_) Decided(FindObjectOfType<UIGamePlay>() ? FindObjectOfType<UIGamePlay>()->_PlayerCon.get() : nullptr);
                BalanceLog::Battle b;
                b.stage = stage_ + 1;
                b.attempt = log.AttemptsAt(b.stage) + 1;
                b.result = "gave up";
                b.seconds = seconds_;
                b.healthLeft = healthLeft_;
                b.coins = GameManager::totalCoin - coins0_;
                b.gems = GameManager::totalGem - gems0_;
                b.heapMB = static_cast<double>(ProcessStats::HeapBytes()) / (1024.0 * 1024.0);
                log.Add(b);
                ++lost_;
                booked_ = true;
            }
            leaving_ = fingers.Tap("btnHome") || leaving_;
            return;
        }
        windowFrames_ = 0;
        return;
    }
    if (!decided_) Decided(nullptr);
    ++windowFrames_;
    // The win screen's video doubles the stage's pay: watched before the
    // row is booked, so the row shows what the win brought.
    if (win && !askedDouble_ && windowFrames_ >= kWindowPatience) {
        if (Button* b = ControlTouch::Find("btnWatchDouble"); b && ControlTouch::Touchable(b)) {
            askedDouble_ = fingers.Tap(b);
            if (askedDouble_) windowFrames_ = kWindowPatience;  // watch the screen again once the video is over
        } else if (windowFrames_ >= kWindowWatch / 2) {
            askedDouble_ = true;  // no video to offer
        }
    }
    if (FindObjectOfType<HouseAdWindow>()) {
        windowFrames_ = kWindowPatience;
        return;
    }
    if (windowFrames_ >= kWindowWatch && !booked_) {
        BalanceLog::Battle b;
        b.stage = stage_ + 1;
        b.attempt = log.AttemptsAt(b.stage) + 1;
        b.result = win ? "won" : "lost";
        b.stars = win ? win->stars : 0;
        b.seconds = seconds_;
        b.healthLeft = healthLeft_;
        b.coins = GameManager::totalCoin - coins0_;
        b.gems = GameManager::totalGem - gems0_;
        b.heapMB = static_cast<double>(ProcessStats::HeapBytes()) / (1024.0 * 1024.0);
        log.Add(b);
        ++(win ? won_ : lost_);
        booked_ = true;
    }
    if (booked_ && windowFrames_ % kWindowPatience == 0) {
        fingers.Tap("btnHome");
        leaving_ = true;
        doing_ = win ? "leaving a won battle" : "leaving a lost battle";
    }
}

bool AutoplayBattle::ShotComing(const Vector3& hero) {
    for (const Ref<GameObject>& r : GameManager::AllEnemies) {
        GameObject* g = r.get();
        if (!g || !g->activeInHierarchy()) continue;
        auto* e = g->GetComponent<EnemyController>();
        if (!e || e->isDeath || e->currentHealth <= 0 || !e->isAttacking) continue;
        if (e->typeOfEnemy != 1 && e->typeOfEnemy != 15) continue;
        const Vector3 p = g->transform.position();
        const float d = hero.x - p.x;
        if (std::fabs(p.y - hero.y) < 0.6f && std::fabs(d) < e->distanceAttack + 0.5f && (d > 0) == e->isRight) return true;
    }
    return false;
}
