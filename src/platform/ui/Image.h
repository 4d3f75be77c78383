#pragma once
#include <string>
#include <vector>
#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

// A picture (or a plain colour when it has none) in the rectangle.
//
// Filled images show a fraction of the picture: horizontal (origin 0 left,
// 1 right), vertical (0 bottom, 1 top), or a radial sweep around a corner
// (Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right), an
// edge (Radial180: 0 bottom, 1 left, 2 top, 3 right) or the centre
// (Radial360, starting at 0 bottom, 1 right, 2 top, 3 left). fillAmount is
// kept as set and drawn clamped to 0..1, so a negative value shows nothing.
class Image : public Graphic {
    BG_COMPONENT(Image)
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Picture sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetSprite(const std::string& path) { sprite = Picture::Load(path); }
    // Sizes the rectangle to the picture's own pixel size.
    void SetNativeSize();

    // The visible part as a polygon in the unit square (y up), for the
    // current fill settings; empty when nothing shows.
    std::vector<Vector2> VisiblePolygon() const;
    static std::vector<Vector2> FillPolygon(FillMethod method, float amount, int origin, bool clockwise);

    void Draw(const UIDrawContext& ctx) override;
    // The rectangle the picture actually covers (preserveAspect shrinks it).
    Rect DrawnRect() const;
};
