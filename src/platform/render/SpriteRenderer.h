#pragma once
#include <string>
#include "platform/render/Picture.h"
#include "platform/render/WorldRenderer.h"

// A picture in the world, placed by its pivot at the object's position and
// sized by its native size over its pixels per unit (or by `size`).
class SpriteRenderer : public WorldRenderer {
    BG_COMPONENT(SpriteRenderer)
public:
    Picture sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // World size to draw at; (0, 0) uses the picture's own size.
    Vector2 size{0, 0};

    void SetSprite(const std::string& path) { sprite = Picture::Load(path); }
    // The drawn rectangle in the object's local units.
    Rect LocalBounds() const;
    void Collect(const DrawContext& ctx) override;
};
