/*
 * Keeps the enemy house's health and decides what its fall leads to. Health comes from the stage
 * index, hits lower it and the bar follows. The hit that empties it either wins the battle or
 * hands over to the spawner.
 */
#include "battle/MonsterHouse.h"
#include "battle/SpawnEnemy.h"
#include "battle/UIGamePlay.h"
#include "platform/core/ConsoleClass.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"

float MonsterHouse::HealthOfStage(int stageIndex) {
    // The factor steps up every ten stages: index 9 gives 9 * 1 * 5000 + 5000 = 50000, index 10
    // gives 10 * 2 * 5000 + 5000 = 105000.
    const int heso = stageIndex / 10 + 1;
    return static_cast<float>(stageIndex * heso * 5000 + 5000);
}

void MonsterHouse::Start() { SetHealth(); }

void MonsterHouse::SetHealth() {
    if (healthSet_) return;
    healthSet_ = true;
    crrStage = GameManager::stage;
    Heso = crrStage / 10 + 1;
    healthMaxHouse = HealthOfStage(crrStage);
    currentHealthHouse = healthMaxHouse;
    SetBar();
}

// Indices 4, 9, 14 and so on up to 74 are boss stages, and so is everything from 75 on.
bool MonsterHouse::IsBossStage(int stageIndex) { return stageIndex > 74 || (stageIndex + 1) % 5 == 0; }

void MonsterHouse::get_hit(int damage) {
    // Guards against a hit that arrives before Start, when health would still be zero.
    SetHealth();
    currentHealthHouse -= static_cast<float>(damage);
    SetBar();
    if (currentHealthHouse > 0 || isExplode) return;
    isExplode = true;
    for (Collider2D* c : gameObject->GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(false);
    if (!IsBossStage(crrStage)) {
        if (UIGamePlay* d = _UIGamePlay.get()) d->Win();
    } else if (SpawnEnemy* s = _SpawnEnemy.get()) {
        s->AfterMonterHouseExplode();
    }
    gameObject->SetActive(false);
}

void MonsterHouse::SetBar() {
    if (Image* img = clipHealthHouse.get())
        img->fillAmount = healthMaxHouse != 0 ? currentHealthHouse / healthMaxHouse : 0.f;
}

void MonsterHouse::RegisterConsoleFields() {
    auto c = ConsoleClass<MonsterHouse>::Component();
    CONSOLE_FIELD(c, healthMaxHouse);
    CONSOLE_FIELD(c, currentHealthHouse);
    CONSOLE_FIELD(c, Heso);
    CONSOLE_FIELD(c, crrStage);
    CONSOLE_FIELD(c, isExplode);
    CONSOLE_METHOD(c, get_hit);
}
