#include "battle/MonsterHouse.h"
#include "battle/SpawnEnemy.h"
#include "battle/UIGamePlay.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "state/GameManager.h"

float MonsterHouse::HealthOfStage(int stageIndex) {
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

bool MonsterHouse::IsBossStage(int stageIndex) { return stageIndex > 74 || (stageIndex + 1) % 5 == 0; }

void MonsterHouse::get_hit(int damage) {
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
    const char* cls = "MonsterHouse";
    Reflection::RegisterComponent<MonsterHouse>(cls);
    Reflection::Field(cls, "healthMaxHouse", &MonsterHouse::healthMaxHouse);
    Reflection::Field(cls, "currentHealthHouse", &MonsterHouse::currentHealthHouse);
    Reflection::Field(cls, "Heso", &MonsterHouse::Heso);
    Reflection::Field(cls, "crrStage", &MonsterHouse::crrStage);
    Reflection::Field(cls, "isExplode", &MonsterHouse::isExplode);
    Reflection::Class(cls).methods["get_hit"] = [](void* self, const std::vector<std::string>& args,
                                                   std::string& result, std::string& error) {
        int damage = 0;
        if (args.size() != 1 || !ValueText::ParseInt(args[0], damage)) {
            error = "usage: call MonsterHouse.get_hit DAMAGE";
            return false;
        }
        static_cast<MonsterHouse*>(self)->get_hit(damage);
        return true;
    };
}
