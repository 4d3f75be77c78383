/*
 * Fades an Image out and back in an endless loop from Start, and kills that tween in OnDestroy so
 * that it does not outlive the component.
 */
#include "battle/WarningRed.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Image.h"

void WarningRed::Start() {
    if (!img) img = gameObject->GetComponent<Image>();
    Ref<Image> image = img;
    if (!image) return;
    // The lambdas hold a Ref and test it before touching the image.
    pulse_ = Tweens::ToColor(gameObject, [image] { return image ? image->color : Color::white(); },
                             [image](Color c) { if (Image* i = image.get()) i->color = c; }, Color{1, 1, 1, 0},
                             kHalfPulse)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Yoyo);
}

void WarningRed::OnDestroy() { pulse_.Kill(); }
