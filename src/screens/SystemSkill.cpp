/*
 * Lets the player pick a hero, preview the two skills on an animated figure and raise their levels
 * for coins or gems. Choosing a hero or a skill sets idHr and idSkill, and SetInfoPlayer then
 * redraws level, cooldown, bar and price for that pair from the levels kept in GameManager. The
 * figure reports back through two callbacks: its events spawn the skill effect, and its completion
 * ends the preview. In the tutorial a hand first holds the upgrade button, then the close button,
 * and closing that way moves the hub's tutorial on.
 */
#include "screens/SystemSkill.h"
#include "screens/ScreenFields.h"
#include "missions/EventManager.h"
#include "platform/core/ConsoleClass.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Resources.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/MainController.h"
#include "screens/UISkillEffect.h"
#include "screens/UpgradeSuccess.h"
#include "state/GameManager.h"

namespace {
constexpr float kSlide = 0.25f;
constexpr float kOffscreen = -2000;
// The cap for stored levels and the point where upgrading stops. SetInfoPlayer writes "Lv.10" as
// plain text, so a new cap must be changed there too.
constexpr int kMaxLevel = 10;

// Where each hero's skill effect appears on the figure, in skeleton units.
const Vector2 kEffectOffset[2][3] = {{{3, 2.2f}, {4.5f, 1.2f}, {0, 0}}, {{0, 0}, {0, 0.2f}, {0, 0}}};

// Builds the object tree and fills the component's references. Hero and skill buttons are made in
// index order, since ShowHero and the selection frames find them by position in their lists.
GameObject* build() {
    GameObject* root = UIStyle::ScreenRoot("systemSkill", 0.6f)->gameObject;
    auto* s = root->AddComponent<SystemSkill>();
    RectTransform* board = UIStyle::Board(root, {1220, 680}, {kOffscreen, 0});
    GameObject* b = board->gameObject;
    s->board = board;
    UIStyle::Title(b, "UIText/Main_Button_Skill", {-380, 292}, {420, 70});
    Text *coin = nullptr, *gem = nullptr;
    // Must exist before the first handler is made, as the handlers copy it. They test it on each
    // click and do nothing once the screen is gone.
    Ref<SystemSkill> self(s);
    UIStyle::Currencies(
        b, {100, 292}, coin, gem, [self] { if (auto* x = self.get()) x->OnclickAddShopCoin(); },
        [self] { if (auto* x = self.get()) x->OnclickAddShopGem(); });
    s->textCoin = coin;
    s->textGem = gem;
    Button* close = UIStyle::Close(b, {566, 296});
    close->onClick.AddPersistentListener([self] {
        SystemSkill* x = self.get();
        // While the tutorial points at it, the hand's tap closes the screen.
        if (x && !ScreenParts::IsHighlighted(x->btnClose.get(), x->tu)) x->OnclickClose();
    });
    // The handler above reads btnClose when tapped, not when it is registered, so setting it
    // afterwards is fine.
    s->btnClose = close;

    // Hero column.
    Image* column = UIFactory::CreateImage("heroColumn", b, "UI/panelDark", {-500, -40}, {170, 520});
    column->raycastTarget = false;
    // Buttons run downwards from y = 165 through 0 to -165.
    for (int i = 0; i < 3; ++i) {
        Button* hb = UIFactory::CreateButton("btnHero" + std::to_string(i), column->gameObject,
                                             Picture::Load("Portrait/Hero" + std::to_string(i)), "",
                                             {0, 165.f - 165.f * i}, {136, 136});
        hb->pressedScale = 0.94f;
        hb->onClick.AddPersistentListener([self, i] { if (auto* x = self.get()) x->OnclickAllHeroes(i); });
        // Both lists hold the same objects: allbtn gives the selection frame its parent, allHero
        // is used to hide locked heroes.
        s->allbtn.push_back(hb->gameObject);
        s->allHero.push_back(hb->gameObject);
    }
    // Starts out in the column; ShowHero moves it into the chosen hero's button.
    s->SelectHero = UIStyle::Icon(column->gameObject, "SelectHero", "UI/selectFrameShop", {0, 165}, {156, 156})->gameObject;

    // Figure.
    Image* stage = UIFactory::CreateImage("figureStage", b, "UI/panelDark", {-170, -40}, {400, 520});
    stage->raycastTarget = false;
    s->textNameHero = UIStyle::Label(stage->gameObject, "textNameHero", "", 36, {0, 222}, {380, 56}, UIStyle::kGold);
    RectTransform* fig = UIFactory::CreateRect("skeletonHero", stage->gameObject, {-20, -230}, {300, 360});
    auto* figure = fig->gameObject->AddComponent<SkeletonGraphic>();
    figure->skeletonScale = 150;
    s->skeletonHero = figure;

    // Skill and its level.
    Image* info = UIFactory::CreateImage("skillInfo", b, "UI/panelDark", {330, -40}, {470, 520});
    info->raycastTarget = false;
    for (int i = 0; i < 2; ++i) {
        Button* sb = UIFactory::CreateButton(i == 0 ? "btnSkill1" : "btnSkill2", info->gameObject,
                                             Picture::Load("IconSkill/0"), "", {-95.f + 190.f * i, 160}, {140, 140});
        sb->pressedScale = 0.94f;
        if (i == 0) sb->onClick.AddPersistentListener([self] { if (auto* x = self.get()) x->OnclickSkill1(); });
        else sb->onClick.AddPersistentListener([self] { if (auto* x = self.get()) x->OnclickSKill2(); });
        // The button's own image is kept, so ShowHero can swap the placeholder icon for the hero's
        // skill.
        s->ImgSkill.push_back(sb->gameObject->GetComponent<Image>());
    }
    s->selectSkill = UIStyle::Icon(info->gameObject, "selectSkill", "UI/selectFrameShop", {-95, 160}, {106, 106})->gameObject;
    s->textLevel = UIStyle::Label(info->gameObject, "textLevel", "", 38, {0, 40}, {420, 56}, UIStyle::kGold);
    Text* cd = UIStyle::Label(info->gameObject, "captionCooldown", "", 28, {-80, -24}, {240, 44});
    cd->term = "UIText/Main_UI_Cooldown";
    s->textInfoCurrent = UIStyle::Label(info->gameObject, "textInfoCurrent", "", 32, {130, -24}, {140, 44});
    Image* frame = UIFactory::CreateImage("barFrame", info->gameObject, "UI/barFrame", {0, -76}, {380, 34});
    frame->raycastTarget = false;
    Image* fill = UIFactory::CreateImage("clipStat", frame->gameObject, "UI/barFillGreen", {0, 0}, {368, 24});
    fill->raycastTarget = false;
    // fillAmount has an effect only on a filled image, and SetInfoPlayer draws the bar through it.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    s->clipStat = fill;

    Button* up = UIFactory::CreateButton("btnUpgrade", info->gameObject, Picture::Load("UI/buttonGreen"), "",
                                         {0, -180}, {300, 110});
    up->pressedScale = 0.95f;
    // Stands aside while the tutorial hand holds this button, which leaves the tap to the listener
    // that ShowTutorial adds; otherwise one tap could be handled twice.
    up->onClick.AddPersistentListener([self] {
        SystemSkill* x = self.get();
        if (x && !ScreenParts::IsHighlighted(x->btnUpgrade.get(), x->tu)) x->OnclickUgrade();
    });
    s->btnUpgrade = up;
    s->textUpgrade = UIStyle::Label(up->gameObject, "textUpgrade", "", 32, {0, 22}, {270, 44});
    s->ImgPrice = UIStyle::Icon(up->gameObject, "ImgPrice", "UI/coin", {-60, -24}, {40, 40});
    s->textPrice = UIStyle::Label(up->gameObject, "textPrice", "", 30, {30, -24}, {150, 40}, UIStyle::kGold);

    GameObject* cheer = Instantiate("UIMain/upgradeSuccess", b);
    // When the template cannot be made, the reference stays empty and OnclickUgrade goes on
    // without the cheer.
    if (cheer) s->_upgradeSuccess = cheer->GetComponent<UpgradeSuccess>();
    return root;
}
}  // namespace

void SystemSkill::Start() {
    Ref<SystemSkill> self(this);
    // The tutorial waits for the slide to end, so the hand is placed on a button that has stopped
    // moving.
    UIStyle::SlideBoard(board.get(), 0, kSlide, [self] {
        if (SystemSkill* s = self.get()) s->ProgressTutorial();
    });
    // idHr indexes tables with three heroes, so the stored value is passed through the 0 to 2
    // range first.
    idHr = ScreenParts::Repaired(GameManager::idHero, 0, 2, "idHero");
    // listening_ keeps the callbacks from being added twice, which would spawn two effects per
    // event.
    if (SkeletonGraphic* fig = skeletonHero.get(); fig && !listening_) {
        listening_ = true;
        // Puts the figure back to standing and frees the skill buttons. It does not ask which
        // animation ended.
        fig->onComplete([self](const std::string&) {
            SystemSkill* s = self.get();
            if (!s) return;
            if (SkeletonGraphic* f = s->skeletonHero.get()) f->SetAnimation(0, "w1_stand", true);
            s->isSKill = false;
        });
        fig->onEvent([self](const std::string& anim, const std::string&) {
            if (SystemSkill* s = self.get()) s->OnFigureEvent(anim);
        });
    }
    SetButtonHero();
    ScreenParts::SoundBtnAll();
    ShowHero(idHr);
    // The cheer gets the same layer as the notices, or this screen when InitParam gave none.
    if (UpgradeSuccess* u = _upgradeSuccess.get()) u->pointParent = pointParent ? pointParent : Ref<GameObject>(gameObject);
}

void SystemSkill::Update() {
    if (Text* t = textCoin.get()) t->text = std::to_string(GameManager::totalCoin);
    if (Text* t = textGem.get()) t->text = std::to_string(GameManager::totalGem);
}

// Level 0 means the hero is locked. The bound of 3 keeps the loop inside the heroes the screen
// knows.
void SystemSkill::SetButtonHero() {
    for (int i = 0; i < static_cast<int>(allHero.size()) && i < 3; ++i)
        if (GameObject* g = allHero[i].get()) g->SetActive(GameManager::levelHero[i] > 0);
}

void SystemSkill::OnclickAllHeroes(int idHero) {
    ScreenParts::SoundBtnAll();
    // A locked hero's button is hidden; a call for one anyway (the console)
    // is refused rather than showing skills that cannot be levelled.
    if (idHero < 0 || idHero > 2 || GameManager::levelHero[idHero] <= 0) return;
    ShowHero(idHero);
}

// Sets both indices before anything is drawn, since the marker, the figure and the info panel read
// them. A new hero starts on the first skill.
void SystemSkill::ShowHero(int idHero) {
    idHr = idHero;
    idSkill = 0;
    SetSkillMarker();
    if (Text* t = textNameHero.get()) t->term = "HeroandUnit/Name_VezoRaduv_" + std::to_string(idHr);
    // Icons are numbered two per hero: hero 2 uses 2 * 2 + 0 = 4 and 5.
    for (int i = 0; i < static_cast<int>(ImgSkill.size()) && i < 2; ++i)
        if (Image* img = ImgSkill[i].get()) img->SetSprite("IconSkill/" + std::to_string(i + 2 * idHr));
    // The frame is moved by giving it a new parent; scale and position are relative to that
    // parent, so they are set again afterwards.
    if (GameObject* mark = SelectHero.get(); mark && idHr < static_cast<int>(allbtn.size()) && allbtn[idHr]) {
        mark->SetParent(allbtn[idHr].get());
        mark->transform.localScale = {1, 1, 1};
        RectOf(mark)->SetAnchoredPosition({0, 0});
    }
    // Also clears isSKill. Without that, changing hero during a preview could leave the skill
    // buttons blocked, as the animation they wait for has been replaced.
    SetFigure();
    SetInfoPlayer();
}

// The frame is 106 wide and scaled by 1.5 to 159, so it surrounds the 140 wide button.
void SystemSkill::SetSkillMarker() {
    GameObject* mark = selectSkill.get();
    if (!mark || idSkill >= static_cast<int>(ImgSkill.size()) || !ImgSkill[idSkill]) return;
    mark->SetParent(ImgSkill[idSkill]->gameObject);
    mark->transform.localScale = {1.5f, 1.5f, 1.5f};
    RectOf(mark)->SetAnchoredPosition({0, 0});
}

// The data name joins hero and sword: hero 1 with sword 3 loads "SkeletonHero/Hero1_3_Wing0".
void SystemSkill::SetFigure() {
    SkeletonGraphic* fig = skeletonHero.get();
    if (!fig) return;
    // The skill screen shows the equipped sword, never wings.
    fig->SetSkeletonData("SkeletonHero/Hero" + std::to_string(idHr) + "_" + std::to_string(GameManager::idSword) +
                         "_Wing0");
    // Drops any pose left from the previous animation before standing starts.
    fig->SetToSetupPose();
    fig->SetAnimation(0, "w1_stand", true);
    isSKill = false;
}

// Redraws the panel for the current hero and skill. It must run after each change of idHr, idSkill
// or the level, as nothing else refreshes these widgets.
void SystemSkill::SetInfoPlayer() {
    const int k = SelectedRow();
    const int L = ScreenParts::Repaired(GameManager::levelSkill[k], 1, kMaxLevel, "levelSkill[" + std::to_string(k) + "]");
    // The cooldown at the highest level, used both as the final figure and as the bar's full mark.
    const int maxV = maxinfoSkill[idHr][idSkill];
    // The final cooldown comes straight from the table here, and the upgrade button goes away
    // because there is no next price.
    if (L >= kMaxLevel) {
        if (Text* t = textLevel.get()) t->text = "Lv.10";
        if (Text* t = textInfoCurrent.get()) t->text = std::to_string(maxV);
        if (Image* bar = clipStat.get()) bar->fillAmount = 1;
        if (Button* b = btnUpgrade.get()) b->gameObject->SetActive(false);
        return;
    }
    if (Text* t = textLevel.get()) t->text = "Lv." + std::to_string(L) + " >> Lv." + std::to_string(L + 1);
    if (Text* t = textUpgrade.get()) t->term = "UIText/Main_Button_Upgrade";
    // Level 1 has the full base value and each further level takes one off: a base of 20 at level
    // 4 gives 20 - 4 + 1 = 17. With a final value of 11 the bar then stands at 11 / 17, about
    // 0.65.
    const int V = infoSkill[idHr][idSkill] - L + 1;
    if (Text* t = textInfoCurrent.get()) t->text = std::to_string(V);
    // The bar fills as the cooldown shrinks.
    if (Image* bar = clipStat.get()) bar->fillAmount = static_cast<float>(maxV) / static_cast<float>(V);
    // Needed after a maxed skill was on show, since that case hides the button.
    if (Button* b = btnUpgrade.get()) b->gameObject->SetActive(true);
    // The column is the level being left, so going from 4 to 5 reads price[k][4].
    if (Text* t = textPrice.get()) t->text = std::to_string(price[k][L]);
    if (Image* icon = ImgPrice.get()) {
        // Levels 1 to 4 show the first icon, 5 to 9 the second. OnclickUgrade picks the currency
        // with the same test, and the two must change together.
        icon->SetSprite(spritePrice[L > 4 ? 1 : 0]);
        icon->SetNativeSize();
    }
}

// Reads level and price afresh instead of trusting the label. Each refusal returns before anything
// is taken, and the level rises only after payment.
void SystemSkill::OnclickUgrade() {
    ScreenParts::SoundBtnAll();
    const int k = SelectedRow();
    const int L = ScreenParts::Repaired(GameManager::levelSkill[k], 1, kMaxLevel, "levelSkill[" + std::to_string(k) + "]");
    // The button is hidden at this level, but the console can still call the method.
    if (L >= kMaxLevel) return;
    const int cost = price[k][L];
    GameObject* notices = pointParent ? pointParent.get() : gameObject;
    if (L > 4) {
        if (GameManager::totalGem < cost) {
            GameManager::ShowNotification(0, notices);
            return;
        }
        GameManager::totalGem -= cost;
        // Gem spending is reported to the daily missions with its amount; the coin branch sends
        // nothing.
        EventManager::TriggerEvent("MissionDaily", 3, cost);
    } else {
        if (GameManager::totalCoin < cost) {
            GameManager::ShowNotification(1, notices);
            return;
        }
        GameManager::totalCoin -= cost;
    }
    GameManager::levelSkill[k] += 1;
    // After going from 9 to 10 this is also what hides the button.
    SetInfoPlayer();
    if (UpgradeSuccess* u = _upgradeSuccess.get()) u->InstanceEff();
}

// One preview at a time: while isSKill is set a tap makes its sound and changes nothing, not even
// the selected skill. The animation is played without looping, so it ends and the completion
// callback clears the flag.
void SystemSkill::PlayPreview(const std::string& anim, int skill) {
    ScreenParts::SoundBtnAll();
    if (isSKill) return;
    if (SkeletonGraphic* fig = skeletonHero.get()) fig->SetAnimation(0, anim, false);
    isSKill = true;
    idSkill = skill;
    SetSkillMarker();
    SetInfoPlayer();
}

// The animation names here must match those tested in OnFigureEvent, or the preview would play
// without its effect.
void SystemSkill::OnclickSkill1() { PlayPreview("skill1", 0); }
void SystemSkill::OnclickSKill2() { PlayPreview("skill2", 1); }

// Goes by the animation's name and ignores the event's own, so each event inside a skill animation
// makes one effect. Standing gives -1 and makes none.
void SystemSkill::OnFigureEvent(const std::string& anim) {
    const int which = anim == "skill1" ? 0 : anim == "skill2" ? 1 : -1;
    SkeletonGraphic* fig = skeletonHero.get();
    if (which < 0 || !fig) return;
    // File names count from 1: hero 1 playing "skill2" gives "Skill2_Player2", placed at
    // kEffectOffset[1][1], which is {0, 0.2}.
    const std::string name = "Skill" + std::to_string(which + 1) + "_Player" + std::to_string(idHr + 1);
    UISkillEffect::Make(name, fig, kEffectOffset[which][idHr]);
}

void SystemSkill::OnclickAddShopGem() { ScreenParts::OpenShop(_main.get(), gameObject, 0); }
void SystemSkill::OnclickAddShopCoin() { ScreenParts::OpenShop(_main.get(), gameObject, 1); }

// The first call wins: once the board is leaving, a later one cannot change whether the tutorial
// moves on.
void SystemSkill::Leave(bool tutorial) {
    ScreenParts::SoundBtnAll();
    if (closing_) return;
    closing_ = true;
    Ref<SystemSkill> self(this);
    UIStyle::SlideBoard(board.get(), kOffscreen, kSlide, [self, tutorial] {
        SystemSkill* s = self.get();
        if (!s) return;
        // The hub is told before this object is destroyed, while its reference can still be read
        // from here.
        if (tutorial)
            if (MainController* m = s->_main.get()) m->ProgressTutorial();
        Destroy(s->gameObject);
    });
}

void SystemSkill::OnclickClose() { Leave(false); }
void SystemSkill::OnclickCloseTut() { Leave(true); }

// ---- tutorial ------------------------------------------------------------------

void SystemSkill::ProgressTutorial() {
    // The tutorial touches this screen at step 3 alone; at other steps it opens as usual.
    if (GameManager::Tutorial == 3) ShowTutorial(btnUpgrade.get());
}

// Puts the hand on a button and remembers it in tu, which the click handlers compare with. When no
// hand could be made, nothing changes and the button keeps its normal click.
void SystemSkill::ShowTutorial(Button* btn) {
    GameObject* layer = pointParent ? pointParent.get() : gameObject;
    ScreenParts::Home home;
    GameObject* hand = ScreenParts::Highlight(layer, btn, {}, home);
    if (!hand) return;
    tu = hand;
    // Where the button came from is kept for the upgrade button alone, the one that
    // AfterTutorialUpgrade puts back.
    if (btn == btnUpgrade.get()) upgradeHome_ = home;
    // The hook is optional and may hand back an empty function; a listener is added only when
    // there is something to call.
    if (SystemSkillTut)
        if (std::function<void()> tap = SystemSkillTut(hand, this)) btn->onClick.AddListener(std::move(tap));
}

void SystemSkill::AfterTutorialUpgrade() {
    // The hand that held the upgrade button goes with its step; the button
    // stays on the screen.
    ScreenParts::PutBack(btnUpgrade.get(), upgradeHome_);
    // Comes after PutBack, and replaces tu with the new hand, so the handlers now check against
    // the close step.
    ShowTutorial(btnClose.get());
}

// ---- registration -----------------------------------------------------------------

void SystemSkill::RegisterTemplates() { Resources::RegisterTemplate("UIMain/systemSkill", build); }

// Values are read from the live widgets when asked for, so the console sees what the player sees.
// The methods listed last skip the buttons, which is why they check range, level and lock
// themselves.
void SystemSkill::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemSkill>::Component();
    CONSOLE_FIELD(c, idHr);
    CONSOLE_FIELD(c, idSkill);
    CONSOLE_FIELD(c, isSKill);
    CONSOLE_FIELD(c, tu);
    for (auto [name, m] : {std::pair{"textLevel", &SystemSkill::textLevel}, {"textInfoCurrent", &SystemSkill::textInfoCurrent},
                           {"textPrice", &SystemSkill::textPrice}, {"textNameHero", &SystemSkill::textNameHero},
                           {"textUpgrade", &SystemSkill::textUpgrade}, {"textCoin", &SystemSkill::textCoin},
                           {"textGem", &SystemSkill::textGem}})
        c.Computed(name, ScreenFields::Label(m));
    c.Computed("btnUpgrade", ScreenFields::Shown(&SystemSkill::btnUpgrade));
    // The path of the price icon tells which currency the next level costs.
    c.Node("priceIcon", [](SystemSkill* s) -> NodePtr {
        return MakeReadOnlyNode([s] {
            Image* i = s->ImgPrice.get();
            return ValueText::Quote(i ? i->sprite.path() : "");
        });
    });
    c.Node("bar", [](SystemSkill* s) -> NodePtr {
        return MakeReadOnlyNode([s] { Image* i = s->clipStat.get(); return ValueText::FormatFloat(i ? i->fillAmount : 0, true); });
    });
    // Shows which hero buttons are visible, and so which heroes SetButtonHero took as unlocked.
    c.Node("heroShown", [](SystemSkill* s) -> NodePtr {
        return MakeListNode([s] { return static_cast<int>(s->allHero.size()); }, [s](int i) {
            return MakeReadOnlyNode([s, i] { GameObject* g = s->allHero[i].get(); return std::string(g && g->activeSelf() ? "true" : "false"); });
        });
    });
    CONSOLE_METHOD(c, OnclickUgrade);
    CONSOLE_METHOD(c, OnclickSkill1);
    CONSOLE_METHOD(c, OnclickSKill2);
    CONSOLE_METHOD(c, OnclickClose);
    CONSOLE_METHOD(c, OnclickCloseTut);
    CONSOLE_METHOD(c, AfterTutorialUpgrade);
    CONSOLE_METHOD(c, OnclickAllHeroes);
}
