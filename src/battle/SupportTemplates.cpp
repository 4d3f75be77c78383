#include "battle/SupportTemplates.h"
#include "battle/GunTargetController.h"
#include "battle/HitTargetController.h"
#include "battle/PlaneSupport.h"
#include "battle/UnitController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Drawing order on the fighters' layer: the plane behind everyone, the
// unit in front of the enemies and behind the hero.
constexpr int kPlaneOrder = -30;
constexpr int kUnitOrder = 10;

GameObject* BuildUnit() {
    const float w = 0.6f, h = 1.4f;
    GameObject* root = GameObject::Create("Unit");
    root->layer = LayerMask::NameToLayer("Allies");
    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetMass(1.f);

    // The standing box: off while dropping through a ledge. It is the unit's
    // only collider, so no hit box of the enemies' side can find it.
    GameObject* box = GameObject::Create("box", root);
    box->layer = root->layer;
    auto* stand = box->AddComponent<BoxCollider2D>();
    stand->SetSize({w, h});
    stand->SetOffset({0, h / 2});

    GameObject* shadow = GameObject::Create("Shadow", root);
    auto* s = shadow->AddComponent<SpriteRenderer>();
    s->SetSprite("Demo/shadow");
    s->size = {0.5f, 0.1f};
    s->SetSortingLayer("Default");
    s->sortingOrder = -10;

    GameObject* bodyObj = GameObject::Create("Body", root);
    auto* body = bodyObj->AddComponent<SkeletonAnimation>();
    body->skeletonDataPath = "Unit/unit";
    body->startingAnimation = "stand";
    body->sortingOrder = kUnitOrder;

    auto* u = root->AddComponent<UnitController>();
    u->skeletonUnit = body;
    u->Shadow = shadow;
    u->box = box;
    auto* hit = root->AddComponent<HitTargetController>();
    auto* gun = root->AddComponent<GunTargetController>();
    gun->_hitTarget = hit;
    u->_GunTarget = gun;
    return root;
}

GameObject* BuildPlane() {
    GameObject* root = GameObject::Create("planeSupport");
    // The airship flies low enough to stay under the top of the view, its
    // gift hanging just over the fighters' heads.
    GameObject* bodyObj = GameObject::Create("Body", root);
    bodyObj->transform.localPosition = {0, -1.2f, 0};
    auto* body = bodyObj->AddComponent<SkeletonAnimation>();
    body->skeletonDataPath = "Plane/plane";
    body->startingAnimation = "run_gift";
    body->sortingOrder = kPlaneOrder;
    auto* plane = root->AddComponent<PlaneSupport>();
    plane->skeletonFly = body;
    return root;
}

}  // namespace

void RegisterSupportTemplates() {
    Resources::RegisterTemplate("UIGamePlay/Unit", BuildUnit);
    Resources::RegisterTemplate("UIGamePlay/planeSupport", BuildPlane);
}
