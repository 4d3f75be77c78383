/*
 * Shows one of three heroes with level, stats and tier, and lets the player unlock, upgrade,
 * awaken or select them. Progress lives in GameManager; the screen itself keeps idHr, the hero on
 * view, which can differ from the selected GameManager::idHero. Each purchase changes GameManager
 * first and then redraws through SetInfoPlayer and SetInfoTier. SetMainAndPointParent has to be
 * called before Start, which slides the board in and shows the selected hero. Closing slides it
 * out, informs the hub and destroys the screen.
 */
#include "screens/SystemHero.h"
#include <algorithm>
#include "audio/AudioController.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "screens/ScreenParts.h"
#include "screens/MainController.h"
#include "screens/ScreenFields.h"
#include "screens/ScreenTutorial.h"
#include "screens/SystemUpgradeTier.h"
#include "screens/UpgradeSuccess.h"
#include "state/GameManager.h"

// Rows are heroes, columns the current level, so a cell is the cost of the next level and column 0
// the unlock. Columns 1 to 9 are coins, column 0 and columns 10 to 19 gems. Hero 1 pays 35000
// coins to go from level 9 to 10, then 90 gems to go from 10 to 11.
const std::array<std::array<int, 20>, 3> SystemHero::price = {{
    {0, 2400, 5880, 6050, 8250, 10500, 12000, 14000, 16500, 18500, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140},
    {200, 7200, 8400, 11000, 15000, 19000, 23000, 27000, 32000, 35000, 90, 110, 130, 150, 170, 190, 210, 230, 250, 270},
    {500, 12000, 14700, 24750, 27500, 35000, 42500, 49500, 57000, 60500, 170, 200, 240, 270, 310, 340, 370, 410, 440,
     480},
}};

// Health, damage and armor per hero, in the order of the stat rows. They are shown as they stand
// at level 20 and serve as the full length of the bars below it, so they must not be zero.
const std::array<std::array<int, 3>, 3> SystemHero::maxinfoPlayer = {{
    {4528, 1928, 420},
    {6782, 3874, 614},
    {9055, 5820, 827},
}};

namespace {
constexpr float kSlide = 0.25f;
// The template builds the board at this x, Start slides it to 0 and CloseThen sends it back.
constexpr float kOffscreen = -2000.f;
constexpr int kMaxLevel = 20;

}  // namespace

// ---- hand-over and opening -------------------------------------------------------

void SystemHero::SetMainAndPointParent(MainController* _mainA, GameObject* _pointPr) {
    // Both may be null: the hub is checked at each use, and without a layer the notices, dialogs
    // and hands go onto the screen's own object.
    _main = _mainA;
    pointParent = _pointPr;
}

void SystemHero::Start() {
    // The tutorial waits for the slide to end because the hand is placed where the button is at
    // that moment. The Ref covers a screen destroyed during the slide.
    UIStyle::SlideBoard(board.get(), 0, kSlide).OnComplete([self = Ref<SystemHero>(this)] {
        if (SystemHero* s = self.get()) s->ProgressTutorial();
    });
    // idHr indexes tables with three rows, so a stored value outside 0 to 2 is brought into range
    // first.
    idHr = std::clamp(GameManager::idHero, 0, 2);
    RegisterFigureHandlers();
    OnclickAllHeroes(idHr);
    // The celebration was made with the template, before the layer was known, so it receives the
    // layer here.
    if (UpgradeSuccess* u = _upgradeSuccess.get()) u->pointParent = pointParent;
}

void SystemHero::Update() {
    // Read every frame, so the purchase methods need not refresh the counters, and changes made
    // elsewhere show up too.
    ScreenParts::SetText(textCoin, std::to_string(GameManager::totalCoin));
    ScreenParts::SetText(textGem, std::to_string(GameManager::totalGem));
}

void SystemHero::OnDestroy() { UnregisterFigureHandlers(); }

void SystemHero::PlayButtonSound() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
}

// ---- showing a hero ------------------------------------------------------------------

void SystemHero::OnclickAllHeroes(int idHero) {
    PlayButtonSound();
    // An unknown hero leaves the screen as it was; everything after this uses idHr as an index
    // unchecked.
    if (idHero < 0 || idHero > 2) return;
    idHr = idHero;
    ScreenParts::SetTerm(textNameHero, "HeroandUnit/Name_VezoRaduv_" + std::to_string(idHr));
    // Each hero owns two consecutive icons: hero 2 shows IconSkill/4 and IconSkill/5.
    for (int i = 0; i < static_cast<int>(ImgSkill.size()) && i < 2; ++i)
        if (Image* img = ImgSkill[i].get()) img->SetSprite("IconSkill/" + std::to_string(i + 2 * idHr));
    // One frame serves all slots: it moves under the chosen button, and its scale and offset are
    // reset to sit centred there.
    if (GameObject* mark = SelectHero.get(); mark && idHr < static_cast<int>(allbtn.size()) && allbtn[idHr]) {
        mark->SetParent(allbtn[idHr]->gameObject);
        mark->transform.localScale = {1, 1, 1};
        RectOf(mark)->SetAnchoredPosition({0, 0});
    }
    ShowFigure();
    SetInfoPlayer();
    SetInfoTier();
}

void SystemHero::ShowFigure() {
    SkeletonGraphic* figure = skeletonHero.get();
    if (!figure) return;
    // The wing number in the name is one above the stored id: hero 1 with sword 2 and wings 0
    // gives "SkeletonHero/Hero1_2_Wing1".
    SDA = "SkeletonHero/Hero" + std::to_string(idHr) + "_" + std::to_string(GameManager::idSword) + "_Wing" +
          std::to_string(GameManager::idWings + 1);
    figure->SetSkeletonData(SDA);
    // Clears the pose left by an interrupted animation before the standing loop starts.
    figure->SetToSetupPose();
    figure->SetAnimation(0, "w1_stand", true);
    // A new hero interrupts a preview of the last one.
    isSKill = false;
    // This replaces the old pair of listeners, so switching heroes many times still leaves one of
    // each.
    RegisterFigureHandlers();
}

void SystemHero::SetInfoPlayer() {
    const int L = GameManager::levelHero[static_cast<size_t>(idHr)];
    // Hero 0 has no lock picture, so the list is shifted by one: LockHero[0] belongs to hero 1.
    for (int i = 1; i <= 2; ++i)
        if (i - 1 < static_cast<int>(LockHero.size())) ScreenParts::Show(LockHero[i - 1], GameManager::levelHero[i] < 1);
    // Offered only for an owned hero that is not the selected one already.
    ScreenParts::Show(btnPick, L > 0 && idHr != GameManager::idHero);

    const auto& info = GameManager::infoPlayer[static_cast<size_t>(idHr)];
    const auto& inc = GameManager::IncreaseinfoPlayer[static_cast<size_t>(idHr)];
    const auto& maxInfo = maxinfoPlayer[static_cast<size_t>(idHr)];
    auto setStat = [&](int i, int value, float fill) {
        if (i < static_cast<int>(textInfoCurrent.size())) ScreenParts::SetText(textInfoCurrent[i], std::to_string(value));
        if (i < static_cast<int>(clipStat.size()))
            if (Image* bar = clipStat[i].get()) bar->fillAmount = fill;
    };
    // At the top level the figures come from the table and the button is hidden. The price row has
    // no column 20, so this case must stay apart from the next one.
    if (L >= kMaxLevel) {
        ScreenParts::SetText(textLevel, "Lv.20");
        for (int i = 0; i < 3; ++i) setStat(i, maxInfo[i], 1.f);
        ScreenParts::Show(btnUpgrade, false);
    } else if (L >= 1) {
        ScreenParts::SetText(textLevel, "Lv." + std::to_string(L) + " >> Lv." + std::to_string(L + 1));
        ScreenParts::SetTerm(textUpgrade, "UIText/Main_Button_Upgrade");
        for (int i = 0; i < 3; ++i) {
            // Level 1 is the base, so level L has L - 1 increases: base 100 with an increase of 10
            // shows 140 at level 5. The casts below keep the bar's share from being cut to 0 by
            // integer division.
            const int v = info[i] + inc[i] * (L - 1);
            setStat(i, v, static_cast<float>(v) / static_cast<float>(maxInfo[i]));
        }
        ScreenParts::Show(btnUpgrade, true);
        ScreenParts::SetText(textPrice, std::to_string(price[static_cast<size_t>(idHr)][static_cast<size_t>(L)]));
        // Must agree with the currency OnclickUgrade takes: level 9 still pays coins, level 10 is
        // the first to pay gems.
        UIStyle::ShowSprite(ImgPrice.get(), spritePrice[L > 9 ? 1 : 0]);
    } else {
        ScreenParts::SetText(textLevel, "Lv.1");
        ScreenParts::SetTerm(textUpgrade, "UIText/Main_Button_Unlock");
        // A locked hero is previewed with its level 1 stats, and the price is the unlock cost in
        // column 0.
        for (int i = 0; i < 3; ++i) setStat(i, info[i], static_cast<float>(info[i]) / static_cast<float>(maxInfo[i]));
        ScreenParts::Show(btnUpgrade, true);
        ScreenParts::SetText(textPrice, std::to_string(price[static_cast<size_t>(idHr)][0]));
        UIStyle::ShowSprite(ImgPrice.get(), spritePrice[1]);
    }
}

void SystemHero::SetInfoTier() {
    const int T = GameManager::levelTierHero[static_cast<size_t>(idHr)];
    const int E = GameManager::expTierHero[static_cast<size_t>(idHr)];
    UIStyle::ShowSprite(ImgBook.get(), spriteBook[static_cast<size_t>(idHr)]);
    // Tiers 0 to 3 have an experience target. Tier 4 is the last, and reading a target for it
    // would run past the columns used here.
    if (T > 3) {
        ScreenParts::Show(btnUpgradeTier, false);
        // The last tier has no target; show what is left over, as the tier
        // dialog does, rather than the figures of the hero shown before.
        ScreenParts::SetText(textExpTier, std::to_string(E));
        return;
    }
    const int N = GameManager::expMaxTierHero[static_cast<size_t>(idHr)][static_cast<size_t>(std::max(T, 0))];
    ScreenParts::Show(btnUpgradeTier, true);
    // A locked hero reads Unlock whatever its experience. For an owned one the word tells what a
    // tap does: Learn opens the dialog, Awake spends the experience.
    if (GameManager::levelHero[static_cast<size_t>(idHr)] == 0) ScreenParts::SetTerm(textUpgradeTier, "UIText/Main_Button_Unlock");
    else ScreenParts::SetTerm(textUpgradeTier, E < N ? "UIText/Main_Button_Learn" : "UIText/Main_Button_Awake");
    ScreenParts::SetText(textExpTier, std::to_string(E) + "/" + std::to_string(N));
}

// ---- buying --------------------------------------------------------------------------

void SystemHero::OnclickUgrade() {
    PlayButtonSound();
    const size_t h = static_cast<size_t>(idHr);
    const int L = GameManager::levelHero[h];
    // Also keeps L inside the 20 price columns; a hero at level 20 is not charged.
    if (L >= kMaxLevel || L < 0) return;
    const int cost = price[h][static_cast<size_t>(L)];
    // Without an upper layer the notice appears on the screen's own object.
    GameObject* notices = pointParent ? pointParent.get() : gameObject;
    // Levels 1 to 9 pay coins; the unlock at level 0 and levels 10 to 19 pay gems. The balance is
    // checked before anything changes, so a refused purchase costs nothing and the total does not
    // go below zero.
    if (L >= 1 && L <= 9) {
        if (GameManager::totalCoin < cost) {
            GameManager::ShowNotification(1, notices);
            return;
        }
        GameManager::totalCoin -= cost;
    } else {
        if (GameManager::totalGem < cost) {
            GameManager::ShowNotification(0, notices);
            return;
        }
        GameManager::totalGem -= cost;
        // Only the gem branch reports its spending to the daily missions, with the amount paid.
        EventManager::TriggerEvent("MissionDaily", 3, cost);
        // An unlock starts the tier at 1 along with the level: hero 1 costs 200 gems and comes out
        // at level 1, tier 1.
        if (L == 0) GameManager::levelTierHero[h] = 1;
    }
    GameManager::levelHero[h] += 1;
    // Both are redrawn after the level has changed, since an unlock alters the lock, the select
    // button and the tier button's word as well.
    SetInfoPlayer();
    SetInfoTier();
    if (UpgradeSuccess* u = _upgradeSuccess.get()) {
        // The level is already raised here, so below 2 means a fresh unlock, which has no gains to
        // list. A real upgrade also shows the three increases.
        if (GameManager::levelHero[h] < 2) u->InstanceEff();
        else u->InstanceEffSuccessThree(GameManager::IncreaseinfoPlayer[h]);
    }
}

void SystemHero::OnclickPickHero() {
    PlayButtonSound();
    // Only an owned hero can fight.
    if (GameManager::levelHero[static_cast<size_t>(idHr)] < 1) return;
    // Stored before the hub is told, so the hub finds the new choice when it reads
    // GameManager::idHero.
    GameManager::idHero = idHr;
    ScreenParts::Show(btnPick, false);
    if (MainController* m = _main.get()) m->SetPickHero();
}

void SystemHero::OnclickUpgradeTier() {
    PlayButtonSound();
    const size_t h = static_cast<size_t>(idHr);
    const int T = GameManager::levelTierHero[h];
    // The tier indexes the experience targets below, so values outside 0 to 3 end here, including
    // the last tier, 4.
    if (T < 0 || T > 3) return;
    const int E = GameManager::expTierHero[h];
    const int N = GameManager::expMaxTierHero[h][static_cast<size_t>(T)];
    // With too little experience nothing is spent. The dialog opens instead, for the hero on view,
    // and gets its hero and layer before it is attached.
    if (E < N) {
        GameObject* layer = pointParent ? pointParent.get() : gameObject;
        GameObject* dialog = Instantiate("UIMain/systemUpgradeTier");
        if (!dialog) return;
        if (auto* tier = dialog->GetComponent<SystemUpgradeTier>()) tier->SetInfo(idHr, layer, this);
        dialog->SetParent(layer);
        dialog->transform.localPosition = {0, 0, 0};
        dialog->transform.localScale = {1, 1, 1};
        RectOf(dialog)->SetAnchoredPosition({0, 0});
        return;
    }
    // What is left over counts towards the next tier: 70 held with 50 needed leaves 20.
    GameManager::expTierHero[h] -= N;
    // Experience alone can unlock a hero: it goes to level 1 without paying gems, and the redraw
    // removes its lock and offers the select button.
    if (GameManager::levelHero[h] == 0) {
        GameManager::levelHero[h] = 1;
        SetInfoPlayer();
    }
    if (UpgradeSuccess* u = _upgradeSuccess.get()) u->InstanceEff();
    GameManager::levelTierHero[h] += 1;
    // Runs after the tier has gone up, so it shows the next target, or hides the button when the
    // tier went from 3 to 4.
    SetInfoTier();
}

void SystemHero::OnclickAddShopGem() {
    // Without a hub the tap makes only the button sound.
    if (MainController* m = _main.get()) m->OnclickAddShopGem();
    else PlayButtonSound();
}

void SystemHero::OnclickAddShopCoin() {
    if (MainController* m = _main.get()) m->OnclickAddShopCoin();
    else PlayButtonSound();
}

// ---- skill preview -----------------------------------------------------------------

SystemHero::SkillEffect SystemHero::EffectFor(const std::string& animation, int hero) {
    // The numbers after each path are the offset from the figure's origin in skeleton units; the
    // event handler multiplies them by the figure's scale.
    static const SkillEffect kSkill1[3] = {
        {"PlayerUISkill/Skill1_Player1", 3, 2.2f}, {"PlayerUISkill/Skill1_Player2", 4.5f, 1.2f},
        {"PlayerUISkill/Skill1_Player3", 0, 0}};
    static const SkillEffect kSkill2[3] = {
        {"PlayerUISkill/Skill2_Player1", 0, 1}, {"PlayerUISkill/Skill2_Player2", 0, 0.2f},
        {"PlayerUISkill/Skill2_Player3", 0, 0}};
    // An unknown hero or animation gives an empty path, which the event handler takes as no
    // effect. Events fired during the standing loop therefore create nothing.
    if (hero < 0 || hero > 2) return {};
    if (animation == "skill1") return kSkill1[hero];
    if (animation == "skill2") return kSkill2[hero];
    return {};
}

void SystemHero::OnclickSkill1() {
    PlayButtonSound();
    // A running preview is not restarted. The flag clears when the animation completes or another
    // hero is shown.
    if (isSKill) return;
    if (SkeletonGraphic* f = skeletonHero.get()) f->SetAnimation(0, "skill1", false);
    isSKill = true;
}

void SystemHero::OnclickSKill2() {
    PlayButtonSound();
    if (isSKill) return;
    if (SkeletonGraphic* f = skeletonHero.get()) f->SetAnimation(0, "skill2", false);
    isSKill = true;
}

void SystemHero::RegisterFigureHandlers() {
    // Removing first makes this method repeatable; Start and every change of hero call it.
    UnregisterFigureHandlers();
    SkeletonGraphic* figure = skeletonHero.get();
    if (!figure) return;
    Ref<SystemHero> self(this);
    // The skill animations do not loop, so their end brings the figure back to standing and frees
    // both skill buttons.
    completeListener_ = figure->onComplete([self](const std::string&) {
        SystemHero* s = self.get();
        if (!s) return;
        if (SkeletonGraphic* f = s->skeletonHero.get()) f->SetAnimation(0, "w1_stand", true);
        s->isSKill = false;
    });
    // The event's own arguments are ignored: the effect follows from the animation now playing and
    // the hero on view.
    eventListener_ = figure->onEvent([self](const std::string&, const std::string&) {
        SystemHero* s = self.get();
        SkeletonGraphic* f = s ? s->skeletonHero.get() : nullptr;
        if (!f) return;
        SkillEffect e = EffectFor(f->CurrentAnimation(0), s->idHr);
        if (e.path.empty()) return;
        GameObject* made = Instantiate(e.path);
        if (!made) return;
        made->SetParent(f->gameObject);
        made->transform.localScale = {1, 1, 1};
        // For hero 1 in skill1 the offset is (4.5, 1.2), so a figure at scale 2 gets its effect at
        // (9, 2.4).
        made->transform.localPosition = {e.x * f->skeletonScale, e.y * f->skeletonScale, 0};
    });
}

void SystemHero::UnregisterFigureHandlers() {
    SkeletonGraphic* figure = skeletonHero.get();
    if (figure) {
        // An id of -1 means nothing is registered, while 0 is a valid id. Both are reset below, so
        // a second call removes nothing.
        if (completeListener_ >= 0) figure->RemoveListener(completeListener_);
        if (eventListener_ >= 0) figure->RemoveListener(eventListener_);
    }
    completeListener_ = eventListener_ = -1;
}

// ---- closing ---------------------------------------------------------------------------

void SystemHero::CloseThen(bool tutorial) {
    PlayButtonSound();
    // A second tap during the slide still sounds but must not start another slide, or the hub
    // would be informed twice.
    if (closing_) return;
    closing_ = true;
    auto finish = [self = Ref<SystemHero>(this), tutorial] {
        SystemHero* s = self.get();
        if (!s) return;
        if (MainController* m = s->_main.get()) {
            // The tutorial close only advances the tutorial; the normal close has the hub check
            // its hero mission and then refresh its red points.
            if (tutorial) {
                m->ProgressTutorial();
            } else {
                m->checkMissionHero();
                m->SetPointRed();
            }
        }
        Destroy(s->gameObject);
    };
    // Without a board there is no slide to wait for, so the closing work runs at once.
    if (board) UIStyle::SlideBoard(board.get(), kOffscreen, kSlide).OnComplete(finish);
    else finish();
}

void SystemHero::OnclickClose() { CloseThen(false); }

void SystemHero::OnclickCloseTut() { CloseThen(true); }

// ---- tutorial ------------------------------------------------------------------------------

void SystemHero::ProgressTutorial() {
    if (GameManager::Tutorial == 1) ShowTutorial(btnUpgrade.get());
}

void SystemHero::ShowTutorial(Button* btn) {
    GameObject* layer = pointParent ? pointParent.get() : gameObject;
    // When no hand can be made, tu keeps its former value.
    if (GameObject* hand = ScreenTutorial::Show(btn, layer, this)) tu = hand;
}

void SystemHero::AfterTutorialUpgrade() {
    // The upgrade button goes home first: it must not go down with the hand.
    ScreenTutorial::PutBack(btnUpgrade.get());
    // The upgrade button is back in its recorded place by now, so the next hand can go over the
    // close button.
    ShowTutorial(btnClose.get());
}

// ---- template ------------------------------------------------------------------------------

namespace {
Button* pictureButton(GameObject* parent, const std::string& name, const std::string& picture, Vector2 pos,
                      Vector2 size) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load(picture), "", pos, size);
    b->pressedScale = 0.94f;
    return b;
}

// Builds the tree and fills the component's references as it goes. Later children are drawn over
// earlier ones, so the order of creation is part of the layout. Button actions are persistent
// listeners, which survive the RemoveAllListeners call in ScreenTutorial::PutBack.
GameObject* buildHeroScreen() {
    RectTransform* root = UIStyle::ScreenRoot("systemHero");
    auto* s = root->gameObject->AddComponent<SystemHero>();
    RectTransform* boardRect = UIStyle::Board(root->gameObject, {1240, 680}, {0, 0}, "UI/boardScreen");
    UIStyle::PlateTitle(boardRect->gameObject, "UIText/Main_Button_Hero", {0, 295}, {340, 50}, 34);
    boardRect->SetAnchoredPosition({kOffscreen, 0});
    GameObject* b = boardRect->gameObject;
    s->board = boardRect;

    Button* plusCoin = nullptr;
    Button* plusGem = nullptr;
    s->textCoin = UIStyle::Counter(b, "btnAddCoinCounter", "UI/coin", {-430, 296}, "btnAddCoin", {}, {0.5f, 0.5f}, &plusCoin);
    s->textGem = UIStyle::Counter(b, "btnAddGemCounter", "UI/gem", {330, 296}, "btnAddGem", {}, {0.5f, 0.5f}, &plusGem);
    // The button actions hold this Ref rather than the pointer, so a tap after the screen is gone
    // does nothing.
    Ref<SystemHero> self(s);
    plusCoin->onClick.AddPersistentListener([self] { if (self) self->OnclickAddShopCoin(); });
    plusGem->onClick.AddPersistentListener([self] { if (self) self->OnclickAddShopGem(); });
    Button* close = pictureButton(b, "btnClose", "UI/buttonClose", {578, 300}, {76, 76});
    close->onClick.AddPersistentListener([self] { if (self) self->OnclickClose(); });
    s->btnClose = close;

    // Hero slots down the left side.
    for (int i = 0; i < 3; ++i) {
        // The slots stand 150 apart, at y 150, 0 and -150, and their order is the hero id used by
        // allbtn.
        Button* slot = pictureButton(b, "btnHero" + std::to_string(i), "UI/slot", {-520, 150 - i * 150.f}, {132, 132});
        Image* face = UIFactory::CreateImage("Portrait", slot->gameObject, "Portrait/Hero" + std::to_string(i), {0, 0},
                                             {108, 108});
        // Lets taps pass through the portrait to the slot button; the lock, frame and icons do the
        // same.
        face->raycastTarget = false;
        slot->onClick.AddPersistentListener([self, i] { if (self) self->OnclickAllHeroes(i); });
        s->allbtn.push_back(slot);
        if (i > 0) {
            Image* lock = UIFactory::CreateImage("Lock", slot->gameObject, "UI/lock", {38, -38}, {52, 52});
            lock->raycastTarget = false;
            s->LockHero.push_back(Ref<GameObject>(lock->gameObject));
        }
    }
    Image* select = UIFactory::CreateImage("SelectHero", s->allbtn[0]->gameObject, "UI/selectFrame", {0, 0}, {152, 152});
    select->raycastTarget = false;
    s->SelectHero = Ref<GameObject>(select->gameObject);

    // The figure's name and skills.
    s->textNameHero = UIStyle::Label(b, "textNameHero", "", 36, {-190, 215}, {380, 54}, UIStyle::kGold);
    for (int i = 0; i < 2; ++i) {
        Button* skill = pictureButton(b, i == 0 ? "btnSkill1" : "btnSkill2", "UI/slot", {-260 + i * 140.f, -248},
                                      {96, 96});
        Image* icon = UIFactory::CreateImage("ImgSkill", skill->gameObject, "IconSkill/" + std::to_string(i), {0, 0},
                                             {78, 78});
        icon->raycastTarget = false;
        s->ImgSkill.push_back(icon);
        if (i == 0) skill->onClick.AddPersistentListener([self] { if (self) self->OnclickSkill1(); });
        else skill->onClick.AddPersistentListener([self] { if (self) self->OnclickSKill2(); });
    }

    // Level, stats and the buttons on the right.
    s->textLevel = UIStyle::Label(b, "textLevel", "", 40, {330, 205}, {440, 56}, UIStyle::kGold);
    const char* icons[3] = {"UI/statHealth", "UI/statDamage", "UI/statArmor"};
    const char* fills[3] = {"UI/barFillRed", "UI/barFillGreen", "UI/barFillBlue"};
    const char* names[3] = {"statHealth", "statDamage", "statArmor"};
    for (int i = 0; i < 3; ++i) {
        Image* fill = nullptr;
        // The row order has to match the stat order in GameManager and maxinfoPlayer, because
        // SetInfoPlayer fills the rows by index.
        s->textInfoCurrent.push_back(UIStyle::StatRow(b, names[i], icons[i], fills[i], {330, 125 - i * 70.f}, 280, &fill));
        s->clipStat.push_back(fill);
    }

    Button* up = UIStyle::LabelButton(b, "btnUpgrade", "UI/buttonGreen", "UIText/Main_Button_Upgrade", {200, -110},
                                      {236, 100}, 28);
    // Relies on LabelButton naming its caption "Text"; the child is used without a check.
    Text* upCaption = up->gameObject->FindChild("Text")->GetComponent<Text>();
    // Anchored to the upper half of the button, which leaves the lower half for the price and its
    // icon.
    RectOf(upCaption->gameObject)->Set({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, -4}, {-20, -8});
    s->textUpgrade = upCaption;
    // The icon takes its picture's own size; the scale fits it on the button.
    Image* priceIcon = UIFactory::CreateImage("ImgPrice", up->gameObject, "UI/coin", {-62, -22}, {64, 64});
    priceIcon->raycastTarget = false;
    priceIcon->gameObject->transform.localScale = {0.55f, 0.55f, 1};
    s->ImgPrice = priceIcon;
    Text* priceText = UIStyle::Label(up->gameObject, "textPrice", "", 26, {24, -22}, {126, 34}, Color::white());
    priceText->alignment = TextAnchor::MiddleLeft;
    s->textPrice = priceText;
    up->onClick.AddPersistentListener([self] { if (self) self->OnclickUgrade(); });
    s->btnUpgrade = up;

    Button* pick = UIStyle::LabelButton(b, "btnPick", "UI/buttonBlue", "UIText/Main_Button_Select", {460, -110},
                                        {200, 84}, 30);
    pick->onClick.AddPersistentListener([self] { if (self) self->OnclickPickHero(); });
    s->btnPick = pick;

    // Tier: the hero's books and experience, and the awaken / learn button.
    Image* book = UIFactory::CreateImage("ImgBook", b, "UI/book0", {110, -232}, {96, 96});
    book->raycastTarget = false;
    book->gameObject->transform.localScale = {0.8f, 0.8f, 1};
    s->ImgBook = book;
    Text* tierWord = UIStyle::Label(b, "TierCaption", "", 22, {250, -212}, {180, 30}, {0.8f, 0.76f, 1, 1});
    tierWord->term = "UIText/Main_UI_Tier";
    s->textExpTier = UIStyle::Label(b, "textExpTier", "", 26, {250, -246}, {200, 36}, Color::white());
    Button* tier = UIStyle::LabelButton(b, "btnUpgradeTier", "UI/buttonOrange", "UIText/Main_Button_Learn",
                                        {460, -232}, {200, 84}, 30);
    s->textUpgradeTier = tier->gameObject->FindChild("Text")->GetComponent<Text>();
    tier->onClick.AddPersistentListener([self] { if (self) self->OnclickUpgradeTier(); });
    s->btnUpgradeTier = tier;

    // The figure last, so its skill effects are drawn over the panel; the
    // window keeps them inside the board.
    RectTransform* view = UIFactory::CreateRect("FigureView", b, {0, -22}, {1176, 536});
    view->gameObject->AddComponent<RectMask2D>();
    s->skeletonHero = ScreenParts::Figure(view->gameObject, {-190, -128});

    GameObject* celebration = Instantiate("UIMain/upgradeSuccess", b);
    // If the celebration cannot be made the reference stays empty, and purchases go through
    // without the effect.
    if (celebration) {
        RectOf(celebration)->SetAnchoredPosition({200, 20});
        s->_upgradeSuccess = celebration->GetComponent<UpgradeSuccess>();
    }
    return root->gameObject;
}
}  // namespace

void SystemHero::RegisterTemplates() { Resources::RegisterTemplate("UIMain/systemHero", buildHeroScreen); }

void SystemHero::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemHero>::Component();
    CONSOLE_FIELD(c, idHr);
    CONSOLE_FIELD(c, isSKill);
    CONSOLE_FIELD(c, SDA);
    CONSOLE_FIELD(c, pointParent);
    c.Computed("textNameHero", ScreenFields::Label(&SystemHero::textNameHero));
    c.Computed("textLevel", ScreenFields::Label(&SystemHero::textLevel));
    c.Computed("textPrice", ScreenFields::Label(&SystemHero::textPrice));
    c.Computed("textUpgrade", ScreenFields::Label(&SystemHero::textUpgrade));
    c.Computed("textUpgradeTier", ScreenFields::Label(&SystemHero::textUpgradeTier));
    c.Computed("textExpTier", ScreenFields::Label(&SystemHero::textExpTier));
    c.Computed("textCoin", ScreenFields::Label(&SystemHero::textCoin));
    c.Computed("textGem", ScreenFields::Label(&SystemHero::textGem));
    c.Computed("textInfoCurrent", ScreenFields::Labels(&SystemHero::textInfoCurrent));
    c.Computed("clipStat", ScreenFields::Fills(&SystemHero::clipStat));
    c.Computed("ImgPrice", ScreenFields::Picture(&SystemHero::ImgPrice));
    c.Computed("ImgBook", ScreenFields::Picture(&SystemHero::ImgBook));
    c.Computed("btnUpgradeShown", ScreenFields::Shown(&SystemHero::btnUpgrade));
    c.Computed("btnPickShown", ScreenFields::Shown(&SystemHero::btnPick));
    c.Computed("btnUpgradeTierShown", ScreenFields::Shown(&SystemHero::btnUpgradeTier));
    c.Node("animation", [](SystemHero* self) -> NodePtr {
        // The node keeps its own Ref to the figure instead of the screen pointer, so it can be
        // read after the screen is gone and then gives an empty quoted string.
        Ref<SkeletonGraphic> f = self->skeletonHero;
        return MakeReadOnlyNode([f] { return ValueText::Quote(f ? f->CurrentAnimation(0) : std::string()); });
    });
    c.Node("locks", [](SystemHero* self) -> NodePtr {
        // A copy of the references, for the same reason; a destroyed lock reads as false.
        std::vector<Ref<GameObject>> locks = self->LockHero;
        return MakeReadOnlyNode([locks] {
            std::string out = "[";
            for (size_t i = 0; i < locks.size(); ++i)
                out += std::string(i ? ", " : "") + (locks[i] && locks[i]->activeSelf() ? "true" : "false");
            return out + "]";
        });
    });
    CONSOLE_METHOD(c, SetInfoPlayer);
    CONSOLE_METHOD(c, SetInfoTier);
    CONSOLE_METHOD(c, OnclickUgrade);
    CONSOLE_METHOD(c, OnclickPickHero);
    CONSOLE_METHOD(c, OnclickUpgradeTier);
    CONSOLE_METHOD(c, OnclickSkill1);
    CONSOLE_METHOD(c, OnclickSKill2);
    CONSOLE_METHOD(c, OnclickClose);
    CONSOLE_METHOD(c, OnclickCloseTut);
    CONSOLE_METHOD(c, AfterTutorialUpgrade);
    // The range is checked here as well, so a wrong id typed in the console is answered with the
    // usage text; the method itself would ignore it silently.
    c.Method("OnclickAllHeroes", [](SystemHero* s, int id) {
        if (id < 0 || id > 2) return std::string("usage: call SystemHero.OnclickAllHeroes HERO (0 to 2)");
        s->OnclickAllHeroes(id);
        return std::string();
    });
}
