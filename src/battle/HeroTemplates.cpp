/*
 * Supplies the builders for the hero's objects and registers them under resource paths. The sword
 * and gun paths of one hero, weapon and wing set lead to the same skeleton file and differ in
 * object name and first animation. BuildPlayer assembles the root with its physics, shadow and
 * controllers but no figure. PlayerController::Start makes the figures later, asking for them
 * through the same path functions used here, so both sides must agree on the id ranges.
 */
#include "battle/HeroTemplates.h"
#include <algorithm>
#include <string>
#include "battle/EffectPlayerController.h"
#include "battle/HitTargetController.h"
#include "battle/PlayerController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"

namespace {

constexpr int kHeroSortingOrder = 20;

// A body is one animated figure; the skeleton path picks the file and the
// weapon and wing skins it wears.
GameObject* BuildBody(const std::string& name, const std::string& skeleton, const std::string& firstAnim) {
    GameObject* g = GameObject::Create(name);
    auto* anim = g->AddComponent<SkeletonAnimation>();
    anim->skeletonDataPath = skeleton;
    anim->startingAnimation = firstAnim;
    anim->startingLoop = true;
    // In front of every enemy and the unit: a giant must not hide him.
    anim->sortingOrder = kHeroSortingOrder;
    return g;
}

// Takes the wing already shifted by one: hero 1, weapon 3 and no wings (0) give
// "SkeletonHero/Hero1_3_Wing0".
std::string FigurePath(int hero, int weapon, int wingPlusOne) {
    return "SkeletonHero/Hero" + std::to_string(hero) + "_" + std::to_string(weapon) + "_Wing" +
           std::to_string(wingPlusOne);
}

GameObject* BuildPlayer() {
    GameObject* root = GameObject::Create("Player");
    root->tag = "Player";
    root->layer = LayerMask::NameToLayer("Allies");
    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetMass(1.f);
    auto* box = root->AddComponent<BoxCollider2D>();
    box->SetSize({0.6f, 1.6f});
    // Half the height of 1.6, so the box ends at the root's origin and the hero's position is the
    // point where he stands.
    box->SetOffset({0, 0.8f});

    GameObject* shadow = GameObject::Create("Shadow", root);
    auto* s = shadow->AddComponent<SpriteRenderer>();
    s->SetSprite("Demo/shadow");
    s->size = {0.5f, 0.1f};
    s->SetSortingLayer("Default");
    s->sortingOrder = -10;

    // The effect component sits at the hero's origin and moves with it.
    GameObject* effects = GameObject::Create("EffectPlayer", root);
    auto* fx = effects->AddComponent<EffectPlayerController>();

    auto* p = root->AddComponent<PlayerController>();
    p->rigi = rb;
    p->Shadow = shadow;
    p->_HitTarget = root->AddComponent<HitTargetController>();
    p->_EffectPLayer = fx;
    fx->_playerCon = p;
    p->EffHit = "Enemies/EffHit";
    // Read when the hero is built, not when the template is registered. PlayerController::Start
    // keeps a Master that is already filled in.
    p->Master = "PlayerMaster/Master" + std::to_string(std::clamp(GameManager::idHero, 0, 2));
    return root;
}

}  // namespace

void RegisterHeroTemplates() {
    for (int h = 0; h < 3; ++h) {
        // Here w is the wing id plus one. The path functions add the one back, so w = 0 passes
        // wing -1 and registers a path ending in "_Wing0".
        for (int w = 0; w <= 3; ++w)
            for (int k = 0; k < 5; ++k) {
                // The ids are captured by value because the loop has ended by the time the builder
                // runs.
                Resources::RegisterTemplate(PlayerController::SwordBodyPath(h, k, w - 1), [h, k, w] {
                    return BuildBody("SwordBody", FigurePath(h, k, w), "w1_stand");
                });
                Resources::RegisterTemplate(PlayerController::GunBodyPath(h, k, w - 1), [h, k, w] {
                    return BuildBody("GunBody", FigurePath(h, k, w), "w3_stand");
                });
            }
        Resources::RegisterTemplate("PlayerMaster/Master" + std::to_string(h), [h] {
            return BuildBody("MasterBody", "SkeletonHero/master" + std::to_string(h), "w1_stand");
        });
    }
    Resources::RegisterTemplate("Battle/Player", BuildPlayer);
}
