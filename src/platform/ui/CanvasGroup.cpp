/*
 * Combines the enabled groups on an object and its ancestors into one opacity, interactable or
 * raycast answer, and tweens a group's alpha. Nothing is cached, so a changed field counts at the
 * next query.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/core/Tweens.h"

Tween CanvasGroup::DOFade(float end, float duration) {
    Ref<CanvasGroup> self(this);
    return Tweens::ToFloat(
        gameObject, [self] { return self ? self->alpha : 0.f; },
        [self](float v) {
            if (self) self->alpha = v;
        },
        end, duration);
}

namespace {
template <class F>
void walkGroups(const GameObject* obj, F&& f) {
    for (const GameObject* g = obj; g; g = g->parent()) {
        bool stop = false;
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            f(cg);
            // The climb ends only after this object's remaining groups have been applied; a
            // disabled group's flag has no effect.
            if (cg->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* obj) {
    float a = 1.f;
    // Nested groups at 0.5 and 0.5 give 0.25; no group gives 1.
    walkGroups(obj, [&](CanvasGroup* g) { a *= g->alpha; });
    return a;
}
bool CanvasGroup::InteractableAt(const GameObject* obj) {
    bool on = true;
    walkGroups(obj, [&](CanvasGroup* g) { on = on && g->interactable; });
    return on;
}
bool CanvasGroup::BlocksRaycastsAt(const GameObject* obj) {
    bool on = true;
    walkGroups(obj, [&](CanvasGroup* g) { on = on && g->blocksRaycasts; });
    return on;
}
