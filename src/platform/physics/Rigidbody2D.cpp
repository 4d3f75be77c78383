#include "platform/physics/Rigidbody2D.h"
#include <algorithm>
#include <cmath>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Reached without OnDestroy when a whole scene is dropped at once; the
    // parent chain may already be half gone, so colliders only let go.
    if (registryIndex_ < 0 && !body_) return;
    auto& w = PhysicsWorld::Get();
    w.Remove(this);
    for (Collider2D* c : colliders_) {
        w.UnlistShape(c);
        if (c->fixture_) c->fixture_->GetUserData().pointer = 0;
        c->fixture_ = nullptr;
        c->rigidbody_ = nullptr;
    }
    colliders_.clear();
    if (body_) w.world().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::Awake() {
    auto& w = PhysicsWorld::Get();
    w.Add(this);
    CreateBody();
    // Colliders that woke before this body (earlier in a template, or on
    // children) stood on bodies of their own until now.
    for (Collider2D* c : gameObject->GetComponentsInChildren<Collider2D>(true))
        if (c->registryIndex_ >= 0 && c->rigidbody_ != this && PhysicsWorld::NearestBody(c->gameObject) == this)
            c->MoveTo(this);
}

void Rigidbody2D::CreateBody() {
    auto& w = PhysicsWorld::Get();
    Vector3 p = transform().position();
    float angle = transform().rotationZ();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position.Set(p.x, p.y);
    def.angle = angle * Mathf::Deg2Rad;
    def.linearVelocity = ::ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.enabled = wantEnabled_;
    body_ = w.world().CreateBody(&def);
    lastPos_ = {p.x, p.y};
    lastAngle_ = angle;
    lastBodyPos_ = lastPos_;
    lastBodyAngle_ = def.angle;
    RefreshMass();
    if (pendingForce_.x != 0 || pendingForce_.y != 0) body_->ApplyForceToCenter(::ToB2(pendingForce_), true);
    if (pendingImpulse_.x != 0 || pendingImpulse_.y != 0) body_->ApplyLinearImpulseToCenter(::ToB2(pendingImpulse_), true);
    pendingForce_ = pendingImpulse_ = {};
}

void Rigidbody2D::OnEnable() {
    wantEnabled_ = true;
    if (!body_) return;
    SyncTeleport();  // the object may have been moved while switched off
    body_->SetEnabled(true);
    PhysicsWorld::Get().ShapesChanged();
    body_->SetAwake(true);
}

void Rigidbody2D::OnDisable() {
    wantEnabled_ = false;
    if (body_) body_->SetEnabled(false);
    PhysicsWorld::Get().ShapesChanged();
}

void Rigidbody2D::OnDestroy() { Release(); }

void Rigidbody2D::Release() {
    auto& w = PhysicsWorld::Get();
    w.Remove(this);
    auto cols = std::move(colliders_);
    colliders_.clear();
    for (Collider2D* c : cols) {
        c->DestroyFixture();
        c->rigidbody_ = nullptr;
        // A collider that stays (only this component was destroyed) moves to
        // the next body up, or becomes static.
        bool stays = c->registryIndex_ >= 0 && !c->IsPendingDestroy() && c->gameObject &&
                     !c->gameObject->IsPendingDestroy();
        if (stays) c->Attach();
    }
    if (body_) w.world().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::RefreshMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Box2D derives mass from the shapes; the game sets it per body. Scaling
    // keeps the centre and the shape of the inertia.
    if (md.mass > 0) {
        md.I *= mass_ / md.mass;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(ToB2(type));
    PhysicsWorld::Get().ShapesChanged();  // a body made static has its boxes fitted again
    RefreshMass();
    body_->SetAwake(true);
}

Vector2 Rigidbody2D::velocity() const {
    if (body_) return FromB2(body_->GetLinearVelocity());
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!finite(v)) {
        Log::Error("Rigidbody2D on \"" + gameObject->name + "\": velocity must be finite");
        return;
    }
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(::ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    if (body_) return body_->GetAngularVelocity() * Mathf::Rad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degPerSecond) {
    if (!std::isfinite(degPerSecond)) return;
    angularVelocity_ = degPerSecond;
    if (body_) body_->SetAngularVelocity(degPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale)) return;
    gravityScale_ = scale;
    if (body_) {
        body_->SetGravityScale(scale);
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetMass(float mass) {
    if (!(mass > 0) || !std::isfinite(mass)) {
        Log::Error("Rigidbody2D on \"" + (gameObject ? gameObject->name : std::string("?")) +
                   "\": mass must be above 0, got " + std::to_string(mass));
        return;
    }
    mass_ = mass;
    RefreshMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    RefreshMass();
}

void Rigidbody2D::SetDrag(float drag) {
    if (!(drag >= 0)) return;
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!(drag >= 0)) return;
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!finite(force)) {
        Log::Error("Rigidbody2D on \"" + (gameObject ? gameObject->name : std::string("?")) + "\": force must be finite");
        return;
    }
    if (!body_) {
        (mode == ForceMode2D::Force ? pendingForce_ : pendingImpulse_) += force;
        return;
    }
    // Box2D keeps forces until the end of the next step and then clears
    // them, which is exactly "a force applied for one step".
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(::ToB2(force), true);
    else body_->ApplyLinearImpulseToCenter(::ToB2(force), true);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    if (!finite(position)) return;
    pendingMove_ = position;
}

Vector2 Rigidbody2D::position() const {
    if (body_) return FromB2(body_->GetPosition());
    return transform().position().xy();
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * Mathf::Rad2Deg;
    return transform().rotationZ();
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::SyncTeleport() {
    if (!body_) return false;
    Vector3 p = transform().position();
    float angle = transform().rotationZ();
    if (p.x == lastPos_.x && p.y == lastPos_.y && angle == lastAngle_) return false;
    body_->SetTransform(b2Vec2(p.x, p.y), angle * Mathf::Deg2Rad);
    PhysicsWorld::Get().ShapesChanged();
    lastPos_ = {p.x, p.y};
    lastAngle_ = angle;
    lastBodyPos_ = lastPos_;
    lastBodyAngle_ = body_->GetAngle();
    WakeAfterMove();
    return true;
}

void Rigidbody2D::WakeAfterMove() {
    if (body_->GetType() == b2_dynamicBody) {
        body_->SetAwake(true);
        return;
    }
    // A static or kinematic body put into sleeping bodies would not be noticed.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) PhysicsWorld::Get().WakeOverlapping(f);
}

void Rigidbody2D::SyncFromTransform(float dt) {
    if (!body_ || !body_->IsEnabled()) return;
    SyncTeleport();
    if (pendingMove_) {
        b2Vec2 p = body_->GetPosition();
        b2Vec2 delta(pendingMove_->x - p.x, pendingMove_->y - p.y);
        // Box2D caps how far a body travels in one step; a longer move
        // would stop short, so it becomes a jump.
        if (body_->GetType() == b2_staticBody || delta.Length() >= 0.95f * b2_maxTranslation) {
            body_->SetTransform(b2Vec2(pendingMove_->x, pendingMove_->y), body_->GetAngle());
            WakeAfterMove();
        } else {
            velocityBeforeMove_ = FromB2(body_->GetLinearVelocity());
            body_->SetLinearVelocity(b2Vec2(delta.x / dt, delta.y / dt));
            body_->SetAwake(true);
        }
        pendingMove_.reset();
    }
}

void Rigidbody2D::AfterStep() {
    if (!body_ || !body_->IsEnabled()) return;
    if (velocityBeforeMove_) {
        body_->SetLinearVelocity(::ToB2(*velocityBeforeMove_));
        velocityBeforeMove_.reset();
    }
    WriteToTransform();
}

void Rigidbody2D::WriteToTransform() {
    b2Vec2 p = body_->GetPosition();
    float a = body_->GetAngle();
    if (p.x == lastBodyPos_.x && p.y == lastBodyPos_.y && a == lastBodyAngle_) return;
    Transform& t = transform();
    t.SetPosition({p.x, p.y, t.position().z});
    if (a != lastBodyAngle_) t.SetRotationZ(a * Mathf::Rad2Deg);
    lastBodyPos_ = {p.x, p.y};
    lastBodyAngle_ = a;
    // Read back what the transform holds, so the next step can tell a move
    // by code from float rounding in a parent's space.
    lastPos_ = t.position().xy();
    lastAngle_ = t.rotationZ();
}
