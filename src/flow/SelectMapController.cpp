/*
 * Runs the stage map: it totals the stars, pays the star milestones, scrolls to the player's
 * progress and opens the stage window, the shop and the tutorial hand. Start computes countStars
 * first because the milestone state depends on it; GameManager holds the coins, the progress and
 * the next milestone's index. Windows and toasts pass through SetChild, which hangs them under
 * pointMid and makes them visible.
 */
#include "flow/SelectMapController.h"
#include <numeric>
#include "audio/AudioController.h"
#include "flow/WindowStage.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/BonusToast.h"
#include "screens/MainController.h"
#include "screens/TutorialHook.h"
#include "state/GameManager.h"
#if __has_include("screens/SystemShop.h")
#include "screens/SystemShop.h"
#define BG_HAS_SystemShop 1
#endif

namespace {
void buttonSound() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
}
}  // namespace

// The steps are set by hand for each ten stages rather than computed, so a change to the map's
// layout means new values here. A key_stage of 25 gives 0.3; anything below 10, negatives
// included, gives the left end, and 70 or more the right end.
float SelectMapController::ScrollFor(int keyStage) {
    if (keyStage < 10) return 0.f;
    if (keyStage < 20) return 0.13f;
    if (keyStage < 30) return 0.3f;
    if (keyStage < 40) return 0.47f;
    if (keyStage < 50) return 0.63f;
    if (keyStage < 60) return 0.82f;
    if (keyStage < 70) return 0.92f;
    return 1.f;
}

void SelectMapController::Start() {
    Time::timeScale = 1;
    // The sum is added to the field's initial 0, so this must run once per component, and before
    // RefreshBonus compares countStars with the milestones.
    countStars += std::accumulate(GameManager::key_star.begin(), GameManager::key_star.end(), 0);
    // The total of 225 is three stars for each of the 75 stages.
    if (Text* t = textStars.get()) t->text = std::to_string(countStars) + " / 225";
    RefreshBonus();
    if (GameManager::Tutorial == 0) TutorialStage1();
    else if (GameManager::Tutorial == 4) TutorialStage2();
    if (ScrollRect* s = scroll.get()) {
        // The normalized scroll position depends on the sizes of the content and the viewport, so
        // the layout is applied before it is set.
        RectTransform::ApplyLayoutTree(s->gameObject);
        s->SetHorizontalNormalizedPosition(ScrollFor(GameManager::key_stage));
    }
}

// The counters are read again on each update, so a payout or a purchase shows without anyone
// notifying this screen.
void SelectMapController::Update() {
    if (Text* t = textCoin.get()) t->text = std::to_string(GameManager::totalCoin);
    if (Text* t = textGem.get()) t->text = std::to_string(GameManager::totalGem);
}

// bonusStars is the index of the next unpaid milestone: at 2 the player needs 55 stars. After the
// seventh payout it is 7, which fails the range check before the array is read.
bool SelectMapController::BonusClaimable() const {
    const int b = GameManager::bonusStars;
    return b >= 0 && b <= 6 && countStars >= starsMaxBonus[b];
}

void SelectMapController::RefreshBonus() {
    const bool claimable = BonusClaimable();
    if (Button* b = btnReceiveBonus.get()) b->interactable = claimable;
    if (GameObject* e = effBonusStar.get()) e->SetActive(claimable);
    if (Text* t = textReward.get()) {
        const int b = GameManager::bonusStars;
        // Past the last milestone the text is blank; the range check also keeps both arrays from
        // being read out of bounds.
        t->text = b < 0 || b > 6 ? std::string()
                                 : Localization::GetFormat("UIText/SelectMap_BonusStars", starsMaxBonus[b], bonusCoin[b]);
    }
}

void SelectMapController::OnclickReceiveBonus() {
    buttonSound();
    // A scripted press reaches a button that is not clickable; only a
    // milestone actually reached pays.
    if (!BonusClaimable()) return;
    // The amount is read before bonusStars moves on. With 40 stars and index 0 a press pays 5000,
    // the next press pays 7500 for the 36-star step, and then 55 stars are needed.
    const int amount = bonusCoin[GameManager::bonusStars];
    GameManager::AddSaturated(GameManager::totalCoin, amount);
    if (GameObject* toast = Instantiate(bonusToast)) {
        if (auto* b = toast->GetComponent<BonusToast>()) b->SetText(amount);
        SetChild(toast);
        // SetChild puts the toast at the centre, so the offset of 100 has to come after it.
        RectOf(toast)->SetAnchoredPosition({0, 100});
    }
    GameManager::bonusStars += 1;
    RefreshBonus();
}

void SelectMapController::OnclickStage(int idStage) {
    // The choice is stored before the window is created, so it is already there when the window's
    // code runs.
    GameManager::stage = idStage;
    ShowInfoStage();
}

void SelectMapController::ShowInfoStage() {
    GameObject* w = Instantiate("UISelectMap/windowStage");
    if (!w) return;
    if (auto* ws = w->GetComponent<WindowStage>()) ws->pointMid = pointMid;
    SetChild(w);
}

void SelectMapController::OnclickBack() {
    buttonSound();
    SceneManager::LoadScene("Main");
}

void SelectMapController::OnclickAddShopGem() {
    buttonSound();
    ShowShop(0);
}

void SelectMapController::OnclickAddShopCoin() {
    buttonSound();
    ShowShop(1);
}

void SelectMapController::ShowShop(int idShop) {
    // The template is looked up first, so a missing one leads to the notice below instead of a
    // failed Instantiate.
    GameObject* shop = Resources::HasTemplate("UIMain/systemShop") ? Instantiate("UIMain/systemShop") : nullptr;
    if (!shop) {
        // The shop is not in this build yet: say so instead of doing nothing.
        SetChild(MainController::MakeComingSoon("UIMain/systemShop"));
        return;
    }
#ifdef BG_HAS_SystemShop
    // The shop gets its parameters and its tab, 0 for gems and 1 for coins, before SetChild
    // activates it.
    if (auto* s = shop->GetComponent<SystemShop>()) {
        s->InitParam(nullptr, pointMid.get());
        s->idbtnShop = idShop;
    }
#endif
    SetChild(shop);
}

// Accepts null, so callers can pass on the result of a failed creation. Position and scale are
// reset after the new parent is set, because they are relative to it.
void SelectMapController::SetChild(GameObject* child) {
    if (!child) return;
    child->SetParent(pointMid.get());
    child->transform.localPosition = {0, 0, 0};
    child->transform.localScale = {1, 1, 1};
    RectOf(child)->SetAnchoredPosition({0, 0});
    child->SetActive(true);
}

void SelectMapController::TutorialStage1() { ShowTutorial(btnStage1.get(), pointStage1.get()); }
void SelectMapController::TutorialStage2() { ShowTutorial(btnStage2.get(), pointStage2.get()); }

void SelectMapController::ShowTutorial(Button* btn, GameObject* point) {
    if (!btn || !point) return;
    // The hand is placed by the point's world position, which is only right once the layout has
    // been applied.
    RectTransform::ApplyLayoutTree(gameObject);
    if (GameObject* hand = TutorialHook::Show(this, btn, pointMid.get(), point->transform.position(), true)) tu = hand;
}

void SelectMapController::RegisterConsoleFields() {
    auto c = ConsoleClass<SelectMapController>::Component();
    CONSOLE_FIELD(c, countStars);
    CONSOLE_FIELD(c, textStars);
    CONSOLE_FIELD(c, textReward);
    CONSOLE_FIELD(c, tu);
    c.Node("scrollPosition", [](SelectMapController* m) -> NodePtr {
        // The node keeps a Ref to the scroll view, so it prints "none" when that view no longer
        // exists.
        Ref<ScrollRect> s = m->scroll;
        return MakeReadOnlyNode(
            [s] { return s ? ValueText::FormatFloat(s->horizontalNormalizedPosition(), true) : std::string("none"); });
    });
    CONSOLE_METHOD(c, OnclickBack);
    CONSOLE_METHOD(c, OnclickReceiveBonus);
}
