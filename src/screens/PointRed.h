#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The red dot that swings on a button with something waiting. Whether it is
// shown is the owning screen's decision; the dot only swings.
class PointRed : public Component {
    BG_COMPONENT(PointRed)
public:
    void Start() override;
    // A red dot object (the swinging picture) under `parent` at `position`.
    static GameObject* Create(GameObject* parent, Vector2 position, float size = 32);
};
