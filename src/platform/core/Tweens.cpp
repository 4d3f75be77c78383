/*
 * Builds tweens for plain values and for transforms. Public functions lead to Make, directly or
 * through OnTransform, which wraps a getter and setter in a ValueTween and hands it to
 * TweenManager. The base class in Tween.cpp does the timing and calls back into ValueTween to
 * capture the start, measure the distance and write values. Options set on the returned handle
 * still take effect, because creating a tween does not step it.
 */
#include "platform/core/Tweens.h"
#include <cmath>
#include <string>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TweenManager.h"

namespace {

// f is not clamped, so an overshooting ease goes past the end: from 0 to 10 at f = 1.1 gives 11.
// Rounding may also miss b slightly at f = 1, which is why the last write goes through ApplyExact.
float Blend(float a, float b, float f) { return a + (b - a) * f; }
Vector2 Blend(Vector2 a, Vector2 b, float f) { return {Blend(a.x, b.x, f), Blend(a.y, b.y, f)}; }
Vector3 Blend(Vector3 a, Vector3 b, float f) {
    return {Blend(a.x, b.x, f), Blend(a.y, b.y, f), Blend(a.z, b.z, f)};
}
Color Blend(Color a, Color b, float f) {
    return {Blend(a.r, b.r, f), Blend(a.g, b.g, f), Blend(a.b, b.b, f), Blend(a.a, b.a, f)};
}

// Offset turns a relative amount into an absolute end value. Each type that ValueTween is used
// with needs its own Blend, Offset and Gap.
float Offset(float a, float b) { return a + b; }
Vector2 Offset(Vector2 a, Vector2 b) { return a + b; }
Vector3 Offset(Vector3 a, Vector3 b) { return a + b; }
Color Offset(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// Gap is the length that a speed-based tween divides by its speed. A move from (0, 0) to (3, 4) at
// speed 10 measures 5 and takes 0.5 s.
float Gap(float a, float b) { return std::fabs(b - a); }
float Gap(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
float Gap(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
// Alpha counts like the other channels, so a pure fade from alpha 1 to 0 has length 1.
float Gap(Color a, Color b) {
    float r = b.r - a.r, g = b.g - a.g, bl = b.b - a.b, al = b.a - a.a;
    return std::sqrt(r * r + g * g + bl * bl + al * al);
}

// Keeps three values: start_ and end_ bound the motion, while final_ is what the closing write
// uses. end_ and final_ differ only for a short-way angle.
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
        : TweenCore(seconds), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Angles only: go the short way round unless asked otherwise.
    bool shortAngle = false;

protected:
    // May run only once per tween, because it overwrites end_; a second run would add a relative
    // offset twice. The base class ensures this through its started flag.
    void Capture() override {
        start_ = getter_();
        if (relative) {
            // Relative is tested before shortAngle, so added turns are kept whole: start 90 plus
            // 720 ends at 810.
            end_ = Offset(start_, end_);
        } else if constexpr (std::is_same_v<T, float>) {
            // The compile-time test keeps std::remainder away from vectors and colours, for which
            // it would not compile.
            if (shortAngle) {
                // Travel at most half a turn, but land on the angle asked for
                // (350 -> 10 moves through 360 and ends reading 10).
                final_ = end_;
                // The remainder lies between -180 and 180. For 350 to 10 the difference of -340
                // becomes 20, so the motion runs to 370 while final_ stays 10.
                end_ = start_ + std::remainder(end_ - start_, 360.f);
                return;
            }
        }
        final_ = end_;
    }
    // Uses the adjusted end_, so a speed-based turn from 350 to 10 is timed for 20 degrees, not
    // 340.
    float Distance() const override { return Gap(start_, end_); }
    void Apply(float f) override { setter_(Blend(start_, end_, f)); }
    void ApplyExact(bool atEnd) override { setter_(atEnd ? final_ : start_); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    T final_{};
};

// Common route for all tweens here. A null target is allowed and leaves the tween untied, so it
// runs until it ends or is killed.
template <class T>
Tween Make(GameObject* target, std::function<T()> getter, std::function<void(T)> setter, T end,
           float duration, bool shortAngle = false) {
    // Calling an empty std::function throws, so this is caught now rather than in the middle of a
    // tick. The empty handle returned accepts chained options and ignores them.
    if (!getter || !setter) {
        Log::Error("Tween: a getter and a setter are both needed; nothing will move");
        return {};
    }
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    // Has to be set before the next line moves the pointer into the manager.
    core->shortAngle = shortAngle;
    Tween t = TweenManager::Add(std::move(core));
    if (target) t.SetTarget(target);
    return t;
}

// Guards the object-based functions. It logs the public function's name so the faulty call can be
// found, and the caller then returns an empty handle.
bool Check(GameObject* obj, const char* what) {
    if (obj) return true;
    Log::Error(std::string("Tweens::") + what + ": no object given; nothing will move");
    return false;
}

// The transform tweens reach their object through a weak handle: even if the
// tween is re-targeted by the caller, a destroyed object is never touched.
template <class T>
Tween OnTransform(GameObject* obj, T end, float duration, T (*get)(Transform&),
                  void (*set)(Transform&, T), bool shortAngle = false) {
    // Both lambdas copy this handle, so their lookup does not depend on the tween's own target.
    // Callers spell out T because it cannot be deduced from a lambda passed as a function pointer.
    Ref<GameObject> ref(obj);
    return Make<T>(
        obj,
        [ref, get]() -> T {
            GameObject* g = ref.get();
            return g ? get(g->transform) : T{};
        },
        [ref, set](T v) {
            if (GameObject* g = ref.get()) set(g->transform, v);
        },
        end, duration, shortAngle);
}

Tween Rotation(GameObject* obj, float z, float duration, RotateMode mode, bool world) {
    // The unary plus turns each lambda into a plain function pointer, giving both branches the one
    // type that OnTransform expects.
    auto get = world ? +[](Transform& t) { return t.rotationZ(); }
                     : +[](Transform& t) { return t.localRotationZ; };
    auto set = world ? +[](Transform& t, float v) { t.SetRotationZ(v); }
                     : +[](Transform& t, float v) { t.localRotationZ = v; };
    Tween tw = OnTransform<float>(obj, z, duration, get, set, mode == RotateMode::Fast);
    // Setting this after creation is early enough, since relative is first read when the tween
    // starts. FastBeyond360 sets neither option and blends straight between the two angles.
    if (mode == RotateMode::Add) tw.SetRelative();
    return tw;
}

}  // namespace

template <TweenValue T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter,
                 T end, float duration, GameObject* target) {
    return Make<T>(target, std::move(getter), std::move(setter), end, duration);
}

// The template body is visible only here, so other source files link against these four instances.
// A type added to TweenValue needs a line here as well.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float, GameObject*);
template Tween Tweens::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float, GameObject*);
template Tween Tweens::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float, GameObject*);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float, GameObject*);

Tween Tweens::ToFloat(GameObject* target, std::function<float()> getter, std::function<void(float)> setter,
                      float end, float duration) {
    return Make<float>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToVector2(GameObject* target, std::function<Vector2()> getter,
                        std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return Make<Vector2>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToVector3(GameObject* target, std::function<Vector3()> getter,
                        std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return Make<Vector3>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToColor(GameObject* target, std::function<Color()> getter, std::function<void(Color)> setter,
                      Color end, float duration) {
    return Make<Color>(target, std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToAngle(GameObject* target, std::function<float()> getter, std::function<void(float)> setter,
                      float endDegrees, float duration, RotateMode mode) {
    // Maps the modes as Rotation does, but on the caller's own getter and setter.
    Tween t = Make<float>(target, std::move(getter), std::move(setter), endDegrees, duration,
                          mode == RotateMode::Fast);
    if (mode == RotateMode::Add) t.SetRelative();
    return t;
}

Tween Tweens::DOMove(GameObject* obj, Vector3 end, float duration) {
    if (!Check(obj, "DOMove")) return {};
    // Each step converts the world position through the parent as it is at that moment, so the
    // object still reaches the end point if the parent moves meanwhile.
    return OnTransform<Vector3>(obj, end, duration, [](Transform& t) { return t.position(); },
                                [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween Tweens::DOMoveX(GameObject* obj, float x, float duration) {
    if (!Check(obj, "DOMoveX")) return {};
    return OnTransform<float>(obj, x, duration, [](Transform& t) { return t.position().x; },
                              [](Transform& t, float v) {
                                  // The whole position is read afresh and written back because one
                                  // world axis can affect both local axes: under a parent turned
                                  // by 90 degrees, world x lies along local y. The fresh read also
                                  // keeps y changes made by another tween.
                                  Vector3 p = t.position();
                                  p.x = v;
                                  t.SetPosition(p);
                              });
}

Tween Tweens::DOMoveY(GameObject* obj, float y, float duration) {
    if (!Check(obj, "DOMoveY")) return {};
    return OnTransform<float>(obj, y, duration, [](Transform& t) { return t.position().y; },
                              [](Transform& t, float v) {
                                  Vector3 p = t.position();
                                  p.y = v;
                                  t.SetPosition(p);
                              });
}

Tween Tweens::DOLocalMove(GameObject* obj, Vector3 end, float duration) {
    if (!Check(obj, "DOLocalMove")) return {};
    // Writes the local field directly, so the object keeps following its parent while it moves.
    return OnTransform<Vector3>(obj, end, duration, [](Transform& t) { return t.localPosition; },
                                [](Transform& t, Vector3 v) { t.localPosition = v; });
}

Tween Tweens::DOLocalMoveX(GameObject* obj, float x, float duration) {
    if (!Check(obj, "DOLocalMoveX")) return {};
    return OnTransform<float>(obj, x, duration, [](Transform& t) { return t.localPosition.x; },
                              [](Transform& t, float v) { t.localPosition.x = v; });
}

Tween Tweens::DOLocalMoveY(GameObject* obj, float y, float duration) {
    if (!Check(obj, "DOLocalMoveY")) return {};
    return OnTransform<float>(obj, y, duration, [](Transform& t) { return t.localPosition.y; },
                              [](Transform& t, float v) { t.localPosition.y = v; });
}

Tween Tweens::DOScale(GameObject* obj, Vector3 end, float duration) {
    if (!Check(obj, "DOScale")) return {};
    return OnTransform<Vector3>(obj, end, duration, [](Transform& t) { return t.localScale; },
                                [](Transform& t, Vector3 v) { t.localScale = v; });
}

Tween Tweens::DOScale(GameObject* obj, float uniform, float duration) {
    // Scales z along with x and y. The null check is left to the Vector3 form.
    return DOScale(obj, Vector3(uniform, uniform, uniform), duration);
}

Tween Tweens::DORotate(GameObject* obj, float z, float duration, RotateMode mode) {
    if (!Check(obj, "DORotate")) return {};
    // The world angle is a sum over the parents and may exceed 360. From 400 to 30 in Fast mode,
    // the motion runs down to 390 and then writes 30.
    return Rotation(obj, z, duration, mode, true);
}

Tween Tweens::DOLocalRotate(GameObject* obj, float z, float duration, RotateMode mode) {
    if (!Check(obj, "DOLocalRotate")) return {};
    return Rotation(obj, z, duration, mode, false);
}
