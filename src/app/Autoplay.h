#pragma once
#include <fstream>
#include <string>
#include "app/AutoplayBattle.h"
#include "app/AutoplayFingers.h"
#include "app/AutoplayMenus.h"
#include "app/BalanceLog.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Plays the game by itself through the controls a player uses: the start
// screens, the hub's upgrade screens, the stage map and the battles. It
// reads the game's state and never writes it; everything it does is a
// touch (see AutoplayFingers). It lives on a kept-alive object, so it
// follows the player from scene to scene, and it keeps the balance log of
// every battle it played.
//
// Console: `autoplay on|off|status|until STAGE [SECONDS]|report FILE|checkpoints DIR|trace FILE`,
// and `--autoplay` on the command line.
class Autoplay : public Component {
    BG_COMPONENT(Autoplay)
public:
    // The running autoplayer, made (and kept alive) on first use.
    static Autoplay* Begin();
    // Stops it and lifts its fingers; the log goes with it.
    static void End();
    static Autoplay* Instance();

    BalanceLog log;
    std::string scene;  // the scene it last acted in
    std::string reportPath;  // rewritten after every battle when set
    int battles() const { return battle_.Won() + battle_.Lost(); }
    int won() const { return battle_.Won(); }
    int lost() const { return battle_.Lost(); }
    int upgrades() const { return menus_.Upgrades(); }
    std::string doing() const;
    // key_stage at which it stops at the hub (75: the whole campaign).
    void StopAt(int keyStage) { menus_.stopAtStage = keyStage; }
    void CheckpointsIn(const std::string& dir) { menus_.checkpointDir = dir; }
    // Writes the battle trace (AutoplayBattle::trace) to `path`; false when it cannot be made.
    bool TraceTo(const std::string& path);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterConsoleFields();

private:
    bool Interrupted();
    int interruptWait_ = 0;
    size_t reported_ = 0;
    AutoplayFingers fingers_;
    AutoplayBattle battle_;
    AutoplayMenus menus_;
    std::ofstream trace_;
};
