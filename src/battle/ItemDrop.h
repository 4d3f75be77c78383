#pragma once
#include <array>
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;

// A debris piece that flies out of a dead enemy, bounces on platforms and
// fades away over about two seconds. `type` and `index` pick its picture
// "ItemDrop/{type}_{index}".
class ItemDrop : public Component {
    BG_COMPONENT(ItemDrop)
public:
    int type = 0;
    int index = 0;
    int random = 0;
    float a = 1.f;
    std::string Eff;  // the flash left by a strong throw
    Ref<BoxCollider2D> box2D;
    Ref<Rigidbody2D> rigi;
    Ref<SpriteRenderer> Img;

    static std::string nameItem(int type, int index);

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void changeColor();
};
