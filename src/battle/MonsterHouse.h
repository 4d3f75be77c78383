#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Image;
class SpawnEnemy;
class UIGamePlay;

// The enemies' house. The hero's projectiles damage it (they hit objects
// tagged "MonsterHouse"). When it falls, a boss stage brings its boss at
// once and any other stage is won.
class MonsterHouse : public Component {
    BG_COMPONENT(MonsterHouse)
public:
    float healthMaxHouse = 0;
    float currentHealthHouse = 0;
    int Heso = 1;  // health factor: stage / 10 + 1
    int crrStage = 0;
    Ref<Image> clipHealthHouse;  // the health bar's fill
    bool isExplode = false;
    Ref<UIGamePlay> _UIGamePlay;
    Ref<SpawnEnemy> _SpawnEnemy;

    // Health of the monster house at a stage index: s * Heso * 5000 + 5000.
    static float HealthOfStage(int stageIndex);

    // Boss stages bring their boss when the house falls instead of winning.
    static bool IsBossStage(int stageIndex);

    // A hit of the hero's projectiles.
    void get_hit(int damage);

    static void RegisterConsoleFields();

    void Start() override;

private:
    // Health from the stage index, once (the first frame, or an earlier hit).
    void SetHealth();
    void SetBar();
    bool healthSet_ = false;
};
