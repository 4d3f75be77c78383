/*
 * Paints the physics world as coloured outlines, points and lines. Each draw call fetches a new
 * view and goes through its shapes, then its contacts, then its casts, keeping nothing for the
 * next call.
 */
#include "app/PhysicsOverlay.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/DebugDraw.h"
#include "platform/ui/RenderModule.h"

namespace {
Color shapeColor(const PhysicsDebugShape& s) {
    // The order decides: a one-way trigger gets the trigger colour, and either flag hides the body
    // type.
    if (s.trigger) return {1.f, 0.85f, 0.2f, 1};
    if (s.oneWay) return {0.3f, 0.8f, 1.f, 1};
    switch (s.body) {
        case PhysicsDebugShape::Body::Dynamic: return s.sleeping ? Color{0.5f, 0.7f, 0.5f, 1} : Color{0.2f, 1.f, 0.3f, 1};
        case PhysicsDebugShape::Body::Kinematic: return {0.8f, 0.5f, 1.f, 1};
        default: return {0.75f, 0.75f, 0.75f, 1};
    }
}

void draw(DebugDraw& dd) {
    PhysicsDebugView view = Physics2D::DebugShapes();
    for (const auto& s : view.shapes) {
        if (s.circle) dd.Circle(s.center, s.radius, shapeColor(s));
        else dd.Polygon(s.points, shapeColor(s));
    }
    for (const auto& c : view.contacts) {
        dd.Point(c.point, c.trigger ? Color{1, 0.85f, 0.2f, 1} : Color{1, 0.3f, 0.3f, 1});
        // A contact at (2, 1) with normal (0, 1) gets a line to (2, 1.3).
        dd.Line(c.point, c.point + c.normal * 0.3f, {1, 0.3f, 0.3f, 1});
    }
    for (const auto& k : view.casts) {
        Color col = k.hit ? Color{1, 0.4f, 0.2f, 1} : Color{0.4f, 0.6f, 1, 1};
        // A cast of distance 5 that hit at 2 is drawn only to origin + direction * 2.
        Vector2 end = k.origin + k.direction * (k.hit ? k.hitDistance : k.distance);
        if (k.box) {
            dd.Box(k.origin, k.size, k.angle, col);
            dd.Box(end, k.size, k.angle, col);
        }
        dd.Line(k.origin, end, col);
        if (k.hit) dd.Point(k.hitPoint, col);
    }
}
}  // namespace

void PhysicsOverlay::Install() { RenderModule::SetDebugOverlay(draw); }
