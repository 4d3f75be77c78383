/*
 * Books a won battle and shows its reward. Awake claims the single result slot or marks the screen
 * a duplicate; Start then plays the show, books stars, coins, gems and the drop once, sets up
 * buttons and tutorial, reports to the missions and saves. crrStage keeps the stage that was won,
 * because booking moves GameManager::stage on, and the later steps work from that copy. A watched
 * ad can pay the coins and gems a second time. The exits set the destination first and load after
 * a short delay.
 */
#include "battle/SystemWinController.h"
#include <algorithm>
#include "audio/AudioController.h"
#include "battle/ResultWindowTemplates.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Tweens.h"
#include "platform/system/AppServices.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdsController.h"
#include "services/AdsFullController.h"
#include "services/App.h"
#include "state/GameManager.h"
#include "state/SaveGameController.h"

namespace {
// Counted from 0, so the player sees this stage as 75.
constexpr int kLastStage = 74;
constexpr float kLightTurn = 2.f;
constexpr float kStarGap = 0.25f, kStarGrow = 0.5f;
constexpr float kLeaveDelay = 0.1f;

void buttonSound() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
}
void hide(const Ref<Button>& b) {
    if (Button* button = b.get()) button->gameObject->SetActive(false);
}
std::string plus(int amount) { return "+ " + std::to_string(amount); }
}  // namespace

bool SystemWinController::ResultShown() { return static_cast<bool>(resultShown_); }

void SystemWinController::Awake() {
    crrStage = GameManager::stage;
    // One result per battle: a second screen (a double tap, a win and a
    // loss in the same frame) goes away before it counts or books anything.
    if (resultShown_ && resultShown_.get() != gameObject) {
        duplicate_ = true;
        Destroy(gameObject);
        return;
    }
    resultShown_ = gameObject;
    _adsFull = gameObject->AddComponent<AdsFullController>();
}

// All divisions are whole-number. Index 9, the tenth stage, pays 10 / 5 + 5 = 7 gems on its first
// win and 10 / 15 + 1 = 1 on later ones. Index 10 pays 7 and then nothing, since only every fifth
// stage pays again.
int SystemWinController::GemsFor(int s, bool firstWinPaid) {
    if (!firstWinPaid) return (s + 1) / 5 + 5;
    if ((s + 1) % 5 == 0) return (s + 1) / 15 + 1;
    return 0;
}

void SystemWinController::Start() {
    if (duplicate_) return;
    if (AudioController* a = AudioController::Instance()) a->SoundWin();
    if (Image* light = lightAfter.get())
        lightTween_ = Tweens::DORotate(light->gameObject, 359.f, kLightTurn, RotateMode::FastBeyond360)
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, LoopType::Restart);
    // Stars beyond the earned number are switched off here; RunStars scales up the rest one after
    // another.
    for (size_t i = 0; i < StarsAll.size(); ++i)
        if (Image* s = StarsAll[i].get()) s->gameObject->SetActive(static_cast<int>(i) < stars);
    StartCoroutine(RunStars());
    // BookResult and RunTutorial both change GameManager's progress, so they must stay ahead of
    // the save below.
    BookResult();
    ShowButtons();
    ShowStageTitle(textStage.get(), crrStage);
    ShowHeroFigure(skeletonHero.get());
    RunTutorial();
    EventManager::TriggerEvent("MissionSystem", 8, 1);
    EventManager::TriggerEvent("MissionSystem", 9, 1);
    EventManager::TriggerEvent("MissionSystem", 10, 1);
    EventManager::TriggerEvent("MissionDaily", 0, 1);
    // The progress reaches storage now rather than at the next pause, so a
    // crash on the way to the hub loses nothing that was won.
    SaveGameController::SaveProgress();
    if (AdsFullController* pacing = _adsFull.get()) pacing->CheckshowAdsFull();
}

// Returns false when this screen has already booked or is a duplicate. A stage outside the tables
// returns true but pays nothing.
bool SystemWinController::BookResult() {
    if (booked_ || duplicate_) return false;
    booked_ = true;
    if (crrStage <= kLastStage && crrStage >= 0) {
        int& best = GameManager::key_star[static_cast<size_t>(crrStage)];
        // A replay cannot lower the record: a best of 3 followed by a win with 2 stays 3.
        best = std::max(best, stars);
        // stage becomes the next one to play, key_stage the furthest reached. Replaying index 4
        // with key_stage at 20 sets stage to 5 and leaves 20 alone. Winning index 74 moves stage
        // to 75, past the last one, so the payout below must index by crrStage.
        if (GameManager::stage <= kLastStage) GameManager::stage += 1;
        GameManager::key_stage = std::max(GameManager::key_stage, GameManager::stage);
    }
    // Past the last stage there is nothing in the tables to pay.
    if (crrStage < 0 || crrStage > kLastStage) return true;
    const auto s = static_cast<size_t>(crrStage);
    ShowDrop(GameManager::idDropStage[s]);
    _bnsCoin = GameManager::goldStage[s];
    // Read before the counter is raised below; read afterwards, a first win would look already
    // paid and get the lower gem rate.
    const bool firstWinPaid = GameManager::BonusStage[s] != 0;
    _bnsGem = GemsFor(crrStage, firstWinPaid);
    if (!firstWinPaid) GameManager::BonusStage[s] += 1;
    if (Text* t = textBonusCoin.get()) t->text = plus(_bnsCoin);
    if (Text* t = textBonusGem.get()) t->text = plus(_bnsGem);
    GameManager::AddSaturated(GameManager::totalCoin, _bnsCoin);
    GameManager::AddSaturated(GameManager::totalGem, _bnsGem);
    return true;
}

// Decodes the stage's drop and books it. -1 hides the panel; 100, 200 and 300 give that many books
// for hero 0, 1 and 2; another value that fits pieceWeapon gives one piece of that weapon, with
// the amount text left empty. The book codes are tested first, so they keep their meaning however
// long pieceWeapon is. Values that match nothing book nothing.
void SystemWinController::ShowDrop(int drop) {
    GameObject* panel = BonusStage.get();
    if (drop == -1) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (panel) panel->SetActive(true);
    Image* icon = ImageBonus.get();
    // Cleared first so that a drop without a picture does not keep showing the one the image
    // already had.
    if (icon) icon->sprite = Picture();
    std::string amount;
    auto book = [&](int hero, int count) {
        // A missing icon or a short spriteBook costs only the picture; the books are still added.
        if (icon && hero < static_cast<int>(spriteBook.size())) icon->sprite = spriteBook[static_cast<size_t>(hero)];
        amount = "x" + std::to_string(count);
        GameManager::AddSaturated(GameManager::bookTierHero[static_cast<size_t>(hero)], count);
    };
    if (drop == 300) book(2, 300);
    else if (drop == 200) book(1, 200);
    else if (drop == 100) book(0, 100);
    else if (drop >= 0 && drop < static_cast<int>(GameManager::pieceWeapon.size())) {
        if (icon) icon->SetSprite("IconWeapon/icon_weapon_" + std::to_string(drop));
        GameManager::AddSaturated(GameManager::pieceWeapon[static_cast<size_t>(drop)], 1);
    }
    if (Text* t = TextNumberBonus.get()) t->text = amount;
    if (icon) icon->SetNativeSize();
}

// The last stage, index 74, loses Next but keeps Replay; beyond it both are hidden.
void SystemWinController::ShowButtons() {
    if (crrStage >= kLastStage) hide(btnNext);
    if (crrStage > kLastStage) {
        hide(btnReplay);
        return;
    }
    // The fixed-arena kill stages are not replayed from here.
    if ((crrStage + 1) % 5 == 4) hide(btnReplay);
}

// Used by the lose screen too. The index counts from 0, so 0 is shown as stage 1.
void SystemWinController::ShowStageTitle(Text* title, int stageIndex) {
    if (title) title->text = Localization::Get("UIText/SelectMap_Stage") + " " + std::to_string(stageIndex + 1);
}

// Hero 0 with sword 1 loads SkeletonHero/Hero0_1_Wing0. The data has to be set first, as the pose
// and the animation are taken from it.
void SystemWinController::ShowHeroFigure(SkeletonGraphic* figure) {
    if (!figure) return;
    const std::string path = "SkeletonHero/Hero" + std::to_string(GameManager::idHero) + "_" +
                             std::to_string(GameManager::idSword) + "_Wing0";
    figure->SetSkeletonData(path);
    figure->SetToSetupPose();
    figure->SetAnimation(0, "w1_stand", true);
}

// The wait comes before each star, so three stars start growing at about 0.25, 0.5 and 0.75 s.
// Each takes 0.5 s, so their growth overlaps.
Routine SystemWinController::RunStars() {
    for (int i = 0; i < stars && i < static_cast<int>(StarsAll.size()); ++i) {
        co_await WaitForSeconds{kStarGap};
        if (Image* s = StarsAll[static_cast<size_t>(i)].get())
            Tweens::DOScale(s->gameObject, 1.f, kStarGrow).SetEase(Ease::OutBack);
    }
}

// Moves the tutorial on after a win. At step 0 a win on whatever stage leads to step 1. At step 10
// only a win on index 4 counts: it leads to 11 if weapon 10 has no level yet, otherwise straight
// to 20 with no hand shown. The step is written before the hand is made, so it advances even when
// HighlightButton returns null.
void SystemWinController::RunTutorial() {
    GameObject* point = pointMid.get();
    if (GameManager::Tutorial == 0) {
        GameManager::Tutorial = 1;
        GameManager::TutorialNoSave = 10;
        tu = HighlightButton(btnHome.get(), point, this);
    } else if (GameManager::Tutorial == 10 && crrStage == 4) {
        if (GameManager::levelWeapon[10] <= 0) {
            GameManager::Tutorial = 11;
            GameManager::TutorialNoSave = 10;
            tu = HighlightButton(btnHome.get(), point, this);
        } else {
            GameManager::Tutorial = 20;
        }
    }
}

// Places a tutorial hand over the button and moves the button inside it. Returns the hand, or null
// when there is no button or no template, in which case the button stays where it was.
GameObject* SystemWinController::HighlightButton(Button* button, GameObject* point, Component* screen) {
    if (!button || !Resources::HasTemplate("Tutorial")) return nullptr;
    GameObject* hand = Instantiate("Tutorial");
    if (!hand) return nullptr;
    std::function<void()> onHand;
    // The binder is optional and supplies what a press should do for the tutorial; without it the
    // button is only highlighted.
    if (tutorialHandBinder) onHand = tutorialHandBinder(hand, screen);
    // Taken before anything is reparented, so the hand lands where the button stands now.
    const Vector3 at = button->gameObject->transform.position();
    hand->SetParent(point ? point : button->gameObject->parent());
    hand->transform.SetPosition(at);
    hand->transform.localScale = {1, 1, 1};
    GameObject* b = button->gameObject;
    b->SetParent(hand, true);
    b->SetSiblingIndex(1);
    b->transform.localScale = {1, 1, 1};
    // Added beside the button's existing listeners, so a press still does its normal work.
    if (onHand) button->onClick.AddListener(onHand);
    return hand;
}

void SystemWinController::OnclickHome() {
    if (leaving_) return;
    buttonSound();
    leaving_ = true;
    GameManager::indexLoading = 0;
    StartCoroutine(LoadAfter(kLeaveDelay));
}

void SystemWinController::OnclickReplay() {
    if (leaving_) return;
    buttonSound();
    leaving_ = true;
    // Booking has moved stage past the battle just won, so it is put back to play the same one
    // again.
    GameManager::stage = crrStage;
    GameManager::indexLoading = 1;
    StartCoroutine(LoadAfter(kLeaveDelay));
}

void SystemWinController::OnclickNext() {
    if (leaving_) return;
    buttonSound();
    leaving_ = true;
    GameManager::stage = crrStage + 1;
    GameManager::indexLoading = 1;
    StartCoroutine(LoadAfter(kLeaveDelay));
}

// leaving_ is set before this starts, so presses during the wait cannot change the destination.
Routine SystemWinController::LoadAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    ResultWindowTemplates::LoadAfterBattle();
}

// doubled_ is set only when an ad pays, so a failed one can be tried again. Several requests may
// be waiting at once, which is why WatchVideoSuccess repeats the test.
void SystemWinController::OnclickWatchVideoDoubleBonus() {
    if (doubled_) return;
    buttonSound();
    Ref<SystemWinController> self(this);
    auto done = [self](bool ok) {
        // The screen may be gone by the time the answer comes.
        SystemWinController* w = self.get();
        if (!w || w->gameObject->IsPendingDestroy()) return;
        if (ok) w->WatchVideoSuccess();
        else w->WatchVideoFailed();
    };
    if (AdsController* ad = App::Ad.get()) ad->ShowRewardedAd(done);
    else done(false);
}

// Pays the booked coins and gems once more: 50 coins become 100 in total, and the label reads +
// 100. The stage's drop is not doubled.
void SystemWinController::WatchVideoSuccess() {
    if (doubled_) return;
    doubled_ = true;
    hide(btnWatchDouble);
    GameManager::AddSaturated(GameManager::totalCoin, _bnsCoin);
    GameManager::AddSaturated(GameManager::totalGem, _bnsGem);
    if (Text* t = textBonusCoin.get()) t->text = plus(2 * _bnsCoin);
    if (Text* t = textBonusGem.get()) t->text = plus(2 * _bnsGem);
    // The save in Start holds only the first payment, so the second needs its own.
    SaveGameController::SaveProgress();
    AppServices::ShowAlert(AppServices::ApplicationName(), Localization::Get("UIText/Ads_GiftReceived"));
}

void SystemWinController::WatchVideoFailed() {
    AppServices::ShowAlert(AppServices::ApplicationName(), Localization::Get("UIText/Ads_FailedToLoad"));
}

void SystemWinController::RegisterConsoleFields() {
    const char* cls = "SystemWinController";
    Reflection::RegisterComponent<SystemWinController>(cls);
    Reflection::Field(cls, "stars", &SystemWinController::stars);
    Reflection::Field(cls, "crrStage", &SystemWinController::crrStage);
    Reflection::Field(cls, "_bnsCoin", &SystemWinController::_bnsCoin);
    Reflection::Field(cls, "_bnsGem", &SystemWinController::_bnsGem);
    Reflection::Field(cls, "tu", &SystemWinController::tu);
    // Makes a read-only console entry for a button. Visibility is worked out at each read, so it
    // follows later hiding, and a missing button reads as false.
    auto shown = [](Ref<Button> SystemWinController::*button) {
        return [button](void* self) {
            auto* w = static_cast<SystemWinController*>(self);
            return MakeReadOnlyNode([w, button] {
                Button* b = (w->*button).get();
                return b && b->gameObject->activeInHierarchy() ? std::string("true") : std::string("false");
            });
        };
    };
    Reflection::Class(cls).members["nextShown"] = shown(&SystemWinController::btnNext);
    Reflection::Class(cls).members["replayShown"] = shown(&SystemWinController::btnReplay);
    Reflection::Class(cls).members["doubleShown"] = shown(&SystemWinController::btnWatchDouble);
    Reflection::Method<SystemWinController>(cls, "OnclickHome", [](SystemWinController* w) { w->OnclickHome(); });
    Reflection::Method<SystemWinController>(cls, "OnclickReplay", [](SystemWinController* w) { w->OnclickReplay(); });
    Reflection::Method<SystemWinController>(cls, "OnclickNext", [](SystemWinController* w) { w->OnclickNext(); });
    Reflection::Method<SystemWinController>(cls, "OnclickWatchVideoDoubleBonus",
                                            [](SystemWinController* w) { w->OnclickWatchVideoDoubleBonus(); });
}
