#include "battle/BarHpController.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

void BarHpController::SetHpMax(float _hpMax) {
    HpMax = _hpMax;
    SetClipHp(_hpMax);
}

void BarHpController::SetClipHp(float currentHP) {
    // A maximum of 0 would give nonsense fills; such a bar simply shows empty.
    float fill = HpMax != 0 ? currentHP / HpMax : 0.f;
    if (Image* img = clipHP.get()) img->fillAmount = fill;
}

BarHpController* BarHpController::CreateWorldBar(GameObject* parent, Vector2 offset, float width, Color fill) {
    // 100 canvas units per world unit, so the frame's art shows at about its
    // drawn proportions (400 x 40 for a 4-unit bar).
    const float units = 100.f;
    Vector2 size{width * units, width * units * 0.12f};
    Canvas* canvas = UIFactory::CreateWorldCanvas("canvasHp", parent, size, units);
    canvas->gameObject->transform.localPosition = {offset.x, offset.y, 0};
    canvas->SetSortingLayer("Effect");
    canvas->sortingOrder = 50;
    UIFactory::CreateImage("Frame", canvas->gameObject, "UI/barFrame", {0, 0}, size);
    Image* img = UIFactory::CreateImage("Fill", canvas->gameObject, "UI/barFillRed", {0, 0},
                                        {size.x * 0.94f, size.y * 0.6f});
    img->type = Image::Type::Filled;
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillOrigin = 0;
    img->color = fill;
    auto* bar = canvas->gameObject->AddComponent<BarHpController>();
    bar->clipHP = img;
    return bar;
}
