#pragma once

// Makes the game state reachable from the console by the names the game
// uses: "GameManager.totalCoin", "DataController.ListSystemQuest[3].progress".
namespace GameStateFields {
void Register();
}
