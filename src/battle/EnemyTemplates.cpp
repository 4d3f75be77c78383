/*
 * Builds the objects that make up the enemy side of a battle and registers a builder for each
 * under the path it is instantiated by. Constant tables drive most of it: one row per enemy kind,
 * per shot and per attack effect, so a new row is enough to get a new template. Each builder makes
 * a fresh object, adds its physics, its look and its controller, and returns it. Looks are chosen
 * when the builder runs: the skeleton if it exists, otherwise a picture or the demo figure.
 * ConfigureBattleLayers stands apart and only changes which physics layers touch.
 */
#include "battle/EnemyTemplates.h"
#include "battle/TemplateParts.h"
#include <algorithm>
#include <array>
#include <memory>
#include "battle/BarHpController.h"
#include "battle/BulletEnemyController.h"
#include "battle/CoinDrop.h"
#include "battle/EffItemDrop.h"
#include "battle/EnemyController.h"
#include "battle/GunTargetController.h"
#include "battle/HitTargetController.h"
#include "battle/ItemDrop.h"
#include "battle/PlayerController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "state/GameManager.h"

namespace {

// What each kind's template sets: walking speed, reach, body size and the
// tint of the stand-in figure used until the kind's own art exists.
struct KindInfo {
    float speed;
    float distanceAttack;
    // The body stands on its object's origin, so every box built from this size is raised by half
    // its height and reaches down to y = 0.
    Vector2 size;  // width, height of the body in world units
    Color tint;
    bool launcher;  // shoots or makes attack effects (has a GunTargetController)
};

// The row number is the kind, so rows must not be reordered. The registration loop runs over the
// array's size; raising that size without adding a row would still compile and give a kind with
// zero speed and size.
const std::array<KindInfo, 18> kKinds = {{
    {1.2f, 1.8f, {0.7f, 1.5f}, {0.75f, 1.f, 0.7f, 1}, false},    // 0 goblin
    {1.0f, 4.5f, {0.7f, 1.6f}, {0.85f, 0.85f, 1.f, 1}, true},    // 1 crossbowman
    {1.4f, 1.8f, {0.7f, 1.5f}, {1.f, 0.8f, 0.6f, 1}, false},     // 2
    {1.1f, 2.3f, {0.8f, 1.7f}, {0.7f, 0.8f, 1.f, 1}, false},     // 3
    {0.8f, 2.7f, {1.1f, 2.0f}, {0.8f, 0.7f, 0.6f, 1}, true},     // 4 golem
    {1.2f, 1.8f, {0.7f, 1.5f}, {1.f, 1.f, 0.6f, 1}, false},      // 5
    {1.0f, 5.0f, {0.7f, 1.6f}, {0.85f, 0.6f, 1.f, 1}, true},     // 6 mage
    {1.0f, 5.0f, {0.7f, 1.6f}, {1.f, 0.65f, 0.65f, 1}, true},    // 7 bomber
    {1.2f, 1.8f, {0.7f, 1.5f}, {0.6f, 1.f, 1.f, 1}, false},      // 8
    {1.6f, 2.0f, {0.7f, 1.5f}, {1.f, 0.6f, 0.9f, 1}, false},     // 9
    {1.3f, 1.5f, {0.7f, 1.4f}, {1.f, 0.9f, 0.3f, 1}, false},     // 10 coin carrier
    {1.2f, 1.8f, {0.7f, 1.5f}, {0.6f, 0.6f, 0.6f, 1}, false},    // 11
    {0.9f, 2.4f, {1.4f, 2.6f}, {1.f, 0.45f, 0.45f, 1}, true},    // 12 boss
    {0.9f, 3.3f, {1.4f, 2.6f}, {0.75f, 0.5f, 1.f, 1}, true},     // 13 boss
    {0.9f, 2.6f, {1.4f, 2.6f}, {0.55f, 0.85f, 1.f, 1}, true},    // 14 boss
    {0.9f, 5.5f, {1.4f, 2.6f}, {0.5f, 0.45f, 0.6f, 1}, true},    // 15 boss
    {0.9f, 3.0f, {1.4f, 2.6f}, {0.5f, 0.9f, 0.5f, 1}, true},     // 16 boss
    {0.9f, 2.4f, {1.4f, 2.6f}, {0.9f, 0.9f, 0.9f, 1}, false},    // 17
}};

// Kept as its own object in the physics layer list so debris, coins and
// effects never push the fighters about.
int Layer(const char* name) { return LayerMask::NameToLayer(name); }

// The order argument is used by the shadow, which passes -10 to be drawn behind other sprites of
// its layer.
SpriteRenderer* AddSprite(GameObject* g, const std::string& picture, Vector2 size, const std::string& layer,
                          int order = 0) {
    auto* s = g->AddComponent<SpriteRenderer>();
    s->SetSprite(picture);
    s->size = size;
    s->SetSortingLayer(layer);
    s->sortingOrder = order;
    return s;
}

// A one-shot effect: the artists' figure, removed at the end of its
// animation, or, while that figure is missing, a picture that fades out.
GameObject* MakeEffect(const std::string& name, const std::string& skeleton, const std::string& picture,
                       Vector2 size, float life, bool loop = false) {
    GameObject* g = GameObject::Create(name);
    g->layer = Layer("Effect");
    if (SkeletonLibrary::Exists(skeleton)) {
        // The life value limits a figure too: with 0.4, an animation longer than 1.4 s is cut off
        // by the timed destroy below. A looping effect gets neither removal, so its maker has to
        // destroy it.
        SkeletonAnimation* body = TemplateParts::AddEffectFigure(g, skeleton, loop);
        if (!loop) body->onComplete([g](const std::string&) { Destroy(g); });
    } else {
        SpriteRenderer* s = TemplateParts::AddEffectPicture(g, picture, size);
        // The fade ends at zero alpha after life seconds and the object goes one second later, so
        // it is already invisible when removed: EffHit fades for 0.25 s and is destroyed at 1.25
        // s.
        if (!loop)
            Tweens::ToColor(g, [s] { return s->color; }, [s](Color c) { s->color = c; }, Color{1, 1, 1, 0}, life)
                .SetEase(Ease::Linear);
    }
    // However the figure turns out, a one-shot never outlives this.
    if (!loop) Destroy(g, life + 1.f);
    return g;
}

// ---- enemies -----------------------------------------------------------------

GameObject* BuildEnemy(int kind) {
    // The index is not checked: kind must be a row of kKinds, which the registration loop
    // guarantees.
    const KindInfo& info = kKinds[static_cast<size_t>(kind)];
    const bool boss = kind >= EnemyController::kFirstBoss;
    const float w = info.size.x, h = info.size.y;

    GameObject* root = GameObject::Create("Enemy" + std::to_string(kind));
    root->tag = "Enemy";
    root->layer = Layer("Enemy");
    // Rotation is frozen so that knocks and ledge edges cannot tip the figure over.
    auto* rb = root->AddComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetMass(1.f);
    // What the hero's shots touch; switched off in death and the ghost phase.
    auto* hitBox = root->AddComponent<BoxCollider2D>();
    // A trigger reports touches without blocking, so this full-size box never holds the enemy up;
    // the solid box on the child object does that.
    hitBox->SetTrigger(true);
    hitBox->SetSize({w, h});
    hitBox->SetOffset({0, h / 2});

    // The standing box: off while dropping through a ledge.
    GameObject* box = GameObject::Create("box", root);
    // The child repeats the root's tag and layer, because the layer rules and tag checks look at
    // the object that carries the collider.
    box->tag = "Enemy";
    box->layer = root->layer;
    auto* stand = box->AddComponent<BoxCollider2D>();
    // Narrower and lower than the hit box but with the same bottom edge: a 0.7 x 1.5 body gets a
    // box of 0.42 x 1.35, centred at 0.675 and so starting at y = 0.
    stand->SetSize({w * 0.6f, h * 0.9f});
    stand->SetOffset({0, h * 0.45f});

    GameObject* shadow = GameObject::Create("Shadow", root);
    // The width grows with the body: 0.5 for a body 0.7 wide, 1.0 for a boss 1.4 wide.
    AddSprite(shadow, "Demo/shadow", {0.5f * w / 0.7f, 0.1f}, "Default", -10);

    GameObject* bodyObj = GameObject::Create("Body", root);
    auto* body = bodyObj->AddComponent<SkeletonAnimation>();
    std::string skeleton = EnemySkeletonPath(kind);
    body->skeletonDataPath = skeleton;
    body->startingAnimation = "stand";

    GameObject* point = GameObject::Create("pointHit", root);
    point->transform.localPosition = {0, h * 0.6f, 0};

    // Fills the controller's template values; maxClamp and isGhost keep their defaults from the
    // class.
    auto* e = root->AddComponent<EnemyController>();
    e->typeOfEnemy = kind;
    e->speed = info.speed;
    e->distanceAttack = info.distanceAttack;
    e->skeletonEnemy = body;
    e->pointHit = point;
    e->Shadow = shadow;
    // These three are template paths, not objects, and must match the names registered in
    // RegisterEnemyTemplates.
    e->EffHit = "Enemies/EffHit";
    e->_itemDrop = "Enemies/ItemDrop";
    e->_coin = "Enemies/Coin";
    e->box = box;
    e->_HitTarget = root->AddComponent<HitTargetController>();
    // Kinds without a launcher leave _GunTarget empty, so code using it has to check first. The
    // launcher shares the enemy's own resolver, and its damage stays 0 until the owner sets it.
    if (info.launcher) {
        auto* gun = root->AddComponent<GunTargetController>();
        gun->_hitTarget = e->_HitTarget;
        e->_GunTarget = gun;
    }
    if (skeleton == "demo") {
        // The stand-in figure's attack is "attack" with moments "hit1"/"hit2".
        e->animAlias = {{"attack1", "attack"}, {"skill1", "attack"}};
        // This map runs the other way from animAlias: from the figure's event name to ours. Only
        // "hit1" is mapped, so "hit2" does not arrive as an "attack1_1" moment.
        e->eventAlias = {{"hit1", "attack1_1"}};
        // Set in two places: body->color shows the tint now, and bodyTint keeps it as the colour
        // to use outside the red flash.
        e->bodyTint = info.tint;
        body->color = info.tint;
        // Only the body object is scaled, so the colliders, the hit point and the bar keep their
        // world sizes. A height of 1.5 gives a scale of about 0.83, a boss's 2.6 about 1.44.
        float k = h / 1.8f;
        bodyObj->transform.localScale = {k, k, 1};
    }
    // The bar hangs 0.3 above the head, at y = 1.8 for a body 1.5 high and 2.9 for a boss.
    BarHpController* bar =
        BarHpController::CreateWorldBar(root, {0, h + 0.3f}, boss ? 1.8f : 1.f, Color::white());
    e->_BarHp = bar;
    e->_canvasHp = bar->gameObject->GetComponent<Canvas>();
    bar->gameObject->SetActive(false);  // shown on the enemy's first frame
    return root;
}

// ---- drops -------------------------------------------------------------------

GameObject* BuildCoin() {
    GameObject* g = GameObject::Create("Coin");
    g->layer = Layer("Effect");
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetMass(1.f);
    rb->SetFreezeRotation(true);
    auto* c = g->AddComponent<CircleCollider2D>();
    c->SetRadius(0.15f);
    // With only a trigger, the coin is not held up by the ground; any stop has to come from code,
    // not from a collision.
    c->SetTrigger(true);
    if (SkeletonLibrary::Exists("Effects/Coin")) {
        auto* body = g->AddComponent<SkeletonAnimation>();
        body->skeletonDataPath = "Effects/Coin";
        body->startingAnimation = "animation";
        body->SetSortingLayer("Effect");
    } else {
        AddSprite(g, "ItemDrop/coin", {0.3f, 0.3f}, "Effect");
    }
    g->AddComponent<CoinDrop>();
    return g;
}

// Unlike the coin, a debris piece has a solid box and free rotation, so it can tumble and come to
// rest on platforms, the one battle layer that ConfigureBattleLayers leaves touching "Effect".
GameObject* BuildItemDrop() {
    GameObject* g = GameObject::Create("ItemDrop");
    g->layer = Layer("Effect");
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetMass(1.f);
    auto* box = g->AddComponent<BoxCollider2D>();
    box->SetSize({0.35f, 0.35f});
    AddSprite(g, "ItemDrop/0_0", {0, 0}, "Effect");
    auto* d = g->AddComponent<ItemDrop>();
    d->Eff = "Enemies/EffItemDrop";
    return g;
}

// Nothing here removes the flash, unlike the objects from MakeEffect; its lifetime is left to the
// EffItemDrop component.
GameObject* BuildEffItemDrop() {
    GameObject* g = GameObject::Create("EffItemDrop");
    g->layer = Layer("Effect");
    AddSprite(g, "ItemDrop/flash", {0.8f, 0.8f}, "Effect");
    g->AddComponent<EffItemDrop>();
    return g;
}

// ---- enemy shots -------------------------------------------------------------

struct ShotInfo {
    // Serves three times: as the object's name, as the end of its template path and as the end of
    // its skeleton path under "BulletOther/".
    const char* name;
    const char* picture;  // while the artists' figure is missing
    // For a flying shot this also sets the trigger's size, even when the skeleton replaces the
    // picture.
    Vector2 size;
    bool timedBurst;      // bursts 0.1 s after it is made instead of flying
    // Read only for timed bursts; flying shots leave it at 0.
    float radius;
    const char* impact;   // made where a flying shot hits
};

const ShotInfo kShots[] = {
    {"Bullet_Enemy2", "Effects/Enemy/arrow", {0.9f, 0.17f}, false, 0, "Enemies/EffHit"},
    {"Bullet_Boss15", "Effects/Enemy/fireball_dark", {1.4f, 0.7f}, false, 0, "Enemies/EffExplode"},
    {"Bullet_Enemy8", "Effects/Enemy/bomb", {0.8f, 0.9f}, true, 1.3f, ""},
};

GameObject* BuildShot(const ShotInfo& s) {
    const std::string skeleton = std::string("BulletOther/") + s.name;
    GameObject* g = GameObject::Create(s.name);
    g->layer = Layer("Bullet");
    if (SkeletonLibrary::Exists(skeleton)) {
        auto* body = g->AddComponent<SkeletonAnimation>();
        body->skeletonDataPath = skeleton;
        body->startingAnimation = "animation";
        // A flying shot repeats its animation until it is removed, while a burst plays it once.
        body->startingLoop = !s.timedBurst;
        body->SetSortingLayer("Effect");
    } else {
        AddSprite(g, s.picture, s.size, "Effect");
    }
    // Damage and resolver are not known here; GunTargetController fills them in on each shot it
    // launches.
    auto* b = g->AddComponent<BulletEnemyController>();
    if (s.timedBurst) {
        // Dropped where the hero stands and bursting at once: an area hit
        // only, so it never also lands a contact hit.
        b->isExplodeStart = true;
        b->distanceExplode = s.radius;
        return g;
    }
    // The trigger is a little shorter than the picture: the arrow's 0.9 x 0.17 becomes 0.72 x
    // 0.17.
    TemplateParts::AddFlyingTrigger(g, {s.size.x * 0.8f, s.size.y});
    b->Eff = s.impact;
    return g;
}

struct EffectInfo {
    const char* name;
    const char* picture;
    // Applies to the picture only; a skeleton figure keeps its own size.
    Vector2 size;
    float life;
};

const EffectInfo kEffects[] = {
    {"Eff_Attack_Enemy5", "Effects/Enemy/crack", {3.4f, 0.6f}, 0.65f},
    {"Eff_Attack_Enemy7", "Effects/Wave/cone_curse", {3.8f, 1.8f}, 0.6f},
    {"Eff_Attack_Boss12", "Effects/Enemy/claw_blood", {2.8f, 2.8f}, 0.4f},
    {"Eff_Attack_Boss13", "Effects/Slash/curse_3", {3.6f, 3.6f}, 0.45f},
    {"Eff_Attack_Boss14", "Effects/Enemy/claw_ice", {3.f, 3.f}, 0.45f},
    {"Eff_Attack_Boss16", "Effects/Enemy/claw_void", {3.4f, 3.4f}, 0.45f},
    {"Eff_Skill_Boss12", "Effects/Wave/fire", {6.8f, 2.f}, 1.f},
    {"Eff_Skill_Boss13", "Effects/Common/groundring_purple", {9.5f, 2.f}, 0.8f},
    {"Eff_Skill_Boss14", "Effects/Skill/spike_ice", {5.4f, 1.8f}, 0.9f},
    {"Eff_Skill_Boss15", "Effects/Wave/fire", {6.5f, 1.8f}, 0.9f},
    {"Eff_Skill_Boss16", "Effects/Enemy/skull_curse", {1.5f, 2.5f}, 1.5f},
};


}  // namespace

// Looks the figure up on each call. BuildEnemy compares the result with the literal "demo" to
// decide on aliases, tint and scale, so the two must change together.
std::string EnemySkeletonPath(int kind) {
    std::string path = "Enemies/" + std::to_string(kind);
    return SkeletonLibrary::Exists(path) ? path : "demo";
}

void ConfigureBattleLayers() {
    const int enemy = Layer("Enemy"), allies = Layer("Allies"), effect = Layer("Effect"),
              bullet = Layer("Bullet"), platform = Layer("Platform");
    // All or nothing: an unknown layer name gives a negative number, which must not reach the
    // calls below.
    if (enemy < 0 || allies < 0 || effect < 0 || bullet < 0 || platform < 0) return;
    Physics2D::IgnoreLayerCollision(enemy, enemy);
    Physics2D::IgnoreLayerCollision(enemy, allies);
    // "Platform" is left out so that debris can land. Bullets keep touching enemies and allies,
    // since that is how shots sense their targets.
    for (int other : {enemy, allies, effect, bullet}) Physics2D::IgnoreLayerCollision(effect, other);
    Physics2D::IgnoreLayerCollision(bullet, bullet);
    Physics2D::IgnoreLayerCollision(bullet, platform);
}

void RegisterEnemyTemplates() {
    // The kind is captured by value because the loop variable is gone by the time a builder runs.
    for (int kind = 0; kind < static_cast<int>(kKinds.size()); ++kind)
        Resources::RegisterTemplate("Enemies/" + std::to_string(kind), [kind] { return BuildEnemy(kind); });

    Resources::RegisterTemplate("Enemies/Coin", BuildCoin);
    Resources::RegisterTemplate("Enemies/ItemDrop", BuildItemDrop);
    Resources::RegisterTemplate("Enemies/EffItemDrop", BuildEffItemDrop);
    Resources::RegisterTemplate("Enemies/EffHit", [] {
        return MakeEffect("EffHit", "Effects/HitSpark", "Effects/Common/spark_white", {0.8f, 0.8f}, 0.25f);
    });
    Resources::RegisterTemplate("Enemies/EffExplode", [] {
        return MakeEffect("EffExplode", "Effects/Explosion", "Effects/Common/flare_orange", {1.5f, 1.5f}, 0.75f);
    });

    // The builders here and below hold references to table rows, which is sound only because the
    // tables are constants that live as long as the program. A local table would leave them
    // dangling.
    for (const ShotInfo& s : kShots)
        Resources::RegisterTemplate(GunTargetController::TemplatePath(s.name), [&s] { return BuildShot(s); });
    for (const EffectInfo& fx : kEffects)
        Resources::RegisterTemplate(GunTargetController::TemplatePath(fx.name), [&fx] {
            return MakeEffect(fx.name, std::string("BulletOther/") + fx.name, fx.picture, fx.size, fx.life);
        });

    // These two paths may already have a template from elsewhere; if so, that one is kept.
    TemplateParts::RegisterIfAbsent("UIGamePlay/EffInstance", [] {
        return MakeEffect("EffInstance", "UIGamePlay/EffInstance", "Effects/Common/groundring_purple",
                          {2.4f, 0.6f}, 0.7f);
    });
    TemplateParts::RegisterIfAbsent("UIGamePlay/EffHp", [] {
        return MakeEffect("EffHp", "UIGamePlay/EffHp", "Effects/UI/heal_cross", {0.8f, 0.8f}, 1.f);
    });

}
