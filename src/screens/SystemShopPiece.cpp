/*
 * Sells weapon pieces for gems on a sliding board whose offer changes by the hour or for a fee.
 * The offer, the sold flags and the hour stamp live in GameManager, so they outlast the screen,
 * and the widgets are repainted from them by SetInfoPiece. Start first makes sure there is a valid
 * offer, then lets the stored stamp decide whether that offer has expired, and last starts a
 * one-second timer. Timer, paid refresh and damaged data all end in RefreshShop, which draws the
 * offer and repaints it.
 */
#include "screens/SystemShopPiece.h"
#include "screens/ScreenFields.h"
#include <algorithm>
#include <charconv>
#include <set>
#include "platform/core/ConsoleClass.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/render/Picture.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/MainController.h"
#include "state/GameManager.h"

namespace {
constexpr float kSlide = 0.25f;
// The board's x before it slides in and after it slides out.
constexpr float kOffscreen = -2000;
constexpr int kHour = 3600;
// Shared by CancelInvoke and InvokeRepeating; both must use the same name or a restart would leave
// the old timer running.
constexpr const char* kTimer = "RunTimeSingle";

// Builds the object tree and fills the component's references. Pictures and prices put in here are
// placeholders until Start paints the stored offer.
GameObject* build() {
    GameObject* root = UIStyle::ScreenRoot("systemShopPiece", 0.6f)->gameObject;
    auto* s = root->AddComponent<SystemShopPiece>();
    RectTransform* board = UIStyle::Board(root, {1220, 680}, {kOffscreen, 0});
    GameObject* b = board->gameObject;
    s->board = board;
    // The click handlers hold this reference instead of the raw pointer and test it on each click,
    // so a click that finds the screen gone does nothing.
    Ref<SystemShopPiece> self(s);
    UIStyle::Title(b, "UIText/Main_Button_ShopPiece", {-380, 292}, {420, 70});
    Text *coin = nullptr, *gem = nullptr;
    UIStyle::Currencies(
        b, {100, 292}, coin, gem, [self] { if (auto* x = self.get()) x->OnclickAddShopCoin(); },
        [self] { if (auto* x = self.get()) x->OnclickAddShopGem(); });
    s->textCoin = coin;
    s->textGem = gem;
    UIStyle::Close(b, {566, 296})->onClick.AddPersistentListener([self] {
        if (auto* x = self.get()) x->OnclickClose();
    });

    Image* bar = UIFactory::CreateImage("refreshBar", b, "UI/panelDark", {0, 196}, {760, 84});
    bar->raycastTarget = false;
    Text* next = UIStyle::Label(bar->gameObject, "captionNextRefresh", "", 28, {-200, 0}, {300, 50});
    next->term = "UIText/Main_UI_NextRefresh";
    next->alignment = TextAnchor::MiddleRight;
    s->textTimeRefresh = UIStyle::Label(bar->gameObject, "textTimeRefresh", "", 34, {26, 0}, {110, 50}, UIStyle::kGold);
    Button* refresh = UIFactory::CreateButton("btnRefresh", bar->gameObject, Picture::Load("UI/buttonOrange"), "",
                                              {230, 0}, {260, 68});
    refresh->pressedScale = 0.94f;
    refresh->onClick.AddPersistentListener([self] { if (auto* x = self.get()) x->OnclickRefreshShop(); });
    Text* rt = UIStyle::Label(refresh->gameObject, "Text", "", 28, {-30, 2}, {170, 50});
    rt->term = "UIText/Main_Button_Refresh";
    UIStyle::Icon(refresh->gameObject, "gem", "UI/gem", {72, 2}, {36, 36});
    Text* rp = UIStyle::Label(refresh->gameObject, "price", "", 26, {106, 2}, {40, 40});
    // Taken from the constant that OnclickRefreshShop charges, so label and cost cannot drift
    // apart.
    rp->text = std::to_string(SystemShopPiece::kRefreshPrice);

    for (int i = 0; i < SystemShopPiece::kSlots; ++i) {
        // Six panels centred on the board: slot 0 at x = -460, slot 5 at -460 + 184 * 5 = 460.
        // Panels are 172 wide, which leaves a gap of 12.
        const Vector2 at{-460.f + 184.f * i, -90};
        Image* c = UIFactory::CreateImage("slot" + std::to_string(i), b, "UI/panelDark", at, {172, 360});
        c->raycastTarget = false;
        Image* glow = UIStyle::Icon(c->gameObject, "glow", "UI/offerGlow", {0, 74}, {160, 160});
        s->ImagePiece.push_back(UIStyle::Icon(glow->gameObject, "ImagePiece", "IconWeapon/icon_weapon_1", {0, 0}, {128, 128}));
        UIStyle::Icon(c->gameObject, "pieceBadge", "UI/pieceBadge", {52, 20}, {48, 48});
        Text* pieces = UIStyle::Label(c->gameObject, "caption", "", 24, {0, -40}, {160, 40});
        pieces->term = "UIText/Main_UI_Pieces";
        // Shares its place with the buy button made below. Nothing switches this label on or off;
        // it comes into view when the button is hidden.
        Text* sold = UIStyle::Label(c->gameObject, "soldOut", "", 28, {0, -128}, {160, 50}, {0.75f, 0.75f, 0.8f, 1});
        sold->term = "UIText/Main_UI_SoldOut";
        Button* buy = UIFactory::CreateButton("ButtonBuy" + std::to_string(i), c->gameObject,
                                              Picture::Load("UI/buttonGreen"), "", {0, -128}, {150, 66});
        buy->pressedScale = 0.94f;
        // The slot number is copied into the handler. ImagePiece, textPriceBuy and ButtonBuy are
        // filled in the same loop, so one index serves for them and for the stored offer.
        buy->onClick.AddPersistentListener([self, i] { if (auto* x = self.get()) x->OnclickBuyPiece(i); });
        UIStyle::Icon(buy->gameObject, "gem", "UI/gem", {-36, 2}, {38, 38});
        s->textPriceBuy.push_back(UIStyle::Label(buy->gameObject, "textPriceBuy", "", 30, {18, 2}, {70, 44}));
        s->ButtonBuy.push_back(buy);
    }
    return root;
}
}  // namespace

void SystemShopPiece::InitParam(MainController* _main, GameObject* _pointPr) {
    main = _main;
    pointParent = _pointPr;
}

// The order matters: CheckTimeShop may keep the stored offer, so CheckPieceRefreshStart must have
// checked or drawn it by then. When the hour has also run out, the second draw simply replaces the
// first.
void SystemShopPiece::Start() {
    if (RectTransform* r = board.get()) r->DOAnchorPosX(0, kSlide).SetEase(Ease::OutSine);
    CheckPieceRefreshStart();
    CheckTimeShop();
}

// Copies the balances every frame, so gems or coins changed by another screen show here without a
// message.
void SystemShopPiece::Update() {
    if (Text* t = textCoin.get()) t->text = std::to_string(GameManager::totalCoin);
    if (Text* t = textGem.get()) t->text = std::to_string(GameManager::totalGem);
}

// Works from the size of levelWeapon: 13 weapons would leave 10 to draw from. A weapon added there
// also needs an entry in priceBuyPiece, which is indexed by the same number.
std::vector<int> SystemShopPiece::Candidates() {
    std::vector<int> out;
    for (int w = 0; w < static_cast<int>(GameManager::levelWeapon.size()); ++w)
        if (w != 0 && w != 5 && w != 10) out.push_back(w);
    return out;
}

// The insert into `seen` fails on a repeat, so 1,2,3,4,6,7 passes while 1,2,3,4,6,6 does not.
bool SystemShopPiece::OfferIsValid() {
    const std::vector<int> ok = Candidates();
    std::set<int> seen;
    for (int w : GameManager::idPieceShop) {
        if (std::find(ok.begin(), ok.end(), w) == ok.end() || !seen.insert(w).second) return false;
    }
    // A flag with another value rejects the whole offer, and the draw that follows resets the
    // flags.
    for (int f : GameManager::soldOutPiece)
        if (f != 0 && f != 1) return false;
    return true;
}

void SystemShopPiece::CheckPieceRefreshStart() {
    if (GameManager::checkPieceRefresh == 1) {
        if (OfferIsValid()) {
            SetInfoPiece();
            return;
        }
        // A damaged offer (a weapon that cannot be sold, a repeat, a missing
        // slot) is never sold from: the shop draws a fresh one instead.
        std::string list;
        for (int w : GameManager::idPieceShop) list += (list.empty() ? "" : ",") + std::to_string(w);
        Log::Error("piece shop: stored offer [" + list + "] is not six distinct weapons on sale; drawing a new one");
    }
    // Reached on the first opening and after a damaged offer. The flag is what lets the next
    // opening keep the offer drawn here.
    RefreshShop();
    GameManager::checkPieceRefresh = 1;
}

// The whole text must be one number that fits 64 bits: "123x" stops short of the end and is
// refused, as is an overflow.
std::optional<DateTime> SystemShopPiece::ParseStamp(const std::string& text) {
    int64_t code = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), code);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    DateTime t = DateTime::FromBinary(code);
    // A number can parse and still not be a date, so the calendar fields are checked as well.
    if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31) return std::nullopt;
    return t;
}

// The decimal form of the binary date code, which ParseStamp reads back.
std::string SystemShopPiece::Stamp(const DateTime& t) { return std::to_string(t.ToBinary()); }

// Sets timeCD on each path before the timer starts. The stamp is rewritten when a new hour begins
// and left alone while the current one runs.
void SystemShopPiece::CheckTimeShop() {
    Timenow = LocalClock::Now();
    const std::optional<DateTime> since = ParseStamp(GameManager::saveTimePieceShop);
    if (!since) {
        // Without a readable hour there is nothing to count down from: the
        // hour starts now with a fresh draw.
        Log::Error("piece shop: stored hour stamp \"" + GameManager::saveTimePieceShop +
                   "\" is not a time; starting a new hour");
        RefreshShop();
        timeCD = kHour;
        GameManager::saveTimePieceShop = Stamp(Timenow);
    } else {
        // Hours() is the part left over after whole days, so exactly two days gives 0 hours; that
        // is why Days() is tested too.
        const TimeSpan elapsed = Timenow - *since;
        if (elapsed.Ticks() < 0) {
            // Stamped after now (the clock was put back, or the zone moved):
            // the hour starts again from now, on the same offers.
            Log::Error("piece shop: stored hour stamp lies " + std::to_string(-elapsed.Ticks() / TimeSpan::TicksPerSecond) +
                       " s in the future; the hour starts again now");
            timeCD = kHour;
            GameManager::saveTimePieceShop = Stamp(Timenow);
        } else if (elapsed.Hours() > 0 || elapsed.Days() > 0) {
            if (elapsed.Days() > 366)
                Log::Error("piece shop: stored hour stamp is " + std::to_string(elapsed.Days()) + " days old; drawing anew");
            // One draw, however many hours were missed, and the new hour runs from now: after 2 h
            // 40 min away the player gets a full hour, not the remaining 20 minutes.
            RefreshShop();
            timeCD = kHour;
            GameManager::saveTimePieceShop = Stamp(Timenow);
        } else {
            // Less than an hour has passed here, so minutes and seconds are enough: 12 min 30 s
            // gives 3600 - 720 - 30 = 2850. Keeping the old stamp means that reopening the screen
            // does not restart the hour.
            timeCD = kHour - 60 * elapsed.Minutes() - elapsed.Seconds();
        }
    }
    RunTimeInvokeShop();
}

// Cancels first so that a second call still leaves one timer. The first tick has no delay: it
// fills the label at once and takes a second off, so 2850 first shows as 47:29.
void SystemShopPiece::RunTimeInvokeShop() {
    CancelInvoke(kTimer);
    Ref<SystemShopPiece> self(this);
    InvokeRepeating(kTimer, 0, 1, [self] {
        if (SystemShopPiece* s = self.get()) s->RunTimeSingle();
    });
}

// On the tick that reaches zero the hour is stamped and refilled before the label is written, so
// the label shows the new count.
void SystemShopPiece::RunTimeSingle() {
    timeCD -= 1;
    if (timeCD <= 0) {
        GameManager::saveTimePieceShop = Stamp(LocalClock::Now());
        timeCD = kHour;
        RefreshShop();
    }
    SetTextTimeItem();
}

// Minutes are taken within the hour: 2849 gives 47:29, and a full 3600 gives 60 - 60 = 0, shown as
// 00:00, before the next tick shows 59:59.
void SystemShopPiece::SetTextTimeItem() {
    if (Text* t = textTimeRefresh.get())
        t->text = Localization::Format(" {0:00}:{1:00}", timeCD / 60 - 60 * (timeCD / 3600), timeCD % 60);
}

// Draws without putting back: a drawn weapon leaves listWeapon, so no two slots match. The
// countdown and its stamp are not touched, which lets a paid refresh keep the running hour.
void SystemShopPiece::RefreshShop() {
    listWeapon = Candidates();
    for (int slot = 0; slot < kSlots && !listWeapon.empty(); ++slot) {
        const int i = Random::Range(0, static_cast<int>(listWeapon.size()));
        GameManager::idPieceShop[slot] = listWeapon[i];
        GameManager::soldOutPiece[slot] = 0;
        listWeapon.erase(listWeapon.begin() + i);
    }
    SetInfoPiece();
}

// Safe to call at any time after the template is built; a slot whose weapon lies outside the price
// table keeps its last picture and price.
void SystemShopPiece::SetInfoPiece() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const int w = GameManager::idPieceShop[slot];
        const bool valid = w >= 0 && w < static_cast<int>(priceBuyPiece.size());
        if (slot < static_cast<int>(ImagePiece.size()) && valid) {
            if (Image* img = ImagePiece[slot].get()) {
                // The sprite goes first, because the native size is read from it.
                img->SetSprite("IconWeapon/icon_weapon_" + std::to_string(w));
                img->SetNativeSize();
            }
        }
        if (slot < static_cast<int>(textPriceBuy.size()) && valid)
            if (Text* t = textPriceBuy[slot].get()) t->text = std::to_string(priceBuyPiece[w]);
        if (slot < static_cast<int>(ButtonBuy.size()))
            if (Button* b = ButtonBuy[slot].get()) b->gameObject->SetActive(GameManager::soldOutPiece[slot] == 0);
    }
}

// The refusals run from cheap to costly and come before any change, so a refused purchase leaves
// gems, pieces and flags as they were.
void SystemShopPiece::OnclickBuyPiece(int idBtn) {
    ScreenParts::SoundBtnAll();
    if (idBtn < 0 || idBtn >= kSlots) return;
    if (GameManager::soldOutPiece[idBtn] != 0) return;  // already bought since the last draw
    if (!OfferIsValid()) {
        Log::Error("piece shop: the offer changed under the screen; drawing a new one instead of selling");
        RefreshShop();
        return;
    }
    // OfferIsValid has just ruled out weapons 0, 5 and 10, whose table price is 0. Weapon 7, for
    // example, costs 2 gems.
    const int w = GameManager::idPieceShop[idBtn];
    const int cost = priceBuyPiece[w];
    if (GameManager::totalGem < cost) {
        GameManager::ShowNotification(0, Notices());
        return;
    }
    GameManager::totalGem -= cost;
    GameManager::pieceWeapon[w] += 1;
    // Kept in GameManager, so closing and reopening the screen does not put the piece back on
    // sale.
    GameManager::soldOutPiece[idBtn] = 1;
    if (idBtn < static_cast<int>(ButtonBuy.size()))
        if (Button* b = ButtonBuy[idBtn].get()) b->gameObject->SetActive(false);
}

// A balance of exactly 10 is enough. The payment comes first, then a draw that also puts sold
// slots back on sale.
void SystemShopPiece::OnclickRefreshShop() {
    ScreenParts::SoundBtnAll();
    if (GameManager::totalGem < kRefreshPrice) {
        GameManager::ShowNotification(0, Notices());
        return;
    }
    GameManager::totalGem -= kRefreshPrice;
    RefreshShop();
}

// The shop opens inside this screen's own object, on the gem tab here and on the coin tab below.
void SystemShopPiece::OnclickAddShopGem() { ScreenParts::OpenShop(main.get(), gameObject, 0); }
void SystemShopPiece::OnclickAddShopCoin() { ScreenParts::OpenShop(main.get(), gameObject, 1); }

// The flag stops a second tap from starting another slide; the object lives until the slide is
// over.
void SystemShopPiece::OnclickClose() {
    ScreenParts::SoundBtnAll();
    if (closing_) return;
    closing_ = true;
    UIStyle::SlideBoard(board.get(), kOffscreen, kSlide, ScreenParts::DestroyWhenDone(gameObject));
}

void SystemShopPiece::RegisterTemplates() { Resources::RegisterTemplate("UIMain/systemShopPiece", build); }

void SystemShopPiece::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemShopPiece>::Component();
    CONSOLE_FIELD(c, timeCD);
    c.Computed("textTimeRefresh", ScreenFields::Label(&SystemShopPiece::textTimeRefresh));
    c.Computed("textCoin", ScreenFields::Label(&SystemShopPiece::textCoin));
    c.Computed("textGem", ScreenFields::Label(&SystemShopPiece::textGem));
    // Reports whether the buttons are really shown, read at the moment of the query, not the
    // stored sold flags.
    c.Node("buyShown", [](SystemShopPiece* s) -> NodePtr {
        return MakeListNode([s] { return static_cast<int>(s->ButtonBuy.size()); }, [s](int i) {
            return MakeReadOnlyNode([s, i] { Button* b = s->ButtonBuy[i].get(); return std::string(b && b->gameObject->activeSelf() ? "true" : "false"); });
        });
    });
    CONSOLE_METHOD(c, OnclickBuyPiece);
    CONSOLE_METHOD(c, OnclickRefreshShop);
    CONSOLE_METHOD(c, OnclickClose);
}
