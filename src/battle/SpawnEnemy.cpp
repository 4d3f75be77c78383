#include "battle/SpawnEnemy.h"
#include <algorithm>
#include "battle/EnemyController.h"
#include "battle/PlayerController.h"
#include "battle/StagePictures.h"
#include "battle/UIGamePlay.h"
#include "missions/EventManager.h"
#include "platform/camera/CameraFollow.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "state/GameManager.h"

namespace {

constexpr const char* kTermKillEnemies = "UIText/GamePlay_Mission_KillEnemies";
constexpr const char* kTermProtect = "UIText/GamePlay_Mission_Protect";
constexpr const char* kTermKillBoss = "UIText/GamePlay_Mission_KillBoss";

// The stage's enemy row. Past the last stage (stage 75 after the final win)
// there is no row of its own, so the last stage's row stands in rather than
// reading past the table.
const std::vector<int>& RowOfStage(int stageIndex) {
    const auto& table = GameManager::DataEnemy;
    int i = std::clamp(stageIndex, 0, static_cast<int>(table.size()) - 1);
    return table[i];
}

}  // namespace

// ---- tables -------------------------------------------------------------------

int SpawnEnemy::ModeOfStage(int stageIndex) {
    int r = (stageIndex + 1) % 5;
    if (stageIndex > 74 || r == 0) return 2;
    if (r == 3) return 1;
    if (r == 4) return 3;
    return 0;  // r is 1 or 2 (and any negative index, treated as a kill stage)
}

std::array<int, 75> SpawnEnemy::MakeMaxEnemy() {
    // Per group of five stages: the targets of the two kill stages and of the
    // fixed-arena kill stage. The protect and boss stages (5g+2, 5g+4) have
    // no kill target; their entries stay 0 and are never read.
    struct Group { int first, second, arena; };
    static constexpr Group groups[15] = {
        {20, 24, 24}, {30, 32, 24}, {34, 36, 24}, {42, 44, 30}, {48, 50, 30},
        {54, 56, 30}, {62, 64, 36}, {68, 70, 30}, {72, 75, 36}, {78, 81, 40},
        {84, 88, 40}, {102, 105, 40}, {108, 112, 40},
        // Stage 68 is a coin-enemy arena like the others from stage 48 on,
        // so it gets the same 40.
        {118, 120, 40},
        {125, 128, 40},
    };
    std::array<int, 75> t{};
    for (int g = 0; g < 15; ++g) {
        t[5 * g] = groups[g].first;
        t[5 * g + 1] = groups[g].second;
        t[5 * g + 3] = groups[g].arena;
    }
    return t;
}

std::string SpawnEnemy::ProtectTimeText(int seconds) {
    return Localization::Format(" {0:0}:{1:00}", (seconds / 60) % 60, seconds % 60);
}

// ---- lifecycle ------------------------------------------------------------------

void SpawnEnemy::OnEnable() {
    if (listening_) return;
    EventManager::RegisterListener("EnemyKiller", this, "EnemyDeath",
                                   [this](const EventParam& p) { EnemyDeath(p); });
    listening_ = true;
}

void SpawnEnemy::OnDisable() {
    if (!listening_) return;
    EventManager::RemoveListener("EnemyKiller", this, "EnemyDeath");
    listening_ = false;
}

void SpawnEnemy::Start() { OpenBattle(); }

void SpawnEnemy::OpenBattle() {
    if (opened_) return;
    opened_ = true;
    crrstage = GameManager::stage;
    countEnemyOneStage = 0;
    for (int kind : RowOfStage(crrstage)) {
        if (kind < kFirstBoss) ++countEnemyOneStage;
        else IDBoss = kind;
    }
    StagePictures::Prefetch(RowOfStage(crrstage));

    const int mode = ModeOfStage(crrstage);
    if (mode == 2) {
        Invoke("SinhBoss", 5.f, [this] { SinhBoss(); });
        idMode = 2;
        SetTextKillBoss();
        DestroyBase();
        Invoke("Instance1", 2.f, [this] { Instance1(); });
    } else if (mode == 1) {
        FixCameraRooms();
        idMode = 1;
        SetTextProtectBase();
        Invoke("Instance1", 2.f, [this] { Instance1(); });
        Invoke("RunTimeInvokeShop", 2.f, [this] { RunTimeInvokeShop(); });
    } else {
        DestroyBase();
        if (mode == 3) {
            FixCameraRooms();
            idMode = 3;
        } else {
            idMode = 0;
        }
        SetTextKillEnemies();
        // In the very first battle the director holds regular spawning back
        // until its tutorial lets go (ContinueInstance).
        if (GameManager::Tutorial >= 1) Invoke("Instance", 2.f, [this] { Instance(); });
    }
}

void SpawnEnemy::FixCameraRooms() {
    if (CameraFollow* cam = _CamRoom.get()) {
        if (CameraRoom* room = cam->Room(0)) {
            room->width = 17.f;
            room->x = 0.5f;
        }
    }
    if (PlayerController* p = _Player.get()) p->maxClamp = kArenaRight;
    maxClamp = kArenaRight;
}

void SpawnEnemy::DestroyBase() {
    if (GameObject* house = _MyHouse.get()) Destroy(house);
    // Destruction waits for the end of the frame; enemies placed before then
    // must already see the base as gone.
    _MyHouse = nullptr;
}

// ---- operations other components call ---------------------------------------------

void SpawnEnemy::StopInstance() {
    CancelInvoke("Instance");
    CancelInvoke("Instance1");
}

void SpawnEnemy::ContinueInstance() {
    // One kill-spawning chain at a time: a release while the chain already
    // runs restarts it instead of doubling the spawn rate.
    CancelInvoke("Instance");
    Instance();
}

void SpawnEnemy::SinhPlus(int idEne, Vector3 pos) { Place(idEne, pos, false); }

void SpawnEnemy::AfterMonterHouseExplode() {
    CancelInvoke("SinhBoss");
    SinhBoss();
}

// ---- timers -------------------------------------------------------------------------

void SpawnEnemy::Instance() {
    // The kill mission's spawning runs to its target count and nothing
    // else stops it: not the master summon (new enemies simply stand still
    // with the others) and not the end of the battle.
    if (countEnemyInstance >= KillTarget()) {
        CancelInvoke("Instance");
        return;
    }
    if (UnderCap(kLiveCap)) SinhCon();
    Invoke("Instance", Random::Range(1.4f, 2.2f), [this] { Instance(); });
}

void SpawnEnemy::Instance1() {
    if (GameManager::isWin) {
        CancelInvoke("Instance1");
        return;
    }
    if (!GameManager::isStop && UnderCap(kLiveCap)) SinhCon2Ben();
    Invoke("Instance1", Random::Range(2.f, 3.f), [this] { Instance1(); });
}

void SpawnEnemy::SinhBoss() {
    CancelInvoke("Instance1");
    STogetherBoss();
    if (IDBoss < kFirstBoss) {
        // Only boss stages name a boss; a stray call elsewhere places none.
        Log::Error("SpawnEnemy: stage " + std::to_string(crrstage) + " has no boss to place");
        return;
    }
    Place(IDBoss, {0, 0, 0}, false);
}

void SpawnEnemy::STogetherBoss() {
    if (GameManager::isWin) {
        CancelInvoke("STogetherBoss");
        return;
    }
    if (!GameManager::isStop && UnderCap(kEscortCap)) SinhCon();
    Invoke("STogetherBoss", Random::Range(2.f, 3.f), [this] { STogetherBoss(); });
}

void SpawnEnemy::RunTimeInvokeShop() {
    CancelInvoke("RunTimeSingle");
    RunTimeSingle();
    InvokeRepeating("RunTimeSingle", 1.f, 1.f, [this] { RunTimeSingle(); });
}

void SpawnEnemy::RunTimeSingle() {
    if (!GameManager::isStop) timeProtect -= 1;
    SetTextProtectBase();
}

// ---- placing --------------------------------------------------------------------------

int SpawnEnemy::KillTarget() const { return MaxEnemy[std::clamp(crrstage, 0, 74)]; }

int SpawnEnemy::LiveEnemies() const {
    int n = 0;
    for (const auto& e : GameManager::AllEnemies)
        if (e) ++n;
    return n;
}

bool SpawnEnemy::UnderCap(int cap) const { return stressNoCaps || LiveEnemies() <= cap; }

int SpawnEnemy::DrawRegularKind() const {
    const auto& row = RowOfStage(crrstage);
    int regular = std::min<int>(countEnemyOneStage, static_cast<int>(row.size()));
    if (regular <= 0) return -1;
    return row[Random::Range(0, regular)];
}

float SpawnEnemy::HeroX() const {
    if (PlayerController* p = _Player.get()) return p->transform().position().x;
    return 0.f;
}

float SpawnEnemy::Clamp(float x) const { return std::clamp(x, minClamp, std::max(minClamp, maxClamp)); }

GameObject* SpawnEnemy::Place(int kind, Vector3 pos, bool arenaClamp) {
    if (kind < 0) return nullptr;
    GameObject* go = Instantiate("Enemies/" + std::to_string(kind), pos, 0.f);
    if (!go) return nullptr;  // no template for that kind: the request is dropped (and logged)
    enemy = go;
    if (auto* e = go->GetComponent<EnemyController>()) {
        GameObject* hero = _Player ? _Player->gameObject : nullptr;
        e->InitParam(hero, _MyHouse.get(), _UIGamePlay.get());
        if (arenaClamp && (idMode == 1 || idMode == 3)) e->maxClamp = kArenaRight;
    }
    GameManager::AllEnemies.push_back(go);
    return go;
}

void SpawnEnemy::SinhCon() {
    int kind = DrawRegularKind();
    if (kind < 0) return;
    float hx = HeroX();
    float x = Random::Range(Clamp(hx - 3.f), Clamp(hx + 3.f));
    if (Place(kind, {x, 0, 0}, true)) ++countEnemyInstance;
}

void SpawnEnemy::SinhCon2Ben() {
    int kind = DrawRegularKind();
    if (kind < 0) return;
    int side = Random::Range(0, 2);
    Place(kind, {side == 1 ? maxClamp : minClamp, 0, 0}, true);
}

// ---- mission --------------------------------------------------------------------------

void SpawnEnemy::EnemyDeath(const EventParam&) {
    ++countEnemyDie;
    if (idMode != 0 && idMode != 3) return;
    SetTextKillEnemies();
    if (countEnemyDie >= KillTarget() && !win) ReportWin();
}

void SpawnEnemy::SetText(const std::string& text) {
    if (Text* t = textCount.get()) {
        // A term on the label would replace our text at every draw.
        t->term.clear();
        t->text = text;
    }
}

void SpawnEnemy::SetTextKillEnemies() {
    SetText(Localization::Get(kTermKillEnemies) + ": " + std::to_string(countEnemyDie) + "/" +
            std::to_string(KillTarget()));
}

void SpawnEnemy::SetTextProtectBase() {
    if (timeProtect < 0) timeProtect = 0;
    SetText(Localization::Get(kTermProtect) + " " + ProtectTimeText(timeProtect));
    if (timeProtect == 0 && !win) ReportWin();
}

void SpawnEnemy::SetTextKillBoss() { SetText(Localization::Get(kTermKillBoss)); }

void SpawnEnemy::ReportWin() {
    win = true;
    if (UIGamePlay* d = _UIGamePlay.get()) d->Win();
}

// ---- console --------------------------------------------------------------------------

void SpawnEnemy::RegisterConsoleFields() {
    auto c = ConsoleClass<SpawnEnemy>::Component();
    CONSOLE_FIELD(c, crrstage);
    CONSOLE_FIELD(c, idMode);
    CONSOLE_FIELD(c, countEnemyOneStage);
    CONSOLE_FIELD(c, IDBoss);
    CONSOLE_FIELD(c, countEnemyInstance);
    CONSOLE_FIELD(c, countEnemyDie);
    CONSOLE_FIELD(c, timeProtect);
    CONSOLE_FIELD(c, minClamp);
    CONSOLE_FIELD(c, maxClamp);
    CONSOLE_FIELD(c, MaxEnemy);
    CONSOLE_FIELD(c, win);
    CONSOLE_FIELD(c, enemy);
    CONSOLE_FIELD(c, stressNoCaps);
    CONSOLE_FIELD(c, textCount);
    CONSOLE_METHOD(c, Instance);
    CONSOLE_METHOD(c, Instance1);
    CONSOLE_METHOD(c, SinhBoss);
    CONSOLE_METHOD(c, STogetherBoss);
    CONSOLE_METHOD(c, RunTimeInvokeShop);
    CONSOLE_METHOD(c, RunTimeSingle);
    CONSOLE_METHOD(c, StopInstance);
    CONSOLE_METHOD(c, ContinueInstance);
    CONSOLE_METHOD(c, AfterMonterHouseExplode);
    CONSOLE_METHOD(c, SinhCon);
    CONSOLE_METHOD(c, SinhCon2Ben);
    // call SpawnEnemy.SinhPlus KIND X Y
    c.Method("SinhPlus", [](SpawnEnemy* s, int kind, float x, float y) {
        const std::string path = "Enemies/" + std::to_string(kind);
        if (!Resources::HasTemplate(path)) return "no enemy template \"" + path + "\"";
        s->SinhPlus(kind, {x, y, 0});
        return std::string();
    });
}
