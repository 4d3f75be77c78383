#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "BattleFixture.h"
#include "battle/EnemyController.h"
#include "battle/MyHouse.h"
#include "battle/PlayerController.h"
#include "battle/SpawnEnemy.h"
#include "platform/camera/CameraFollow.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace {

class SpawnEnemyTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Localization::SetLanguage(Localization::English);
        SpawnEnemy::stressNoCaps = false;
    }
    void TearDown() override {
        SpawnEnemy::stressNoCaps = false;
        BattleFixture::TearDown();
    }

    SpawnEnemy* spawner() const { return Find<SpawnEnemy>(); }
    std::string missionText() const {
        SpawnEnemy* s = spawner();
        return s && s->textCount ? s->textCount->text : std::string("<no label>");
    }
    static std::vector<EnemyController*> LiveEnemies() {
        std::vector<EnemyController*> out;
        for (auto& r : GameManager::AllEnemies)
            if (GameObject* g = r.get())
                if (auto* e = g->GetComponent<EnemyController>()) out.push_back(e);
        return out;
    }
    static EnemyController* Boss() {
        for (EnemyController* e : LiveEnemies())
            if (e->isBoss()) return e;
        return nullptr;
    }
    static void Kill(EnemyController* e) { e->get_hitPlayer(100000000, true); }
    // Long runs watch the spawner, not the fight: nobody on our side falls.
    void Sturdy() {
        if (PlayerController* p = Find<PlayerController>()) p->healthMax = p->currentHealth = 1e9f;
        if (MyHouse* h = Find<MyHouse>()) h->healthMaxHouse = h->currentHealthHouse = 1e9f;
    }
    // Stands in for live enemies when only the spawner's caps are under test.
    static void FillWithStandIns(int n) {
        for (int i = 0; i < n; ++i) GameManager::AllEnemies.push_back(GameObject::Create("StandIn"));
    }
};

// ---- opening -------------------------------------------------------------------

TEST_F(SpawnEnemyTest, StageIndexDecidesMissionTextBaseAndArena) {
    struct Case {
        int stage;
        int mode;
        const char* text;
        bool baseKept;
        float maxClamp;
    };
    const Case cases[] = {
        {0, 0, "Defeat enemies: 0/20", false, 16.f},
        {2, 1, "Protect the base  1:30", true, 8.f},
        {3, 3, "Defeat enemies: 0/24", false, 8.f},
        {4, 2, "Defeat the boss", false, 16.f},
        {17, 1, "Protect the base  1:30", true, 8.f},
        {68, 3, "Defeat enemies: 0/40", false, 8.f},
        {74, 2, "Defeat the boss", false, 16.f},
        // Past the last stage (after the final win) a battle is a boss battle
        // and must open without reading beyond the tables.
        {75, 2, "Defeat the boss", false, 16.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        LoadStage(c.stage);
        SpawnEnemy* s = spawner();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(SpawnEnemy::ModeOfStage(c.stage), c.mode);
        EXPECT_EQ(s->idMode, c.mode);
        EXPECT_EQ(missionText(), c.text);
        EXPECT_EQ(Find<MyHouse>() != nullptr, c.baseKept);
        EXPECT_FLOAT_EQ(s->maxClamp, c.maxClamp);
        PlayerController* hero = Find<PlayerController>();
        ASSERT_NE(hero, nullptr);
        CameraRoom* room = s->_CamRoom ? s->_CamRoom->Room(0) : nullptr;
        ASSERT_NE(room, nullptr);
        if (c.maxClamp == 8.f) {
            EXPECT_FLOAT_EQ(hero->maxClamp, 8.f);
            EXPECT_FLOAT_EQ(room->width, 17.f);
            EXPECT_FLOAT_EQ(room->x, 0.5f);
        } else {
            EXPECT_GT(hero->maxClamp, 8.f);
            EXPECT_GT(room->width, 17.f);
        }
    }
}

TEST_F(SpawnEnemyTest, KillTargetsAndRowCounts) {
    const auto t = SpawnEnemy::MakeMaxEnemy();
    EXPECT_EQ(t[0], 20);
    EXPECT_EQ(t[1], 24);
    EXPECT_EQ(t[3], 24);
    EXPECT_EQ(t[43], 36);
    EXPECT_EQ(t[48], 40);
    EXPECT_EQ(t[68], 40);
    EXPECT_EQ(t[70], 125);
    EXPECT_EQ(t[73], 40);
    // Every kill stage has a positive target, or it could never be won.
    for (int i = 0; i < 75; ++i) {
        int mode = SpawnEnemy::ModeOfStage(i);
        if (mode == 0 || mode == 3) {
            EXPECT_GT(t[i], 0) << "stage " << i;
        }
    }
    EXPECT_EQ(SpawnEnemy::ProtectTimeText(90), " 1:30");
    EXPECT_EQ(SpawnEnemy::ProtectTimeText(9), " 0:09");
    EXPECT_EQ(SpawnEnemy::ProtectTimeText(0), " 0:00");

    LoadStage(9);  // {1, 3, 4, 14}
    EXPECT_EQ(spawner()->countEnemyOneStage, 3);
    EXPECT_EQ(spawner()->IDBoss, 14);
}

// ---- kill missions ---------------------------------------------------------------

TEST_F(SpawnEnemyTest, TwentiethDeathWinsStageZeroWhoeverPlacedTheDead) {
    LoadStage(0);
    SpawnEnemy* s = spawner();
    StepGameSeconds(2.1f);  // the regular spawning has placed its first enemy
    ASSERT_EQ(s->countEnemyInstance, 1);
    s->SinhPlus(0, {2, 0, 0});  // placed the way the tutorial does: not counted as placed
    EXPECT_EQ(s->countEnemyInstance, 1);
    for (EnemyController* e : LiveEnemies()) Kill(e);
    EXPECT_EQ(s->countEnemyDie, 2);
    EXPECT_EQ(missionText(), "Defeat enemies: 2/20");
    for (int i = 0; i < 17; ++i) EventManager::TriggerEvent("EnemyKiller");
    EXPECT_FALSE(GameManager::isWin);
    EXPECT_FALSE(s->win);
    EventManager::TriggerEvent("EnemyKiller");
    EXPECT_TRUE(s->win);
    EXPECT_TRUE(GameManager::isWin);
    EXPECT_EQ(missionText(), "Defeat enemies: 20/20");
    // Later deaths still count, but the spawner reports its win only once
    // (with the director's own guard lifted, a second report would show).
    GameManager::isWin = false;
    EventManager::TriggerEvent("EnemyKiller");
    EXPECT_EQ(s->countEnemyDie, 21);
    EXPECT_FALSE(GameManager::isWin);
    // The kill-mission timer does not look at the result: it goes on until
    // it has placed the stage's target count, then stops for good.
    GameManager::isWin = true;
    const int placed = s->countEnemyInstance;
    StepGameSeconds(5.f);
    EXPECT_GT(s->countEnemyInstance, placed);
    EXPECT_LE(s->countEnemyInstance, s->MaxEnemy[0]);
}

TEST_F(SpawnEnemyTest, FixedArenaStageOnlyPlacesCoinEnemiesInsideTheArena) {
    SpawnEnemy::stressNoCaps = true;  // keep placing so many positions are seen
    LoadStage(3);
    Sturdy();
    StepGameSeconds(30.f);
    std::vector<EnemyController*> live = LiveEnemies();
    ASSERT_GE(live.size(), 10u);
    for (EnemyController* e : live) {
        EXPECT_EQ(e->typeOfEnemy, 10);
        EXPECT_FLOAT_EQ(e->maxClamp, 8.f);
        EXPECT_LE(e->transform().position().x, 8.f + 1e-3f);
    }
}

TEST_F(SpawnEnemyTest, KillSpawningStopsAtItsTarget) {
    SpawnEnemy::stressNoCaps = true;
    LoadStage(0);
    Sturdy();
    SpawnEnemy* s = spawner();
    // 20 placements at most 2.2 s apart fit well into 60 s.
    StepGameSeconds(60.f);
    EXPECT_EQ(s->countEnemyInstance, 20);
    EXPECT_FALSE(s->IsInvoking("Instance"));
}

TEST_F(SpawnEnemyTest, FirstBattleWaitsForTheTutorialToRelease) {
    GameManager::Tutorial = 0;
    LoadStage(0);
    SpawnEnemy* s = spawner();
    // The guided first battle holds regular spawning until the tutorial lets go.
    director()->CancelInvoke("ContinueInstance");
    s->StopInstance();
    StepGameSeconds(5.f);
    EXPECT_EQ(s->countEnemyInstance, 0);
    // A release while spawning already runs must not double its rate.
    s->ContinueInstance();
    s->ContinueInstance();
    EXPECT_EQ(s->countEnemyInstance, 2);
    StepGameSeconds(2.25f);  // one more delay of at most 2.2 s: exactly one chain ticked
    EXPECT_EQ(s->countEnemyInstance, 3);
}

// ---- caps and stops ----------------------------------------------------------------

TEST_F(SpawnEnemyTest, LiveEnemyCapsHoldButTimersKeepRunning) {
    LoadStage(0);
    SpawnEnemy* s = spawner();
    s->StopInstance();
    struct Case {
        const char* timer;
        int alive;
        bool places;
    };
    const Case cases[] = {
        {"Instance", 8, false}, {"Instance", 7, true}, {"Instance1", 8, false},
        {"Instance1", 7, true}, {"STogetherBoss", 6, false}, {"STogetherBoss", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.timer) + " with " + std::to_string(c.alive) + " alive");
        for (auto& r : GameManager::AllEnemies)
            if (GameObject* g = r.get()) Destroy(g);
        GameManager::AllEnemies.clear();
        Frames(1);
        FillWithStandIns(c.alive);
        s->CancelInvoke();
        s->enemy = nullptr;
        std::string name = c.timer;
        if (name == "Instance") s->Instance();
        else if (name == "Instance1") s->Instance1();
        else s->STogetherBoss();
        EXPECT_EQ(s->enemy.get() != nullptr, c.places);
        EXPECT_TRUE(s->IsInvoking(c.timer));
    }
    // The benchmark switch lifts the caps.
    SpawnEnemy::stressNoCaps = true;
    s->enemy = nullptr;
    s->Instance1();
    EXPECT_TRUE(s->enemy);
}

TEST_F(SpawnEnemyTest, KillMissionSpawningIgnoresTheSummonStop) {
    LoadStage(0);
    Sturdy();
    SpawnEnemy* s = spawner();
    GameManager::isStop = true;
    StepGameSeconds(6.f);
    EXPECT_GT(s->countEnemyInstance, 0) << "the kill-mission timer places until its target, summon or not";
    GameManager::isStop = false;
}

TEST_F(SpawnEnemyTest, SpawningAndCountdownStandStillWhileStopped) {
    for (int stage : {2, 4}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        LoadStage(stage);
        Sturdy();
        SpawnEnemy* s = spawner();
        GameManager::isStop = true;
        StepGameSeconds(12.f);
        EXPECT_TRUE(LiveEnemies().empty() || (stage == 4 && LiveEnemies().size() == 1));
        EXPECT_EQ(s->countEnemyInstance, 0);
        EXPECT_EQ(s->timeProtect, 90);
        GameManager::isStop = false;
        StepGameSeconds(3.1f);
        EXPECT_GE(static_cast<int>(LiveEnemies().size()), stage == 4 ? 2 : 1);
        if (stage == 2) {
            EXPECT_LT(s->timeProtect, 90);
        }
    }
}

// ---- protect mission ---------------------------------------------------------------

TEST_F(SpawnEnemyTest, ProtectCountdownWinsAfterNinetyOneSecondsAndHoldsForASummon) {
    for (bool summon : {false, true}) {
        SCOPED_TRACE(summon ? "one summon" : "no summon");
        LoadStage(2);
        SpawnEnemy* s = spawner();
        s->StopInstance();  // an empty field: only the clock is under test
        const float end = summon ? 95.f : 91.f;
        if (summon) {
            StepGameSeconds(30.f);
            GameManager::isStop = true;  // the master summon holds everyone for 4 s
            StepGameSeconds(4.f);
            GameManager::isStop = false;
            StepGameSeconds(end - 34.f - 0.2f);
        } else {
            StepGameSeconds(end - 0.2f);
        }
        EXPECT_EQ(s->timeProtect, 1);
        EXPECT_EQ(missionText(), "Protect the base  0:01");
        EXPECT_FALSE(GameManager::isWin);
        StepGameSeconds(0.4f);
        EXPECT_EQ(s->timeProtect, 0);
        EXPECT_EQ(missionText(), "Protect the base  0:00");
        EXPECT_TRUE(GameManager::isWin);
        EXPECT_TRUE(s->win);
        EXPECT_NE(Find<MyHouse>(), nullptr);
        // The countdown goes on ticking after the end, never below zero.
        StepGameSeconds(3.f);
        EXPECT_EQ(s->timeProtect, 0);
    }
}

TEST_F(SpawnEnemyTest, ProtectEdgeSpawnsComeFromTheArenaEdges) {
    SpawnEnemy::stressNoCaps = true;
    LoadStage(2);
    StepGameSeconds(1.9f);
    EXPECT_TRUE(LiveEnemies().empty());
    // Read where each enemy was placed in the frame it appears, before it moves.
    Sturdy();
    SpawnEnemy* s = spawner();
    std::vector<float> xs;
    Ref<GameObject> last;
    for (int f = 0; f < 60 * 30; ++f) {
        Frames(1);
        if (s->enemy && !(s->enemy == last)) {
            last = s->enemy;
            xs.push_back(last->transform.position().x);
        }
    }
    ASSERT_GE(xs.size(), 8u);
    bool left = false, right = false;
    for (float x : xs) {
        EXPECT_TRUE(x == -7.f || x == 8.f) << x;
        left |= x == -7.f;
        right |= x == 8.f;
    }
    EXPECT_TRUE(left && right);
    EXPECT_EQ(spawner()->countEnemyInstance, 0);
}

// ---- boss mission --------------------------------------------------------------------

TEST_F(SpawnEnemyTest, StageFourBossComesAtFiveSecondsAndItsDeathWins) {
    LoadStage(4);
    Sturdy();
    SpawnEnemy* s = spawner();
    const double opened = Time::time;
    StepGameSeconds(2.1f);
    ASSERT_EQ(LiveEnemies().size(), 1u);  // the first edge spawn
    EXPECT_FALSE(LiveEnemies()[0]->isBoss());
    while (!Boss() && Time::time - opened < 6.0) Frames(1);
    EnemyController* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_NEAR(Time::time - opened, 5.0, 0.05);
    EXPECT_EQ(boss->typeOfEnemy, 12);
    Vector3 at = boss->transform().position();
    EXPECT_FLOAT_EQ(at.x, 0.f);
    EXPECT_FLOAT_EQ(at.y, 0.f);
    EXPECT_FALSE(s->IsInvoking("Instance1"));
    EXPECT_TRUE(s->IsInvoking("STogetherBoss"));

    StepGameSeconds(6.f);  // escorts join near the hero
    ASSERT_GE(LiveEnemies().size(), 3u);
    ASSERT_FALSE(GameManager::isWin);
    Kill(Boss());
    EXPECT_TRUE(GameManager::isWin);
    EXPECT_GE(LiveEnemies().size(), 2u);  // escorts still alive: the boss alone decides

    // After the end no further enemy is placed.
    Ref<GameObject> last = s->enemy;
    StepGameSeconds(8.f);
    EXPECT_TRUE(s->enemy == last);
    EXPECT_FALSE(s->IsInvoking("STogetherBoss"));
    EXPECT_FALSE(s->IsInvoking("Instance1"));
}

TEST_F(SpawnEnemyTest, ConsoleReadsFieldsAndCallsOperations) {
    LoadStage(2);
    std::string err, result;
    struct Case {
        const char* expr;
        const char* value;
    };
    const Case cases[] = {
        {"SpawnEnemy.idMode", "1"},
        {"SpawnEnemy.timeProtect", "90"},
        {"SpawnEnemy.countEnemyDie", "0"},
        {"SpawnEnemy.MaxEnemy[3]", "24"},
        {"SpawnEnemy.textCount", "\"Protect the base  1:30\""},
        {"MyHouse.healthMaxHouse", "2500"},
        {"MonsterHouse.healthMaxHouse", "15000"},
    };
    for (const Case& c : cases) {
        NodePtr n = Reflection::Resolve(c.expr, err);
        ASSERT_NE(n, nullptr) << c.expr << ": " << err;
        EXPECT_EQ(n->Format(), c.value) << c.expr;
    }
    ASSERT_TRUE(Reflection::Resolve("SpawnEnemy.SinhPlus", err)->Call({"3", "1.5", "0"}, result, err)) << err;
    ASSERT_TRUE(spawner()->enemy);
    EXPECT_FLOAT_EQ(spawner()->enemy->transform.position().x, 1.5f);
    // Bad input is refused with a reason and places nothing.
    spawner()->enemy = nullptr;
    EXPECT_FALSE(Reflection::Resolve("SpawnEnemy.SinhPlus", err)->Call({"99", "0", "0"}, result, err));
    EXPECT_NE(err.find("Enemies/99"), std::string::npos);
    EXPECT_FALSE(Reflection::Resolve("SpawnEnemy.SinhPlus", err)->Call({"x"}, result, err));
    EXPECT_FALSE(spawner()->enemy);
    ASSERT_TRUE(Reflection::Resolve("SpawnEnemy.RunTimeSingle", err)->Call({}, result, err)) << err;
    EXPECT_EQ(spawner()->timeProtect, 89);
}

}  // namespace
