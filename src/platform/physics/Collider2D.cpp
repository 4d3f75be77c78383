/*
 * Keeps one Box2D fixture in step with a collider component and the object it sits on. Awake
 * registers the collider and attaches it to the nearest Rigidbody2D or to a static body of its
 * own; OnEnable and OnDisable then make and remove the fixture. Setters act at once, while Refresh
 * compares the object's parent, place, scale and layer with the values last seen and does the
 * least work that brings the fixture up to date. Shape changes replace the fixture through
 * DestroyFixture and CreateFixture, which also keep the world's shape list and the body's mass
 * current.
 */
#include "platform/physics/Collider2D.h"
#include <algorithm>
#include <cmath>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlatformEffector2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
bool SameMatrix(const Affine2D& x, const Affine2D& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}
}  // namespace

Collider2D::~Collider2D() {
    // Reached without OnDestroy when a whole scene is dropped at once.
    if (registryIndex_ < 0 && !fixture_ && !ownBody_ && !rigidbody_) return;
    auto& w = PhysicsWorld::Get();
    w.Remove(this);
    w.UnlistShape(this);
    if (fixture_) {
        // Partners are going too; nobody is told about these contacts.
        fixture_->GetUserData().pointer = 0;
        fixture_->GetBody()->DestroyFixture(fixture_);
        fixture_ = nullptr;
    }
    if (rigidbody_) {
        auto& list = rigidbody_->colliders_;
        // The body outlives this collider in some teardown orders, so its list must not keep the
        // pointer.
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        rigidbody_ = nullptr;
    }
    if (ownBody_) w.world().DestroyBody(ownBody_);
    ownBody_ = nullptr;
    w.Forget(GetInstanceID());
}

const std::string& Collider2D::tag() const {
    static const std::string none;
    return gameObject ? gameObject->tag : none;
}

// An enabled effector decides alone, even against the tag; with none, or a disabled one, the
// "Platform" tag does.
bool Collider2D::IsOneWay() const {
    if (!gameObject) return false;
    if (auto* e = gameObject->GetComponent<PlatformEffector2D>(); e && e->enabled()) return e->useOneWay;
    return gameObject->tag == "Platform";
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // Sensor and density are fixture settings; a new fixture starts the
    // contacts over, as a collider that changes kind should.
    if (fixture_) {
        DestroyFixture();
        CreateFixture();
    }
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    if (!(friction >= 0)) return;
    friction_ = friction;
    // Box2D mixes friction when a contact begins, so contacts that already exist keep their old
    // value.
    if (fixture_) fixture_->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    if (!(bounciness >= 0)) return;
    bounciness_ = bounciness;
    if (fixture_) fixture_->SetRestitution(bounciness);
}

void Collider2D::ShapeChanged() {
    shapeMatrixValid_ = false;  // size, radius or offset changed
    // Nothing to rebuild yet: CreateFixture works out the outline from the new values when the
    // shape is wanted.
    if (registryIndex_ < 0 || !wantShape_) return;
    ColliderShape s = ShapeIn(ToBodyMatrix());
    // An equal outline keeps its fixture, and with it the running contacts.
    if (fixture_ && s == shape_) return;
    DestroyFixture();
    CreateFixture();
}

void Collider2D::Awake() {
    // Registration comes before Attach because CreateFixture does nothing while registryIndex_ is
    // negative.
    PhysicsWorld::Get().Add(this);
    Attach();
}

void Collider2D::OnEnable() {
    wantShape_ = true;
    CreateFixture();
}

void Collider2D::OnDisable() {
    wantShape_ = false;
    DestroyFixture();
}

void Collider2D::OnDestroy() { Release(); }

void Collider2D::Release() {
    auto& w = PhysicsWorld::Get();
    w.Remove(this);
    Detach();
    w.Forget(GetInstanceID());
}

// Multiplies the local matrices from this object up to, but not including, the body's object, then
// applies the body's world scale, since a Box2D body holds only position and angle. A child at (2,
// 0) under a body scaled (3, 1) ends up at (6, 0). For a collider on the body's own object the
// loop does not run and only the scale remains.
Affine2D Collider2D::ToBodyMatrix() const {
    const GameObject* bodyObj = rigidbody_ ? rigidbody_->gameObject : gameObject;
    Affine2D rel;
    for (const GameObject* g = gameObject; g && g != bodyObj; g = g->parent()) rel = g->transform.LocalMatrix() * rel;
    Vector2 s = bodyObj->transform.lossyScale();
    return Affine2D{s.x, 0, 0, s.y, 0, 0} * rel;
}

b2Body* Collider2D::Body() const { return rigidbody_ ? rigidbody_->body_ : ownBody_; }

void Collider2D::Attach() {
    parentSeen_ = gameObject->parent();
    if (Rigidbody2D* rb = PhysicsWorld::NearestBody(gameObject)) {
        rigidbody_ = rb;
        rb->colliders_.push_back(this);
    } else {
        Vector3 p = transform().position();
        float angle = transform().rotationZ();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = angle * Mathf::Deg2Rad;
        ownBody_ = PhysicsWorld::Get().world().CreateBody(&def);
        // Remembered in the object's own units, so Refresh can tell by exact comparison whether
        // the object has moved.
        ownBodyPos_ = {p.x, p.y};
        ownBodyAngle_ = angle;
    }
    CreateFixture();
}

void Collider2D::Detach() {
    // The fixture goes first, while rigidbody_ is still set, so that DestroyFixture can refresh
    // the mass of the body left behind.
    DestroyFixture();
    if (rigidbody_) {
        auto& list = rigidbody_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        rigidbody_ = nullptr;
    }
    if (ownBody_) PhysicsWorld::Get().world().DestroyBody(ownBody_);
    ownBody_ = nullptr;
}

void Collider2D::MoveTo(Rigidbody2D*) {
    Detach();
    Attach();
}

void Collider2D::CreateFixture() {
    // These guards let callers ask freely: a second call, a disabled collider or an unregistered
    // one changes nothing.
    if (fixture_ || !wantShape_ || registryIndex_ < 0) return;
    b2Body* body = Body();
    if (!body) return;
    shapeMatrix_ = ToBodyMatrix();
    shapeMatrixValid_ = true;
    shape_ = ShapeIn(shapeMatrix_);
    layer_ = gameObject->layer;
    b2PolygonShape poly;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape_.kind == ColliderShape::Kind::Polygon) {
        b2Vec2 pts[8];
        for (int i = 0; i < shape_.count; ++i) pts[i] = ToB2(shape_.points[i]);
        // Set builds the convex hull itself, so corners whose order a mirrored scale has reversed
        // still make a valid polygon.
        poly.Set(pts, shape_.count);
        def.shape = &poly;
    } else if (shape_.kind == ColliderShape::Kind::Circle) {
        circle.m_p = ToB2(shape_.center);
        circle.m_radius = shape_.radius;
        def.shape = &circle;
    } else {
        return;  // no area yet; Refresh tries again every step
    }
    // Triggers carry no weight, so a large pick-up area does not move the
    // body's centre of mass.
    def.density = isTrigger_ ? 0.f : 1.f;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D copies the shape, so the local poly and circle may go out of scope afterwards.
    fixture_ = body->CreateFixture(&def);
    fixtureSerial_ = PhysicsWorld::NewFixtureSerial();
    PhysicsWorld::Get().ListShape(this);
    if (rigidbody_) rigidbody_->RefreshMass();
    // A sleeping body would not notice the new shape: a dynamic owner is woken itself, otherwise
    // the bodies overlapping the fixture are.
    if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
    else PhysicsWorld::Get().WakeOverlapping(fixture_);
}

void Collider2D::DestroyFixture() {
    if (!fixture_) return;
    b2Body* body = fixture_->GetBody();
    b2Fixture* f = fixture_;
    // Taken off the list while fixture_ is still set and before Box2D frees it, so listed queries
    // cannot meet a freed fixture.
    PhysicsWorld::Get().UnlistShape(this);
    fixture_ = nullptr;  // HasShape() is false while Box2D reports the ends
    body->DestroyFixture(f);
    if (rigidbody_ && rigidbody_->body_ == body) rigidbody_->RefreshMass();
}

void Collider2D::Refresh() {
    if (registryIndex_ < 0) return;
    if (gameObject->parent() != parentSeen_) {
        parentSeen_ = gameObject->parent();
        // A new parent under the same body needs no new attachment; the matrix check below picks
        // up the changed path.
        if (PhysicsWorld::NearestBody(gameObject) != rigidbody_) {
            Detach();
            Attach();
            return;
        }
    }
    if (ownBody_) {
        Vector3 p = transform().position();
        float angle = transform().rotationZ();
        if (p.x != ownBodyPos_.x || p.y != ownBodyPos_.y || angle != ownBodyAngle_) {
            ownBody_->SetTransform(b2Vec2(p.x, p.y), angle * Mathf::Deg2Rad);
            // Marks the world's shapes as changed, so a CastMemo looks at them again instead of
            // trusting its last check.
            PhysicsWorld::Get().ShapesChanged();
            ownBodyPos_ = {p.x, p.y};
            ownBodyAngle_ = angle;
            if (fixture_) PhysicsWorld::Get().WakeOverlapping(fixture_);
        }
    }
    if (!wantShape_) return;
    const Affine2D m = ToBodyMatrix();
    // Same map and same parameters: the shape in the world is still right.
    if (!fixture_ || !shapeMatrixValid_ || !SameMatrix(m, shapeMatrix_)) {
        ColliderShape s = ShapeIn(m);
        // A changed matrix need not change the outline: a centred circle of radius 0.5 whose scale
        // goes from (2, 1) to (2, 1.5) keeps radius 1, so only the stored matrix is updated.
        if (!fixture_ || s != shape_) {
            if (!fixture_ && s.kind == ColliderShape::Kind::None) return;
            DestroyFixture();
            CreateFixture();
            return;
        }
        shapeMatrix_ = m;
        shapeMatrixValid_ = true;
    }
    // fixture_ is set here, as each path without one has returned above. A layer change only needs
    // the contacts filtered again, not a new fixture.
    if (gameObject->layer != layer_) {
        layer_ = gameObject->layer;
        fixture_->Refilter();
        if (fixture_->GetBody()->GetType() == b2_dynamicBody) fixture_->GetBody()->SetAwake(true);
        else PhysicsWorld::Get().WakeOverlapping(fixture_);
    }
}

// Reads the fixture, not the object, so a move made since the last sync does not show. Polygon
// points come in Box2D's hull order, which may differ from the order ShapeIn gave.
ColliderShape Collider2D::WorldShape() const {
    ColliderShape out;
    if (!fixture_) return out;
    const b2Transform& xf = fixture_->GetBody()->GetTransform();
    const b2Shape* s = fixture_->GetShape();
    if (s->GetType() == b2Shape::e_circle) {
        out.kind = ColliderShape::Kind::Circle;
        out.center = FromB2(b2Mul(xf, static_cast<const b2CircleShape*>(s)->m_p));
        out.radius = s->m_radius;
        return out;
    }
    const auto* poly = static_cast<const b2PolygonShape*>(s);
    out.kind = ColliderShape::Kind::Polygon;
    out.count = poly->m_count;
    for (int i = 0; i < poly->m_count; ++i) out.points[i] = FromB2(b2Mul(xf, poly->m_vertices[i]));
    return out;
}
