#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"

class Collider2D;

// A coin thrown out by a dying enemy. It falls until it meets a platform,
// then flies to the hero and pays 3 coins ("GetCoin").
class CoinDrop : public Component {
    BG_COMPONENT(CoinDrop)
public:
    Ref<GameObject> _Player;
    static constexpr int kValue = 3;
    static constexpr float kFlySpeed = 10.f;

    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void DestroyObj();

private:
    bool flying_ = false;
    Tween fly_;
};
