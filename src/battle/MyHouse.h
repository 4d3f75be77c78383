#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Image;
class UIGamePlay;

// The player's base. It only matters in protect missions (the spawner
// removes it everywhere else). Enemies' hits reach it through their
// HitTargetController, which finds it by the tag "MyHouse"; when its health
// runs out the battle is lost without a banner.
class MyHouse : public Component {
    BG_COMPONENT(MyHouse)
public:
    float healthMaxHouse = 0;
    float currentHealthHouse = 0;
    Ref<Image> clipHealthHouse;  // the health bar's fill
    bool isExplode = false;
    Ref<UIGamePlay> _UIGamePlay;

    // Health of the base at a stage index: s * 1000 + 500.
    static float HealthOfStage(int stageIndex);

    // An enemy's hit.
    void get_hitEnemy(int damage);

    static void RegisterConsoleFields();

    void Start() override;

private:
    // Health from the stage index, once (the first frame, or an earlier hit).
    void SetHealth();
    void SetBar();
    bool healthSet_ = false;
};
