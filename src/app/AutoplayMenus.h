#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "app/BalanceLog.h"
#include "platform/core/GameObject.h"

class AutoplayFingers;

// The autoplayer between battles: the start screens, the hub and the stage
// map, all by tapping their controls. On each return to the hub it visits
// the upgrade screens in turn (hero, weapons, skills, master) and spends by
// one rule: the hero's and the sword's upgrades take turns to lead a visit,
// and the leader may spend all the coins on hand; every other upgrade
// control may spend its share when its turn comes (the hero's and the
// sword's three parts, every other one part), and gems only for the wish
// of AutoplayGems (or what it leaves over). It taps the control
// until the share is spent or a tap buys nothing, then moves on. First it
// claims what the missions and the daily reward have earned. Screens the build does not have yet (the hub's coming-soon
// window) are closed at once. Then it opens the map, takes any star
// milestone and starts the newest open stage (after a loss, the same one).
class AutoplayMenus {
public:
    void Update(const std::string& scene, AutoplayFingers& fingers, BalanceLog& log);
    void Reset();  // a new scene: start its routine from the top
    const std::string& Doing() const { return doing_; }
    int Upgrades() const { return upgrades_; }
    // Stop at the hub once `key_stage` reaches this (the campaign's end).
    int stopAtStage = 75;
    // When set, the stored settings are saved and copied to
    // checkpointDir/stage-NN before every try of the newest stage NN, so
    // the last copy holds what the deciding try began with: a later run
    // started from that folder plays on from there.
    std::string checkpointDir;
    static bool SaveCheckpoint(const std::string& dir, int stage, std::string& error);

private:
    // One step of an upgrade screen's visit.
    struct Step {
        enum Kind { Tap, TapIfThere, Spend, Unlock, Claim, Wait } kind;
        std::string control;
        int weight = 1;  // a Spend step's part of the coins, against the others left; a Wait's frames
        bool lead = false;  // may lead a visit: then it may spend all the coins
    };
    struct Errand {
        std::string what;       // name in the balance log
        std::string opener;     // hub control that opens the screen
        std::vector<Step> steps;
    };
    static std::vector<Errand> Errands();
    // "@sword", "@nextGun" ...: the slot of the equipped or the next weapon
    // ("" when there is none); any other name as it is.
    static std::string Resolve(const std::string& control);
    // Weight of the spending steps left from (errand, step) to the end of the visit.
    static int SpendStepsFrom(int errand, int step);
    void NextStep();
    // The leading upgrade of this screen is past its coin-priced levels.
    static bool NextLevelInGems(const std::string& what);
    // The last of the three heroes that is owned.
    static int NewestHero();
    // What the upgrade button of the open screen `what` buys next, in the
    // wish list's names, and its gem price (0 when it is priced in coins).
    static int GemStep(const std::string& what, std::string& item, bool& locked);

    void Hub(AutoplayFingers& fingers, BalanceLog& log);
    void Map(AutoplayFingers& fingers, const BalanceLog& log);
    // The stage to play next: the newest open one, or after losses there an
    // easier one already won.
    static int PickStage(const BalanceLog& log);
    int mapStage_ = -1;
    GameObject* TopWindow() const;  // the newest window on the hub
    bool CloseWindow(GameObject* w, AutoplayFingers& fingers);
    // Changes whenever anything is bought (levels, equipment and, when
    // asked, the coins and gems).
    static uint64_t Fingerprint(bool currencies = true);

    int wait_ = 0;       // frames to let a window slide in before the next tap
    int errand_ = 0;     // next upgrade screen of this hub visit
    int step_ = -1;      // -1: the screen is not open yet
    int budget_ = 0;     // coins this screen may spend
    int spent_ = 0;
    uint64_t before_ = 0;  // fingerprint before the last spending tap
    bool tapped_ = false;
    int retries_ = 0;
    bool handTapped_ = false;
    uint64_t handBefore_ = 0;
    bool spendOpen_ = false;
    int coinsAtTap_ = 0, gemsAtTap_ = 0;
    int stageTaps_ = 0;
    bool checkpointed_ = false;
    std::string doing_;
    int upgrades_ = 0;
    int visits_ = 0;   // hub visits, for whose turn it is to lead
    int leadSeen_ = 0; // lead steps met so far this visit
    bool leading_ = false, leadDone_ = false, leadBought_ = false;
    int leadTaps_ = 0;
    int claims_ = 0;
    int stepClaims_ = 0;
};
