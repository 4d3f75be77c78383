#pragma once
#include <array>
#include <string>
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

// The one game state of the whole run, and the balance tables beside it.
// Every member is class-wide and public: screens and actors read and write
// them in place, and a display that shows a value simply reads it again.
// The state arrays have the fixed sizes the rest of the game indexes with,
// so loading can never hand back an array of another length.
//
// Index conventions: hero 0..2; weapon 0..4 swords (= idSword), 5..9 guns
// (= 5 + idGun), 10..12 wings (= 10 + idWings, idWings -1 = none); skill
// = 2 * hero + 0 or 1; stage 0..74 (shown as index + 1); tier books of kind
// h serve hero h only; support item 0 health potion, 1 mana potion.
class GameManager {
public:
    // ---- saved progress -------------------------------------------------
    inline static int key_sound = 1;          // 1 sound on, 0 off
    inline static int key_stage = 0;          // stages cleared = newest open stage index, 0..75
    inline static int key_rate = 0;           // 1 once the player went to rate the game
    inline static int idGun = 0;              // equipped gun 0..4
    inline static int idSword = 0;            // equipped sword 0..4
    inline static int idHero = 0;             // selected hero 0..2
    inline static int idWings = -1;           // equipped wings 0..2, -1 none
    inline static int totalGem = 10;
    inline static int totalCoin = 22000;
    inline static int bonusStars = 0;         // star-milestone rewards taken on the map, 0..7
    inline static int Tutorial = 0;           // saved tutorial step, 20 = finished
    inline static int _saveDay = 0;           // day of the year (1..366) the day change last ran
    inline static int levelMaster = 1;
    inline static int checkPieceRefresh = 0;  // 1 once the piece shop rolled its first offers
    inline static std::array<int, 4> unitBattle = {-1, -1, -1, -1};
    inline static std::array<int, 13> pieceWeapon = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Sword 0 and gun 0 are owned from the start; level 0 = not owned.
    inline static std::array<int, 13> levelWeapon = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    inline static std::array<int, 3> levelHero = {1, 0, 0};      // 0 = not owned
    inline static std::array<int, 6> levelSkill = {1, 1, 1, 1, 1, 1};
    inline static std::array<int, 3> levelTierHero = {1, 0, 0};  // 0 = not owned, then 1..4
    inline static std::array<int, 3> expTierHero = {0, 0, 0};
    inline static std::array<int, 3> bookTierHero = {0, 0, 0};
    inline static std::array<int, 2> itemSupport = {1, 1};       // health, mana potions
    inline static std::array<int, 6> idPieceShop = {-1, -1, -1, -1, -1, -1};  // -1 = not rolled
    inline static std::array<int, 6> soldOutPiece = {0, 0, 0, 0, 0, 0};
    inline static std::array<int, 6> _promoPack = {0, 0, 0, 0, 0, 0};         // 1 = pack taken
    inline static std::array<int, 75> key_star = {};             // best stars per stage, 0..3
    inline static std::array<int, 75> BonusStage = {};           // 1 = first-win gems paid
    // Per day of the week of rewards: 0 locked, 1 ready to collect, 2 collected.
    inline static std::array<int, 7> BonusDailyRewards = {0, 0, 0, 0, 0, 0, 0};
    inline static std::string saveTimePieceShop;  // binary date-time code as decimal text

    // ---- the running battle and scene hand-over (never saved) -----------
    inline static std::vector<Ref<GameObject>> AllEnemies;
    inline static std::vector<Ref<GameObject>> Allies;
    inline static bool isStop = false;        // master summon playing: everyone stands still
    inline static bool isWin = false;         // battle decided; a second win or loss is ignored
    inline static bool isMSGamePlay = false;  // battle music playing, menu music muted
    inline static int countDailyReward = 0;
    inline static int countAds = 0;
    inline static int countLevelComplete = 0;
    inline static int TutorialNoSave = 0;
    inline static int stage = 0;              // stage shown or played; 75 after the last win
    inline static int BonusGift = 0;
    inline static int indexLoading = 0;       // 0 opens "Main", 1 opens "GamePlay"
    inline static int indexMain = -1;         // -1 none, 0 hero screen, 1 weapon screen
    inline static bool isTestGame = false;

    // ---- balance tables (never written) ---------------------------------
    // Most shots each gun (by idGun) holds; the sixth entry is spare.
    inline static const std::array<float, 6> maxBulletGun = {60.f, 70.f, 80.f, 100.f, 120.f, 150.f};

    // Rows hero 0..2; columns health, damage, armour.
    inline static const std::array<std::array<int, 3>, 3> infoPlayer = {{
        {424, 180, 40},
        {1272, 720, 120},
        {2120, 1260, 200},
    }};
    inline static const std::array<std::array<int, 3>, 3> IncreaseinfoPlayer = {{
        {216, 92, 20},
        {290, 166, 26},
        {365, 240, 33},
    }};
    // Health, damage, armour of the master form.
    inline static const std::array<int, 3> infoMaster = {4240, 9000, 320};
    inline static const std::array<int, 3> IncreaseinfoMaster = {730, 548, 53};
    // [hero][current tier]: experience needed for the next tier; column 0
    // is for a hero not owned yet (advancing from it makes the hero owned).
    inline static const std::array<std::array<int, 4>, 3> expMaxTierHero = {{
        {0, 500, 1000, 2500},
        {20000, 15000, 30000, 60000},
        {200000, 90000, 150000, 150000},
    }};

    // Per weapon index: pieces to unlock, damage at level 1, damage per level.
    inline static const std::array<int, 13> maxPiece = {0, 2, 10, 50, 100, 0, 2, 10, 50, 100, 1, 50, 100};
    inline static const std::array<int, 13> attackWeapon = {40, 350, 1500, 3000, 5000, 32, 280, 1200, 2400, 4000, 1200, 3300, 6400};
    inline static const std::array<int, 13> IncreaseWeapon = {30, 60, 120, 240, 360, 24, 48, 96, 192, 288, 200, 300, 400};

    // Per enemy kind 0..17; kinds 12 and up are bosses, 17 is in no roster.
    inline static const std::array<int, 18> damageAllEnemy = {
        110, 110, 120, 140, 120, 130, 140, 130, 180, 160, 80, 500, 250, 300, 300, 300, 300, 0};
    inline static const std::array<int, 18> healthAllEnemy = {
        500, 500, 400, 700, 1500, 800, 800, 1000, 400, 800, 1200, 600, 6000, 6000, 6000, 5000, 5000, 5000};

    // Per stage index: the enemy kinds the spawner uses (a kind of 12 or
    // more is the boss; the last such entry counts), the health factor, the
    // damage factor (divided by stage + 1), the coins of a win and the drop
    // of a win (-1 none; 100/200/300 that many books of hero 0/1/2; any
    // other value one piece of that weapon index).
    inline static const std::vector<std::vector<int>> DataEnemy = {
        {0}, {0, 2}, {0, 3}, {10}, {0, 1, 12},  // 0-4
        {2, 3}, {0, 1, 3}, {0, 2, 3}, {10}, {1, 3, 4, 14},  // 5-9
        {0, 1, 4}, {0, 9, 2}, {0, 1, 4}, {10}, {1, 9, 13},  // 10-14
        {0, 1}, {0, 2, 9}, {0, 1, 4}, {10}, {0, 2, 4, 14},  // 15-19
        {1, 2, 7}, {1, 9}, {1, 7}, {10}, {1, 2, 9, 15},  // 20-24
        {0, 3, 4}, {0, 2, 7}, {0, 2, 3}, {10}, {2, 7, 16},  // 25-29
        {1, 2, 4}, {2, 3, 4}, {0, 2}, {10}, {2, 7, 12},  // 30-34
        {2, 4}, {1, 3}, {1, 2, 4}, {10}, {1, 4, 15},  // 35-39
        {1, 7}, {1, 4}, {4, 2}, {10}, {1, 3, 13},  // 40-44
        {0, 2}, {9, 7, 1}, {2, 9}, {10}, {0, 9, 12},  // 45-49
        {2, 1}, {0, 3, 4}, {3, 1}, {10}, {3, 7, 16},  // 50-54
        {3, 1, 4}, {0, 1}, {0, 7, 4}, {10}, {7, 2, 4, 15},  // 55-59
        {0, 2, 1}, {2, 3, 7}, {4, 2}, {10}, {3, 4, 7, 12},  // 60-64
        {4, 2}, {3, 7}, {1, 9}, {10}, {4, 2, 15},  // 65-69
        {9, 1, 4}, {0, 9, 1}, {3, 4}, {10}, {3, 9, 13},  // 70-74
    };
    inline static const std::array<float, 75> hesoMau = {
        1.f, 1.2f, 1.5f, 2.f, 2.5f,  // 0-4
        3.f, 4.f, 5.f, 6.f, 7.f,  // 5-9
        8.f, 9.f, 10.f, 11.f, 12.f,  // 10-14
        14.f, 15.f, 16.f, 17.f, 18.f,  // 15-19
        20.f, 21.f, 22.f, 22.f, 23.f,  // 20-24
        23.f, 24.f, 25.f, 26.f, 27.f,  // 25-29
        28.f, 30.f, 32.f, 34.f, 36.f,  // 30-34
        38.f, 40.f, 42.f, 44.f, 46.f,  // 35-39
        48.f, 50.f, 54.f, 58.f, 62.f,  // 40-44
        70.f, 80.f, 100.f, 120.f, 150.f,  // 45-49
        170.f, 190.f, 210.f, 240.f, 280.f,  // 50-54
        320.f, 350.f, 380.f, 400.f, 420.f,  // 55-59
        450.f, 480.f, 500.f, 520.f, 550.f,  // 60-64
        600.f, 620.f, 650.f, 700.f, 750.f,  // 65-69
        800.f, 850.f, 900.f, 950.f, 1000.f,  // 70-74
    };
    inline static const std::array<int, 75> hesoDamage = {
        0, 1, 1, 2, 3,  // 0-4
        4, 6, 6, 8, 8,  // 5-9
        10, 12, 14, 16, 18,  // 10-14
        20, 24, 28, 32, 36,  // 15-19
        42, 47, 52, 56, 60,  // 20-24
        65, 70, 75, 80, 85,  // 25-29
        90, 100, 110, 120, 130,  // 30-34
        140, 150, 160, 170, 180,  // 35-39
        190, 200, 210, 220, 230,  // 40-44
        240, 250, 260, 270, 280,  // 45-49
        280, 290, 290, 300, 300,  // 50-54
        310, 310, 320, 320, 330,  // 55-59
        350, 350, 360, 360, 370,  // 60-64
        370, 380, 380, 400, 420,  // 65-69
        450, 480, 500, 500, 520,  // 70-74
    };
    inline static const std::array<int, 75> goldStage = {
        500, 550, 600, 1000, 750,  // 0-4
        650, 700, 750, 1500, 900,  // 5-9
        800, 850, 900, 2000, 1050,  // 10-14
        950, 1000, 1050, 2500, 1200,  // 15-19
        1100, 1150, 1200, 3000, 1350,  // 20-24
        1250, 1300, 1350, 3500, 1500,  // 25-29
        1400, 1450, 1500, 4000, 1650,  // 30-34
        1550, 1600, 1650, 4500, 1800,  // 35-39
        1700, 1750, 1800, 5000, 1950,  // 40-44
        1850, 1900, 1950, 5500, 2100,  // 45-49
        2000, 2050, 2100, 6000, 2250,  // 50-54
        2150, 2200, 2250, 6500, 2400,  // 55-59
        2300, 2350, 2400, 7000, 2550,  // 60-64
        2450, 2500, 2550, 7500, 2700,  // 65-69
        2600, 2700, 2800, 8000, 3000,  // 70-74
    };
    inline static const std::array<int, 75> idDropStage = {
        100, 100, 100, -1, 10,  // 0-4
        100, 100, 100, -1, 1,  // 5-9
        100, 100, 100, -1, 6,  // 10-14
        200, 200, 200, -1, 2,  // 15-19
        200, 200, 200, -1, 7,  // 20-24
        200, 200, 200, -1, 11,  // 25-29
        200, 200, 200, -1, 8,  // 30-34
        200, 200, 200, -1, 3,  // 35-39
        200, 200, 200, -1, 11,  // 40-44
        300, 300, 300, -1, 9,  // 45-49
        300, 300, 300, -1, 12,  // 50-54
        300, 300, 300, -1, 4,  // 55-59
        300, 300, 300, -1, 9,  // 60-64
        300, 300, 300, -1, 4,  // 65-69
        300, 300, 300, -1, 12,  // 70-74
    };

    // Missions: progress targets, reward kinds (0 coins, 1 gems) and amounts.
    inline static const std::array<int, 31> maxProgressSystemMission = {
        10, 10, 10, 15, 30, 45, 60, 75, 100, 500, 1000, 500, 1000, 5000, 10000, 40000,
        8, 10, 5, 12, 15, 45, 100, 150, 225, 5, 10, 50, 100, 400, 1};
    inline static const std::array<int, 31> idbonusSystemQuest = {
        0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0,
        0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1};
    inline static const std::array<int, 31> bonusSystemQuest = {
        10000, 50, 100, 10000, 50, 100, 150, 200, 15000, 150, 250, 2000, 5000, 10000, 20000, 50000,
        10000, 20000, 10000, 100, 3000, 10000, 20000, 100, 300, 2000, 5000, 10000, 20000, 50000, 200};
    inline static const std::array<int, 6> maxProgressDailyission = {10, 5, 100, 50, 1, 5};
    inline static const std::array<int, 6> idbonusDailyQuest = {0, 0, 0, 0, 0, 1};
    inline static const std::array<int, 6> bonusDailyQuest = {1200, 2400, 2400, 1200, 1200, 10};
    // Reference descriptions of what each mission asks; the quest screen
    // shows localized texts instead. System mission 30 has none.
    inline static const std::array<std::string, 30> nameSystemMission = {
        "Hero 1 is level 10", "Hero 2 is level 10", "Hero 3 is level 10",
        "Cleared 15 stage", "Cleared 30 stage", "Cleared 45 stage", "Cleared 60 stage", "Cleared 75 stage",
        "Win 100 battle", "Win 500 battle", "Win 1000 battle",
        "Kill 500 enemies", "Kill 1000 enemies", "Kill 5000 enemies", "Kill 10000 enemies", "Kill 40000 enemies",
        "Use 8 health", "Use 10 mana ", "Upgrade your house level 5", "use 12 special skill",
        "Earn 15 stars", "Earn 45 stars", "Earn 100 stars", "Earn 150 stars", "Earn 225 stars",
        "Kill 5 bosses", "Kill 10 bosses", "Kill 50 bosses", "Kill 100 bosses", "Kill 400 bosses"};
    inline static const std::array<std::string, 6> nameDailyMission = {
        "Win 10 battle", "Kill 5 bosses", "Kill 100 enemies", "Spend 50 gems", "Call unit 30 times",
        "Complete 5 quests"};

    // ---- formulas over the tables ---------------------------------------
    // Stat columns of infoPlayer / infoMaster.
    static constexpr int StatHealth = 0;
    static constexpr int StatDamage = 1;
    static constexpr int StatArmour = 2;

    // Hero h's stat c at its current level (levelHero[h]).
    static int HeroStat(int hero, int stat);
    // The master form's stat c at levelMaster.
    static int MasterStat(int stat);
    // Weapon w's damage at its current level (levelWeapon[w]).
    static int WeaponDamage(int weapon);
    // Maximum health of an enemy of `kind` in stage index `stageIndex`.
    static float EnemyHealth(int stageIndex, int kind);
    // Damage of an enemy of `kind` in stage index `stageIndex`; truncating,
    // so every enemy of the first stage deals 0.
    static int EnemyDamage(int stageIndex, int kind);
    // True once the pieces held reach the unlock cost of weapon w.
    static bool CanUnlockWeapon(int weapon);
    // True once hero h has the experience for its next tier.
    static bool CanAdvanceTier(int hero);
    // The tutorial's phases, in the order a player goes through them (20 =
    // finished), and the phase a stray value stands for: the nearest one
    // below it, 0 below the first.
    static constexpr std::array<int, 11> TutorialPhases = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 20};
    static int TutorialPhaseAtOrBelow(int tutorial);
    // Adds to a balance or counter, stopping at the ends of the 32-bit range
    // instead of wrapping: coins picked up at the top stay at the top.
    static void AddSaturated(int& value, int amount);

    // The notice toast: says under `pointParent` that something is missing
    // (0 gems, 1 coins, 2 books to awaken, 3 books to learn, 4 connection,
    // 5 weapon pieces). The toast lives on and goes by itself.
    static void ShowNotification(int type, GameObject* pointParent);

    // Puts every state member back to its start-of-run value. Gameplay
    // never calls this (the state lives for the whole run); it is for tests
    // and the console, which need a clean start without a new process.
    static void ResetToInitialValues();
};
