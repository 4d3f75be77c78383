/*
 * Maps the fraction of time between two keys to the fraction of the value change, and reads such
 * curves from JSON. FromJson checks its input and builds the curve; Apply evaluates it. For a
 * Bezier curve, Apply first solves the x cubic for the parameter that matches the time, then reads
 * the y cubic there. That search depends on the limits FromJson sets on x1 and x2, which Bezier
 * itself does not check.
 */
#include "platform/anim/Curve.h"
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {
// One coordinate of the cubic from 0 to 1 with inner control values p1, p2.
inline float cubic(float u, float p1, float p2) {
    float v = 1 - u;
    return 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u;
}
// Derivative of cubic by u, the divisor of the Newton step in Apply.
inline float cubicSlope(float u, float p1, float p2) {
    float v = 1 - u;
    return 3 * v * v * p1 + 6 * v * u * (p2 - p1) + 3 * u * u * (1 - p2);
}
}  // namespace

Curve Curve::Bezier(float ax1, float ay1, float ax2, float ay2) {
    Curve c;
    c.kind = Kind::Bezier;
    c.x1 = ax1; c.y1 = ay1; c.x2 = ax2; c.y2 = ay2;
    return c;
}

float Curve::Apply(float t) const {
    // The ends are exact for every kind, so a stepped curve jumps to 1 only once t reaches 1.
    if (t <= 0) return 0.f;
    if (t >= 1) return 1.f;
    switch (kind) {
        case Kind::Linear: return t;
        case Kind::Stepped: return 0.f;
        case Kind::Ease: return Easing::Evaluate(ease, t);
        case Kind::Bezier: break;
    }
    // Find u with x(u) = t: Newton steps from t, falling back to bisection
    // where the slope is flat (x1 or x2 at the ends of the range).
    float u = t;
    for (int i = 0; i < 6; ++i) {
        float err = cubic(u, x1, x2) - t;
        if (std::fabs(err) < 1e-6f) return cubic(u, y1, y2);
        float d = cubicSlope(u, x1, x2);
        if (std::fabs(d) < 1e-5f) break;
        u -= err / d;
        if (u < 0 || u > 1) break;
    }
    // With x1 and x2 in 0..1, x never falls as u grows, so halving the bracket closes in on t.
    // Thirty halvings bound the work if the tolerance is not met.
    float lo = 0, hi = 1;
    u = t;
    for (int i = 0; i < 30; ++i) {
        float x = cubic(u, x1, x2);
        if (std::fabs(x - t) < 1e-6f) break;
        if (x < t) lo = u; else hi = u;
        u = (lo + hi) / 2;
    }
    return cubic(u, y1, y2);
}

bool Curve::FromJson(const nlohmann::json& j, Curve& out, std::string& error) {
    // Reset first, so null, "linear" and failed input all leave a linear curve.
    out = Curve{};
    if (j.is_null()) return true;
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "linear") return true;
        if (s == "stepped") { out = Stepped(); return true; }
        // Tries each value from Linear to OutBounce by exact name; an easing placed outside that
        // range in the enum would not be found.
        for (int e = static_cast<int>(::Ease::Linear); e <= static_cast<int>(::Ease::OutBounce); ++e) {
            if (s == Easing::Name(static_cast<::Ease>(e))) {
                out = Eased(static_cast<::Ease>(e));
                return true;
            }
        }
        error = "unknown curve \"" + s + "\" (linear, stepped, [x1,y1,x2,y2] or an easing name such as OutSine)";
        return false;
    }
    if (j.is_array() && j.size() == 4) {
        float v[4];
        for (int i = 0; i < 4; ++i) {
            // Within a float's range: converting anything larger is undefined.
            const double d = j[i].is_number() ? j[i].get<double>() : NAN;
            // Non-numbers were turned into NAN above, so this one test rejects them too.
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
                error = "curve values must be numbers";
                return false;
            }
            v[i] = static_cast<float>(d);
        }
        // Beyond these limits x could run backwards and one time could match several values.
        if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) {
            error = "curve x1 and x2 must lie within 0..1";
            return false;
        }
        out = Bezier(v[0], v[1], v[2], v[3]);
        return true;
    }
    error = "curve must be \"linear\", \"stepped\", an easing name or [x1, y1, x2, y2]";
    return false;
}
