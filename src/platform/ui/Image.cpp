/*
 * Draws a picture or plain colour, whole or partly filled, into the object's rectangle. The fill
 * settings become a polygon in a unit square, which Draw maps onto DrawnRect and then to pixels,
 * using the same unit coordinates for the texture. Partial fills therefore cut the picture instead
 * of squeezing it. Radial fills are built by sweep, whose first point is the centre, and the
 * triangle fan in Draw relies on that order.
 */
#include "platform/ui/Image.h"
#include <algorithm>
#include <cmath>
#include <iterator>
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void Image::SetNativeSize() {
    if (!sprite.valid()) return;
    RectTransform* rt = rectTransform();
    Vector2 n = sprite.nativeSize();
    // Goes through the anchors, so the final size is the picture's even when the rectangle
    // stretches with its parent.
    rt->SetSizeWithCurrentAnchors(0, n.x);
    rt->SetSizeWithCurrentAnchors(1, n.y);
}

namespace {
float angleOf(Vector2 d) { return std::atan2(d.y, d.x) * Mathf::Rad2Deg; }
float wrap360(float a) {
    // fmod keeps the sign of its input, so -90 stays -90 here and needs the added turn to become
    // 270.
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}
Vector2 dirOf(float deg) { return {std::cos(deg * Mathf::Deg2Rad), std::sin(deg * Mathf::Deg2Rad)}; }

// Where a ray from c (inside or on the unit square) leaves the square.
Vector2 rayExit(Vector2 c, Vector2 d) {
    // Takes the nearest side the ray is heading for. From (0.5, 0.5) towards (1, 0) only the right
    // side counts, t is 0.5 and the exit is (1, 0.5). Components near zero are skipped to avoid
    // dividing by them.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    if (t > 1e8f) t = 0;
    Vector2 p = c + d * t;
    // Rounding can land slightly outside the square, which would also push texture coordinates
    // past the picture's edge.
    return {Mathf::Clamp01(p.x), Mathf::Clamp01(p.y)};
}

// Builds the outline as centre, start point on the border, the square's corners passed on the way,
// then the end point. Without those corners the outline would cut straight across them.
std::vector<Vector2> sweep(Vector2 c, float startDeg, float sweepDeg, bool clockwise) {
    std::vector<Vector2> poly;
    if (sweepDeg <= 0) return poly;
    float sign = clockwise ? -1.f : 1.f;
    poly.push_back(c);
    poly.push_back(rayExit(c, dirOf(startDeg)));
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<std::pair<float, Vector2>> passed;
    for (auto& k : corners) {
        Vector2 d = k - c;
        // A corner that is the centre itself, as in Radial90, has no direction to measure.
        if (d.Length() < 1e-6f) continue;
        float rel = wrap360(sign * (angleOf(d) - startDeg));
        // The margins drop corners that coincide with the start or end point, which are added
        // separately.
        if (rel > 1e-4f && rel < sweepDeg - 1e-4f) passed.push_back({rel, k});
    }
    // Corners are collected in table order but must follow the direction of the sweep, or the
    // outline would cross itself.
    std::sort(passed.begin(), passed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& p : passed) poly.push_back(p.second);
    poly.push_back(rayExit(c, dirOf(startDeg + sign * sweepDeg)));
    return poly;
}
}  // namespace

std::vector<Vector2> Image::FillPolygon(FillMethod m, float amount, int origin, bool cw) {
    float f = Mathf::Clamp01(amount);
    if (f <= 0) return {};
    // Brings any origin into 0..3 for the tables below, negatives included: 5 becomes 1 and -1
    // becomes 3.
    origin = ((origin % 4) + 4) % 4;
    switch (m) {
        case FillMethod::Horizontal:
            if (origin % 2 == 0) return {{0, 0}, {f, 0}, {f, 1}, {0, 1}};
            return {{1 - f, 0}, {1, 0}, {1, 1}, {1 - f, 1}};
        case FillMethod::Vertical:
            if (origin % 2 == 0) return {{0, 0}, {1, 0}, {1, f}, {0, f}};
            return {{0, 1 - f}, {1, 1 - f}, {1, 1}, {0, 1}};
        case FillMethod::Radial90: {
            // Corner centre; the sweep starts along one edge and turns 90 degrees.
            static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Angles run counter-clockwise from the right. Origin 0 clockwise starts at 90 (up the
            // left edge); at amount 0.5 it turns to 45, giving the triangle (0,0), (0,1), (1,1).
            // Counter-clockwise starts from the other edge, 90 degrees lower.
            static const float cwStart[4] = {90, 0, 270, 180};
            float start = cw ? cwStart[origin] : wrap360(cwStart[origin] - 90);
            return sweep(centres[origin], start, 90 * f, cw);
        }
        case FillMethod::Radial180: {
            static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float cwStart[4] = {180, 90, 0, 270};
            float start = cw ? cwStart[origin] : wrap360(cwStart[origin] + 180);
            return sweep(centres[origin], start, 180 * f, cw);
        }
        case FillMethod::Radial360: {
            static const float starts[4] = {270, 0, 90, 180};
            // A full turn needs no centre or cut line, so it takes the plain four-corner outline.
            if (f >= 1) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            return sweep({0.5f, 0.5f}, starts[origin], 360 * f, cw);
        }
    }
    return {};
}

namespace {
// A whole picture's outline: the unit square.
constexpr Vector2 kWhole[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}  // namespace

std::vector<Vector2> Image::VisiblePolygon() const {
    if (type == Type::Simple) return {std::begin(kWhole), std::end(kWhole)};
    return FillPolygon(fillMethod, fillAmount, fillOrigin, fillClockwise);
}

Rect Image::DrawnRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect || !sprite.valid()) return r;
    Vector2 n = sprite.nativeSize();
    if (n.x <= 0 || n.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    // The smaller ratio makes the whole picture fit. A 50x50 picture in a 200x100 rectangle gets k
    // = 2, is drawn 100x100 and moves 50 right to sit centred.
    float k = std::min(r.width / n.x, r.height / n.y);
    float w = n.x * k, h = n.y * k;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

void Image::Draw(const UIDrawContext& ctx) {
    Color c = DrawColor(ctx.alpha);
    if (c.a <= 0.f) return;
    // Most images are whole pictures: their outline is taken as it stands
    // instead of made anew for every image every frame.
    std::vector<Vector2> filled;
    const Vector2* poly = kWhole;
    size_t corners = 4;
    if (type != Type::Simple) {
        filled = VisiblePolygon();
        // poly points into filled, so filled must live outside this block until the vertices are
        // built.
        poly = filled.data();
        corners = filled.size();
    }
    if (corners < 3) return;
    Rect r = DrawnRect();
    if (r.width == 0 || r.height == 0) return;
    Affine2D m = ctx.worldToPixel * gameObject->transform.WorldMatrix();
    SDL_Texture* tex = nullptr;
    if (sprite.valid()) {
        Vector2 a = m.Apply(r.min()), b = m.Apply({r.xMax(), r.yMin()}), d = m.Apply({r.xMin(), r.yMax()});
        // The texture is requested for the lengths of the bottom and left edges in pixels, after
        // all scaling and rotation.
        tex = sprite.TextureFor(Vector2::Distance(a, b), Vector2::Distance(a, d));
        if (!tex) return;
        Color sc = sprite.solidColor();
        c = {c.r * sc.r, c.g * sc.g, c.b * sc.b, c.a * sc.a};
    }
    auto vertexAt = [&](Vector2 p) {
        // The unit square has y up while the texture's v runs from the top, hence 1 - p.y.
        return Renderer2D::Vertex{m.Apply({r.x + p.x * r.width, r.y + p.y * r.height}), c, {p.x, 1 - p.y}};
    };
    if (corners == 4) {
        // A whole (or straight-cut) picture is one quad, which the renderer
        // can blit where triangles would be drawn badly.
        Renderer2D::Vertex quad[4] = {vertexAt(poly[0]), vertexAt(poly[1]), vertexAt(poly[2]), vertexAt(poly[3])};
        Renderer2D::DrawQuad(tex, quad);
        return;
    }
    std::vector<Renderer2D::Vertex> verts;
    verts.reserve(corners);
    for (size_t i = 0; i < corners; ++i) verts.push_back(vertexAt(poly[i]));
    std::vector<int> idx;
    // A fan around point 0. This holds for radial fills beyond half a turn too, because point 0 is
    // the sweep's centre and sees the whole outline.
    for (size_t i = 1; i + 1 < verts.size(); ++i) {
        idx.push_back(0);
        idx.push_back(static_cast<int>(i));
        idx.push_back(static_cast<int>(i + 1));
    }
    Renderer2D::DrawTriangles(tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                              static_cast<int>(idx.size()));
}
