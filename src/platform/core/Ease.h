#pragma once

// Easing curves: map the linear progress t of a tween (0 at the start, 1 at
// the end) to the fraction of the way from the start value to the end value.
// Every curve starts at 0 and ends at 1; the Back curves overshoot on the way.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    OutBounce,
};

namespace Easing {
// How far a Back curve overshoots: about 10 % past the end for OutBack.
inline constexpr float kDefaultOvershoot = 1.70158f;

// t is clamped to 0..1 first, so a curve never extrapolates.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
const char* Name(Ease ease);
}  // namespace Easing
