#pragma once
#include <concepts>
#include <functional>
#include <type_traits>
#include "platform/core/Math.h"
#include "platform/core/Tween.h"

class GameObject;

// How a rotation reaches its end angle (degrees, about the axis facing the
// viewer). Fast: the short way round, at most half a turn. FastBeyond360:
// literally from the start angle to the end angle, so 0 -> 360 turns a full
// circle. Add: the end angle is an amount added to the start angle.
enum class RotateMode { Fast, FastBeyond360, Add };

// Kinds of value a tween can drive; vectors and colours are blended per
// component (colour including alpha).
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> ||
                     std::same_as<T, Vector3> || std::same_as<T, Color>;

// Constructors of tweens. Every tween starts with the manager's default ease,
// no delay, one play, on game time; the start value is read when the tween
// starts (after its delay), not when it is made. A tween tied to an object
// is dropped once that object is destroyed.
namespace Tweens {

// Any value reachable through a getter and a setter, e.g. an image's colour:
//   Tweens::To<Color>([img] { return img->color; }, [img](Color c) { img->color = c; },
//                     Color(1, 1, 1, 0), 0.5f, img->gameObject);
// The value type is taken from `end`.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter,
         T end, float duration, GameObject* target = nullptr);

// The same, spelled by type with the object first; what the UI and effect
// code uses for colours, opacity, anchored positions and plain numbers.
Tween ToFloat(GameObject* target, std::function<float()> getter, std::function<void(float)> setter,
              float end, float duration);
Tween ToVector2(GameObject* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                Vector2 end, float duration);
Tween ToVector3(GameObject* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                Vector3 end, float duration);
Tween ToColor(GameObject* target, std::function<Color()> getter, std::function<void(Color)> setter,
              Color end, float duration);
// An angle in degrees, reached as `mode` says.
Tween ToAngle(GameObject* target, std::function<float()> getter, std::function<void(float)> setter,
              float endDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Transform tweens. Move* work in world space, LocalMove* relative to the
// parent. The X/Y forms change one axis and leave the others to whoever
// else moves the object.
Tween DOMove(GameObject* obj, Vector3 end, float duration);
Tween DOMoveX(GameObject* obj, float x, float duration);
Tween DOMoveY(GameObject* obj, float y, float duration);
Tween DOLocalMove(GameObject* obj, Vector3 end, float duration);
Tween DOLocalMoveX(GameObject* obj, float x, float duration);
Tween DOLocalMoveY(GameObject* obj, float y, float duration);
Tween DOScale(GameObject* obj, Vector3 end, float duration);
Tween DOScale(GameObject* obj, float uniform, float duration);
Tween DORotate(GameObject* obj, float z, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(GameObject* obj, float z, float duration, RotateMode mode = RotateMode::Fast);

}  // namespace Tweens
