/*
 * Supplies what drawable interface components share: their rectangle, final colour, default hit
 * area and colour tweens. The tweens write color and leave stateTint alone, so both can change at
 * once and meet in DrawColor.
 */
#include "platform/ui/Graphic.h"
#include "platform/core/Tweens.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const { return RectOf(gameObject); }

// Called for its side effect: RectOf adds a RectTransform when the object has none.
void Graphic::Awake() { RectOf(gameObject); }

Color Graphic::DrawColor(float a) const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * a};
}

bool Graphic::HitTest(Vector2 local) const { return rectTransform()->rect().Contains(local); }

Tween Graphic::DOColor(Color end, float duration) {
    Ref<Graphic> self(this);
    return Tweens::ToColor(
        gameObject, [self] { return self ? self->color : Color{}; },
        [self](Color c) {
            if (self) self->color = c;
        },
        end, duration);
}

Tween Graphic::DOFade(float alpha, float duration) {
    Ref<Graphic> self(this);
    return Tweens::ToFloat(
        gameObject, [self] { return self ? self->color.a : 0.f; },
        [self](float a) {
            if (self) self->color.a = a;
        },
        alpha, duration);
}
