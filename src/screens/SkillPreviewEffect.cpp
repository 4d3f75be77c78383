/*
 * Plays a one-shot skeleton animation as a child of a figure and removes itself afterwards. Each
 * template builds the object and its SkeletonGraphic, Start hooks the end of the animation, and
 * Make places the effect to match the figure.
 */
#include "screens/SkillPreviewEffect.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {
// A figure whose data failed to load never ends; it still goes by then.
constexpr float kSafetyLife = 3.f;

const char* const kNames[] = {"Skill1_Player1", "Skill1_Player2", "Skill1_Player3", "Skill2_Player1", "Skill2_Player2",
                              "Skill2_Player3", "Skill1_Master",  "Skill2_Master",  "Skill3_Master"};

GameObject* build(const std::string& name) {
    RectTransform* r = UIFactory::CreateRect(name, nullptr, {0, 0}, {10, 10});
    auto* fig = r->gameObject->AddComponent<SkeletonGraphic>();
    fig->skeletonDataPath = "BulletPlayer/" + name;
    fig->startingAnimation = "animation";
    fig->startingLoop = false;
    auto* e = r->gameObject->AddComponent<SkillPreviewEffect>();
    e->skeleton = fig;
    // A timer set at creation, beside the completion handler in Start; whichever comes first
    // removes the object.
    Destroy(r->gameObject, kSafetyLife);
    return r->gameObject;
}
}  // namespace

void SkillPreviewEffect::Start() {
    SkeletonGraphic* fig = skeleton.get();
    if (!fig) return;
    // The handler holds a Ref, so it does nothing if the timer has already destroyed the object.
    Ref<GameObject> self(gameObject);
    fig->onComplete([self](const std::string&) {
        if (GameObject* g = self.get()) Destroy(g);
    });
}

GameObject* SkillPreviewEffect::Make(const std::string& name, SkeletonGraphic* figure, Vector2 offset) {
    if (!figure) return nullptr;
    GameObject* g = Instantiate("PlayerUISkill/" + name, figure->gameObject);
    if (!g) return nullptr;
    g->transform.localScale = {1, 1, 1};
    // Skeleton units become layout units through the figure's scale: offset (3, 2) at scale 50
    // gives (150, 100).
    RectOf(g)->SetAnchoredPosition({offset.x * figure->skeletonScale, offset.y * figure->skeletonScale});
    if (auto* fig = g->GetComponent<SkeletonGraphic>()) fig->skeletonScale = figure->skeletonScale;
    return g;
}

void SkillPreviewEffect::RegisterTemplates() {
    for (const char* n : kNames) {
        // Copied into a string that the builder captures by value, since the builder runs long
        // after this loop.
        const std::string name = n;
        if (!Resources::HasTemplate("PlayerUISkill/" + name))
            Resources::RegisterTemplate("PlayerUISkill/" + name, [name] { return build(name); });
    }
}
