/*
 * Shows one stat's icon and gain, rises 150 units in 0.35 seconds and destroys itself. Start reads
 * type and increase once, so both must be set before it runs.
 */
#include "screens/ItemSuccess.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void ItemSuccess::Start() {
    if (Image* icon = IconType.get()) {
        // A type outside 0 to 2 keeps the picture already there. The native size is taken
        // afterwards because it depends on the picture.
        if (type >= 0 && type < 3) icon->SetSprite(spriteSuccess[type]);
        icon->SetNativeSize();
    }
    if (Text* t = textIncrease.get()) t->text = std::to_string(increase);
    RectTransform* r = RectOf(gameObject);
    if (!r) return;
    const float endY = r->anchoredPosition().y + 150;
    Ref<ItemSuccess> self(this);
    Tweens::ToFloat(gameObject, [r] { return r->anchoredPosition().y; }, [r](float y) { r->SetAnchoredPositionY(y); },
                    endY, 0.35f)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (ItemSuccess* s = self.get()) Destroy(s->gameObject);
        });
}

void ItemSuccess::RegisterConsoleFields() {
    auto c = ConsoleClass<ItemSuccess>::Component();
    CONSOLE_FIELD(c, type);
    CONSOLE_FIELD(c, increase);
}
