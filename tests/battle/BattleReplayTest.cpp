// Same seed, same battle: seeded battles on the stage kinds (two kill
// stages, the protect stage, the boss stage and a crowd on the first stage)
// are fought by a fixed driver for a fixed number of frames, and every half
// second the state that decides the battle is written out and hashed: the
// hero, every enemy, every object with a body or a collider, the spawner's
// counters and the battle's flags. The hashes must match the ones recorded
// in BattleReplay.golden, so a change meant to make the simulation faster
// cannot quietly make it different.
//
// When a change is meant to alter the battle, record the new hashes with
//   BG_REPLAY_WRITE=1 build/test_battle --gtest_filter='BattleReplay*'
// and, to see what moved, write the readable trace of a run before and
// after with BG_REPLAY_TRACE=/tmp/trace.txt and compare the two.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "BattleFixture.h"
#include "battle/EnemyController.h"
#include "battle/MyHouse.h"
#include "battle/PlayerController.h"
#include "battle/SpawnEnemy.h"
#include "battle/SystemWatchAdsGamePlay.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int kCheckEvery = 30;  // frames between two checkpoints

const char* GoldenPath() { return BLADEGUARD_SOURCE_DIR "/tests/battle/BattleReplay.golden"; }

uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
    return buf;
}
std::string Vec(Vector3 v) { return Num(v.x) + "," + Num(v.y); }
std::string Vec(Vector2 v) { return Num(v.x) + "," + Num(v.y); }

std::string AnimOf(SkeletonAnimation* s) { return s ? s->CurrentAnimation(0) : std::string("-"); }

// Objects that take part in the physics, in tree order.
void Bodies(GameObject* g, std::ostringstream& out) {
    bool physical = false;
    for (auto& c : g->components())
        if (dynamic_cast<Rigidbody2D*>(c.get()) || dynamic_cast<Collider2D*>(c.get())) physical = true;
    if (physical) {
        out << "  " << g->name << " " << (g->activeInHierarchy() ? "on" : "off") << " "
            << Vec(g->transform.position());
        if (auto* rb = g->GetComponent<Rigidbody2D>()) out << " v" << Vec(rb->velocity());
        out << "\n";
    }
    for (auto& ch : g->children()) Bodies(ch.get(), out);
}

}  // namespace

class BattleReplay : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Whatever an earlier test registered, the battle's own templates.
        RegisterBattle();
    }

    // The driver: walks to the nearest living enemy, swings in reach, fires
    // the gun now and then, jumps toward one standing higher and casts the
    // skills on a fixed rhythm. It reads the battle only, so the same battle
    // gets the same presses.
    void Drive(int frame) {
        // The power-up offer is declined, as a player without advertisements would.
        if (frame % kCheckEvery == 0)
            if (auto* offer = Find<SystemWatchAdsGamePlay>(); offer && offer->isActiveAndEnabled()) offer->OnclickCancel();
        PlayerController* hero = director()->_PlayerCon.get();
        if (!hero || hero->isDeath) return;
        Vector3 h = hero->transform().position();
        GameObject* target = nullptr;
        float best = 1e9f;
        for (auto& r : GameManager::AllEnemies) {
            GameObject* e = r.get();
            if (!e) continue;
            auto* ec = e->GetComponent<EnemyController>();
            if (!ec || ec->isDeath) continue;
            float d = std::fabs(e->transform.position().x - h.x);
            if (d < best) {
                best = d;
                target = e;
            }
        }
        if (!target) {
            hero->OnStopPlayer();
            return;
        }
        Vector3 t = target->transform.position();
        const bool gunPhase = (frame / 240) % 4 == 3;
        if (best > (gunPhase ? 5.f : 1.6f)) hero->OnMoveJoy({t.x > h.x ? 1.f : -1.f, 0});
        else hero->OnStopPlayer();
        if (t.y > h.y + 1.f && frame % 50 == 0) hero->OnclickJump();
        if (frame % 6 == 0 && best < (gunPhase ? 8.f : 2.5f)) {
            if (gunPhase) hero->OnclickGun();
            else hero->OnclickAttack();
        }
        if (frame % 400 == 130) hero->OnclickSkill1();
        if (frame % 400 == 260) hero->OnclickSkill2();
        if (frame % 800 == 390) hero->OnclickSkill3();
    }

    std::string Checkpoint(int frame) {
        std::ostringstream out;
        out << "frame " << frame << " time " << Num(static_cast<float>(Time::time)) << " win "
            << GameManager::isWin << " stop " << GameManager::isStop << " coins " << GameManager::totalCoin << "\n";
        if (SpawnEnemy* s = Find<SpawnEnemy>())
            out << " spawner made " << s->countEnemyInstance << " died " << s->countEnemyDie << " protect "
                << s->timeProtect << "\n";
        if (PlayerController* p = director()->_PlayerCon.get()) {
            out << " hero " << Vec(p->transform().position()) << " hp " << Num(p->currentHealth) << " run " << p->Run
                << " atk " << p->isAttack << p->isAttacking << " jump " << p->isJump << p->isFall << p->countJump
                << " gun " << p->isGun << " master " << p->isMaster << " dead " << p->isDeath << " anim "
                << AnimOf(p->skeletonPlayer.get()) << "\n";
        }
        if (MyHouse* house = Find<MyHouse>()) out << " base hp " << Num(house->currentHealthHouse) << "\n";
        for (auto& r : GameManager::AllEnemies) {
            GameObject* e = r.get();
            if (!e) continue;
            auto* ec = e->GetComponent<EnemyController>();
            if (!ec) continue;
            out << " enemy " << e->name << " kind " << ec->typeOfEnemy << " " << Vec(e->transform.position()) << " hp "
                << Num(ec->currentHealth) << " state " << ec->isattack << ec->isAttacking << ec->isKet << ec->isFall
                << ec->countJump << ec->isDeath << " t " << Num(ec->current_time) << " anim "
                << AnimOf(ec->skeletonEnemy.get()) << "\n";
        }
        for (GameObject* root : SceneTree::AllRoots()) Bodies(root, out);
        return out.str();
    }

    // Plays `frames` frames of a loaded battle and returns one hash line a
    // checkpoint ("CASE FRAME HASH"); the readable trace goes to `trace`.
    std::vector<std::string> Play(const std::string& name, int frames, std::string& trace) {
        std::vector<std::string> lines;
        for (int f = 1; f <= frames; ++f) {
            Drive(f);
            Frames(1);
            if (f % kCheckEvery != 0) continue;
            std::string text = Checkpoint(f);
            char line[96];
            std::snprintf(line, sizeof line, "%s %d %016" PRIx64, name.c_str(), f, Fnv1a(text));
            lines.push_back(line);
            trace += name + " " + text;
        }
        return lines;
    }

    static std::map<std::string, std::vector<std::string>> ReadGolden() {
        std::map<std::string, std::vector<std::string>> out;
        std::ifstream in(GoldenPath());
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            out[line.substr(0, line.find(' '))].push_back(line);
        }
        return out;
    }

    // Compares with the recorded hashes, or records them (BG_REPLAY_WRITE).
    void Check(const std::string& name, const std::vector<std::string>& lines, const std::string& trace) {
        if (const char* path = std::getenv("BG_REPLAY_TRACE")) std::ofstream(path, std::ios::app) << trace;
        auto golden = ReadGolden();
        if (std::getenv("BG_REPLAY_WRITE")) {
            golden[name] = lines;
            std::ofstream out(GoldenPath());
            out << "# Checkpoint hashes of the seeded battles of BattleReplayTest.cpp (CASE FRAME HASH).\n";
            for (auto& [k, v] : golden)
                for (auto& l : v) out << l << "\n";
            return;
        }
        const auto& want = golden[name];
        ASSERT_FALSE(want.empty()) << "no recorded hashes for " << name << " in " << GoldenPath();
        for (size_t i = 0; i < lines.size() && i < want.size(); ++i) {
            if (lines[i] == want[i]) continue;
            // The first checkpoint that differs, readable.
            std::string frame = lines[i].substr(name.size() + 1);
            frame = frame.substr(0, frame.find(' '));
            size_t at = trace.find(name + " frame " + frame + " ");
            FAIL() << "the battle " << name << " differs from its recording first at frame " << frame
                   << " (got " << lines[i] << ", recorded " << want[i] << "); its state there:\n"
                   << trace.substr(at, trace.find("\n" + name + " frame ", at + 1) - at);
        }
        EXPECT_EQ(lines.size(), want.size());
    }

    // `toughHero`: the hero starts with that much health, so the battle
    // goes on long enough to see the later waves.
    void Replay(const std::string& name, int stageIndex, int frames, float toughHero = 0, int crowd = 0) {
        Random::InitState(11);
        LoadStage(stageIndex);
        if (toughHero > 0) {
            PlayerController* hero = director()->_PlayerCon.get();
            ASSERT_NE(hero, nullptr);
            hero->healthMax = hero->currentHealth = toughHero;
        }
        if (crowd > 0) {
            SpawnEnemy* spawner = Find<SpawnEnemy>();
            ASSERT_NE(spawner, nullptr);
            for (int i = 0; i < crowd; ++i)
                spawner->SinhPlus(i % 3 == 0 ? 2 : 0, {-7.f + 23.f * static_cast<float>(i) / static_cast<float>(crowd), 0, 0});
        }
        std::string trace;
        auto lines = Play(name, frames, trace);
        Check(name, lines, trace);
    }
};

// The second stage is lost, the others are fought to the end of their frames.
TEST_F(BattleReplay, FirstKillStage) { Replay("stage1", 0, 2400); }
TEST_F(BattleReplay, SecondKillStage) { Replay("stage2", 1, 1800); }
TEST_F(BattleReplay, ProtectStage) { Replay("protect3", 2, 2400, 5000); }
TEST_F(BattleReplay, BossStage) { Replay("boss5", 4, 3000, 5000); }
TEST_F(BattleReplay, CrowdOnTheFirstStage) { Replay("crowd", 0, 900, 5000, 40); }
