#pragma once
#include <string>

// The battle's result, pause and power-up windows as templates:
// "UIGamePlay/systemWin", "UIGamePlay/systemLose", "UIGamePlay/systemPause"
// and "UIGamePlay/systemWatchAdsGamePlay".
namespace ResultWindowTemplates {
void Register();
// Leaves the battle the way indexLoading says: through "Loading" when the
// game has it, otherwise straight to the hub for 0 or the battle for 1, or
// the first scene there is, so a button never leads nowhere.
void LoadAfterBattle();
// The scene LoadAfterBattle would load now.
std::string SceneAfterBattle();
}  // namespace ResultWindowTemplates
