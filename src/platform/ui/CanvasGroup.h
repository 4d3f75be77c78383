#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"

// Fades, locks or makes click-through a whole interface subtree.
class CanvasGroup : public Component {
    BG_COMPONENT(CanvasGroup)
public:
    float alpha = 1.f;            // multiplies the opacity of everything below
    bool interactable = true;     // false: buttons below do not react
    bool blocksRaycasts = true;   // false: pointers go through the subtree
    bool ignoreParentGroups = false;

    Tween DOFade(float end, float duration);

    // Effective values at an object from the groups above it (and on it).
    static float AlphaAt(const GameObject* obj);
    static bool InteractableAt(const GameObject* obj);
    static bool BlocksRaycastsAt(const GameObject* obj);
};
