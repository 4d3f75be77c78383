/*
 * Shows the thirteen swords, guns and wings on three tabs and lets the player buy, level, unlock
 * with pieces and equip them. One id from 0 to 12 runs through everything: a tab opens on its
 * equipped weapon, OnclickWeapon stores the id in idbtnWeapon and dresses the figure, and
 * SetInfoWeapon redraws level, attack, price and buttons from GameManager. The buying methods act
 * on that stored id, change GameManager and then redraw. Opening and closing slide the board, and
 * the tutorial lends single buttons to a pointing hand and puts them back afterwards.
 */
#include "screens/SystemWeapon.h"
#include <algorithm>
#include "audio/AudioController.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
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
#include "screens/UpgradeSuccess.h"
#include "state/GameManager.h"

// Rows are weapon ids, columns the current level. Column 0 buys an unowned weapon for gems,
// columns 1 to 4 are coins and 5 to 9 gems: weapon 0 pays 14000 coins to leave level 4 and 36 gems
// to leave level 5. The upgrade code stops at level 10 and does not reach the last column.
const std::array<std::array<int, 11>, 13> SystemWeapon::price = {{
    {0, 3500, 5700, 10000, 14000, 36, 54, 78, 96, 110, 128},
    {220, 4100, 6800, 12000, 18000, 42, 66, 90, 110, 130, 150},
    {300, 7900, 16000, 24000, 36000, 84, 120, 160, 210, 250, 300},
    {500, 13000, 24000, 40000, 58000, 120, 210, 280, 360, 430, 500},
    {800, 15000, 26000, 50000, 70000, 180, 270, 360, 450, 540, 630},
    {0, 2900, 4800, 8400, 12000, 30, 45, 65, 80, 95, 115},
    {200, 4100, 6800, 11000, 16000, 42, 66, 90, 110, 130, 150},
    {280, 7900, 12000, 20000, 30000, 84, 120, 160, 210, 250, 300},
    {400, 13000, 20000, 36000, 52000, 120, 210, 280, 360, 430, 500},
    {750, 15000, 24000, 48000, 68000, 180, 270, 360, 450, 540, 630},
    {50, 4200, 6000, 11000, 15000, 40, 60, 80, 100, 115, 130},
    {200, 15000, 24000, 48000, 68000, 60, 105, 140, 180, 210, 250},
    {500, 18000, 30000, 54000, 80000, 130, 200, 330, 400, 500, 600},
}};

// The attack shown at level 10, used there in place of the per-level formula, and the full length
// of the attack bar at lower levels. It is a divisor, so no entry may be 0.
const std::array<int, 13> SystemWeapon::maxAttackWeapon = {310,  890,  2580, 5160, 8240, 248, 712,
                                                           2138, 3564, 7029, 3000, 6000, 10000};

namespace {
constexpr float kSlide = 0.25f;
// The template parks the board at this x, Start slides it from here to 0, and CloseThen sends it
// back.
constexpr float kOffscreen = -2000.f;
// Must agree with the rows of both tables above and with the page sizes in the template (5 + 5 +
// 3).
constexpr int kWeapons = 13;
constexpr int kMaxLevel = 10;

bool validWeapon(int w) { return w >= 0 && w < kWeapons; }
}  // namespace

// ---- opening ---------------------------------------------------------------------

void SystemWeapon::Start() {
    // The tutorial waits for the end of the slide, so that the button its hand points at has
    // stopped moving. The Ref covers a screen destroyed before then.
    UIStyle::SlideBoard(board.get(), 0, kSlide).OnComplete([self = Ref<SystemWeapon>(this)] {
        if (SystemWeapon* s = self.get()) s->ProgressTutorial();
    });
    idbtnWeapon = std::clamp(GameManager::idSword, 0, 4);
    // Needed before the tab is opened below, because the figure's data name is built from idHr.
    idHr = std::clamp(GameManager::idHero, 0, 2);
    RegisterFigureHandlers();
    if (Text* t = textName.get()) t->term = "HeroandUnit/Name_VezoRaduv_" + std::to_string(idHr);
    // Opens the sword page and, through OnclickWeapon, selects the equipped sword and loads the
    // figure.
    OnclickBtnAll(0);
    SetInfoWeapon();
    SetBtnPick();
    if (UpgradeSuccess* u = _upgradeSuccess.get()) u->pointParent = pointParent;
}

// The totals are read anew each frame, so no buying method has to refresh the counters, and
// changes made outside this screen show up as well.
void SystemWeapon::Update() {
    ScreenParts::SetText(textCoin, std::to_string(GameManager::totalCoin));
    ScreenParts::SetText(textGem, std::to_string(GameManager::totalGem));
}

void SystemWeapon::OnDestroy() { UnregisterFigureHandlers(); }

void SystemWeapon::PlayButtonSound() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
}

GameObject* SystemWeapon::Layer() { return pointParent ? pointParent.get() : gameObject; }

// Turns the separate sword, gun and wing numbers into the shared id: gun 3 becomes 8, wings 2
// become 12. With no wings on (a negative idWings) the tab still needs a selection and gets the
// first wings, 10.
int SystemWeapon::EquippedOfTab(int tab) {
    switch (tab) {
        case 0: return std::clamp(GameManager::idSword, 0, 4);
        case 1: return 5 + std::clamp(GameManager::idGun, 0, 4);
        default: return GameManager::idWings < 0 ? 10 : 10 + std::min(GameManager::idWings, 2);
    }
}

// Compares with the unclamped numbers, unlike EquippedOfTab. With idWings at -1, weapon 10 is
// selected on the wing tab but does not count as equipped, so its equip button can appear.
bool SystemWeapon::IsEquipped(int w) {
    if (w >= 0 && w <= 4) return GameManager::idSword == w;
    if (w >= 5 && w <= 9) return GameManager::idGun == w - 5;
    if (w >= 10 && w <= 12) return GameManager::idWings == w - 10;
    return false;
}

// Effect names count from 1 while wings count from 0: wing 0 uses "PlayerUISkill/Skill_Wing1".
std::string SystemWeapon::WingEffect(int wing) {
    if (wing < 0 || wing > 2) return {};
    return "PlayerUISkill/Skill_Wing" + std::to_string(wing + 1);
}

// ---- tabs and weapons ------------------------------------------------------------

void SystemWeapon::OnclickBtnAll(int idbtn) {
    PlayButtonSound();
    if (idbtn < 0 || idbtn > 2) return;
    // A page and its tab button share an index, so both loops compare with the same idbtn; the
    // tabs not chosen are tinted darker.
    for (int i = 0; i < static_cast<int>(SwordAndGun.size()); ++i) ScreenParts::Show(SwordAndGun[i], i == idbtn);
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (Button* t = tabs[i].get())
            if (auto* img = t->gameObject->GetComponent<Image>())
                img->color = i == idbtn ? Color::white() : Color{0.55f, 0.55f, 0.65f, 1};
    // Changing tabs selects what is equipped there, not what was last looked at on that page.
    OnclickWeapon(EquippedOfTab(idbtn));
}

void SystemWeapon::OnclickWeapon(int idbtn) {
    PlayButtonSound();
    if (!validWeapon(idbtn)) return;
    // Stored before the figure and labels are touched: SetSelect and SetInfoWeapon take the weapon
    // from this field, not from an argument.
    idbtnWeapon = idbtn;
    const std::string hero = "SkeletonHero/Hero" + std::to_string(idHr) + "_";
    if (idbtn <= 4) {
        isGun = false;
        ShowFigure(hero + std::to_string(idbtn) + "_Wing0", "w1_stand");
    } else if (idbtn <= 9) {
        isGun = true;
        // Guns reuse the numbering 0 to 4 in the data name and differ by the stance: for hero 1,
        // gun 7 loads "SkeletonHero/Hero1_2_Wing0" and plays "w3_stand", where sword 2 loads the
        // same data with "w1_stand".
        ShowFigure(hero + std::to_string(idbtn - 5) + "_Wing0", "w3_stand");
    } else {
        // Kept for the figure's event handler, which picks the wing effect by this number.
        _idWing = idbtn - 10;
        isGun = false;
        // Wings are shown together with the equipped sword, and their data names count from 1
        // because Wing0 is used for the figure without them: weapon 11 ends in "_Wing2". The beat
        // that follows does not loop; the completion handler returns the figure to its stance.
        ShowFigure(hero + std::to_string(std::clamp(GameManager::idSword, 0, 4)) + "_Wing" + std::to_string(_idWing + 1),
                   "w1_stand");
        // A beat of the wings, so the player sees what they do.
        if (SkeletonGraphic* f = skeletonHero.get()) f->SetAnimation(0, "skill2", false);
    }
    SetSelect();
    SetInfoWeapon();
}

void SystemWeapon::ShowFigure(const std::string& data, const std::string& animation) {
    SkeletonGraphic* f = skeletonHero.get();
    if (!f) return;
    SDA = data;
    // The order matters: the new data first, then the setup pose to clear what the last animation
    // left behind, then an animation looked up in that data. The handlers are hooked up again at
    // the end.
    f->SetSkeletonData(SDA);
    f->SetToSetupPose();
    f->SetAnimation(0, animation, true);
    RegisterFigureHandlers();
}

void SystemWeapon::SetSelect() {
    GameObject* mark = Select.get();
    if (!mark || idbtnWeapon >= static_cast<int>(allbtn.size()) || !allbtn[idbtnWeapon]) return;
    // The frame becomes a child of the chosen slot, so it is shown and hidden with that slot's
    // page. Scale and position are reset because changing the parent can leave old local values
    // behind.
    mark->SetParent(allbtn[idbtnWeapon]->gameObject);
    mark->transform.localScale = {1, 1, 1};
    RectOf(mark)->SetAnchoredPosition({0, 0});
}

void SystemWeapon::SetLockWeapon() {
    for (int i = 0; i < kWeapons && i < static_cast<int>(LockWeapon.size()); ++i)
        ScreenParts::Show(LockWeapon[i], GameManager::levelWeapon[i] < 1);
}

// Chooses between three states: an owned, equipped weapon shows neither button, an owned one not
// in use shows the equip button, and an unowned one shows the unlock button with its piece count,
// such as "12/30".
void SystemWeapon::SetBtnPick() {
    const int w = idbtnWeapon;
    if (!validWeapon(w)) return;
    if (GameManager::levelWeapon[w] > 0) {
        ScreenParts::Show(btnUnlock, false);
        ScreenParts::Show(btnPick, !IsEquipped(w));
    } else {
        ScreenParts::Show(btnPick, false);
        ScreenParts::Show(btnUnlock, true);
        ScreenParts::SetText(textPiece, std::to_string(GameManager::pieceWeapon[w]) + "/" + std::to_string(GameManager::maxPiece[w]));
        if (Image* icon = IconWeapon.get()) {
            icon->SetSprite("IconWeapon/icon_weapon_" + std::to_string(w));
            icon->SetNativeSize();
        }
    }
}

void SystemWeapon::SetInfoWeapon() {
    SetLockWeapon();
    SetBtnPick();
    const int w = idbtnWeapon;
    if (!validWeapon(w)) return;
    const int L = GameManager::levelWeapon[w];
    Image* bar = clipStat.get();
    const float full = static_cast<float>(maxAttackWeapon[w]);
    // At the top level there is nothing to buy, so the button is hidden and the price row is not
    // read. The button stays hidden until a weapon below level 10 is selected, whose branch shows
    // it again.
    if (L >= kMaxLevel) {
        ScreenParts::SetText(textLevel, "Lv.10");
        ScreenParts::SetText(textAttack, std::to_string(maxAttackWeapon[w]));
        if (bar) bar->fillAmount = 1;
        ScreenParts::Show(btnUpgrade, false);
        return;
    }
    if (L >= 1) {
        if (Text* t = textUpgrade.get()) t->term = "UIText/Main_Button_Upgrade";
        ScreenParts::SetText(textLevel, "Lv." + std::to_string(L) + " >> Lv." + std::to_string(L + 1));
        // Level 1 has the base attack and each further level adds one increase: base 30 with an
        // increase of 5 gives 30 + 5 * 3 = 45 at level 4.
        const int A = GameManager::attackWeapon[w] + GameManager::IncreaseWeapon[w] * (L - 1);
        ScreenParts::SetText(textAttack, std::to_string(A));
        if (bar) bar->fillAmount = static_cast<float>(A) / full;
        ScreenParts::Show(btnUpgrade, true);
        ScreenParts::SetText(textPrice, std::to_string(price[w][L]));
        // The currency switches between level 4 (coins) and level 5 (gems). OnclickUpgradeWeapon
        // draws the same line, and the two must change together or the icon would show the wrong
        // currency.
        if (Image* img = ImgPrice.get()) img->SetSprite(spritePrice[L > 4 ? 1 : 0]);
    } else {
        // An unowned weapon previews its level 1 values. Its upgrade button is relabelled as an
        // unlock that costs gems, next to btnUnlock, which takes pieces: weapon 1 costs 220 gems
        // this way.
        ScreenParts::SetText(textLevel, "Lv.1");
        if (Text* t = textUpgrade.get()) t->term = "UIText/Main_Button_Unlock";
        ScreenParts::SetText(textAttack, std::to_string(GameManager::attackWeapon[w]));
        if (bar) bar->fillAmount = static_cast<float>(GameManager::attackWeapon[w]) / full;
        ScreenParts::Show(btnUpgrade, true);
        ScreenParts::SetText(textPrice, std::to_string(price[w][0]));
        if (Image* img = ImgPrice.get()) img->SetSprite(spritePrice[1]);
    }
}

// ---- buying and equipping -----------------------------------------------------------

void SystemWeapon::OnclickUpgradeWeapon() {
    PlayButtonSound();
    const int w = idbtnWeapon;
    if (!validWeapon(w)) return;
    const int L = GameManager::levelWeapon[w];
    // Keeps the level inside the price row; this also covers calls that do not come from the
    // button, which is hidden at level 10.
    if (L >= kMaxLevel || L < 0) return;
    const int cost = price[w][L];
    if (L >= 1 && L <= 4) {
        // Having exactly the price is enough. With 5000 coins, weapon 0 at level 1 costs 3500,
        // leaving 1500 coins and level 2.
        if (GameManager::totalCoin < cost) {
            GameManager::ShowNotification(1, Layer());
            return;
        }
        GameManager::totalCoin -= cost;
        GameManager::levelWeapon[w] += 1;
        SetInfoWeapon();
        if (UpgradeSuccess* u = _upgradeSuccess.get()) u->InstanceEffSuccessOne(1, GameManager::IncreaseWeapon[w]);
        return;
    }
    // Reached at level 0 and at levels 5 to 9, the steps paid in gems.
    if (GameManager::totalGem < cost) {
        GameManager::ShowNotification(0, Layer());
        return;
    }
    GameManager::totalGem -= cost;
    // Gems spent here count towards the daily missions, by the amount paid; the coin branch above
    // reports nothing.
    EventManager::TriggerEvent("MissionDaily", 3, cost);
    GameManager::levelWeapon[w] += 1;
    SetInfoWeapon();
    // The level is already raised here, so a result of 1 means the weapon was just bought. It then
    // has its base attack and no increase to announce.
    if (GameManager::levelWeapon[w] > 1)
        if (UpgradeSuccess* u = _upgradeSuccess.get()) u->InstanceEffSuccessOne(1, GameManager::IncreaseWeapon[w]);
}

void SystemWeapon::OnclickUnlock() {
    PlayButtonSound();
    const int w = idbtnWeapon;
    if (!validWeapon(w)) return;
    // Already owned: unlocking again would throw the levels away.
    if (GameManager::levelWeapon[w] > 0) return;
    // Holding exactly the required number of pieces is enough. With fewer, a notice appears and
    // the weapon stays locked.
    if (GameManager::pieceWeapon[w] < GameManager::maxPiece[w]) {
        GameManager::ShowNotification(5, Layer());
        return;
    }
    GameManager::levelWeapon[w] = 1;
    SetInfoWeapon();
    if (UpgradeSuccess* u = _upgradeSuccess.get()) u->InstanceEff();
}

void SystemWeapon::OnclickPick() {
    PlayButtonSound();
    const int w = idbtnWeapon;
    // Only an owned weapon can be carried into battle.
    if (!validWeapon(w) || GameManager::levelWeapon[w] < 1) return;
    // Turns the shared id back into a number within its kind, the reverse of EquippedOfTab: weapon
    // 8 becomes gun 3 and weapon 12 becomes wings 2. Picking one kind leaves the other two as they
    // were.
    if (w <= 4) GameManager::idSword = w;
    else if (w <= 9) GameManager::idGun = w - 5;
    else GameManager::idWings = w - 10;
    // Equipping changes neither level, attack nor price, so the buttons are the one thing to
    // redraw.
    SetBtnPick();
}

void SystemWeapon::OnclickAddShopGem() {
    if (MainController* m = _main.get()) m->OnclickAddShopGem();
    else PlayButtonSound();
}

void SystemWeapon::OnclickAddShopCoin() {
    if (MainController* m = _main.get()) m->OnclickAddShopCoin();
    else PlayButtonSound();
}

// ---- figure -------------------------------------------------------------------------------

void SystemWeapon::RegisterFigureHandlers() {
    // ShowFigure comes here for each weapon shown. Without dropping the old pair first, listeners
    // would pile up and one wing beat would create several effects.
    UnregisterFigureHandlers();
    SkeletonGraphic* figure = skeletonHero.get();
    if (!figure) return;
    Ref<SystemWeapon> self(this);
    completeListener_ = figure->onComplete([self](const std::string&) {
        SystemWeapon* s = self.get();
        SkeletonGraphic* f = s ? s->skeletonHero.get() : nullptr;
        if (!f) return;
        const std::string now = f->CurrentAnimation(0);
        // A looping stance reports completion as well, so it is left alone; restarting it would be
        // pointless. After a one-time animation such as "skill2" the stance follows isGun, which
        // OnclickWeapon sets before it shows the figure.
        if (now != "w1_stand" && now != "w3_stand") f->SetAnimation(0, s->isGun ? "w3_stand" : "w1_stand", true);
    });
    // The event's name is ignored: each event of the current animation creates one effect for the
    // last chosen wings, placed at the figure's origin.
    eventListener_ = figure->onEvent([self](const std::string&, const std::string&) {
        SystemWeapon* s = self.get();
        SkeletonGraphic* f = s ? s->skeletonHero.get() : nullptr;
        if (!f) return;
        GameObject* made = Instantiate(WingEffect(s->_idWing));
        if (!made) return;
        made->SetParent(f->gameObject);
        made->transform.localScale = {1, 1, 1};
        made->transform.localPosition = {0, 0, 0};
    });
}

void SystemWeapon::UnregisterFigureHandlers() {
    if (SkeletonGraphic* f = skeletonHero.get()) {
        if (completeListener_ >= 0) f->RemoveListener(completeListener_);
        if (eventListener_ >= 0) f->RemoveListener(eventListener_);
    }
    // An id of -1 means no listener. Both are reset even if the figure is already gone, so a
    // second call, as from OnDestroy, does nothing.
    completeListener_ = eventListener_ = -1;
}

// ---- closing ---------------------------------------------------------------------------------

void SystemWeapon::CloseThen(bool tutorial) {
    PlayButtonSound();
    // Shared by both ways of closing, so whichever is tapped first wins and decides whether the
    // tutorial moves on.
    if (closing_) return;
    closing_ = true;
    auto finish = [self = Ref<SystemWeapon>(this), tutorial] {
        SystemWeapon* s = self.get();
        if (!s) return;
        // The hub is told before the screen is destroyed, since its reference is read from this
        // screen. A plain close leaves the tutorial where it is.
        if (tutorial)
            if (MainController* m = s->_main.get()) m->ProgressTutorial();
        Destroy(s->gameObject);
    };
    // Without a board there is no slide whose end could destroy the screen, so the closing steps
    // run at once.
    if (board) UIStyle::SlideBoard(board.get(), kOffscreen, kSlide).OnComplete(finish);
    else finish();
}

void SystemWeapon::OnclickClose() { CloseThen(false); }

void SystemWeapon::OnclickCloseTut() { CloseThen(true); }

// ---- tutorial ----------------------------------------------------------------------------------

void SystemWeapon::ProgressTutorial() {
    // Two tutorial steps start on this screen: 2 points at the upgrade button and 11 at the wing
    // tab. At other values the screen opens without a hand.
    if (GameManager::Tutorial == 2) ShowTutorial(btnUpgrade.get());
    else if (GameManager::Tutorial == 11) ShowTutorial(btnWing.get());
}

void SystemWeapon::ShowTutorial(Button* btn) {
    // The old value of `tu` is kept when no hand could be made.
    if (GameObject* hand = ScreenTutorial::Show(btn, Layer(), this)) tu = hand;
}

void SystemWeapon::AfterTutorialUpgrade() {
    // The upgrade button goes home first: it must not go down with the hand.
    ScreenTutorial::PutBack(btnUpgrade.get());
    ShowTutorial(btnClose.get());
}

void SystemWeapon::AfterTutorialPickWing() {
    // The wing tab was built under pointBtnAll rather than directly on the board, so that holder
    // is named as its home. It goes back before the hand moves on to the unlock button.
    ScreenTutorial::PutBack(btnWing.get(), pointBtnAll.get());
    ShowTutorial(btnUnlock.get());
}

void SystemWeapon::AfterTutorialUnlock() {
    // The last link of the wing steps shown here: tab, then unlock, then equip. The unlock button
    // also has pointBtnAll as its home.
    ScreenTutorial::PutBack(btnUnlock.get(), pointBtnAll.get());
    ShowTutorial(btnPick.get());
}

// ---- template ------------------------------------------------------------------------------------

namespace {
Button* pictureButton(GameObject* parent, const std::string& name, const std::string& picture, Vector2 pos,
                      Vector2 size) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load(picture), "", pos, size);
    b->pressedScale = 0.94f;
    return b;
}

GameObject* buildWeaponScreen() {
    RectTransform* root = UIStyle::ScreenRoot("systemWeapon");
    auto* s = root->gameObject->AddComponent<SystemWeapon>();
    // Every button's listener copies this reference and tests it, so a tap that arrives after the
    // screen is gone does nothing.
    Ref<SystemWeapon> self(s);
    RectTransform* boardRect = UIStyle::Board(root->gameObject, {1240, 680}, {0, 0}, "UI/boardScreen");
    UIStyle::PlateTitle(boardRect->gameObject, "UIText/Main_Button_Weapon", {0, 295}, {340, 50}, 34);
    boardRect->SetAnchoredPosition({kOffscreen, 0});
    GameObject* b = boardRect->gameObject;
    s->board = boardRect;

    Button* plusCoin = nullptr;
    Button* plusGem = nullptr;
    // Counter returns the number label and hands back its plus button through the last argument;
    // both are needed, the label for Update and the button for the shop listener.
    s->textCoin = UIStyle::Counter(b, "btnAddCoinCounter", "UI/coin", {-430, 296}, "btnAddCoin", {}, {0.5f, 0.5f}, &plusCoin);
    s->textGem = UIStyle::Counter(b, "btnAddGemCounter", "UI/gem", {330, 296}, "btnAddGem", {}, {0.5f, 0.5f}, &plusGem);
    plusCoin->onClick.AddPersistentListener([self] { if (self) self->OnclickAddShopCoin(); });
    plusGem->onClick.AddPersistentListener([self] { if (self) self->OnclickAddShopGem(); });
    Button* close = pictureButton(b, "btnClose", "UI/buttonClose", {578, 300}, {76, 76});
    close->onClick.AddPersistentListener([self] { if (self) self->OnclickClose(); });
    s->btnClose = close;

    // The tabs and the piece unlock share one holder, their home when the
    // tutorial lends them out.
    RectTransform* holder = UIFactory::CreateRect("pointBtnAll", b);
    holder->Stretch();
    s->pointBtnAll = Ref<GameObject>(holder->gameObject);
    const char* tabNames[3] = {"btnSword", "btnGun", "btnWing"};
    const char* tabTerms[3] = {"UIText/Main_UI_Sword", "UIText/Main_UI_Gun", "UIText/Main_UI_Wings"};
    for (int i = 0; i < 3; ++i) {
        // Tabs stand 150 apart, at x = -495, -345 and -195, over the three columns of weapon slots
        // below them.
        Button* tab = UIStyle::LabelButton(holder->gameObject, tabNames[i], "UI/buttonBlue", tabTerms[i],
                                           {-495 + i * 150.f, 210}, {144, 66}, 26);
        tab->onClick.AddPersistentListener([self, i] { if (self) self->OnclickBtnAll(i); });
        s->tabs.push_back(tab);
        if (i == 2) s->btnWing = tab;
    }

    // One page of weapon slots per tab: swords 0..4, guns 5..9, wings 10..12.
    s->allbtn.resize(kWeapons);
    // Sized up front so that slots and locks can be stored by weapon id rather than by order of
    // creation; SetSelect and SetLockWeapon index them that way.
    s->LockWeapon.resize(kWeapons);
    const int first[3] = {0, 5, 10};
    const int count[3] = {5, 5, 3};
    for (int page = 0; page < 3; ++page) {
        RectTransform* p = UIFactory::CreateRect("Page" + std::to_string(page), b);
        p->Stretch();
        s->SwordAndGun.push_back(Ref<GameObject>(p->gameObject));
        for (int k = 0; k < count[page]; ++k) {
            const int w = first[page] + k;
            // Three slots to a row, with whole-number division giving the row: k = 4 is column 1
            // of row 1, at (-345, -75).
            Vector2 pos{-495 + (k % 3) * 150.f, 75 - (k / 3) * 150.f};
            Button* slot = pictureButton(p->gameObject, "btnWeapon" + std::to_string(w), "UI/slot", pos, {132, 132});
            Image* icon = UIFactory::CreateImage("Icon", slot->gameObject, "IconWeapon/icon_weapon_" + std::to_string(w),
                                                 {0, 0}, {110, 110});
            // Icon and lock lie on top of the slot; with raycasts off they do not take the tap
            // meant for the button.
            icon->raycastTarget = false;
            Image* lock = UIFactory::CreateImage("Lock", slot->gameObject, "UI/lock", {38, -38}, {50, 50});
            lock->raycastTarget = false;
            slot->onClick.AddPersistentListener([self, w] { if (self) self->OnclickWeapon(w); });
            s->allbtn[w] = slot;
            s->LockWeapon[w] = Ref<GameObject>(lock->gameObject);
        }
    }
    // Made on slot 0, which therefore has to exist already; SetSelect moves it from there.
    Image* select = UIFactory::CreateImage("Select", s->allbtn[0]->gameObject, "UI/selectFrame", {0, 0}, {152, 152});
    select->raycastTarget = false;
    s->Select = Ref<GameObject>(select->gameObject);

    s->textName = UIStyle::Label(b, "textName", "", 36, {30, 215}, {340, 54}, UIStyle::kGold);

    // Level and attack on the right.
    s->textLevel = UIStyle::Label(b, "textLevel", "", 40, {390, 205}, {400, 56}, UIStyle::kGold);
    Image* fill = nullptr;
    s->textAttack = UIStyle::StatRow(b, "statAttack", "UI/statDamage", "UI/barFillGreen", {390, 125}, 250, &fill);
    s->clipStat = fill;

    // Unlock with pieces: the weapon's icon and the pieces held.
    Button* unlock = UIStyle::LabelButton(holder->gameObject, "btnUnlock", "UI/buttonOrange", "UIText/Main_Button_Unlock",
                                          {390, 20}, {300, 96}, 28);
    Text* unlockCaption = unlock->gameObject->FindChild("Text")->GetComponent<Text>();
    // The caption is squeezed into the right 70 percent of the upper half, leaving the left for
    // the weapon icon and the lower half for the piece count.
    RectOf(unlockCaption->gameObject)->Set({0.3f, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, -4}, {-16, -8});
    Image* pieceIcon = UIFactory::CreateImage("IconWeapon", unlock->gameObject, "IconWeapon/icon_weapon_1", {-104, 4},
                                              {80, 80});
    pieceIcon->raycastTarget = false;
    pieceIcon->gameObject->transform.localScale = {0.6f, 0.6f, 1};
    s->IconWeapon = pieceIcon;
    Text* pieces = UIStyle::Label(unlock->gameObject, "textPiece", "", 26, {40, -22}, {170, 34}, Color::white());
    s->textPiece = pieces;
    unlock->onClick.AddPersistentListener([self] { if (self) self->OnclickUnlock(); });
    s->btnUnlock = unlock;

    Button* up = UIStyle::LabelButton(b, "btnUpgrade", "UI/buttonGreen", "UIText/Main_Button_Upgrade", {280, -120},
                                      {236, 100}, 28);
    Text* upCaption = up->gameObject->FindChild("Text")->GetComponent<Text>();
    RectOf(upCaption->gameObject)->Set({0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, -4}, {-20, -8});
    // The button's own caption doubles as textUpgrade, because SetInfoWeapon switches its term
    // between upgrading and unlocking.
    s->textUpgrade = upCaption;
    // The icon takes its picture's own size; the scale fits it on the button.
    Image* priceIcon = UIFactory::CreateImage("ImgPrice", up->gameObject, "UI/coin", {-62, -22}, {64, 64});
    priceIcon->raycastTarget = false;
    priceIcon->gameObject->transform.localScale = {0.55f, 0.55f, 1};
    s->ImgPrice = priceIcon;
    Text* priceText = UIStyle::Label(up->gameObject, "textPrice", "", 26, {24, -22}, {126, 34}, Color::white());
    priceText->alignment = TextAnchor::MiddleLeft;
    s->textPrice = priceText;
    up->onClick.AddPersistentListener([self] { if (self) self->OnclickUpgradeWeapon(); });
    s->btnUpgrade = up;

    Button* pick = UIStyle::LabelButton(b, "btnPick", "UI/buttonBlue", "UIText/Main_Button_Equip", {500, -120},
                                        {190, 84}, 30);
    pick->onClick.AddPersistentListener([self] { if (self) self->OnclickPick(); });
    s->btnPick = pick;

    RectTransform* view = UIFactory::CreateRect("FigureView", b, {0, -22}, {1176, 536});
    // Clips the figure to this area, so wide wings do not reach beyond the board.
    view->gameObject->AddComponent<RectMask2D>();
    s->skeletonHero = ScreenParts::Figure(view->gameObject, {30, -150});

    GameObject* celebration = Instantiate("UIMain/upgradeSuccess", b);
    // The celebration is optional: if its template yields nothing, _upgradeSuccess stays empty,
    // and each use of it in this class tests for that.
    if (celebration) {
        RectOf(celebration)->SetAnchoredPosition({280, 20});
        s->_upgradeSuccess = celebration->GetComponent<UpgradeSuccess>();
    }
    return root->gameObject;
}
}  // namespace

void SystemWeapon::RegisterTemplates() { Resources::RegisterTemplate("UIMain/systemWeapon", buildWeaponScreen); }

void SystemWeapon::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemWeapon>::Component();
    CONSOLE_FIELD(c, idbtnWeapon);
    CONSOLE_FIELD(c, idHr);
    CONSOLE_FIELD(c, _idWing);
    CONSOLE_FIELD(c, isGun);
    CONSOLE_FIELD(c, SDA);
    CONSOLE_FIELD(c, pointParent);
    c.Computed("textAttack", ScreenFields::Label(&SystemWeapon::textAttack));
    c.Computed("textName", ScreenFields::Label(&SystemWeapon::textName));
    c.Computed("textLevel", ScreenFields::Label(&SystemWeapon::textLevel));
    c.Computed("textPrice", ScreenFields::Label(&SystemWeapon::textPrice));
    c.Computed("textPiece", ScreenFields::Label(&SystemWeapon::textPiece));
    c.Computed("textUpgrade", ScreenFields::Label(&SystemWeapon::textUpgrade));
    c.Computed("textCoin", ScreenFields::Label(&SystemWeapon::textCoin));
    c.Computed("textGem", ScreenFields::Label(&SystemWeapon::textGem));
    c.Computed("ImgPrice", ScreenFields::Picture(&SystemWeapon::ImgPrice));
    c.Computed("IconWeapon", ScreenFields::Picture(&SystemWeapon::IconWeapon));
    c.Computed("btnUpgradeShown", ScreenFields::Shown(&SystemWeapon::btnUpgrade));
    c.Computed("btnUnlockShown", ScreenFields::Shown(&SystemWeapon::btnUnlock));
    c.Computed("btnPickShown", ScreenFields::Shown(&SystemWeapon::btnPick));
    c.Computed("clipStat", ScreenFields::Fill(&SystemWeapon::clipStat));
    c.Node("animation", [](SystemWeapon* self) -> NodePtr {
        Ref<SkeletonGraphic> f = self->skeletonHero;
        return MakeReadOnlyNode([f] { return ValueText::Quote(f ? f->CurrentAnimation(0) : std::string()); });
    });
    // Which tab page is showing: 0 swords, 1 guns, 2 wings.
    c.Node("page", [](SystemWeapon* self) -> NodePtr {
        std::vector<Ref<GameObject>> pages = self->SwordAndGun;
        // Reads the pages each time it is asked and answers with the first active one, or "-1" if
        // none is.
        return MakeReadOnlyNode([pages] {
            for (size_t i = 0; i < pages.size(); ++i)
                if (pages[i] && pages[i]->activeSelf()) return std::to_string(i);
            return std::string("-1");
        });
    });
    // Wraps a method that takes an index as a console command with a range check. The inner
    // function copies the usage text, limit and method pointer because it is kept after this
    // function returns. An index of 3 for OnclickBtnAll answers with the usage line "(0 to 2)",
    // and a valid call answers with an empty text.
    auto withIndex = [&c](const char* name, int limit, void (SystemWeapon::*op)(int)) {
        const std::string usage = std::string("usage: call SystemWeapon.") + name + " N (0 to " + std::to_string(limit - 1) + ")";
        c.Method(name, [usage, limit, op](SystemWeapon* s, int id) {
            if (id < 0 || id >= limit) return usage;
            (s->*op)(id);
            return std::string();
        });
    };
    withIndex("OnclickBtnAll", 3, &SystemWeapon::OnclickBtnAll);
    withIndex("OnclickWeapon", kWeapons, &SystemWeapon::OnclickWeapon);
    CONSOLE_METHOD(c, SetInfoWeapon);
    CONSOLE_METHOD(c, OnclickUpgradeWeapon);
    CONSOLE_METHOD(c, OnclickUnlock);
    CONSOLE_METHOD(c, OnclickPick);
    CONSOLE_METHOD(c, OnclickClose);
    CONSOLE_METHOD(c, OnclickCloseTut);
    CONSOLE_METHOD(c, AfterTutorialUpgrade);
    CONSOLE_METHOD(c, AfterTutorialPickWing);
    CONSOLE_METHOD(c, AfterTutorialUnlock);
}
