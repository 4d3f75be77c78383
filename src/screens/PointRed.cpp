#include "screens/PointRed.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"

void PointRed::Start() {
    // A slow swing both ways for ever; it stops with its object.
    Tweens::DOLocalRotate(gameObject, -30, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

GameObject* PointRed::Create(GameObject* parent, Vector2 position, float size) {
    Image* dot = UIFactory::CreateImage("pointRed", parent, "UI/redDot", position, {size, size});
    dot->raycastTarget = false;
    dot->gameObject->AddComponent<PointRed>();
    return dot->gameObject;
}
