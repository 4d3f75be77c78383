/*
 * Builds the win, lose and pause windows as one object tree with variations, chosen by a Kind that
 * also decides what the component does later. The registered templates call build, which makes the
 * shade, puts the component on it and wires the buttons back to that component. The star count is
 * written between building and Start, which then paints the stars. Both button handlers restore
 * normal time before the battle goes on or starts again.
 */
#include "battle/ResultWindowPlaceholder.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"

namespace {
using UIStyle::kInk;

// Changes the text in place and returns the same pointer, so a freshly created text can be styled
// inside a larger expression.
Text* outlined(Text* t, Color c) {
    t->bold = true;
    t->outline = true;
    t->outlineColor = kInk;
    t->outlineWidth = 3;
    t->color = c;
    return t;
}

// The caption is a separate child text rather than the button's own, so it can carry the outline,
// a margin and a localized term.
Button* windowButton(GameObject* parent, const std::string& name, const std::string& picture,
                     const std::string& term, Vector2 pos) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load(picture), "", pos, {220, 80});
    b->pressedScale = 0.95f;
    Text* t = outlined(UIFactory::CreateText("Text", b->gameObject, "", 30), Color::white());
    RectOf(t->gameObject)->Stretch(10, 6, 10, 8);
    t->term = term;
    t->bestFit = true;
    // The caption lies over the button's face and must not take the tap in its place.
    t->raycastTarget = false;
    return b;
}

// Returns the root, which is both the shade and the holder of the component; destroying it takes
// the whole window down.
GameObject* build(ResultWindowPlaceholder::Kind kind) {
    using Kind = ResultWindowPlaceholder::Kind;
    // The root covers the screen and catches taps, so the battle's buttons
    // underneath cannot be pressed while the window is up.
    Image* shade = UIFactory::CreateImage(kind == Kind::Win    ? "systemWin"
                                          : kind == Kind::Lose ? "systemLose"
                                                               : "systemPause",
                                          nullptr, Picture::Solid({0, 0, 0, 0.55f}), {0, 0}, {1280, 720});
    RectOf(shade->gameObject)->Stretch();
    GameObject* root = shade->gameObject;
    auto* window = root->AddComponent<ResultWindowPlaceholder>();
    window->kind = kind;

    // The win window makes room for its stars; the others are shorter.
    const bool tall = kind == Kind::Win;
    // Heights are measured from the panel's middle: in the 400-high win panel the title sits at
    // 110 and the buttons at -110, in the 300-high one at 70 and -70.
    const float titleY = tall ? 110.f : 70.f, buttonY = tall ? -110.f : -70.f;
    Image* panel = UIFactory::CreateImage("Panel", root, Picture::Load("UI/panel"), {0, -10},
                                          {560, tall ? 400.f : 300.f});
    GameObject* p = panel->gameObject;
    const Color titleColor = kind == Kind::Win ? Color{1, 0.86f, 0.3f, 1}
                             : kind == Kind::Lose ? Color{1, 0.45f, 0.4f, 1}
                                                  : Color{0.85f, 0.93f, 1, 1};
    Text* title = outlined(UIFactory::CreateText("textTitle", p, "", 58, {0, titleY}, {500, 80}), titleColor);
    title->term = ResultWindowPlaceholder::TitleTerm(kind);

    if (kind == Kind::Win) {
        // Stars earned; the director hands the count over before the first frame.
        for (int i = 0; i < 3; ++i) {
            // The stars stand at x -100, 0 and 100, the middle one 14 higher at y 34. Start finds
            // them again by the path "Panel/Star0" to "Panel/Star2", so these names and the
            // panel's must stay in step with it.
            Image* s = UIFactory::CreateImage("Star" + std::to_string(i), p, Picture::Load("UI/starOff"),
                                              {-100.f + 100.f * i, 20.f + (i == 1 ? 14.f : 0.f)}, {88, 88});
            s->raycastTarget = false;
        }
    }

    // The click handlers keep a Ref instead of a plain pointer and check it on each click, so a
    // click after the window is gone does nothing.
    Ref<ResultWindowPlaceholder> self(window);
    if (kind == Kind::Pause) {
        Button* cont =
            windowButton(p, "btnContinue", "UI/buttonGreen", "UIText/GamePlay_Button_Continue", {-122, buttonY});
        // The Pause action also presses this button, so the player can leave the pause without
        // touching the screen.
        cont->hotkey = static_cast<int>(InputAction::Pause);
        cont->onClick.AddPersistentListener([self] {
            if (auto* w = self.get()) w->OnclickContinue();
        });
        Button* replay =
            windowButton(p, "btnReplay", "UI/buttonOrange", "UIText/GamePlay_Button_Replay", {122, buttonY});
        replay->onClick.AddPersistentListener([self] {
            if (auto* w = self.get()) w->OnclickReplay();
        });
    } else {
        Button* replay = windowButton(p, "btnReplay", kind == Kind::Win ? "UI/buttonGreen" : "UI/buttonOrange",
                                      "UIText/GamePlay_Button_Replay", {0, buttonY});
        replay->onClick.AddPersistentListener([self] {
            if (auto* w = self.get()) w->OnclickReplay();
        });
    }
    return root;
}
}  // namespace

std::string ResultWindowPlaceholder::TitleTerm(Kind kind) {
    switch (kind) {
        case Kind::Win: return "UIText/GamePlay_Victory";
        case Kind::Lose: return "UIText/GamePlay_Defeat";
        case Kind::Pause: break;
    }
    // Pause leaves the switch and ends here, as would a value outside the enum.
    return "UIText/GamePlay_Paused";
}

void ResultWindowPlaceholder::RegisterTemplates() {
    Resources::RegisterTemplate("UIGamePlay/systemWin", [] { return build(Kind::Win); });
    Resources::RegisterTemplate("UIGamePlay/systemLose", [] { return build(Kind::Lose); });
    Resources::RegisterTemplate("UIGamePlay/systemPause", [] { return build(Kind::Pause); });
}

// Lights the first stars from the left: with stars = 2, Star0 and Star1 turn on and Star2 stays
// dark. Zero lights none, and a missing child or image is skipped.
void ResultWindowPlaceholder::Start() {
    if (kind != Kind::Win) return;
    for (int i = 0; i < 3; ++i)
        if (GameObject* s = gameObject->FindChild("Panel/Star" + std::to_string(i)))
            if (auto* img = s->GetComponent<Image>()) img->SetSprite(i < stars ? "UI/starOn" : "UI/starOff");
}

void ResultWindowPlaceholder::OnclickReplay() {
    Audio::PlayClip("buttonAll");
    // The slow motion of the finish or the pause must not carry into the
    // new battle.
    Time::timeScale = 1;
    // The scene is fixed here, whereas ResultWindowTemplates::LoadAfterBattle chooses one from
    // indexLoading.
    SceneManager::LoadScene("GamePlay");
}

void ResultWindowPlaceholder::OnclickContinue() {
    // On a win or lose window the call leaves both the window and the time scale alone.
    if (kind != Kind::Pause) return;
    // This sets normal speed, not the speed from before the pause, so a slow motion cut short by
    // the pause does not resume.
    Time::timeScale = 1;
    Destroy(gameObject);
}
