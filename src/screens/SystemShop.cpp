/*
 * Builds the shop dialog and handles its purchases. Open instantiates the template, passes in the
 * owner and the first tab, and Start slides the board in and shows that tab. The three pages offer
 * gems, coins and potions, and each card's button calls a buy handler with the card's index. The
 * handlers change only the totals in GameManager and report to the mission events. Update copies
 * those totals into the labels on every frame, so no handler has to refresh the display.
 */
#include "screens/SystemShop.h"
#include "screens/ScreenFields.h"
#include "missions/EventManager.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/MainController.h"
#include "state/GameManager.h"
#include "state/SaveGameController.h"

namespace {
constexpr float kSlide = 0.25f;
// Horizontal place of the board before it slides in and after it slides out. The board is 1220
// wide, so at -2000 its right edge is at -1390.
constexpr float kOffscreen = -2000;
constexpr int kTabs = 3;
const char* const kTabTerm[kTabs] = {"UIText/Main_UI_Gem", "UIText/Main_UI_Coin", "UIText/Main_UI_Items"};

// One offer card: a picture, what it gives, and a buy button (with the
// price's currency icon when it costs gems).
Button* card(GameObject* page, const std::string& name, Vector2 pos, const std::string& picture, const std::string& amount,
             int gemPrice) {
    Image* c = UIFactory::CreateImage(name, page, "UI/panelDark", pos, {200, 330});
    c->raycastTarget = false;
    Image* glow = UIStyle::Icon(c->gameObject, "glow", "UI/offerGlow", {0, 56}, {170, 170});
    UIStyle::Icon(glow->gameObject, "picture", picture, {0, 0}, {120, 120});
    Text* t = UIStyle::Label(c->gameObject, "amount", "", 32, {0, -54}, {184, 46}, UIStyle::kGold);
    t->text = amount;
    // The button is a direct child of the card. The potion page relies on this when it adds texts
    // to the card through the button's parent.
    Button* buy = UIFactory::CreateButton("btn" + name, c->gameObject, Picture::Load("UI/buttonGreen"), "", {0, -122},
                                          {170, 66});
    buy->pressedScale = 0.94f;
    // A price of 0 means the offer is not paid in gems, so the card shows the translated word for
    // buying in place of an icon and a number.
    if (gemPrice > 0) {
        UIStyle::Icon(buy->gameObject, "gem", "UI/gem", {-42, 2}, {40, 40});
        Text* p = UIStyle::Label(buy->gameObject, "price", "", 30, {18, 2}, {90, 44});
        p->text = std::to_string(gemPrice);
    } else {
        Text* p = UIStyle::Label(buy->gameObject, "Text", "", 30, {0, 2}, {150, 48});
        p->term = "UIText/Main_Button_Buy";
    }
    return buy;
}

GameObject* build() {
    GameObject* root = UIStyle::ScreenRoot("systemShop", 0.6f)->gameObject;
    auto* s = root->AddComponent<SystemShop>();
    RectTransform* board = UIStyle::Board(root, {1220, 680}, {kOffscreen, 0});
    GameObject* b = board->gameObject;
    s->board = board;
    Ref<SystemShop> self(s);
    UIStyle::Title(b, "UIText/Main_Button_Shop", {-380, 292}, {420, 70});
    // Filled by Currencies through its reference parameters, then kept in the component for
    // Update. The first callback opens the coin tab (1) and the second the gem tab (0).
    Text *coin = nullptr, *gem = nullptr;
    // Inside the shop the add buttons switch tabs.
    UIStyle::Currencies(
        b, {100, 292}, coin, gem, [self] { if (auto* x = self.get()) x->OnclickbtnAllShop(1); },
        [self] { if (auto* x = self.get()) x->OnclickbtnAllShop(0); });
    s->textCoin = coin;
    s->textGem = gem;
    UIStyle::Close(b, {566, 296})->onClick.AddPersistentListener([self] {
        if (auto* x = self.get()) x->OnclickClose();
    });

    // One pass adds a tab's blue picture, its grey picture and its page, so the same index finds
    // all three. The pages share one position, and OnclickbtnAllShop makes sure that one of them
    // is visible.
    for (int i = 0; i < kTabs; ++i) {
        const Vector2 at{-300.f + 300.f * i, 200};
        Button* tab = UIFactory::CreateButton("btnTab" + std::to_string(i), b, Picture::Load("UI/buttonGrey"), "", at,
                                              {270, 76});
        tab->onClick.AddPersistentListener([self, i] { if (auto* x = self.get()) x->OnclickbtnAllShop(i); });
        Image* on = UIFactory::CreateImage("btnOn", tab->gameObject, "UI/buttonBlue", {0, 0}, {270, 76});
        on->raycastTarget = false;
        s->btnOn.push_back(on->gameObject);
        Image* off = UIFactory::CreateImage("btnOFF", tab->gameObject, "UI/buttonGrey", {0, 0}, {270, 76});
        off->raycastTarget = false;
        s->btnOFF.push_back(off->gameObject);
        Text* t = UIStyle::Label(tab->gameObject, "Text", "", 30, {0, 2}, {240, 56});
        t->term = kTabTerm[i];
        RectTransform* page = UIFactory::CreateRect("page" + std::to_string(i), b, {0, -90}, {1160, 420});
        s->allShop.push_back(page->gameObject);
    }
    for (int i = 0; i < 5; ++i) {
        // Cards stand 220 apart around the centre, from -440 to 440. There are three pile
        // pictures, so offers 2, 3 and 4 all use number 2.
        Button* buy = card(s->allShop[0].get(), "BuyGem" + std::to_string(i), {-440.f + 220.f * i, 0},
                           "UI/gemPile" + std::to_string(std::min(i, 2)), "x" + std::to_string(SystemShop::gemOffer[i]), 0);
        buy->onClick.AddPersistentListener([self, i] { if (auto* x = self.get()) x->OnclickBuyGem(i); });
    }
    for (int i = 0; i < 4; ++i) {
        // The amount and the price come from two arrays read with the same index, so an offer's
        // entries must stay at the same place in both.
        Button* buy = card(s->allShop[1].get(), "BuyCoin" + std::to_string(i), {-330.f + 220.f * i, 0},
                           "UI/coinPile" + std::to_string(std::min(i, 2)),
                           "x" + std::to_string(SystemShop::coinChangeGem[i]), SystemShop::priceChangeGem[i]);
        buy->onClick.AddPersistentListener([self, i] { if (auto* x = self.get()) x->OnclickBuyCoin(i); });
    }
    for (int i = 0; i < 2; ++i) {
        Button* buy = card(s->allShop[2].get(), "BuySupport" + std::to_string(i), {-110.f + 220.f * i, 0},
                           i == 0 ? "UI/potionHealth" : "UI/potionMana", "x1", SystemShop::priceItemSupport[i]);
        buy->onClick.AddPersistentListener([self, i] { if (auto* x = self.get()) x->OnclickBuySupport(i); });
        Text* name = UIStyle::Label(buy->gameObject->parent(), "name", "", 24, {0, 142}, {190, 36});
        name->term = i == 0 ? "UIText/Shop_HealthPotion" : "UIText/Shop_ManaPotion";
        // Added in card order, which must match GameManager::itemSupport, as Update pairs the two
        // by index.
        s->textHeld.push_back(UIStyle::Label(buy->gameObject->parent(), "held", "", 20, {0, -10}, {190, 30}));
    }
    return root;
}
}  // namespace

void SystemShop::InitParam(MainController* _mainA, GameObject* _pointPr) {
    _main = _mainA;
    pointParent = _pointPr;
}

// Returns null when the template could not be instantiated or has no SystemShop, so callers have
// to check the result.
SystemShop* SystemShop::Open(MainController* main, GameObject* layer, int idShop) {
    GameObject* made = Instantiate("UIMain/systemShop");
    if (!made) return nullptr;
    auto* shop = made->GetComponent<SystemShop>();
    if (shop) {
        shop->InitParam(main, layer);
        // Stored without a check, as Start passes it to OnclickbtnAllShop, which replaces an
        // unknown tab.
        shop->idbtnShop = idShop;
    }
    made->SetParent(layer);
    // Set after SetParent because these values are relative to the parent: the shop sits centred
    // in the layer at normal size.
    made->transform.localPosition = {0, 0, 0};
    made->transform.localScale = {1, 1, 1};
    RectOf(made)->SetAnchoredPosition({0, 0});
    return shop;
}

void SystemShop::Start() {
    UIStyle::SlideBoard(board.get(), 0, kSlide);
    // Goes through the click handler, so opening the shop also plays the button sound.
    OnclickbtnAllShop(idbtnShop);
}

void SystemShop::Update() {
    if (Text* t = textCoin.get()) t->text = std::to_string(GameManager::totalCoin);
    if (Text* t = textGem.get()) t->text = std::to_string(GameManager::totalGem);
    // Stops at two potions, or earlier if the template made fewer labels.
    for (int i = 0; i < static_cast<int>(textHeld.size()) && i < 2; ++i)
        if (Text* t = textHeld[i].get()) t->text = "(" + std::to_string(GameManager::itemSupport[i]) + ")";
}

void SystemShop::OnclickbtnAllShop(int idbtn) {
    ScreenParts::SoundBtnAll();
    // An unknown tab (a bad hand-over) opens on the gem offers rather than
    // on an empty board.
    if (idbtn < 0 || idbtn >= static_cast<int>(allShop.size())) idbtn = 0;
    // Stored after the correction, so the field names the tab really shown: a request for 7 is
    // kept as 0.
    idbtnShop = idbtn;
    for (int i = 0; i < static_cast<int>(allShop.size()); ++i) {
        // The chosen tab shows its blue picture and the others their grey one. Each entry is
        // checked by itself, so a missing picture does not stop the page from switching.
        if (i < static_cast<int>(btnOn.size()) && btnOn[i]) btnOn[i]->SetActive(i == idbtn);
        if (i < static_cast<int>(btnOFF.size()) && btnOFF[i]) btnOFF[i]->SetActive(i != idbtn);
        if (allShop[i]) allShop[i]->SetActive(i == idbtn);
    }
}

void SystemShop::OnclickBuyGem(int idBuy) {
    ScreenParts::SoundBtnAll();
    // The console can call this handler too, so the index need not come from a card.
    if (idBuy < 0 || idBuy >= static_cast<int>(gemOffer.size())) return;
    // Nothing is deducted, as these offers have no gem price. The new total is in place before
    // SaveGame runs.
    GameManager::totalGem += gemOffer[idBuy];
    SaveGameController::SaveGame();
    EventManager::TriggerEvent("MissionSystem", 30, 1);
}

void SystemShop::OnclickBuyCoin(int idBuy) {
    ScreenParts::SoundBtnAll();
    if (idBuy < 0 || idBuy >= static_cast<int>(priceChangeGem.size())) return;
    const int cost = priceChangeGem[idBuy];
    // Checked before anything changes, so a refused purchase leaves both totals alone and the gems
    // cannot drop below 0. Having exactly the price is enough: 50 gems pay for an offer of 50 and
    // leave 0.
    if (GameManager::totalGem < cost) {
        GameManager::ShowNotification(0, Notices());
        return;
    }
    GameManager::totalGem -= cost;
    // Reports the number of gems spent, not the number of purchases.
    EventManager::TriggerEvent("MissionDaily", 3, cost);
    // The index was checked against the prices only, so coinChangeGem needs at least as many
    // entries as priceChangeGem.
    GameManager::totalCoin += coinChangeGem[idBuy];
}

void SystemShop::OnclickBuySupport(int idBuy) {
    ScreenParts::SoundBtnAll();
    // Only the two potions have a counter to add to.
    if (idBuy < 0 || idBuy >= static_cast<int>(GameManager::itemSupport.size())) return;
    // The index was checked against the potion counters, so priceItemSupport must have a price for
    // each of them.
    const int cost = priceItemSupport[idBuy];
    if (GameManager::totalGem < cost) {
        GameManager::ShowNotification(0, Notices());
        return;
    }
    GameManager::totalGem -= cost;
    EventManager::TriggerEvent("MissionDaily", 3, cost);
    GameManager::itemSupport[idBuy] += 1;
}

void SystemShop::OnclickClose() {
    ScreenParts::SoundBtnAll();
    // A second click during the slide would start another slide with another destroy at its end.
    if (closing_) return;
    closing_ = true;
    UIStyle::SlideBoard(board.get(), kOffscreen, kSlide, ScreenParts::DestroyWhenDone(gameObject));
}

// Open instantiates the shop by this same path, so the two strings must be changed together.
void SystemShop::RegisterTemplates() { Resources::RegisterTemplate("UIMain/systemShop", build); }

void SystemShop::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemShop>::Component();
    CONSOLE_FIELD(c, idbtnShop);
    // Exposes the label's text as shown on screen, while the tab index above is the field itself.
    c.Computed("textCoin", ScreenFields::Label(&SystemShop::textCoin));
    c.Computed("textGem", ScreenFields::Label(&SystemShop::textGem));
    CONSOLE_METHOD(c, OnclickbtnAllShop);
    CONSOLE_METHOD(c, OnclickBuyGem);
    CONSOLE_METHOD(c, OnclickBuyCoin);
    CONSOLE_METHOD(c, OnclickBuySupport);
    CONSOLE_METHOD(c, OnclickClose);
}
