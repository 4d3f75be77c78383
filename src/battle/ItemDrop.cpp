/*
 * Throws a debris piece in one of three ways and fades it until it removes itself. Start picks the
 * picture, rolls the kind of throw and applies one push. The two common throws begin fading at
 * once, while the strong one first swells for 0.6 seconds. From then on changeColor keeps
 * rescheduling itself until the piece is gone.
 */
#include "battle/ItemDrop.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Opacity falls from 1 by 0.025 every 0.05 seconds, about 40 steps or two seconds.
constexpr float kFadeStep = 0.025f;
constexpr float kFadeEvery = 0.05f;
}

std::string ItemDrop::nameItem(int type, int index) { return std::to_string(type) + "_" + std::to_string(index); }

void ItemDrop::Start() {
    box2D = gameObject->GetComponent<BoxCollider2D>();
    rigi = gameObject->GetComponent<Rigidbody2D>();
    Img = gameObject->GetComponent<SpriteRenderer>();
    transform().localRotationZ = static_cast<float>(Random::Range(30, 300));
    if (SpriteRenderer* img = Img.get()) img->SetSprite("ItemDrop/" + nameItem(type, index));

    // The roll splits the throws 60, 25 and 15 in a hundred.
    random = Random::Range(0, 100);
    Rigidbody2D* rb = rigi.get();
    BoxCollider2D* box = box2D.get();
    if (random < 60) {
        if (rb) rb->AddForce(Vector2{Random::Range(-0.4f, 0.4f), Random::Range(0.8f, 1.2f)} * 350.f);
        if (box) box->SetEnabled(true);
        changeColor();
    } else if (random < 85) {
        if (rb) rb->AddForce(Vector2{Random::Range(-0.4f, 0.4f), Random::Range(0.7f, 0.9f)} * 350.f);
        // With its box off, this piece falls past platforms instead of bouncing.
        if (box) box->SetEnabled(false);
        changeColor();
    } else {
        // A strong, flat throw: the piece swells, leaves a flash, then fades.
        if (rb) rb->AddForce(Vector2{Random::Range(-0.4f, 0.1f), Random::Range(-0.01f, 0.4f)} * 900.f);
        Tweens::DOScale(gameObject, 1.4f, 0.6f).OnComplete([this] {
            if (!Eff.empty()) Instantiate(Eff, transform().position(), 0);
            changeColor();
        });
    }
}

void ItemDrop::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->tag == "Platform")
        if (Rigidbody2D* rb = rigi.get()) rb->AddForce({0, 150.f});
}

void ItemDrop::changeColor() {
    a -= kFadeStep;
    if (SpriteRenderer* img = Img.get()) img->color = Color{1, 1, 1, a};
    if (a < 0) {
        CancelInvoke("changeColor");
        Destroy(gameObject);
        return;
    }
    Invoke("changeColor", kFadeEvery, [this] { changeColor(); });
}
