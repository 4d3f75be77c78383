#pragma once
#include "platform/core/GameObject.h"

// Clips the drawing and the pointer hits of everything below this object to
// its rectangle (the viewport of a scroll view). The clip is the
// rectangle's screen-aligned bounds.
class RectMask2D : public Component {
    BG_COMPONENT(RectMask2D)
};
