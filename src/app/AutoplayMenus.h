#pragma once
#include <string>
#include <vector>
#include "app/BalanceLog.h"
#include "platform/core/GameObject.h"

class AutoplayFingers;

// The autoplayer between battles: the start screens, the hub and the stage
// map, all by tapping their controls. On each return to the hub it visits
// the upgrade screens in turn (hero, weapons, skills, master) and spends by
// one rule: each screen may spend an equal share of the coins on hand when
// it opens, and gems only above the unit's call price. It taps a screen's
// upgrade control until the share is spent or a tap buys nothing, then
// closes it. Screens the build does not have yet (the hub's coming-soon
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

private:
    // One step of an upgrade screen's visit.
    struct Step {
        enum Kind { Tap, TapIfThere, Spend } kind;
        std::string control;
    };
    struct Errand {
        std::string what;       // name in the balance log
        std::string opener;     // hub control that opens the screen
        std::vector<Step> steps;
    };
    static std::vector<Errand> Errands();

    void Hub(AutoplayFingers& fingers, BalanceLog& log);
    void Map(AutoplayFingers& fingers);
    GameObject* TopWindow() const;  // the newest window on the hub
    bool CloseWindow(GameObject* w, AutoplayFingers& fingers);
    static long Fingerprint();      // changes whenever anything is bought

    int wait_ = 0;       // frames to let a window slide in before the next tap
    int errand_ = 0;     // next upgrade screen of this hub visit
    int step_ = -1;      // -1: the screen is not open yet
    int budget_ = 0;     // coins this screen may spend
    int spent_ = 0;
    long before_ = 0;    // fingerprint before the last spending tap
    bool tapped_ = false;
    int coinsAtTap_ = 0, gemsAtTap_ = 0;
    int stageTaps_ = 0;
    std::string doing_;
    int upgrades_ = 0;
};
