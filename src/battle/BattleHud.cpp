/*
 * Builds the battle screen in code under one canvas and hands its parts to the UIGamePlay director
 * through the director's fields. Build runs one function per screen region, then lets
 * SkillUIController add its own controls, so the fields must be filled in that order. Buttons hold
 * no game logic: their listeners reach the director through weak handles and call one of its
 * methods. RegisterTemplates stands apart from this and registers makers for the floating
 * TextBlood texts, which are created later by path.
 */
#include "battle/BattleHud.h"
#include <string>
#include "battle/SkillUIController.h"
#include "battle/TextBlood.h"
#include "battle/UIGamePlay.h"
#include "battle/WarningRed.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Tweens.h"
#include "platform/core/Resources.h"
#include "platform/input/InputBindings.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "state/GameManager.h"

namespace {
Picture art(const std::string& path) { return Picture::Load(path); }

using UIStyle::kInk;
const Color kGold{1.f, 0.86f, 0.32f, 1};

// Anchors and pivots for the corners, so a group sits flush in its corner
// and its anchored position of (0, 0) is "in place".
const Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kBottomLeft{0, 0}, kTop{0.5f, 1};

// Anchor and pivot share one corner, so children anchored there too count inward from it: in the
// upper right, x and y offsets are negative. The position is written after the pivot because it is
// measured to the pivot.
RectTransform* group(const std::string& name, GameObject* parent, Vector2 corner, Vector2 size) {
    RectTransform* r = UIFactory::CreateRect(name, parent, {0, 0}, size, corner);
    r->SetPivot(corner);
    r->SetAnchoredPosition({0, 0});
    return r;
}

Text* label(const std::string& name, GameObject* parent, const std::string& s, int size, Vector2 pos, Vector2 box,
            Vector2 anchor = {0.5f, 0.5f}) {
    Text* t = UIFactory::CreateText(name, parent, s, size, pos, box, anchor);
    t->bold = true;
    t->outline = true;
    t->outlineColor = kInk;
    t->outlineWidth = 2.5f;
    t->wrap = false;
    return t;
}

Button* roundButton(const std::string& name, GameObject* parent, Vector2 pos, float diameter, const Picture& icon,
                    float iconScale, InputAction key, Color tint = Color::white()) {
    return UIStyle::RoundButton(name, parent, pos, diameter, icon, iconScale, key, tint);
}

// The box is 120 units wide, more than the 88 of the unit button, so as a touch target it would
// catch taps beside the button as well as those meant for it.
Text* glyph(GameObject* parent, const std::string& s, int size) {
    Text* t = label("Glyph", parent, s, size, {0, 0}, {120, 120});
    t->raycastTarget = false;
    return t;
}

// The listener keeps weak handles instead of the raw pointers, so a tap after the director is gone
// does nothing. The button's own handle is captured because the director has to be told which
// button was tapped. Only methods without arguments fit op.
void wire(Button* b, UIGamePlay* director, void (UIGamePlay::*op)()) {
    Ref<UIGamePlay> d(director);
    Ref<Button> self(b);
    b->onClick.AddPersistentListener([d, op, self] {
        UIGamePlay* u = d.get();
        // While the tutorial hand holds the button, its step does the action.
        if (!u || u->HeldByTutorial(self.get())) return;
        (u->*op)();
    });
}

// ---- the groups -------------------------------------------------------------

Image* buildUpperLeft(GameObject* canvas, UIGamePlay* d) {
    RectTransform* g = group("UpperLeft", canvas, kTopLeft, {500, 170});
    d->UpperLeft = g;
    GameObject* root = g->gameObject;

    // Portrait in a round frame; the director puts the hero's picture in.
    Image* frame = UIFactory::CreateImage("PortraitFrame", root, art("UI/buttonRound"), {84, -82}, {132, 132},
                                          kTopLeft);
    frame->raycastTarget = false;
    RectTransform* holder = UIFactory::CreateRect("PortraitHolder", frame->gameObject, {0, 0}, {160, 160});
    // The scale brings the 160-unit picture down to about 115, inside the 132-unit frame.
    holder->gameObject->transform.localScale = {0.72f, 0.72f, 1};
    Image* icon = UIFactory::CreateImage("IconHero", holder->gameObject, art("Portrait/Hero0"), {0, 0}, {160, 160});
    icon->raycastTarget = false;
    d->IconHero = icon;
    // Pictures are appended in hero order, so index h gives hero h only if the director's list was
    // empty before.
    for (int h = 0; h < 3; ++h) d->spriteIconHero.push_back(art("Portrait/Hero" + std::to_string(h)));

    // Health bar beside the portrait (the hero fills it).
    Image* barFrame = UIFactory::CreateImage("BarHp", root, art("UI/barFrame"), {160, -46}, {300, 30}, kTopLeft);
    // With the pivot at the left middle, x is the bar's left edge: it runs from 160 to 460, just
    // clear of the portrait, which ends at 150.
    RectOf(barFrame->gameObject)->SetPivot({0, 0.5f});
    barFrame->raycastTarget = false;
    // Being 9 units smaller than the frame each way, the fill leaves a rim of 4.5 units on every
    // side.
    Image* fill = UIFactory::CreateImage("Fill", barFrame->gameObject, art("UI/barFillRed"), {0, 0}, {291, 21});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    Image* thumb = UIFactory::CreateImage("IconThumb", barFrame->gameObject, art("Portrait/Hero0"), {-4, 0},
                                          {40, 40}, {0, 0.5f});
    thumb->raycastTarget = false;
    thumb->gameObject->SetActive(false);  // the big portrait already shows who fights
    d->IconThumb = thumb;

    // Coins and gems under the bar.
    Image* coin = UIFactory::CreateImage("IconCoin", root, art("UI/coin"), {176, -92}, {40, 40}, kTopLeft);
    coin->raycastTarget = false;
    d->textCoin = label("textCoin", root, "0", 26, {202, -92}, {150, 40}, kTopLeft);
    // A left pivot and left alignment keep the first digit in place as the number grows; it starts
    // 6 units after the coin, which ends at 196.
    RectOf(d->textCoin->gameObject)->SetPivot({0, 0.5f});
    d->textCoin->alignment = TextAnchor::MiddleLeft;
    d->textCoin->color = kGold;
    Image* gem = UIFactory::CreateImage("IconGem", root, art("UI/gem"), {350, -92}, {40, 40}, kTopLeft);
    gem->raycastTarget = false;
    d->textGem = label("textGem", root, "0", 26, {376, -92}, {110, 40}, kTopLeft);
    RectOf(d->textGem->gameObject)->SetPivot({0, 0.5f});
    d->textGem->alignment = TextAnchor::MiddleLeft;
    d->textGem->color = {0.7f, 0.95f, 1, 1};
    return fill;
}

// The mission text goes back through the reference, for Build to put in its Parts. The group
// itself is not given to the director, unlike the corner groups, which it holds as fields.
void buildTop(GameObject* canvas, UIGamePlay* d, Text*& missionText) {
    // Stage caption and mission stay on screen to the end of the battle.
    RectTransform* top = group("UpperCenter", canvas, kTop, {520, 110});
    Image* plate = UIFactory::CreateImage("Plate", top->gameObject, Picture::Solid({0.05f, 0.06f, 0.12f, 0.45f}),
                                          {0, -62}, {440, 40}, kTop);
    plate->raycastTarget = false;
    d->textStage = label("textStage", top->gameObject, "", 34, {0, -24}, {420, 44}, kTop);
    d->textStage->color = kGold;
    missionText = label("textCount", top->gameObject, "", 24, {0, -62}, {430, 36}, kTop);
    // The label does not wrap, so a long mission text has to shrink to fit, from size 24 down to
    // 14 at the least.
    missionText->bestFit = true;
    missionText->minSize = 14;
}

void buildUpperRight(GameObject* canvas, UIGamePlay* d) {
    RectTransform* g = group("UpperRight", canvas, kTopRight, {380, 130});
    d->UpperRight = g;
    GameObject* root = g->gameObject;

    Button* pause = UIFactory::CreateButton("btnPause", root, art("UI/buttonPause"), "", {-62, -60}, {84, 84},
                                            kTopRight);
    pause->pressedScale = 0.92f;
    pause->hotkey = static_cast<int>(InputAction::Pause);
    wire(pause, d, &UIGamePlay::OnclickPause);
    d->btnPause = pause;

    // The two potions with their counts; tapping one drinks it.
    const char* pictures[2] = {"UI/potionHealth", "UI/potionMana"};
    const InputAction keys[2] = {InputAction::HealthPotion, InputAction::ManaPotion};
    // The index k ties everything together: 0 is health and 1 is mana for the picture, the key,
    // the count text and the argument to the director. The centres fall at x -250 and -154, which
    // leaves 18 units between the two 78-unit buttons.
    for (int k = 0; k < 2; ++k) {
        Button* b = UIFactory::CreateButton(k == 0 ? "btnItemHealth" : "btnItemMana", root,
                                            art(pictures[k]), "", {-250.f + k * 96.f, -56}, {78, 78}, kTopRight);
        b->pressedScale = 0.92f;
        b->hotkey = static_cast<int>(keys[k]);
        Ref<UIGamePlay> dir(d);
        // This has its own listener because OnclickItemSupport takes the potion's index, which
        // wire cannot pass on. The tutorial check is part of wire and is not made here.
        b->onClick.AddPersistentListener([dir, k] {
            if (UIGamePlay* u = dir.get()) u->OnclickItemSupport(k);
        });
        Text* count = label("textItemSupport" + std::to_string(k), b->gameObject, "x0", 22, {10, -26}, {70, 30});
        count->alignment = TextAnchor::MiddleRight;
        count->raycastTarget = false;
        d->textItemSupport.push_back(count);
    }

    // The unit call sits up here with the potions, clear of the ground the
    // fighters stand on.
    Button* unit = roundButton("btnCallUnit", root, {-342, 68}, 88, Picture(), 0, InputAction::Unit,
                               {0.75f, 1, 0.75f, 1});
    glyph(unit->gameObject, "\u2691", 44)->color = {0.9f, 1, 0.85f, 1};
    Text* cost = label("Cost", unit->gameObject, "10", 18, {14, -32}, {60, 24});
    cost->color = {0.7f, 0.95f, 1, 1};
    Image* gem = UIFactory::CreateImage("Gem", unit->gameObject, art("UI/gem"), {-16, -32}, {22, 22});
    gem->raycastTarget = false;
    wire(unit, d, &UIGamePlay::OnclickUnit);
    d->btnCallUnit = unit;
}

void buildLowerRight(GameObject* canvas, UIGamePlay* d) {
    RectTransform* g = group("LowerRight", canvas, kBottomRight, {500, 400});
    d->LowerRight = g;
    GameObject* root = g->gameObject;

    RectTransform* normal = UIFactory::CreateRect("UINormal", root, {0, 0}, {500, 400}, {0.5f, 0.5f});
    normal->Stretch();
    d->UINormal = normal->gameObject;
    RectTransform* point = UIFactory::CreateRect("pointAtkSkill", normal->gameObject, {0, 0}, {500, 400});
    point->Stretch();
    d->pointAtkSkill = point->gameObject;
    GameObject* p = point->gameObject;

    // Thumb reach decides the places: attack biggest in the corner, jump
    // beside it, gun and skill in an arc above, the summon on top.
    const int sword = GameManager::idSword;
    // Guns share the numbered weapon pictures with the swords, starting at 5: idGun 2 shows
    // icon_weapon_7. The ids are read once, while building, so a later change of weapon does not
    // alter these icons by itself.
    const int gun = 5 + GameManager::idGun;
    // Each hero takes an even picture number: heroes 0, 1 and 2 give 0, 2 and 4.
    const int skill = 2 * GameManager::idHero;
    Button* atk = roundButton("btnAtk", p, {-120, 118}, 172, art("IconWeapon/icon_weapon_" + std::to_string(sword)),
                              0.62f, InputAction::Attack);
    // An empty picture with scale 0 leaves the button face free for the glyph added next.
    Button* jump = roundButton("btnJump", p, {-306, 84}, 122, Picture(), 0, InputAction::Jump, {0.8f, 0.95f, 1, 1});
    glyph(jump->gameObject, "\u25B2", 54)->color = {0.85f, 0.97f, 1, 1};
    Button* gunBtn = roundButton("btnGun", p, {-290, 222}, 106, art("IconWeapon/icon_weapon_" + std::to_string(gun)),
                                 0.62f, InputAction::Fire);
    Button* skill1 = roundButton("btnSkill1", p, {-174, 296}, 106, art("IconSkill/" + std::to_string(skill)), 0.7f,
                                 InputAction::Skill1);
    Button* special = roundButton("btnSpecial", p, {-62, 312}, 96, art("IconSkill/Master"), 0.72f,
                                  InputAction::Summon, {1, 0.9f, 0.6f, 1});
    wire(atk, d, &UIGamePlay::OnclickAttack);
    wire(jump, d, &UIGamePlay::OnclickJump);
    wire(gunBtn, d, &UIGamePlay::OnclickGun);
    wire(skill1, d, &UIGamePlay::OnclickSkill1);
    wire(special, d, &UIGamePlay::OnclickSpecial);
    d->btnAtk = atk;
    d->btnJump = jump;
    d->btnGun = gunBtn;
    d->btnSkill1 = skill1;
    d->btnSpecial = special;

    // The master form brings its own button set (its skills); shown in its
    // place while the hero is transformed.
    RectTransform* master = UIFactory::CreateRect("UIMaster", root, {0, 0}, {500, 400});
    master->Stretch();
    master->gameObject->SetActive(false);
    // This layer is still empty and hidden here. It must be in the director's field before Build
    // calls AttachToHud, which supplies the master form's buttons.
    d->UIMaster = master->gameObject;

}

void buildJoystick(GameObject* canvas, UIGamePlay* d) {
    Joystick* stick = UIFactory::CreateJoystick("Joytick", canvas, art("UI/joystickBase"), art("UI/joystickKnob"),
                                                {190, 170}, 230, kBottomLeft);
    // See-through, so the hero is never hidden behind the thumb's spot.
    if (auto* base = stick->gameObject->GetComponent<Image>()) base->color = {1, 1, 1, 0.6f};
    if (RectTransform* knob = stick->handle.get())
        if (auto* img = knob->gameObject->GetComponent<Image>()) img->color = {1, 1, 1, 0.85f};
    d->Joytick = stick->gameObject;
}

void buildOverlays(GameObject* canvas, UIGamePlay* d) {
    Image* banner = UIFactory::CreateImage("ImageWinLose", canvas, art("UI/bannerWin"), {0, 90}, {760, 230});
    banner->raycastTarget = false;
    // The ribbon's words; the director picks the term with the picture.
    Text* words = label("Text", banner->gameObject, "", 64, {0, -18}, {520, 90});
    // The starting term matches the win picture the banner is made with; whoever changes one must
    // change the other.
    words->term = "UIText/GamePlay_Victory";
    words->color = {1, 0.97f, 0.85f, 1};
    words->outlineWidth = 4;
    words->bestFit = true;
    banner->gameObject->SetActive(false);
    d->ImageWinLose = banner;
    // Index 0 is the win ribbon and index 1 the lose ribbon.
    d->SpriteWinLose = {art("UI/bannerWin"), art("UI/bannerLose")};

    RectTransform* mid = UIFactory::CreateRect("pointMid", canvas, {0, 0}, {1280, 720});
    d->pointMid = mid->gameObject;

    Image* curtain = UIFactory::CreateImage("StartPanel", canvas, Picture::Solid(Color::white()), {0, 0}, {1280, 720});
    RectOf(curtain->gameObject)->Stretch();
    // The white picture lets this colour alone set the shade. Alpha starts at 1 and the object is
    // active, so the screen stays covered until something fades or hides the curtain. It takes no
    // touches even while it covers the buttons.
    curtain->color = {0.03f, 0.03f, 0.06f, 1};
    curtain->raycastTarget = false;
    d->StartPanel = curtain;
}

void buildWarningRed(GameObject* canvas, UIGamePlay* d) {
    Image* red = UIFactory::CreateImage("WarningRed", canvas, art("UI/lowHealthOverlay"), {0, 0}, {1280, 720});
    red->raycastTarget = false;
    red->gameObject->AddComponent<WarningRed>()->img = red;
    // Hidden from the start, after its component has received the picture; the director gets the
    // rectangle and can switch the object on through it.
    red->gameObject->SetActive(false);
    d->WarningRed = RectOf(red->gameObject);
}
}  // namespace

// Later siblings are drawn over earlier ones, so the order here is also the layering: the red
// overlay lies beneath the controls, while banner and curtain come above them. The director is
// used without a check and must not be null. The caller gets the hero's health fill and the
// mission text in Parts.
BattleHud::Parts BattleHud::Build(GameObject* canvas, UIGamePlay* director) {
    Parts parts;
    buildWarningRed(canvas, director);
    buildTop(canvas, director, parts.textCount);
    parts.heroBarFill = buildUpperLeft(canvas, director);
    buildUpperRight(canvas, director);
    buildLowerRight(canvas, director);
    buildJoystick(canvas, director);
    buildOverlays(canvas, director);
    // Skill 2, the master form's buttons, the cooldown masks and the ammunition box.
    SkillUIController::AttachToHud(canvas, director);

    // The source sits on the canvas and so goes with it. It has no clip yet and is not started
    // here.
    auto* music = canvas->AddComponent<AudioSource>();
    director->AudioGamePlay = music;
    return parts;
}

// Nothing is created at this point: each path gets a maker that builds a fresh text object when
// the template is used. The three kinds differ only in size and colours, so a new one needs just
// another row in the table.
void BattleHud::RegisterTemplates() {
    struct Look {
        const char* path;
        float size;
        Color fill, outline;
    };
    static const Look looks[] = {
        {"UIGamePlay/textBloodEnemies", 44, {1, 0.96f, 0.8f, 1}, {0.35f, 0.12f, 0.05f, 1}},
        {"UIGamePlay/textBloodEnemiesCrit", 60, {1, 0.62f, 0.12f, 1}, {0.45f, 0.02f, 0.02f, 1}},
        {"UIGamePlay/textBlood", 46, {1, 0.3f, 0.3f, 1}, {0.25f, 0.02f, 0.05f, 1}},
    };
    for (const Look& look : looks) {
        // Each maker captures its own copy of the row, since it runs long after the loop has moved
        // on.
        Look l = look;
        Resources::RegisterTemplate(l.path, [l] {
            GameObject* go = GameObject::Create("TextBlood");
            auto* t = go->AddComponent<WorldText>();
            t->fontSize = l.size;
            t->color = l.fill;
            t->outlineColor = l.outline;
            t->outlineWidth = 5;
            t->bold = true;
            t->SetSortingLayer("Effect");
            // TextBlood is given the text component directly, so it does not have to search for
            // it.
            go->AddComponent<TextBlood>()->textMeshBlood = t;
            return go;
        });
    }
}
