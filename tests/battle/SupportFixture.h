#pragma once
#include <string>
#include "HeroFixture.h"
#include "battle/EnemyController.h"
#include "battle/UnitController.h"
#include "platform/core/Resources.h"
#include "state/Notification.h"

// A quiet battle (no regular spawning) for the unit, the drops, the plane
// and the director's hooks. Enemies come only when a test places them.
class SupportFixture : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Notification::RegisterTemplates();
    }

    // Places one enemy of `kind` at `at` through the spawner and returns it
    // once it has woken.
    EnemyController* PlaceEnemy(Vector3 at, int kind = 0) {
        SpawnEnemy* s = Find<SpawnEnemy>();
        if (!s) return nullptr;
        s->SinhPlus(kind, at);
        Frames(1);
        GameObject* g = GameManager::AllEnemies.empty() ? nullptr : GameManager::AllEnemies.back().get();
        return g ? g->GetComponent<EnemyController>() : nullptr;
    }

    UnitController* unit() const { return Find<UnitController>(); }

    // Children of the window anchor still alive, by name.
    int WindowsNamed(const std::string& name) const {
        int n = 0;
        if (GameObject* mid = director()->pointMid.get())
            for (auto& c : mid->children())
                if (c->name == name && !c->IsPendingDestroy()) ++n;
        return n;
    }
};
