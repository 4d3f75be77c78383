/*
 * Builds and plays one-shot skill animations on a figure in the interface. RegisterTemplates ties
 * each table entry to a builder, Make instantiates one under a figure and places it, and Start
 * then waits for the animation's end to destroy the whole object. RegisterTemplates has to run
 * before Make can find these names.
 */
#include "screens/UISkillEffect.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "screens/ScreenParts.h"

namespace {
struct PreviewEffect {
    const char* name;
    // Where the art sits relative to the point the screens make it at, in
    // figure units. The screens make the two first skills further out than
    // the battle does; the art is pulled back so it starts at the blade.
    Vector2 shift;
};
constexpr PreviewEffect kEffects[] = {
    {"Skill1_Player1", {-1.55f, -1.15f}}, {"Skill1_Player2", {-0.9f, 0}}, {"Skill1_Player3", {0, 0}},
    {"Skill2_Player1", {0, 0}},           {"Skill2_Player2", {0, 0}},     {"Skill2_Player3", {0, 0}},
    {"Skill1_Master", {0, 0}},            {"Skill2_Master", {0, 0}},      {"Skill3_Master", {0, 0}},
    {"Skill_Wing1", {0, 0}},              {"Skill_Wing2", {0, 0}},        {"Skill_Wing3", {0, 0}},
};

// The art is a child of its own because Make sets the root's anchored position; a shift stored on
// the root would be overwritten there.
GameObject* buildEffect(const PreviewEffect& preview) {
    RectTransform* root = UIFactory::CreateRect(std::string("PlayerUISkill_") + preview.name, nullptr, {0, 0}, {10, 10});
    auto* effect = root->gameObject->AddComponent<UISkillEffect>();
    RectTransform* art = UIFactory::CreateRect("Figure", root->gameObject,
                                               preview.shift * ScreenParts::kFigureScale, {10, 10});
    auto* figure = art->gameObject->AddComponent<SkeletonGraphic>();
    figure->skeletonScale = ScreenParts::kFigureScale;
    figure->skeletonDataPath = std::string("BulletPlayer/") + preview.name;
    figure->startingAnimation = "animation";
    // It plays once, so its first completion can serve as the signal to remove the effect.
    figure->startingLoop = false;
    effect->skeleton = figure;
    return root->gameObject;
}
}  // namespace

void UISkillEffect::Start() {
    SkeletonGraphic* s = skeleton.get();
    if (!s || !s->HasSkeleton()) {
        // Nothing to play: do not leave an empty object behind.
        Destroy(gameObject);
        return;
    }
    // Captured as a Ref, not a raw `this`, so a completion that arrives after the effect is gone
    // finds null and destroys nothing.
    Ref<UISkillEffect> self(this);
    listener_ = s->onComplete([self](const std::string&) {
        if (UISkillEffect* e = self.get()) Destroy(e->gameObject);
    });
}

void UISkillEffect::OnDestroy() {
    // The figure may already be gone, and `listener_` is still -1 if Start found nothing to play;
    // in both cases there is nothing to remove.
    if (SkeletonGraphic* s = skeleton.get(); s && listener_ >= 0) s->RemoveListener(listener_);
    listener_ = -1;
}

GameObject* UISkillEffect::Make(const std::string& name, SkeletonGraphic* figure, Vector2 offset) {
    if (!figure) return nullptr;
    GameObject* g = Instantiate("PlayerUISkill/" + name, figure->gameObject);
    if (!g) return nullptr;
    g->transform.localScale = {1, 1, 1};
    // Converts skeleton units to canvas units with the figure's own scale: at a skeletonScale of
    // 120, an offset of {2, 1} becomes {240, 120}.
    RectOf(g)->SetAnchoredPosition({offset.x * figure->skeletonScale, offset.y * figure->skeletonScale});
    return g;
}

void UISkillEffect::RegisterTemplates() {
    for (const PreviewEffect& preview : kEffects) {
        const std::string path = std::string("PlayerUISkill/") + preview.name;
        if (Resources::HasTemplate(path)) continue;
        // The entry is captured by value, so the builder does not depend on the loop variable.
        Resources::RegisterTemplate(path, [preview] { return buildEffect(preview); });
    }
}

void UISkillEffect::RegisterConsoleFields() {
    auto c = ConsoleClass<UISkillEffect>::Component();
    CONSOLE_FIELD(c, skeleton);
}
