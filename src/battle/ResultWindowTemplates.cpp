/*
 * Builds the four windows a battle can raise and connects each to its controller. A builder makes
 * the shade, adds the controller to it, lays out the panel, and stores in the controller's fields
 * the parts it must reach later; the buttons call back into the controller. Contents that vary,
 * such as the stage text, reward amounts and bonus picture, are left open here. The last two
 * functions are the common way out of a battle: one chooses the next scene, the other restores
 * normal time and loads it.
 */
#include "battle/ResultWindowTemplates.h"
#include "battle/SystemLoseController.h"
#include "battle/SystemPauseController.h"
#include "battle/SystemWatchAdsGamePlay.h"
#include "battle/SystemWinController.h"
#include "platform/input/InputBindings.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "state/GameManager.h"

namespace {
const Color kWinTitle = UIStyle::kGold;
const Color kLoseTitle{1, 0.45f, 0.4f, 1};
const Color kPauseTitle{0.85f, 0.93f, 1, 1};

// The shade covers the screen whatever its shape (a 4:3 canvas is taller
// than the window point) and catches taps, so the battle's buttons
// underneath cannot be pressed while a window is up.
GameObject* shade(const std::string& name, float alpha) {
    Image* s = UIFactory::CreateImage(name, nullptr, Picture::Solid({0, 0, 0, alpha}), {0, 0}, {1280, 720});
    // Negative margins push the edges outward, 660 to the sides and 480 up and down. Even around a
    // parent of no size that gives 1320 by 960, enough for a 4:3 canvas of 1280 by 960.
    RectOf(s->gameObject)->Stretch(-660, -480, -660, -480);
    return s->gameObject;
}

// Fitting the font with wrapping off keeps a long translation on one line inside the 520 by 76
// box.
Text* title(GameObject* parent, const std::string& name, const std::string& term, int size, Vector2 pos, Color c) {
    Text* t = UIStyle::Outlined(UIFactory::CreateText(name, parent, "", size, pos, {520, 76}), c, 4);
    t->term = term;
    t->bestFit = true;
    t->wrap = false;
    return t;
}

// For texts whose words change at run time: it sets no term, and each caller stores the result in
// a controller field.
Text* label(GameObject* parent, const std::string& name, int size, Vector2 pos, Vector2 box, Color c = Color::white()) {
    Text* t = UIStyle::Outlined(UIFactory::CreateText(name, parent, "", size, pos, box), c, 2.5f);
    t->wrap = false;
    return t;
}

// W is deduced from both the window and the method, so the method must be declared in the window's
// own class; one inherited from a base would not compile. It must also take no arguments, which is
// why the upgrade buttons of the lose window have their own lambdas.
template <class W>
void onClick(Button* b, W* window, void (W::*fn)()) {
    // The handler holds a Ref and checks it on each click, so a button that outlives its
    // controller does nothing.
    Ref<W> self(window);
    b->onClick.AddPersistentListener([self, fn] {
        if (W* w = self.get()) (w->*fn)();
    });
}

// Prepares only the place and scale; which skeleton to show is not set here. The pivot at the
// bottom middle makes pos the point the figure stands on.
SkeletonGraphic* heroFigure(GameObject* parent, Vector2 pos, float scale) {
    RectTransform* spot = UIFactory::CreateRect("skeletonHero", parent, pos, {260, 340});
    spot->SetPivot({0.5f, 0});
    auto* figure = spot->gameObject->AddComponent<SkeletonGraphic>();
    figure->skeletonScale = scale;
    return figure;
}

GameObject* buildWin() {
    GameObject* root = shade("systemWin", 0.7f);
    auto* w = root->AddComponent<SystemWinController>();

    Image* light = UIFactory::CreateImage("lightAfter", root, "UI/lightRays", {0, 240}, {560, 560});
    // Pictures that are only decoration or display do not take taps, here and in the windows
    // below, so they cannot block a button they overlap.
    light->raycastTarget = false;
    w->lightAfter = light;

    // Stars: the dark backs always show; the earned ones grow in over them.
    const Vector2 starPos[3] = {{-115, 232}, {0, 256}, {115, 232}};
    // The middle star is 120 wide and 24 higher than its neighbours, which are 100 wide. The
    // second loop must use the same sizes and positions, or the earned stars would not cover their
    // backs.
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 120.f : 100.f;
        Image* back = UIFactory::CreateImage("StarBack" + std::to_string(i), root, "UI/starOff", starPos[i], {size, size});
        back->raycastTarget = false;
    }
    // A loop of its own puts the bright stars after all the backs, and StarsAll receives only the
    // bright ones, from left to right.
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 120.f : 100.f;
        Image* s = UIFactory::CreateImage("Star" + std::to_string(i), root, "UI/starOn", starPos[i], {size, size});
        s->raycastTarget = false;
        // A fifth of full size is where the growth begins; the size passed above is the one
        // reached at scale 1.
        s->gameObject->transform.localScale = {0.2f, 0.2f, 1};
        w->StarsAll.push_back(s);
    }
    title(root, "textTitle", "UIText/GamePlay_Victory", 60, {0, 150}, kWinTitle);

    Image* panel = UIFactory::CreateImage("Panel", root, "UI/panel", {0, -110}, {800, 400});
    GameObject* p = panel->gameObject;
    w->textStage = label(p, "textStage", 30, {0, 158}, {400, 40}, {0.85f, 0.93f, 1, 1});

    w->skeletonHero = heroFigure(p, {-245, -185}, 95.f);

    // Rewards on the right: coins, gems and the stage's drop.
    Image* coin = UIFactory::CreateImage("IconCoin", p, "UI/coin", {20, 90}, {56, 56});
    coin->raycastTarget = false;
    w->textBonusCoin = label(p, "textBonusCoin", 40, {170, 90}, {220, 56}, UIStyle::kGold);
    w->textBonusCoin->alignment = TextAnchor::MiddleLeft;
    RectOf(w->textBonusCoin->gameObject)->SetAnchoredPosition({170, 90});
    Image* gem = UIFactory::CreateImage("IconGem", p, "UI/gem", {20, 25}, {56, 56});
    gem->raycastTarget = false;
    w->textBonusGem = label(p, "textBonusGem", 40, {170, 25}, {220, 56}, {0.6f, 0.9f, 1, 1});
    w->textBonusGem->alignment = TextAnchor::MiddleLeft;

    // The icon and number are children of this box, so the controller can show or hide the whole
    // drop through BonusStage.
    Image* drop = UIFactory::CreateImage("BonusStage", p, "UI/panelDark", {110, -58}, {250, 90});
    drop->raycastTarget = false;
    w->BonusStage = drop->gameObject;
    Image* dropIcon = UIFactory::CreateImage("ImageBonus", drop->gameObject, Picture(), {-60, 0}, {72, 72});
    // The picture is chosen later and may have another shape than the square box, so its
    // proportions are kept.
    dropIcon->preserveAspect = true;
    dropIcon->raycastTarget = false;
    w->ImageBonus = dropIcon;
    w->TextNumberBonus = label(drop->gameObject, "TextNumberBonus", 34, {45, 0}, {130, 50});
    // The position in spriteBook is the number in the file name: spriteBook[1] is "UI/book1".
    for (int h = 0; h < 3; ++h) w->spriteBook.push_back(Picture::Load("UI/book" + std::to_string(h)));

    Button* twice = UIStyle::LabelButton(p, "btnWatchDouble", "UI/buttonBlue", "UIText/GamePlay_Button_DoubleBonus",
                                         {295, 25}, {170, 70}, 26);
    // The controller gets the button itself as well as its click, so it can change the button's
    // state later.
    w->btnWatchDouble = twice;
    onClick(twice, w, &SystemWinController::OnclickWatchVideoDoubleBonus);

    // The lower row has no room to spare: three buttons 180 wide, centred at -70, 125 and 310, run
    // from -160 to 400, which is the right edge of the 800-wide panel.
    Button* home = UIStyle::LabelButton(p, "btnHome", "UI/buttonOrange", "UIText/GamePlay_Button_Home", {-70, -150},
                                        {180, 76});
    w->btnHome = home;
    onClick(home, w, &SystemWinController::OnclickHome);
    Button* replay = UIStyle::LabelButton(p, "btnReplay", "UI/buttonBlue", "UIText/GamePlay_Button_Replay",
                                          {125, -150}, {180, 76});
    w->btnReplay = replay;
    onClick(replay, w, &SystemWinController::OnclickReplay);
    Button* next = UIStyle::LabelButton(p, "btnNext", "UI/buttonGreen", "UIText/GamePlay_Button_Next", {310, -150},
                                        {180, 76});
    w->btnNext = next;
    onClick(next, w, &SystemWinController::OnclickNext);
    // The window point the tutorial hand goes under, until the director
    // hands over its own.
    w->pointMid = root;
    return root;
}

// The title is centred at 250, above the panel's top edge at 220, while the stage text at 178 lies
// inside.
GameObject* buildLose() {
    GameObject* root = shade("systemLose", 0.7f);
    auto* w = root->AddComponent<SystemLoseController>();
    Image* panel = UIFactory::CreateImage("Panel", root, "UI/panel", {0, -20}, {760, 440});
    GameObject* p = panel->gameObject;
    title(p, "textTitle", "UIText/GamePlay_Defeat", 60, {0, 250}, kLoseTitle);
    w->textStage = label(p, "textStage", 30, {0, 178}, {400, 40}, {0.85f, 0.93f, 1, 1});
    w->skeletonHero = heroFigure(p, {-220, -150}, 95.f);

    // Made without label(), which would turn wrapping off for this longer line.
    Text* hint = UIStyle::Outlined(UIFactory::CreateText("textHint", p, "", 26, {140, 110}, {400, 70}), Color::white(), 2);
    hint->term = "UIText/GamePlay_Lose_Hint";
    Button* hero = UIStyle::LabelButton(p, "btnUpgradeHero", "UI/buttonGreen", "UIText/GamePlay_Button_UpgradeHero",
                                        {140, 30}, {300, 72}, 28);
    Ref<SystemLoseController> self(w);
    // The argument tells the controller which upgrade was asked for: 0 from the hero button, 1
    // from the weapon button.
    hero->onClick.AddPersistentListener([self] {
        if (SystemLoseController* l = self.get()) l->OnclickBtnUpgradePower(0);
    });
    Button* weapon = UIStyle::LabelButton(p, "btnUpgradeWeapon", "UI/buttonGreen",
                                          "UIText/GamePlay_Button_UpgradeWeapon", {140, -52}, {300, 72}, 28);
    weapon->onClick.AddPersistentListener([self] {
        if (SystemLoseController* l = self.get()) l->OnclickBtnUpgradePower(1);
    });
    Button* home = UIStyle::LabelButton(p, "btnHome", "UI/buttonOrange", "UIText/GamePlay_Button_Home", {45, -160},
                                        {180, 76});
    onClick(home, w, &SystemLoseController::OnclickHome);
    Button* replay = UIStyle::LabelButton(p, "btnReplay", "UI/buttonBlue", "UIText/GamePlay_Button_Replay",
                                          {235, -160}, {180, 76});
    onClick(replay, w, &SystemLoseController::OnclickReplay);
    return root;
}

// Nothing shown here changes at run time, so the controller receives no parts, only clicks.
GameObject* buildPause() {
    GameObject* root = shade("systemPause", 0.55f);
    auto* w = root->AddComponent<SystemPauseController>();
    Image* panel = UIFactory::CreateImage("Panel", root, "UI/panel", {0, -10}, {560, 330});
    GameObject* p = panel->gameObject;
    title(p, "textTitle", "UIText/GamePlay_Paused", 58, {0, 90}, kPauseTitle);
    Button* cont = UIStyle::LabelButton(p, "btnContinue", "UI/buttonGreen", "UIText/GamePlay_Button_Continue",
                                        {0, -5}, {280, 80});
    // The Pause action closes the window through the same handler as a tap.
    cont->hotkey = static_cast<int>(InputAction::Pause);
    onClick(cont, w, &SystemPauseController::OnclickContinue);
    Button* home = UIStyle::LabelButton(p, "btnHome", "UI/buttonOrange", "UIText/GamePlay_Button_Home", {-120, -105},
                                        {210, 76});
    onClick(home, w, &SystemPauseController::OnclickHome);
    Button* replay = UIStyle::LabelButton(p, "btnReplay", "UI/buttonBlue", "UIText/GamePlay_Button_Replay",
                                          {120, -105}, {210, 76});
    onClick(replay, w, &SystemPauseController::OnclickReplay);
    return root;
}

GameObject* buildWatchAds() {
    GameObject* root = shade("systemWatchAdsGamePlay", 0.55f);
    auto* w = root->AddComponent<SystemWatchAdsGamePlay>();
    Image* panel = UIFactory::CreateImage("Panel", root, "UI/panel", {0, -10}, {600, 420});
    GameObject* p = panel->gameObject;
    title(p, "textTitle", "UIText/GamePlay_PowerUp", 56, {0, 150}, kWinTitle);
    // Created before the icon at the same spot, so that the glow lies behind it.
    Image* glow = UIFactory::CreateImage("Glow", p, "Effects/Common/glow_gold", {0, 40}, {220, 220});
    glow->raycastTarget = false;
    Image* icon = UIFactory::CreateImage("imageBonus", p, Picture(), {0, 40}, {120, 120});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    w->imageBonus = icon;
    // The position in spriteBonus is the number given to BonusPicture, so the order matters. Only
    // 0 to 9 are loaded; a further bonus needs this bound raised too.
    for (int i = 0; i < 10; ++i) w->spriteBonus.push_back(Picture::Load(SystemWatchAdsGamePlay::BonusPicture(i)));
    Text* what = UIStyle::Outlined(UIFactory::CreateText("textBonus", p, "", 28, {0, -62}, {520, 44}), Color::white(), 2);
    what->bestFit = true;
    w->textBonus = what;
    Button* watch = UIStyle::LabelButton(p, "btnWatch", "UI/buttonGreen", "UIText/GamePlay_Button_Watch",
                                         {115, -145}, {220, 78});
    onClick(watch, w, &SystemWatchAdsGamePlay::OnclickWatch);
    Button* cancel = UIStyle::LabelButton(p, "btnCancel", "UI/buttonGrey", "UIText/GamePlay_Button_NoThanks",
                                          {-115, -145}, {220, 78});
    onClick(cancel, w, &SystemWatchAdsGamePlay::OnclickCancel);
    return root;
}
}  // namespace

namespace ResultWindowTemplates {

// Only hands over the builders; no window is made yet. The first three paths are also the ones
// ResultWindowPlaceholder::RegisterTemplates uses, so the two sets compete for the same names.
void Register() {
    Resources::RegisterTemplate("UIGamePlay/systemWin", buildWin);
    Resources::RegisterTemplate("UIGamePlay/systemLose", buildLose);
    Resources::RegisterTemplate("UIGamePlay/systemPause", buildPause);
    Resources::RegisterTemplate("UIGamePlay/systemWatchAdsGamePlay", buildWatchAds);
}

// The first match wins. Without "Loading", an indexLoading of 0 gives "Main", while 1 gives
// "GamePlay"; 0 also falls through to "GamePlay" when "Main" does not exist. The result is empty
// only if no scene is found at all.
std::string SceneAfterBattle() {
    if (SceneManager::HasScene("Loading")) return "Loading";
    if (GameManager::indexLoading == 0 && SceneManager::HasScene("Main")) return "Main";
    if (SceneManager::HasScene("GamePlay")) return "GamePlay";
    const auto names = SceneManager::SceneNames();
    return names.empty() ? std::string() : names.front();
}

// indexLoading is read during this call, so a button handler must set it beforehand.
void LoadAfterBattle() {
    // The slow motion of the finish or a pause must not carry over.
    Time::timeScale = 1;
    const std::string scene = SceneAfterBattle();
    // With no scene to go to, the battle stays loaded, but time already runs at normal speed.
    if (!scene.empty()) SceneManager::LoadScene(scene);
}

}  // namespace ResultWindowTemplates
