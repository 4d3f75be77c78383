#include "battle/HouseTemplates.h"
#include <string>
#include "battle/BarHpController.h"
#include "battle/MonsterHouse.h"
#include "battle/MyHouse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace {

struct HouseLook {
    const char* name;
    const char* tag;
    const char* layer;
    const char* picture;
    Vector2 size;     // world units, the picture's own proportions
    Color standIn;    // drawn when the picture is missing
    Color barColour;
};

// The base shares the hero's layer, so an enemy walking up to it treats it
// like the hero (it stops to strike rather than trying to jump it). The
// monster house shares the enemies' layer, where the hero's weapons look.
constexpr HouseLook kMyHouse{"MyHouse", "MyHouse", "Allies", "Battlefield/MyHouse", {2.6f, 3.0f},
                             {0.55f, 0.5f, 0.7f, 1}, {0.3f, 0.85f, 0.35f, 1}};
constexpr HouseLook kMonsterHouse{"MonsterHouse", "MonsterHouse", "Enemy", "Battlefield/MonsterHouse",
                                  {2.6f, 3.4f}, {0.3f, 0.22f, 0.36f, 1}, {0.9f, 0.25f, 0.2f, 1}};

// Behind the fighters, in front of the battlefield's art.
constexpr int kHouseSortingOrder = -50;

// The object stands on its bottom centre, which is how the battlefield data
// places a house: x its centre, y its foot.
GameObject* BuildHouse(const HouseLook& look, Ref<Image>& fillOut) {
    GameObject* root = GameObject::Create(look.name);
    root->tag = look.tag;
    root->layer = LayerMask::NameToLayer(look.layer);

    GameObject* body = GameObject::Create("Sprite", root);
    body->transform.localPosition = {0, look.size.y / 2, 0};
    auto* sr = body->AddComponent<SpriteRenderer>();
    Picture pic = Picture::Load(look.picture);
    sr->sprite = pic.missing() ? Picture::Solid(look.standIn) : pic;
    sr->size = look.size;
    sr->sortingOrder = kHouseSortingOrder;

    // A trigger: fighters walk in front of the house, hits find it by tag
    // and projectiles by contact.
    auto* box = root->AddComponent<BoxCollider2D>();
    box->SetSize({look.size.x * 0.8f, look.size.y * 0.9f});
    box->SetOffset({0, look.size.y * 0.45f});
    box->SetTrigger(true);

    BarHpController* bar = BarHpController::CreateWorldBar(root, {0, look.size.y + 0.3f}, 2.f, look.barColour);
    fillOut = bar->clipHP;
    return root;
}

}  // namespace

void RegisterHouseTemplates() {
    Resources::RegisterTemplate("Battle/MyHouse", [] {
        Ref<Image> fill;
        GameObject* root = BuildHouse(kMyHouse, fill);
        auto* house = root->AddComponent<MyHouse>();
        house->clipHealthHouse = fill;
        return root;
    });
    Resources::RegisterTemplate("Battle/MonsterHouse", [] {
        Ref<Image> fill;
        GameObject* root = BuildHouse(kMonsterHouse, fill);
        auto* house = root->AddComponent<MonsterHouse>();
        house->clipHealthHouse = fill;
        return root;
    });
}
