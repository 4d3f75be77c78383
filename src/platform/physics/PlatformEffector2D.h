#pragma once
#include "platform/core/Component.h"

// Makes the colliders of its object one-way: bodies pass through from below
// and from the sides and stand on the top. Objects tagged "Platform" behave
// like this without the component; add it with useOneWay = false to make a
// "Platform"-tagged object (a solid floor) block from every side.
class PlatformEffector2D : public Component {
    BG_COMPONENT(PlatformEffector2D)
public:
    bool useOneWay = true;
};
