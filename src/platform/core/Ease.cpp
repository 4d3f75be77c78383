/*
 * Turns a curve choice and a progress value into an eased fraction through one switch of closed
 * formulas, with no state kept between calls. The bounce curve is built from several pieces, so it
 * has its own helper, and a second switch gives the curve names as text.
 */
#include "platform/core/Ease.h"
#include <cmath>
#include "platform/core/Math.h"

namespace {
// Four parabolas of the same steepness n, each shifted along t and upwards. Since n equals d * d,
// neighbouring pieces meet at 1 and the last one ends at 1. At t = 0.5 the second piece applies:
// 7.5625 * (0.5 - 0.5455)^2 + 0.75 is about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t, float s) {
    t = Mathf::Clamp01(t);
    constexpr float halfPi = Mathf::PI / 2;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * halfPi);
        case Ease::OutSine: return std::sin(t * halfPi);
        case Ease::InOutSine: return -(std::cos(Mathf::PI * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = 1 - t; return 1 - u * u * u; }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: { float u = t - 1; return 1 + (s + 1) * u * u * u + s * u * u; }
        // Two mirrored halves over u = 2t that meet at 0.5; s is enlarged first, so 1.70158
        // becomes about 2.595.
        case Ease::InOutBack: {
            float s2 = s * 1.525f, u = 2 * t;
            if (u < 1) return u * u * ((s2 + 1) * u - s2) / 2;
            u -= 2;
            return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
        }
        case Ease::OutBounce: return OutBounce(t);
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

const char* Easing::Name(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::OutBounce: return "OutBounce";
    }
    return "?";
}
