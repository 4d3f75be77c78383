/*
 * Builds and runs a window that shows one shared level with its three stats and sells the next
 * level for coins or gems. The template function wires widgets and button handlers with the board
 * parked off screen; Start slides it in, hooks the figure's animation callbacks and fills the
 * labels. SetInfoPlayer redraws what depends on the level, so it runs at the start and again after
 * an upgrade. Balances, level and hero unlocks live in GameManager. pointParent has to be set
 * before Start, which passes it on to the upgrade effect.
 */
#include "screens/SystemMaster.h"
#include "screens/ScreenFields.h"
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
// The x at which the board is built and to which closing returns it; Start slides it from here to
// 0.
constexpr float kOffscreen = -2000;
// At this level no further step exists. price has entries 0 to 19, so this value must not be used
// to index it.
constexpr int kMaxLevel = 20;

// Both tables are indexed by stat number and share the order of infoPlayer and the bars: health,
// damage, armour.
const char* const kStatIcon[3] = {"UI/statHealth", "UI/statDamage", "UI/statArmor"};
const char* const kStatTerm[3] = {"UIText/Main_UI_Health", "UIText/Main_UI_Damage", "UIText/Main_UI_Armor"};

GameObject* build() {
    GameObject* root = UIStyle::ScreenRoot("systemMaster", 0.6f)->gameObject;
    auto* s = root->AddComponent<SystemMaster>();
    RectTransform* board = UIStyle::Board(root, {1220, 680}, {kOffscreen, 0});
    GameObject* b = board->gameObject;
    s->board = board;
    // Handlers capture this Ref instead of the raw pointer and test it when pressed, so a call
    // that comes after the component is gone does nothing.
    Ref<SystemMaster> self(s);
    UIStyle::Title(b, "UIText/Main_Button_Master", {-380, 292}, {420, 70});
    Text *coin = nullptr, *gem = nullptr;
    UIStyle::Currencies(
        b, {100, 292}, coin, gem, [self] { if (auto* x = self.get()) x->OnclickAddShopCoin(); },
        [self] { if (auto* x = self.get()) x->OnclickAddShopGem(); });
    s->textCoin = coin;
    s->textGem = gem;
    UIStyle::Close(b, {566, 296})->onClick.AddPersistentListener([self] {
        if (auto* x = self.get()) x->OnclickClose();
    });

    // The master figure, and the three heroes whose master skills it has.
    Image* stage = UIFactory::CreateImage("figureStage", b, "UI/panelDark", {-300, -40}, {560, 520});
    stage->raycastTarget = false;
    RectTransform* fig = UIFactory::CreateRect("skeletonHero", stage->gameObject, {0, -150}, {300, 360});
    auto* figure = fig->gameObject->AddComponent<SkeletonGraphic>();
    figure->skeletonScale = 90;
    // The hero number is clamped because it becomes part of the data path: a stored 5 would load
    // master2. It is read once here, so the figure does not follow a later change of hero.
    figure->skeletonDataPath = "SkeletonHero/master" + std::to_string(std::clamp(GameManager::idHero, 0, 2));
    figure->startingAnimation = "w1_stand";
    s->skeletonHero = figure;
    for (int i = 0; i < 3; ++i) {
        const float x = -170.f + 170.f * i;
        Image* hero = UIStyle::Icon(stage->gameObject, "hero" + std::to_string(i), "Portrait/Hero" + std::to_string(i),
                                        {x, 196}, {92, 92});
        Button* sk = UIFactory::CreateButton("btnSkill" + std::to_string(i + 1), stage->gameObject,
                                             Picture::Load("IconSkill/Master"), "", {x, -208}, {96, 96});
        sk->pressedScale = 0.94f;
        Text* n = UIStyle::Label(sk->gameObject, "number", "", 28, {30, -30}, {40, 40}, UIStyle::kGold);
        n->text = std::to_string(i + 1);
        if (i == 0) sk->onClick.AddPersistentListener([self] { if (auto* m = self.get()) m->OnclickSkill1(); });
        if (i == 1) sk->onClick.AddPersistentListener([self] { if (auto* m = self.get()) m->OnclickSKill2(); });
        if (i == 2) sk->onClick.AddPersistentListener([self] { if (auto* m = self.get()) m->OnclickSKill3(); });
        // Hero 0 has no lock marks, so both lists start at hero 1 and entry i - 1 belongs to hero
        // i. SetInfoPlayer relies on this shift.
        if (i > 0) {
            s->LockHero.push_back(UIStyle::Icon(hero->gameObject, "LockHero", "UI/lock", {0, 0}, {54, 54})->gameObject);
            s->LockSkill.push_back(UIStyle::Icon(sk->gameObject, "LockSkill", "UI/lock", {0, 0}, {54, 54})->gameObject);
        }
    }

    // Level and the three stats.
    Image* info = UIFactory::CreateImage("masterInfo", b, "UI/panelDark", {290, -40}, {560, 520});
    info->raycastTarget = false;
    s->textLevel = UIStyle::Label(info->gameObject, "textLevel", "", 40, {0, 204}, {500, 60}, UIStyle::kGold);
    for (int i = 0; i < 3; ++i) {
        // Rows step down by 88, giving y = 110, 22 and -66.
        const float y = 110.f - 88.f * i;
        UIStyle::Icon(info->gameObject, "statIcon" + std::to_string(i), kStatIcon[i], {-226, y}, {54, 54});
        Text* cap = UIStyle::Label(info->gameObject, "statName" + std::to_string(i), "", 24, {-110, y + 14}, {160, 36});
        cap->term = kStatTerm[i];
        cap->alignment = TextAnchor::MiddleLeft;
        Text* v = UIStyle::Label(info->gameObject, "textInfoCurrent" + std::to_string(i), "", 28, {160, y + 14}, {180, 36});
        v->alignment = TextAnchor::MiddleRight;
        s->textInfoCurrent.push_back(v);
        Image* frame = UIFactory::CreateImage("barFrame" + std::to_string(i), info->gameObject, "UI/barFrame",
                                              {30, y - 18}, {440, 26});
        frame->raycastTarget = false;
        Image* fill = UIFactory::CreateImage("clipStat" + std::to_string(i), frame->gameObject,
                                             i == 0 ? "UI/barFillGreen" : i == 1 ? "UI/barFillRed" : "UI/barFillBlue",
                                             {0, 0}, {428, 18});
        fill->raycastTarget = false;
        fill->type = Image::Type::Filled;
        s->clipStat.push_back(fill);
    }
    Button* up = UIFactory::CreateButton("btnUpgrade", info->gameObject, Picture::Load("UI/buttonGreen"), "",
                                         {0, -180}, {300, 110});
    up->pressedScale = 0.95f;
    up->onClick.AddPersistentListener([self] { if (auto* x = self.get()) x->OnclickUgrade(); });
    s->btnUpgrade = up;
    Text* label = UIStyle::Label(up->gameObject, "textUpgrade", "", 32, {0, 22}, {270, 44});
    label->term = "UIText/Main_Button_Upgrade";
    s->ImgPrice = UIStyle::Icon(up->gameObject, "ImgPrice", "UI/coin", {-70, -24}, {40, 40});
    s->textPrice = UIStyle::Label(up->gameObject, "textPrice", "", 30, {26, -24}, {170, 40}, UIStyle::kGold);

    // The effect is optional: if no object comes back, the Ref stays empty and upgrades work
    // without it.
    if (GameObject* cheer = Instantiate("UIMain/upgradeSuccess", b)) s->_upgradeSuccess = cheer->GetComponent<UpgradeSuccess>();
    return root;
}
}  // namespace

void SystemMaster::Start() {
    UIStyle::SlideBoard(board.get(), 0, kSlide);
    Ref<SystemMaster> self(this);
    // listening_ keeps the callbacks from being added twice, which would make one skill event
    // spawn two effects.
    if (SkeletonGraphic* fig = skeletonHero.get(); fig && !listening_) {
        listening_ = true;
        // Whichever animation ends, the figure returns to looping w1_stand, and clearing isSKill
        // lets PlayPreview accept the next press.
        fig->onComplete([self](const std::string&) {
            SystemMaster* s = self.get();
            if (!s) return;
            if (SkeletonGraphic* f = s->skeletonHero.get()) f->SetAnimation(0, "w1_stand", true);
            s->isSKill = false;
        });
        // The effect is chosen by the animation that raised the event, and the second argument is
        // ignored. Events from other animations, such as w1_stand, give null and make nothing.
        fig->onEvent([self](const std::string& anim, const std::string&) {
            SystemMaster* s = self.get();
            if (!s) return;
            const char* name = anim == "skill1" ? "Skill1_Master" : anim == "skill2" ? "Skill2_Master"
                             : anim == "skill3" ? "Skill3_Master" : nullptr;
            if (name) UISkillEffect::Make(name, s->skeletonHero.get(), {0, 0});
        });
    }
    SetInfoPlayer();
    if (UpgradeSuccess* u = _upgradeSuccess.get()) u->pointParent = pointParent ? pointParent : Ref<GameObject>(gameObject);
}

// Copies the balances on every update, so coins or gems that change elsewhere while the window is
// open show up without a callback.
void SystemMaster::Update() {
    if (Text* t = textCoin.get()) t->text = std::to_string(GameManager::totalCoin);
    if (Text* t = textGem.get()) t->text = std::to_string(GameManager::totalGem);
}

void SystemMaster::SetInfoPlayer() {
    const int L = ScreenParts::Repaired(GameManager::levelMaster, 1, kMaxLevel, "levelMaster");
    for (int i = 1; i <= 2; ++i) {
        // Level 0 means not yet unlocked. The same test drives the hero's mark and the mark on its
        // skill.
        const bool locked = GameManager::levelHero[i] < 1;
        if (i - 1 < static_cast<int>(LockHero.size()))
            if (GameObject* g = LockHero[i - 1].get()) g->SetActive(locked);
        if (i - 1 < static_cast<int>(LockSkill.size()))
            if (GameObject* g = LockSkill[i - 1].get()) g->SetActive(locked);
    }
    for (int i = 0; i < 3; ++i) {
        // Level 1 shows the base and each further level adds one increase: at level 5 health is
        // 4240 + 730 * 4 = 7160. The level 20 table agrees with the formula (4240 + 730 * 19 =
        // 18110), so a change to a base or an increase needs a matching change there.
        const int value = L >= kMaxLevel ? maxinfoPlayer[i] : infoPlayer[i] + IncreaseinfoPlayer[i] * (L - 1);
        if (i < static_cast<int>(textInfoCurrent.size()))
            if (Text* t = textInfoCurrent[i].get()) t->text = std::to_string(value);
        if (i < static_cast<int>(clipStat.size()))
            if (Image* bar = clipStat[i].get())
                bar->fillAmount = L >= kMaxLevel ? 1.f : static_cast<float>(value) / static_cast<float>(maxinfoPlayer[i]);
    }
    // There is no next step to sell here, so the button is hidden, and the return keeps price[20],
    // one past the end, from being read.
    if (L >= kMaxLevel) {
        if (Text* t = textLevel.get()) t->text = "Lv.20";
        if (Button* b = btnUpgrade.get()) b->gameObject->SetActive(false);
        return;
    }
    if (Text* t = textLevel.get()) t->text = "Lv." + std::to_string(L) + " >> Lv." + std::to_string(L + 1);
    if (Button* b = btnUpgrade.get()) b->gameObject->SetActive(true);
    if (Text* t = textPrice.get()) t->text = std::to_string(price[L]);
    if (Image* icon = ImgPrice.get()) {
        // Levels 1 to 9 pay in coins, 10 to 19 in gems. This boundary must match the one in
        // OnclickUgrade: level 9 shows 150000 with a coin, level 10 shows 50 with a gem.
        icon->SetSprite(spritePrice[L > 9 ? 1 : 0]);
        icon->SetNativeSize();
    }
}

void SystemMaster::OnclickUgrade() {
    ScreenParts::SoundBtnAll();
    const int L = ScreenParts::Repaired(GameManager::levelMaster, 1, kMaxLevel, "levelMaster");
    if (L >= kMaxLevel) return;
    const bool coins = L < 10;
    // A reference, so the subtraction below changes the balance in GameManager itself; a copy
    // would leave it uncharged.
    int& purse = coins ? GameManager::totalCoin : GameManager::totalGem;
    // A balance equal to the price is enough: 15600 coins at level 1 buy level 2 and leave 0.
    if (purse < price[L]) {
        GameManager::ShowNotification(coins ? 1 : 0, pointParent ? pointParent.get() : gameObject);
        return;
    }
    // L still holds the old level, so the amount charged is the one checked above.
    purse -= price[L];
    GameManager::levelMaster += 1;
    SetInfoPlayer();
    // The gain is the same at every step, so the fixed increases can be passed instead of a
    // computed difference.
    if (UpgradeSuccess* u = _upgradeSuccess.get()) u->InstanceEffSuccessThree(IncreaseinfoPlayer);
}

// Plays a skill animation once. isSKill refuses further presses until the completion callback set
// in Start clears it, so a running preview is not restarted. A refused press still makes the click
// sound.
void SystemMaster::PlayPreview(const std::string& anim) {
    ScreenParts::SoundBtnAll();
    if (isSKill) return;
    if (SkeletonGraphic* fig = skeletonHero.get()) fig->SetAnimation(0, anim, false);
    isSKill = true;
}

void SystemMaster::OnclickSkill1() { PlayPreview("skill1"); }
void SystemMaster::OnclickSKill2() { PlayPreview("skill2"); }
void SystemMaster::OnclickSKill3() { PlayPreview("skill3"); }

void SystemMaster::OnclickAddShopGem() { ScreenParts::OpenShop(_main.get(), gameObject, 0); }
void SystemMaster::OnclickAddShopCoin() { ScreenParts::OpenShop(_main.get(), gameObject, 1); }

void SystemMaster::OnclickClose() {
    ScreenParts::SoundBtnAll();
    // A second press during the slide stops here, so the slide and the destruction that follows it
    // are started only once.
    if (closing_) return;
    closing_ = true;
    UIStyle::SlideBoard(board.get(), kOffscreen, kSlide, ScreenParts::DestroyWhenDone(gameObject));
}

void SystemMaster::RegisterTemplates() { Resources::RegisterTemplate("UIMain/systemMaster", build); }

void SystemMaster::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemMaster>::Component();
    CONSOLE_FIELD(c, isSKill);
    c.Computed("textLevel", ScreenFields::Label(&SystemMaster::textLevel));
    c.Computed("textPrice", ScreenFields::Label(&SystemMaster::textPrice));
    c.Computed("textCoin", ScreenFields::Label(&SystemMaster::textCoin));
    c.Computed("textGem", ScreenFields::Label(&SystemMaster::textGem));
    c.Computed("btnUpgrade", ScreenFields::Shown(&SystemMaster::btnUpgrade));
    // Size and entries are read when the node is asked, so the console shows the current labels
    // and not a copy from registration.
    c.Node("textInfoCurrent", [](SystemMaster* s) -> NodePtr {
        return MakeListNode([s] { return static_cast<int>(s->textInfoCurrent.size()); }, [s](int i) {
            return MakeReadOnlyNode([s, i] { Text* t = s->textInfoCurrent[i].get(); return ValueText::Quote(t ? t->text : ""); });
        });
    });
    c.Node("bar", [](SystemMaster* s) -> NodePtr {
        return MakeListNode([s] { return static_cast<int>(s->clipStat.size()); }, [s](int i) {
            return MakeReadOnlyNode([s, i] { Image* b = s->clipStat[i].get(); return ValueText::FormatFloat(b ? b->fillAmount : 0, true); });
        });
    });
    c.Node("priceIcon", [](SystemMaster* s) -> NodePtr {
        return MakeReadOnlyNode([s] { Image* i = s->ImgPrice.get(); return ValueText::Quote(i ? i->sprite.path() : ""); });
    });
    CONSOLE_METHOD(c, OnclickUgrade);
    CONSOLE_METHOD(c, OnclickSkill1);
    CONSOLE_METHOD(c, OnclickClose);
}
