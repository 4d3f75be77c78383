#pragma once
#include <string>
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

class GameObject;
class SkeletonAnimation;
class SpriteRenderer;

// Pieces the battle's object templates are built from, so every effect and
// shot is put together the same way.
namespace TemplateParts {
// An effect's figure: its skeleton playing its one animation ("animation")
// on the effect layer.
SkeletonAnimation* AddEffectFigure(GameObject* g, const std::string& skeleton, bool loop);
// A plain picture on the effect layer, for effects whose figure is missing.
SpriteRenderer* AddEffectPicture(GameObject* g, const std::string& picture, Vector2 size);
// A weightless, non-turning body with a trigger box: a shot pushed once by
// its launcher that hits through contacts.
void AddFlyingTrigger(GameObject* g, Vector2 boxSize);
// Registers a template unless another part of the battle already did.
void RegisterIfAbsent(const std::string& path, Resources::Builder build);
}  // namespace TemplateParts
