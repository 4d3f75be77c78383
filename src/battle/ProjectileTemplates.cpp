#include "battle/ProjectileTemplates.h"
#include "battle/TemplateParts.h"
#include "battle/BulletController.h"
#include "battle/BarrageShot.h"
#include "battle/FinishAnim.h"
#include "battle/SwipeBarrage.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/core/Resources.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr const char* kBarrageShot = "BulletPlayer/BulletSpecial";
constexpr const char* kBarrageImpact = "BulletPlayer/EffBulletSpecial";

// What one barrage impact deals to each enemy it touches; no launcher sets it.
constexpr int kBarrageDamage = 200;
constexpr float kBarrageImpactRadius = 0.7f;

// The artists' figure playing its one animation, or a plain picture while
// that figure is missing.
void AddFigure(GameObject* g, const std::string& skeleton, bool loop, const std::string& picture, Vector2 size) {
    if (SkeletonLibrary::Exists(skeleton)) TemplateParts::AddEffectFigure(g, skeleton, loop);
    else TemplateParts::AddEffectPicture(g, picture, size);
}

GameObject* BuildBarrageShot() {
    GameObject* g = GameObject::Create("BulletSpecial");
    g->layer = LayerMask::NameToLayer("Effect");
    AddFigure(g, "BulletPlayer/BulletGun2", true, "Effects/Common/spark_white", {0.95f, 0.19f});
    g->AddComponent<BulletSpecial>()->Eff = kBarrageImpact;
    return g;
}

// A contact shot that stays put: it hits every enemy it touches during its
// short life, and is gone with its spark.
GameObject* BuildBarrageImpact() {
    GameObject* g = GameObject::Create("EffBulletSpecial");
    g->layer = LayerMask::NameToLayer("Bullet");
    auto* circle = g->AddComponent<CircleCollider2D>();
    circle->SetTrigger(true);
    circle->SetRadius(kBarrageImpactRadius);
    auto* b = g->AddComponent<BulletController>();
    b->damageBl = kBarrageDamage;
    b->isDestroy = false;
    if (SkeletonLibrary::Exists("Effects/HitSparkCrit")) {
        AddFigure(g, "Effects/HitSparkCrit", false, "", {});
        g->AddComponent<FinishAnim>();
    } else {
        AddFigure(g, "", false, "Effects/Common/spark_white", {1.2f, 1.2f});
    }
    return g;
}

// The barrage's launcher, for a scene that offers the swipe barrage: it
// fires from where it is placed while it is enabled.
GameObject* BuildSpecial() {
    GameObject* g = GameObject::Create("Special");
    g->AddComponent<Special>()->Bullet = kBarrageShot;
    return g;
}

}  // namespace

void RegisterProjectileTemplates() {
    Resources::RegisterTemplate(kBarrageShot, BuildBarrageShot);
    Resources::RegisterTemplate(kBarrageImpact, BuildBarrageImpact);
    Resources::RegisterTemplate("Battle/Special", BuildSpecial);
}
