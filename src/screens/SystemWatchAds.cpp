/*
 * Offers a gift of coins or gems in return for one rewarded advertisement. GameManager::BonusGift
 * decides the kind, both for the picture chosen at Start and for the payment in GiftAnswer. A tap
 * on the watch button sets `waiting`, passes a callback to the advertisement service and hides the
 * gift on the hub; the callback pays or reports failure, then destroys the dialog if it still
 * exists.
 */
#include "screens/SystemWatchAds.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/render/Picture.h"
#include "platform/system/AppServices.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/MainController.h"
#include "services/AdsController.h"
#include "services/App.h"
#include "state/GameManager.h"

namespace {
GameObject* build() {
    GameObject* root = UIStyle::ScreenRoot("systemWatchAds", 0.6f)->gameObject;
    auto* w = root->AddComponent<SystemWatchAds>();
    RectTransform* board = UIStyle::Board(root, {620, 500}, {0, 0});
    GameObject* b = board->gameObject;
    w->board = board;
    Ref<SystemWatchAds> self(w);
    UIStyle::Title(b, "UIText/Main_Button_Gift", {0, 196});
    Text* hint = UIStyle::Label(b, "textHint", "", 26, {0, 136}, {540, 44});
    hint->term = "UIText/Gift_WatchToGet";
    for (int i = 0; i < 2; ++i) {
        // Both gifts are built on the same spot, because SetReward leaves just one of them active.
        // The index is the gift kind: 0 coins, 1 gems.
        RectTransform* r = UIFactory::CreateRect(i == 0 ? "bonusCoin" : "bonusGem", b, {0, 10}, {300, 220});
        Image* glow = UIStyle::Icon(r->gameObject, "glow", "UI/offerGlow", {0, 10}, {220, 220});
        UIStyle::Icon(glow->gameObject, "picture", i == 0 ? "UI/coinPile1" : "UI/gemPile0", {0, 0}, {150, 150});
        Text* t = UIStyle::Label(r->gameObject, "amount", "", 40, {0, -92}, {260, 50}, UIStyle::kGold);
        t->text = "x" + std::to_string(i == 0 ? SystemWatchAds::kGiftCoins : SystemWatchAds::kGiftGems);
        w->bonus[i] = r->gameObject;
    }
    UIStyle::LabelButton(b, "btnWatch", "UI/buttonGreen", "UIText/Main_Button_Watch", {-140, -180}, {240, 80}, 30, [self] { if (auto* x = self.get()) x->OnclickWatch(); });
    UIStyle::LabelButton(b, "btnCancel", "UI/buttonGrey", "UIText/Main_Button_Cancel", {140, -180}, {240, 80}, 30, [self] { if (auto* x = self.get()) x->OnclickCancel(); });
    return root;
}
}  // namespace

void SystemWatchAds::Start() { SetReward(); }

void SystemWatchAds::SetReward() {
    // The same rule as the grant, so the picture always shows what is paid
    // (the hub draws 0 or 1; any other value counts as the gems).
    const int kind = GameManager::BonusGift != 0 ? 1 : 0;
    for (int i = 0; i < 2; ++i)
        if (GameObject* g = bonus[i].get()) g->SetActive(i == kind);
}

void SystemWatchAds::GiftAnswer(bool completed) {
    const std::string title = AppServices::ApplicationName();
    if (completed) {
        // Any value but 0 pays gems, matching SetReward: with 50 gems held the player ends at 60,
        // while a value of 0 adds 2000 coins instead.
        if (GameManager::BonusGift != 0) GameManager::totalGem += kGiftGems;
        else GameManager::totalCoin += kGiftCoins;
        AppServices::ShowAlert(title, Localization::Get("UIText/Gift_Received"));
    } else {
        AppServices::ShowAlert(title, Localization::Get("UIText/Gift_Failed"));
    }
}

void SystemWatchAds::OnclickWatch() {
    ScreenParts::SoundBtnAll();
    // One advertisement per dialog: a second tap while it loads asks nothing.
    if (waiting) return;
    // Set before the request, so it already holds if the answer comes back at once. It is not
    // cleared again, as the first answer ends the dialog.
    waiting = true;
    Ref<GameObject> self(gameObject);
    auto done = [self](bool completed) {
        // The payment stands outside the test of the reference: a dialog cancelled while the
        // advertisement runs has nothing left to destroy, but the gift still counts.
        GiftAnswer(completed);
        if (GameObject* g = self.get()) Destroy(g);
    };
    // With no advertisement service the request is answered as failed right away, so the player
    // gets the failure alert rather than a dialog that waits for ever.
    if (AdsController* ad = App::Ad.get()) ad->ShowRewardedAd(done);
    else done(false);
    // Runs whatever the answer is, so the hub's gift is hidden after a failed advertisement too.
    if (MainController* m = _main.get()) m->HideGift();
}

void SystemWatchAds::OnclickCancel() {
    ScreenParts::SoundBtnAll();
    // Does not call off an advertisement already asked for; its callback still reaches GiftAnswer.
    Destroy(gameObject);
}

void SystemWatchAds::RegisterTemplates() { Resources::RegisterTemplate("UIMain/systemWatchAds", build); }

void SystemWatchAds::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemWatchAds>::Component();
    CONSOLE_FIELD(c, waiting);
    c.Node("shownGift", [](SystemWatchAds* w) -> NodePtr {
        return MakeReadOnlyNode([w] {
            // Answers with the index of the first active picture, "0" for coins or "1" for gems,
            // and "-1" when neither is active.
            for (int i = 0; i < 2; ++i)
                if (GameObject* g = w->bonus[i].get(); g && g->activeSelf()) return std::to_string(i);
            return std::string("-1");
        });
    });
    CONSOLE_METHOD(c, OnclickWatch);
    CONSOLE_METHOD(c, OnclickCancel);
}
