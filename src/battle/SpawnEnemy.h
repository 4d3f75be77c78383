#pragma once
#include "battle/BattlefieldEdges.h"
#include <array>
#include <string>
#include "missions/EventParam.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class CameraFollow;
class MyHouse;
class PlayerController;
class Text;
class UIGamePlay;

// The battle's spawner and mission keeper. On the first frame it reads the
// stage index, picks the mission (kill a number of enemies, protect the base
// for 90 s, kill the boss, or kill inside a fixed arena), shows the mission
// text, removes the base where the mission has no use for it and narrows the
// arena. After that everything runs on named timers of the game clock:
// placing enemies, counting the protect time, bringing the boss. It calls
// the director's Win when the mission is fulfilled.
//
// The references are set by whoever builds the scene; every use checks the
// handle, so a test can build a smaller scene.
class SpawnEnemy : public Component {
    BG_COMPONENT(SpawnEnemy)
public:
    // ---- references set by the scene -------------------------------------
    Ref<GameObject> _MyHouse;  // the player's base (destroyed outside protect missions)
    Ref<PlayerController> _Player;
    Ref<UIGamePlay> _UIGamePlay;
    Ref<CameraFollow> _CamRoom;  // its room 0 bounds the camera
    Ref<Text> textCount;         // the mission text on the display

    // ---- state -------------------------------------------------------------
    int crrstage = 0;
    int idMode = 0;  // 0 kill, 1 protect, 2 boss, 3 kill in a fixed arena
    int countEnemyOneStage = 0;  // regular kinds (< 12) in the stage's row
    int IDBoss = 0;              // the stage's boss kind (last entry >= 12)
    int countEnemyInstance = 0;  // regulars placed near the hero by SinhCon
    int countEnemyDie = 0;       // every enemy that died this battle
    int timeProtect = 90;        // seconds left of the protect mission
    float minClamp = -7.f;
    float maxClamp = 16.f;  // 8 in a fixed arena
    std::array<int, 75> MaxEnemy = MakeMaxEnemy();
    bool win = false;  // the spawner has already reported the mission
    Ref<GameObject> enemy;  // the enemy made last

    // Benchmarks only: lifts the live-enemy caps so the spawner keeps
    // placing as fast as its timers run.
    static inline bool stressNoCaps = false;

    // Live-enemy caps: regular and edge spawning while at most this many
    // live, escort spawning during a boss fight while at most kEscortCap.
    static constexpr int kLiveCap = 7;
    static constexpr int kEscortCap = 5;
    static constexpr int kFirstBoss = 12;
    static constexpr float kArenaRight = BattlefieldEdges::kArenaRight;

    // ---- operations other components call ------------------------------
    void StopInstance();
    void ContinueInstance();
    void SinhPlus(int idEne, Vector3 pos);
    void AfterMonterHouseExplode();

    // ---- timer targets (named timers on the game clock) -----------------
    void Instance();
    void Instance1();
    void SinhBoss();
    void STogetherBoss();
    void RunTimeInvokeShop();
    void RunTimeSingle();

    // ---- steps ---------------------------------------------------------------
    void OpenBattle();
    void FixCameraRooms();
    void SinhCon();
    void SinhCon2Ben();
    void EnemyDeath(const EventParam& param);
    void SetTextKillEnemies();
    void SetTextProtectBase();
    void SetTextKillBoss();

    // The mission kind of a stage index.
    static int ModeOfStage(int stageIndex);
    // The kill target per stage index (entries of protect and boss stages
    // are never read).
    static std::array<int, 75> MakeMaxEnemy();
    // " 1:30" for 90 s: the blank, minutes (mod 60), two-digit seconds.
    static std::string ProtectTimeText(int seconds);

    // Console: SpawnEnemy.countEnemyDie, SpawnEnemy.MaxEnemy[3], call SpawnEnemy.SinhBoss ...
    static void RegisterConsoleFields();

    // ---- lifecycle -------------------------------------------------------------
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int KillTarget() const;  // MaxEnemy of this stage
    int LiveEnemies() const;
    bool UnderCap(int cap) const;
    int DrawRegularKind() const;
    float HeroX() const;
    float Clamp(float x) const;
    // Makes "Enemies/{kind}" at pos, hands it the hero, base and director,
    // lowers its right edge in a fixed arena and adds it to AllEnemies.
    GameObject* Place(int kind, Vector3 pos, bool arenaClamp);
    void SetText(const std::string& text);
    void ReportWin();
    void DestroyBase();
    bool listening_ = false;
    bool opened_ = false;
};
