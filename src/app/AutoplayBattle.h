#pragma once
#include <iosfwd>
#include <string>
#include "app/BalanceLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class AutoplayFingers;
class Button;
class MonsterHouse;
class PlayerController;
class UIGamePlay;

// The autoplayer in a battle. Each frame it reads the battle from the
// game's own fields (the hero, the live enemies, the base, the buttons'
// cooldowns) and answers only with touches: the gun held on whoever is in
// its line while backing away from anyone about to strike (when the gun is
// worth firing), else the stick toward the enemy it picked and the sword
// held in reach; a double jump over a pack that pins the hero; the skills
// and the master summon when they are ready, a potion when health runs
// low, the unit on a hard try of the newest stage from spare gems. In a
// protect stage it fights the enemy closest to the base and stands its
// ground. It takes the power-up offer and, on the win screen, the video
// that doubles the pay. When the battle is decided it reads the result
// window, books the row of the balance log and leaves for the hub.
class AutoplayBattle {
public:
    // A battle in which nobody has fallen and no boss or monster house lost
    // health for this long (game seconds), or that runs the longest time,
    // is given up through the pause window, so a stuck fight cannot hold a
    // soak forever. The last kill stages take a hundred and more tough
    // enemies: a fight that goes on killing may take a quarter of an hour.
    static constexpr float kGiveUpStalled = 150.f, kGiveUpAfter = 1800.f;
    // Gems kept back for calling the unit.
    static constexpr int kUnitGems = 10;

    void Update(AutoplayFingers& fingers, BalanceLog& log);
    // The control the tutorial's hand holds, when one shows and can be touched.
    static Button* HandButton();
    // The scene changed: a new battle starts from nothing.
    void Reset();
    const std::string& Doing() const { return doing_; }
    int Won() const { return won_; }
    // When set, twice a game second of every battle a line of what the
    // bot sees and does (for finding out why a stage is lost).
    std::ostream* trace = nullptr;
    int Lost() const { return lost_; }

private:
    struct Target {
        Ref<GameObject> object;
        Vector3 at;
        bool boss = false;
        bool house = false;  // the monster house, attacked when no enemy is about
    };
    void Open(UIGamePlay* director);
    void Fight(UIGamePlay* director, PlayerController* hero, AutoplayFingers& fingers);
    bool PickTarget(PlayerController* hero, Target& t, int& live, bool& boss) const;
    // The nearest enemy that strikes at close quarters on the hero's level,
    // on each side: how far it is beyond its own reach (negative: the hero
    // is in it), and how many stand within a few steps.
    struct Side {
        float gap = 1e9f;
        int near = 0;
    };
    static void Threats(const Vector3& hero, Side& left, Side& right);
    // A ranged fight for the normal form: the gun held on whoever is in its
    // line, backing away from anyone about to strike. False when it does
    // not apply (no gun, no ammunition, nobody to fire at) and the sword decides.
    // Holding the ground (guarding the base), it fires but never backs
    // away; it still jumps over a pack that presses it from both sides.
    bool Kite(PlayerController* hero, const Target& t, AutoplayFingers& fingers, Button* atk, Button* gun, bool hold);
    // A kill stage is also won when the monster house falls, and only the
    // shots of the guns that fire them (not the lasers, not the sword) hurt
    // it: its health is a small part of that of all the enemies to kill.
    // The hero stands before it and fires while the magazine lasts. False
    // when it does not apply (another mission, a laser, no house, the
    // magazine refilling, the hero too weak to stand) and the enemies are fought.
    bool AssaultHouse(PlayerController* hero, UIGamePlay* director, AutoplayFingers& fingers, Button* atk, Button* gun);
    static MonsterHouse* HouseToAssault(UIGamePlay* director);  // standing, in a kill stage
    bool assaulting_ = false;  // at the house, or on the way, with a full enough magazine
    void Decided(PlayerController* hero);
    void ResultWindows(AutoplayFingers& fingers, BalanceLog& log);
    bool TapIfReady(AutoplayFingers& fingers, const char* name);
    void Trace(PlayerController* hero);
    // A shooter on the hero's level, facing it, has begun to shoot.
    static bool ShotComing(const Vector3& hero);

    bool opened_ = false;
    bool decided_ = false;
    bool booked_ = false;
    bool leaving_ = false;
    bool gaveUp_ = false;
    int stage_ = 0;
    double startTime_ = 0;
    int coins0_ = 0, gems0_ = 0;
    float seconds_ = 0;
    float healthLeft_ = 0;
    int windowFrames_ = 0;
    int frame_ = 0;
    int lastJump_ = -1000, lastPotion_ = -1000, lastSkill_ = -1000, lastTurn_ = -1000;
    bool unitCalled_ = false;
    // Vaulting over a pack that pins the hero to a wall: the way it runs
    // (-1, 1; 0 when not vaulting) and the frame it began.
    int vault_ = 0, vaultFrame_ = 0;
    int dropDir_ = 0;  // the way it walks to step down from a platform (0: not)
    // The last moment the battle moved on (a kill, a boss or the monster
    // house hurt), and what was seen then.
    double progressTime_ = 0;
    int kills_ = 0;
    float bossHealth_ = 0;
    bool Stalled();
    bool askedDouble_ = false;  // the win screen's double-pay video was asked for (or is not offered)
    std::string doing_;
    int won_ = 0, lost_ = 0;
};
