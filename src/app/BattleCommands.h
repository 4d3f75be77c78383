#pragma once

// Console commands for the battle's buttons, the way a finger uses them:
//   press NAME          a tap on the control (down one frame, up the next);
//   hold NAME SECONDS   a finger resting on it for that long, then lifted.
// Both go through the touch layer, so whatever listens to a finger held on
// a button (the attack and fire buttons repeat) sees the same as in play.
namespace BattleCommands {
void Register();
}
