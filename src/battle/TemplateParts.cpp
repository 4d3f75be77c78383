/*
 * Adds ready-configured components to the object a caller passes in, and guards template
 * registration so that the first builder given for a path stays in force. The helpers keep no
 * state of their own.
 */
#include "battle/TemplateParts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace TemplateParts {

SkeletonAnimation* AddEffectFigure(GameObject* g, const std::string& skeleton, bool loop) {
    auto* body = g->AddComponent<SkeletonAnimation>();
    body->skeletonDataPath = skeleton;
    body->startingAnimation = "animation";
    body->startingLoop = loop;
    body->SetSortingLayer("Effect");
    return body;
}

SpriteRenderer* AddEffectPicture(GameObject* g, const std::string& picture, Vector2 size) {
    auto* s = g->AddComponent<SpriteRenderer>();
    s->SetSprite(picture);
    s->size = size;
    s->SetSortingLayer("Effect");
    return s;
}

void AddFlyingTrigger(GameObject* g, Vector2 boxSize) {
    auto* rb = g->AddComponent<Rigidbody2D>();
    // With gravity at zero and rotation frozen, the body keeps the line and angle its launcher
    // gave it.
    rb->SetGravityScale(0);
    rb->SetMass(1.f);
    rb->SetFreezeRotation(true);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetTrigger(true);
    box->SetSize(boxSize);
}

void RegisterIfAbsent(const std::string& path, Resources::Builder build) {
    // The check comes first, so a path that is already registered keeps its builder and `build` is
    // dropped unused.
    if (!Resources::HasTemplate(path)) Resources::RegisterTemplate(path, std::move(build));
}

}  // namespace TemplateParts
