#pragma once
#include <string>
#include <nlohmann/json_fwd.hpp>
#include "platform/core/Ease.h"

// How a keyframe moves towards the next one. The fraction t (0 at this key,
// 1 at the next) is mapped to the fraction of the value change:
//   Linear   straight line;
//   Stepped  holds this key's value until the next key;
//   Bezier   cubic curve from (0,0) to (1,1) with control points
//            (x1,y1) and (x2,y2), x1 and x2 within 0..1 so it stays a function
//            of time; y may leave 0..1 for overshoot;
//   Ease     one of the named easing curves the tweens use ("OutSine" ...).
struct Curve {
    enum class Kind : unsigned char { Linear, Stepped, Bezier, Ease };
    Kind kind = Kind::Linear;
    ::Ease ease = ::Ease::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    float Apply(float t) const;

    static Curve Linear() { return {}; }
    static Curve Stepped() { Curve c; c.kind = Kind::Stepped; return c; }
    static Curve Bezier(float x1, float y1, float x2, float y2);
    static Curve Eased(::Ease e) { Curve c; c.kind = Kind::Ease; c.ease = e; return c; }

    // Reads the "curve" value of a key: absent or "linear", "stepped",
    // [x1, y1, x2, y2], or an easing name. False with a message otherwise.
    static bool FromJson(const nlohmann::json& j, Curve& out, std::string& error);
};
