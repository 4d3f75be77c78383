/*
 * Keeps the health of the player's base and reports its loss to the director. The health is filled
 * in by whichever comes first, Start or a hit, and the flag healthSet_ stops the later one from
 * refilling it.
 */
#include "battle/MyHouse.h"
#include "battle/UIGamePlay.h"
#include "platform/core/ConsoleClass.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"

// Index 0 gives 500 and index 3 gives 3500.
float MyHouse::HealthOfStage(int stageIndex) { return static_cast<float>(stageIndex * 1000 + 500); }

void MyHouse::Start() { SetHealth(); }

void MyHouse::SetHealth() {
    if (healthSet_) return;
    healthSet_ = true;
    healthMaxHouse = HealthOfStage(GameManager::stage);
    currentHealthHouse = healthMaxHouse;
    SetBar();
}

void MyHouse::get_hitEnemy(int damage) {
    // A hit that lands before the first frame still meets a base at full
    // health rather than one with none at all.
    SetHealth();
    currentHealthHouse -= static_cast<float>(damage);
    SetBar();
    // Further hits still lower the health, but isExplode lets the loss be reported once.
    if (currentHealthHouse <= 0 && !isExplode) {
        isExplode = true;
        for (Collider2D* c : gameObject->GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(false);
        if (UIGamePlay* d = _UIGamePlay.get()) d->LoseHouse();
    }
}

void MyHouse::SetBar() {
    if (Image* img = clipHealthHouse.get())
        img->fillAmount = healthMaxHouse != 0 ? currentHealthHouse / healthMaxHouse : 0.f;
}

void MyHouse::RegisterConsoleFields() {
    auto c = ConsoleClass<MyHouse>::Component();
    CONSOLE_FIELD(c, healthMaxHouse);
    CONSOLE_FIELD(c, currentHealthHouse);
    CONSOLE_FIELD(c, isExplode);
    CONSOLE_METHOD(c, get_hitEnemy);
}
