#include "battle/SkillTemplates.h"
#include "battle/TemplateParts.h"
#include <string>
#include "battle/BulletController.h"
#include "battle/EffectPlayerController.h"
#include "battle/EffectAttackPlayer.h"
#include "battle/EffectSummonMaster.h"
#include "battle/SkillPlayerController.h"
#include "battle/SkillUIController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/RectTransform.h"

namespace {

// However an effect's figure turns out (a file that failed to load never
// ends), it does not outlive this.
constexpr float kEffectSafetyLife = 3.f;

GameObject* MakeEffect(const std::string& skeleton) {
    GameObject* g = GameObject::Create(skeleton.substr(skeleton.find('/') + 1));
    g->layer = LayerMask::NameToLayer("Effect");
    TemplateParts::AddEffectFigure(g, skeleton, false);
    g->AddComponent<EffectAttackPlayer>();
    Destroy(g, kEffectSafetyLife);
    return g;
}

GameObject* MakeSkill(const std::string& skeleton, const std::string& nameSkill) {
    GameObject* g = GameObject::Create(nameSkill);
    g->layer = LayerMask::NameToLayer("Effect");
    SkeletonAnimation* body = TemplateParts::AddEffectFigure(g, skeleton, false);
    auto* s = g->AddComponent<SkillPlayerController>();
    s->nameSkill = nameSkill;
    s->skeleton = body;
    Destroy(g, kEffectSafetyLife);
    return g;
}

// A contact shot of the first three guns: pushed once by its launcher,
// flies without gravity, hits through its BulletController.
GameObject* MakeGunShot(const std::string& name, Vector2 size) {
    GameObject* g = GameObject::Create(name);
    g->layer = LayerMask::NameToLayer("Bullet");
    TemplateParts::AddEffectFigure(g, "BulletPlayer/" + name, true);
    TemplateParts::AddFlyingTrigger(g, size);
    g->AddComponent<BulletController>();
    return g;
}

const char* const kSkillNames[] = {"Skill1_Player1", "Skill1_Player2", "Skill1_Player3", "Skill2_Player1",
                                   "Skill2_Player2", "Skill2_Player3", "Skill1_Master",  "Skill2_Master",
                                   "Skill3_Master",  "Skill_Wing1",    "Skill_Wing2",    "Skill_Wing3"};

}  // namespace

void RegisterSkillTemplates() {
    EffectPlayerController::RegisterConsoleFields();
    SkillUIController::RegisterConsoleFields();

    for (const char* n : kSkillNames) {
        const std::string name = n;
        Resources::RegisterTemplate("BulletPlayer/" + name, [name] { return MakeSkill("BulletPlayer/" + name, name); });
    }
    // The allied unit's strike is a skill object too; its launcher lives
    // with the enemy shots, so only fill the path if nobody did.
    TemplateParts::RegisterIfAbsent("BulletOther/Eff_Gun_Bullet_ThienThanHoaQua", [] {
        return MakeSkill("BulletOther/Eff_Gun_Bullet_ThienThanHoaQua", "ThienThanHoaQua");
    });

    for (int id = 0; id < 5; ++id) {
        for (int s = 0; s < 2; ++s) {
            const std::string path = "EffSword/Eff" + std::to_string(id) + "Sword" + std::to_string(s);
            Resources::RegisterTemplate(path, [path] { return MakeEffect(path); });
        }
        const std::string master = "EffSword/Eff" + std::to_string(id) + "Master";
        Resources::RegisterTemplate(master, [master] { return MakeEffect(master); });
    }

    // Gun shots: the projectile set may already have put its own here.
    const Vector2 shotSizes[3] = {{0.5f, 0.15f}, {0.8f, 0.19f}, {0.8f, 0.5f}};
    for (int g = 0; g < 3; ++g) {
        const std::string name = "BulletGun" + std::to_string(g + 1);
        const Vector2 size = shotSizes[g];
        TemplateParts::RegisterIfAbsent("BulletPlayer/" + name, [name, size] { return MakeGunShot(name, size); });
        const std::string flash = "BulletPlayer/Eff_Gun_" + name;
        Resources::RegisterTemplate(flash, [flash] { return MakeEffect(flash); });
    }
    // The beams are pictures only: the hero deals their damage.
    for (int g = 3; g < 5; ++g) {
        const std::string path = "BulletPlayer/BulletGun" + std::to_string(g + 1);
        TemplateParts::RegisterIfAbsent(path, [path] { return MakeEffect(path); });
    }

    Resources::RegisterTemplate("UIGamePlay/EffEndSummonMaster",
                                [] { return MakeEffect("UIGamePlay/EffEndSummonMaster"); });
    Resources::RegisterTemplate("UIGamePlay/bgSummonMaster", [] {
        // Laid out in canvas units / 100: the director puts it under the
        // display's middle at scale 100, where it covers the whole canvas
        // above the battle and below the buttons.
        GameObject* g = GameObject::Create("bgSummonMaster");
        auto* rt = g->AddComponent<RectTransform>();
        rt->SetSizeDelta({12.8f, 7.2f});
        auto* figure = g->AddComponent<SkeletonGraphic>();
        figure->skeletonDataPath = "UIGamePlay/bgSummonMaster";
        figure->startingAnimation = "animation";
        figure->startingLoop = false;
        figure->skeletonScale = 1.f;
        auto* e = g->AddComponent<EffectSummonMaster>();
        e->skeleton = figure;
        return g;
    });
}
