#include "app/AutoplayBattle.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include "app/AutoplayFingers.h"
#include "app/AutoplayGems.h"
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
// An enemy this far below, within this of the hero's x, is reached by
// walking off the platform.
constexpr float kBelow = 1.5f, kBelowNear = 4.f;
// Height difference within which an enemy stands on the hero's level.
constexpr float kSameLevel = 0.8f;
// The laser's line (as far and as high as it strikes, a little short), and
// how far an ordinary shot is worth firing.
constexpr float kLaserReach = 5.8f, kLaserLevel = 0.38f, kShotReach = 5.f;
// The assault on the monster house: where the hero stands (this far before
// it, give or take), how many shots it waits for, and the health below
// which it fights the enemies instead.
constexpr float kHouseRange = 3.5f, kHouseSpot = 0.6f, kAssaultHealth = 0.3f;
constexpr int kAssaultAmmo = 15;
// Of the shots fired at the house, the part that reaches it (enemies in
// the way take the others).
constexpr float kShotsLand = 0.8f;
// The shots leave the gun this high above the hero's feet; the house is
// this tall.
constexpr float kShotHeight = 1.15f, kHouseHeight = 3.06f;
// The gun is fired rather than the sword swung while its damage is at
// least this part of the sword's (the laser's line and distance make up
// for some).
constexpr float kLaserWorth = 0.55f, kShotWorth = 0.9f;
// Backing away starts when the nearest close fighter is this far outside
// its reach; within this of its reach it counts as pressing on.
constexpr float kDanger = 0.8f, kCrowd = 2.f;
// The hero does not back into a wall closer than this; to vault over a
// pack there must be this much room beyond it.
constexpr float kWallRoom = 2.f, kVaultRoom = 6.f;
// A vault: the second jump at the top of the first (frames), and the
// longest it runs on before fighting again.
constexpr int kVaultSecondJump = 18, kVaultLongest = 150;

}  // namespace

Button* AutoplayBattle::HandButton() {
    for (TutorialHand* hand : FindObjectsOfType<TutorialHand>())
        for (Button* b : hand->gameObject->GetComponentsInChildren<Button>())
            if (ControlTouch::Touchable(b)) return b;
    return nullptr;
}

void AutoplayBattle::Reset() {
    const int won = won_, lost = lost_;
    std::ostream* out = trace;
    *this = AutoplayBattle{};
    won_ = won;
    lost_ = lost;
    trace = out;
}

void AutoplayBattle::Open(UIGamePlay* director) {
    opened_ = true;
    stage_ = director->crrStage;
    startTime_ = progressTime_ = Time::time;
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
    if (!gaveUp_ && Stalled()) {
        fingers.LiftAll();
        gaveUp_ = fingers.Tap("btnPause");
        doing_ = "giving up";
        return;
    }
    if (hero && !hero->isDeath) Fight(director, hero, fingers);
    if (trace && hero && frame_ % 30 == 0) Trace(hero);
}

void AutoplayBattle::Trace(PlayerController* hero) {
    const Vector3 h = hero->gameObject->transform.position();
    char line[256];
    const SpawnEnemy* spawner = FindObjectOfType<SpawnEnemy>();
    std::snprintf(line, sizeof line, "%6.1f stage %d %s hp %5.0f/%5.0f x %5.1f y %4.1f %s ammo %d kills %d | %s |", Time::time - startTime_,
                  stage_ + 1, hero->isMaster ? "master" : (hero->isGun ? "gun" : "sword"), hero->currentHealth, hero->healthMax,
                  h.x, h.y, hero->isright ? "R" : "L", hero->_EffectPLayer ? hero->_EffectPLayer->countBullet : 0,
                  spawner ? spawner->countEnemyDie : 0, doing_.c_str());
    *trace << line;
    if (const MonsterHouse* m = FindObjectOfType<MonsterHouse>(); m && m->healthMaxHouse > 0) {
        std::snprintf(line, sizeof line, " house %.0f%%", 100.f * m->currentHealthHouse / m->healthMaxHouse);
        *trace << line;
    }
    for (const Ref<GameObject>& r : GameManager::AllEnemies) {
        GameObject* g = r.get();
        auto* e = g && g->activeInHierarchy() ? g->GetComponent<EnemyController>() : nullptr;
        if (!e || e->isDeath) continue;
        const Vector3 p = g->transform.position();
        std::snprintf(line, sizeof line, " k%d@%.1f,%.1f:%.0f%%%s", e->typeOfEnemy, p.x, p.y,
                      e->healthMax > 0 ? 100.f * e->currentHealth / e->healthMax : 0.f, e->isAttacking ? "!" : "");
        *trace << line;
    }
    *trace << '\n';
    trace->flush();
}

bool AutoplayBattle::Stalled() {
    const SpawnEnemy* spawner = FindObjectOfType<SpawnEnemy>();
    const int kills = spawner ? spawner->countEnemyDie : 0;
    // Health the bosses and the monster house have lost so far.
    float hurt = 0;
    for (const Ref<GameObject>& r : GameManager::AllEnemies)
        if (GameObject* g = r.get())
            if (auto* e = g->GetComponent<EnemyController>(); e && e->isBoss()) hurt += e->healthMax - e->currentHealth;
    if (MonsterHouse* m = FindObjectOfType<MonsterHouse>()) hurt += m->healthMaxHouse - m->currentHealthHouse;
    if (kills > kills_ || hurt > bossHealth_) {
        kills_ = kills;
        bossHealth_ = hurt;
        progressTime_ = Time::time;
    }
    return Time::time - progressTime_ > kGiveUpStalled || Time::time - startTime_ > kGiveUpAfter;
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
    // The unit helps for one battle: it is called on a hard try of the
    // newest stage, from gems that no upgrade is waiting for.
    const bool newest = stage_ == std::min(GameManager::key_stage, 74);
    if (!unitCalled_ && hard && newest && AutoplayGems::Spare(kUnitGems)) unitCalled_ = fingers.Tap("btnCallUnit");
    // The master form is far stronger and its wounds do not carry over:
    // it is worth calling whenever there is anyone to fight.
    // Not during the mana potion's fire, which the master form (no gun) would waste.
    if (!master && !hero->isPower) fingers.Tap("btnSpecial");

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

    if (!master && AssaultHouse(hero, director, fingers, atk, gun)) return;
    // Guarding the base the hero stands its ground with the sword beside
    // it: firing from afar, backing away or jumping off leaves the base to
    // the enemies that come past.
    if (!master && !protect && Kite(hero, t, fingers, atk, gun, false)) return;

    if (!inReach) {
        if (atk) fingers.Lift(atk);
        const int ammo = hero->_EffectPLayer ? hero->_EffectPLayer->countBullet : 0;
        const bool facing = hero->isright == wantRight;
        if (gun && t.object && !t.house && std::fabs(dx) > 5.f && std::fabs(dy) < 1.2f && ammo > 0 && facing)
            fingers.Hold(gun);
        else if (gun)
            fingers.Lift(gun);
        if (t.object && dy < -kBelow && std::fabs(dx) < kBelowNear) {
            // Right above an enemy that cannot climb: the hero cannot drop
            // through a platform, so it walks off one end (the far side
            // from the nearer wall, turning back at a wall).
            if (dropDir_ == 0) dropDir_ = h.x < 4.5f ? 1 : -1;
            if ((dropDir_ > 0 && h.x > hero->maxClamp - 0.5f) || (dropDir_ < 0 && h.x < BattlefieldEdges::kLeft + 0.5f)) dropDir_ = -dropDir_;
            fingers.Stick(static_cast<float>(dropDir_));
            doing_ = "stepping down";
            return;
        }
        dropDir_ = 0;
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
    // (Kept for the monster house where there is one to bring down.)
    if (skillsCooling && (boss || live >= 3) && !HouseToAssault(director) && GameManager::itemSupport[1] > 0 &&
        frame_ - lastPotion_ > 120 && fingers.Tap("btnItemMana"))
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
        if (SystemWatchAdsGamePlay* offer = FindObjectOfType<SystemWatchAdsGamePlay>()) {
            // The power-up offer: a free help for watching a short video,
            // which a player stuck on a stage takes; without a video to
            // show the offer is declined. So is a laser gun while the
            // monster house is to be shot down: a laser cannot hurt it.
            const bool laser = offer->idBonus == 6 || offer->idBonus == 7;
            const bool refuse = laser && HouseToAssault(FindObjectOfType<UIGamePlay>()) && GameManager::idGun < 3;
            if (++windowFrames_ % kWindowPatience == 0 && (refuse || !fingers.Tap("btnWatch"))) fingers.Tap("btnCancel");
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

MonsterHouse* AutoplayBattle::HouseToAssault(UIGamePlay* director) {
    SpawnEnemy* spawner = director ? director->_SpawnEnemy.get() : nullptr;
    if (!spawner || (spawner->idMode != 0 && spawner->idMode != 3)) return nullptr;
    MonsterHouse* house = FindObjectOfType<MonsterHouse>();
    if (!house || house->isExplode || house->currentHealthHouse <= 0 || !house->gameObject->activeInHierarchy()) return nullptr;
    return house;
}

bool AutoplayBattle::AssaultHouse(PlayerController* hero, UIGamePlay* director, AutoplayFingers& fingers, Button* atk, Button* gun) {
    MonsterHouse* house = HouseToAssault(director);
    if (!gun || !house || hero->idGun >= 3) {
        assaulting_ = false;
        return false;
    }
    const int ammo = hero->_EffectPLayer ? hero->_EffectPLayer->countBullet : 0;
    const float health = hero->healthMax > 0 ? hero->currentHealth / hero->healthMax : 1.f;
    // The magazine empties, then refills a shot a second: the enemies are
    // fought meanwhile, and the assault goes on once it holds a few again.
    // A mana potion fires faster without using the magazine: it is drunk
    // before the house, and then the hero fires on whatever strikes it.
    const bool mana = GameManager::itemSupport[1] > 0;
    if (ammo <= 0 && !hero->isPower && !mana) assaulting_ = false;
    else if (ammo >= kAssaultAmmo || hero->isPower || mana) assaulting_ = true;
    // Low on health the hero fights for its life instead, unless what the
    // magazine holds brings the house down anyway.
    const bool finishing = static_cast<float>(ammo) * static_cast<float>(hero->damageGun) * kShotsLand >= house->currentHealthHouse;
    if (!assaulting_ || (health < kAssaultHealth && !hero->isPower && !finishing)) return false;

    const Vector3 h = hero->gameObject->transform.position();
    const Vector3 at = house->gameObject->transform.position();
    const float spot = at.x - kHouseRange;  // the house stands at the right of the field
    if (atk) fingers.Lift(atk);
    // The shots fly level at the hero's chest: from a platform low enough
    // they still strike the house.
    const float shot = h.y + kShotHeight;
    const bool level = shot > at.y + 0.2f && shot < at.y + kHouseHeight - 0.2f;
    if (std::fabs(h.x - spot) > kHouseSpot || !level) {
        fingers.Lift(gun);
        // From too high a platform: on past the spot, off the platform's end.
        fingers.Stick(h.x < spot || !level ? 1.f : -1.f);
        doing_ = "going to the monster house";
        return true;
    }
    if (!hero->isright) {
        fingers.Lift(gun);
        if (hero->isGunning || hero->isAttack) fingers.Stick(0);
        else fingers.Stick(1.f);
        doing_ = "turning to the monster house";
        return true;
    }
    fingers.Stick(0);
    fingers.Hold(gun);
    if (!hero->isPower && mana && frame_ - lastPotion_ > 120 && fingers.Tap("btnItemMana")) lastPotion_ = frame_;
    doing_ = "firing at the monster house";
    return true;
}

void AutoplayBattle::Threats(const Vector3& hero, Side& left, Side& right) {
    for (const Ref<GameObject>& r : GameManager::AllEnemies) {
        GameObject* g = r.get();
        if (!g || !g->activeInHierarchy()) continue;
        auto* e = g->GetComponent<EnemyController>();
        if (!e || e->isDeath || e->currentHealth <= 0) continue;
        // Shooters hit from afar wherever the hero stands; the coin carrier never strikes.
        if (e->typeOfEnemy == 1 || e->typeOfEnemy == 7 || e->typeOfEnemy == 15 || e->typeOfEnemy == 10) continue;
        const Vector3 p = g->transform.position();
        if (std::fabs(p.y - hero.y) > kSameLevel) continue;
        Side& side = p.x < hero.x ? left : right;
        const float gap = std::fabs(p.x - hero.x) - e->distanceAttack;
        side.gap = std::min(side.gap, gap);
        if (gap < kCrowd) ++side.near;
    }
}

bool AutoplayBattle::Kite(PlayerController* hero, const Target& t, AutoplayFingers& fingers, Button* atk, Button* gun, bool hold) {
    if (!t.object || t.house) return false;
    const int ammo = hero->_EffectPLayer ? hero->_EffectPLayer->countBullet : 0;
    const Vector3 h = hero->gameObject->transform.position();
    // A laser (the fourth and fifth guns) strikes everyone in its line at
    // once; the others fire a shot that stops at the first. The gun fires
    // three times a second, the sword strikes about twice (a laser is worth
    // a little less damage for the distance it keeps).
    const bool laser = hero->idGun >= 3;
    const bool gunWorth = static_cast<float>(hero->damageGun) >= (laser ? kLaserWorth : kShotWorth) * static_cast<float>(hero->damageSword);
    const bool firing = gun && gunWorth && (ammo > 0 || hero->isPower);
    const float reach = laser ? kLaserReach : kShotReach;
    const float level = laser ? kLaserLevel : kSameLevel;
    Side left, right;
    Threats(h, left, right);
    const bool threatRight = right.gap < left.gap;
    const float gap = std::min(left.gap, right.gap);
    // Who the gun would reach, ahead and behind.
    auto inLine = [&](bool toRight) {
        int n = 0;
        for (const Ref<GameObject>& r : GameManager::AllEnemies) {
            GameObject* g = r.get();
            if (!g || !g->activeInHierarchy()) continue;
            auto* e = g->GetComponent<EnemyController>();
            if (!e || e->isDeath || e->currentHealth <= 0 || e->isGhost) continue;
            const Vector3 p = g->transform.position();
            const float dx = p.x - h.x;
            if ((dx >= 0) == toRight && std::fabs(dx) < reach && std::fabs(p.y - h.y) < level) ++n;
        }
        return n;
    };
    const int ahead = inLine(hero->isright), behind = inLine(!hero->isright);
    if (vault_ != 0) {
        // Over the pack and on: run on until clear of it, jumping twice on the way.
        if (atk) fingers.Lift(atk);
        if (gun) fingers.Lift(gun);
        fingers.Stick(static_cast<float>(vault_));
        const int since = frame_ - vaultFrame_;
        if (since == kVaultSecondJump && hero->countJump == 1) fingers.Tap(hero->isMaster ? "btnJumpMaster" : "btnJump");
        const Side& behindUs = vault_ > 0 ? left : right;
        const Side& before = vault_ > 0 ? right : left;
        if (since > kVaultLongest || (since > kVaultSecondJump && !hero->isJump && !hero->isFall && behindUs.gap > 1.f && before.gap > 1.f))
            vault_ = 0;
        doing_ = "vaulting over the pack";
        return true;
    }
    if (firing && atk) fingers.Lift(atk);
    // A skill strikes everyone ahead as far as the laser, and nothing hurts
    // the hero while it plays: cast one whenever it is ready and someone is
    // there. Skills are refused during a shot, so the gun is let go first.
    if (firing && ahead > 0 && frame_ - lastSkill_ > 30)
        for (const char* name : {"btnSkill2", "btnSkill1"})
            if (Button* b = ControlTouch::Find(name); b && ControlTouch::Touchable(b)) {
                fingers.Lift(gun);
                fingers.Stick(0);
                if (!hero->isAttack && !hero->isJump && !hero->isFall && fingers.Tap(b)) lastSkill_ = frame_;
                doing_ = "casting a skill";
                return true;
            }
    const float leftWall = BattlefieldEdges::kLeft, rightWall = hero->maxClamp;
    auto room = [&](bool toRight) { return toRight ? rightWall - h.x : h.x - leftWall; };

    if (gap < kDanger) {
        // Someone is about to strike: back away from them, firing at them
        // as the hero goes when it faces them (a firing hero walks without
        // turning).
        const bool away = !threatRight;  // true: to the right
        const Side& there = away ? right : left;
        const bool pinned = room(away) < kWallRoom || there.gap < kDanger + 1.f;
        // Pinned to a wall, or pressed from both sides: jump over the pack
        // toward the side with more room and fight on from there (enemies
        // strike only at their own height).
        const bool over = room(true) > room(false);
        if (pinned && room(over) > kVaultRoom) {
            if (atk) fingers.Lift(atk);
            if (gun) fingers.Lift(gun);
            if (!hero->isJump && !hero->isFall && !hero->isAttack && fingers.Tap(hero->isMaster ? "btnJumpMaster" : "btnJump")) {
                vault_ = over ? 1 : -1;
                vaultFrame_ = frame_;
            }
            fingers.Stick(over ? 1.f : -1.f);
            doing_ = "vaulting over the pack";
            return true;
        }
        if (!firing || hold || room(away) < kWallRoom || there.gap < kDanger + 1.f) {
            // Cornered, enemies on both sides, or the sword is the better
            // weapon: the sword and the skills decide (they strike everyone in reach).
            if (gun) fingers.Lift(gun);
            return false;
        }
        fingers.Stick(away ? 1.f : -1.f);
        const bool facingThreat = hero->isright == threatRight;
        if (facingThreat && ahead > 0) fingers.Hold(gun);
        else fingers.Lift(gun);
        doing_ = facingThreat ? "backing away firing" : "backing away";
        return true;
    }
    if (!firing) return false;
    if (ahead > 0) {
        // Someone in the line of fire and nobody about to strike: stand and fire.
        fingers.Stick(0);
        fingers.Hold(gun);
        doing_ = "firing";
        return true;
    }
    if (behind > 0) {
        // Turn: a firing hero does not turn, so the gun is let go first and
        // the stick released, then pushed the other way.
        fingers.Lift(gun);
        if (hero->isGunning || hero->isAttack) fingers.Stick(0);
        else fingers.Stick(hero->isright ? -1.f : 1.f);
        doing_ = "turning to fire";
        return true;
    }
    // Nobody in the line: walk up to the target until it is in range (the
    // usual approach, with its jumps, when it is on another level).
    const float dx = t.at.x - h.x, dy = t.at.y - h.y;
    if (std::fabs(dy) < level && std::fabs(dx) < reach + 2.f) {
        fingers.Lift(gun);
        fingers.Stick(dx > 0 ? 1.f : -1.f);
        doing_ = "closing to fire";
        return true;
    }
    return false;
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
