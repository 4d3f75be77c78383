#include "battle/CoinDrop.h"
#include "missions/EventManager.h"
#include "audio/AudioController.h"
#include "platform/core/Tweens.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "state/GameManager.h"

void CoinDrop::Awake() { _Player = GameObject::FindWithTag("Player"); }

void CoinDrop::OnTriggerEnter2D(Collider2D* other) {
    if (flying_ || !other) return;
    // Coins also land on the plain ground, not only on ledges: a coin that
    // falls beside the ledges would otherwise sink out of the field unpaid.
    if (!other->CompareTag("Platform") && !other->CompareTag("Ground")) return;
    flying_ = true;
    if (AudioController* a = AudioController::Instance()) a->SoundCoinDrop();
    if (auto* rb = gameObject->GetComponent<Rigidbody2D>()) {
        rb->SetVelocity({0, 0});
        rb->SetBodyType(RigidbodyType2D::Kinematic);
    }
    Vector3 to = transform().position();
    if (GameObject* p = _Player.get()) to = p->transform.position() + Vector3{0, 0.8f, 0};
    fly_ = Tweens::DOMove(gameObject, to, kFlySpeed)
               .SetSpeedBased()
               .SetEase(Ease::Linear)
               .OnComplete([this] { DestroyObj(); });
}

void CoinDrop::DestroyObj() {
    GameManager::AddSaturated(GameManager::totalCoin, kValue);
    EventManager::TriggerEvent("GetCoin", kValue);
    Destroy(gameObject);
}
