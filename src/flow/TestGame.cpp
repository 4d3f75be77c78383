/*
 * Overwrites the progress in GameManager when its test flag is on; otherwise Start changes
 * nothing.
 */
#include "flow/TestGame.h"
#include "platform/text/Localization.h"
#include "state/GameManager.h"

void TestGame::Start() {
    if (GameManager::isTestGame) Apply();
}

void TestGame::Apply() {
    GameManager::totalCoin = 10000000;
    GameManager::totalGem = 100000;
    GameManager::Tutorial = 20;
    GameManager::key_stage = 65;
    // Fills stages 0 to 64, leaving the newest one, 65, untouched.
    for (int i = 0; i < 65; ++i) GameManager::key_star[i] = 3;
    GameManager::pieceWeapon.fill(100);
    GameManager::bookTierHero.fill(10000000);
    Localization::SetLanguage(Localization::Vietnamese);
}
