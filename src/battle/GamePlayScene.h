#pragma once

// Registers the battle scene "GamePlay": the main camera with its follower
// and rooms, the stage's battlefield, the display canvas "UIGamePlay" with
// the director and the heads-up display, the spawner, the houses and the
// hero. What is in it depends on GameManager::stage at the moment it loads.
void RegisterGamePlayScene();
