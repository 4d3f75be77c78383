#pragma once
#include <functional>
#include <string>
#include <vector>
#include "BattleFixture.h"
#include "battle/EffectPlayerController.h"
#include "battle/HeroTemplates.h"
#include "battle/PlayerController.h"
#include "battle/SpawnEnemy.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Rigidbody2D.h"

// A battle with the hero in it and, unless asked, nobody else: the spawner
// is silenced so a test decides who fights.
class HeroFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Other fixtures register the enemy side again, and with it the
        // placeholder hero; these tests are about the real one.
        RegisterHeroTemplates();
    }

    void LoadQuiet(int stageIndex = 0) {
        LoadStage(stageIndex);
        if (SpawnEnemy* s = Find<SpawnEnemy>()) {
            s->CancelInvoke();
            s->SetEnabled(false);
        }
        ASSERT_NE(hero(), nullptr);
    }

    PlayerController* hero() const { return director()->_PlayerCon.get(); }
    std::string Anim() const {
        SkeletonAnimation* s = hero()->skeletonPlayer.get();
        return s ? s->CurrentAnimation(0) : std::string();
    }
    Vector2 Velocity() const { return hero()->rigi->velocity(); }

    // Runs `seconds` of frames, calling `each` before every frame, and
    // returns every animation that started on the hero meanwhile.
    std::vector<std::string> Record(float seconds, const std::function<void()>& each = {}) {
        std::vector<std::string> seen;
        std::string last = Anim();
        const int n = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) {
            if (each) each();
            Frames(1);
            std::string now = Anim();
            if (now != last) seen.push_back(now);
            last = now;
        }
        return seen;
    }

    // Frames until the hero stands on something again.
    void Settle() {
        for (int i = 0; i < 240 && (hero()->isFall || hero()->isJump || std::abs(Velocity().y) > 0.01f); ++i)
            Frames(1);
        Frames(2);
    }
};
