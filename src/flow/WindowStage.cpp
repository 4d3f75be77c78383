/*
 * Fills the stage window from GameManager's static state when it starts, then slides its board
 * into view. The end of that slide runs the tutorial check, which may place a pointing hand on the
 * battle button. Battle hands over to the loading scene, while back slides the board out and then
 * destroys the window. Scene references are tested before use, so a missing one skips just its own
 * piece.
 */
#include "flow/WindowStage.h"
#include "audio/AudioController.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Log.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/SceneManager.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/TutorialHook.h"
#include "state/GameManager.h"

namespace {
void buttonSound() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
}
}  // namespace

// Only the wings index is shifted by one: idHero 1, idSword 2 and idWings 0 give
// "SkeletonHero/Hero1_2_Wing1".
std::string WindowStage::HeroSkeletonPath() {
    return "SkeletonHero/Hero" + std::to_string(GameManager::idHero) + "_" + std::to_string(GameManager::idSword) +
           "_Wing" + std::to_string(GameManager::idWings + 1);
}

void WindowStage::Start() {
    crrStage = GameManager::stage;
    if (crrStage < 0 || crrStage >= static_cast<int>(GameManager::goldStage.size())) {
        // Nothing can be shown or played for a stage the game does not have.
        Log::Error("stage window: stage " + std::to_string(crrStage) + " is not a stage of the map; closing");
        Destroy(gameObject);
        return;
    }
    if (Text* t = textStage.get()) t->text = Localization::Get("UIText/SelectMap_Stage") + " " + std::to_string(crrStage + 1);
    // The slide can outlast the window, so its callback holds a Ref that reads as null after
    // destruction instead of a raw this.
    Ref<WindowStage> self(this);
    if (GameObject* b = board.get())
        RectOf(b)->DOAnchorPosX(0, 0.25f).SetEase(Ease::Linear).OnComplete([self] {
            if (auto* w = self.get()) w->ProgressTutorial();
        });
    if (Text* t = TextNumberCoin.get()) t->text = "x" + std::to_string(GameManager::goldStage[crrStage]);
    const int d = GameManager::idDropStage[crrStage];
    if (GameObject* panel = BonusStage.get()) panel->SetActive(d != -1);
    if (d != -1) {
        Image* icon = ImageBonus.get();
        // Drops 100, 200 and 300 pick book icons 0, 1 and 2 and show the drop value as the amount,
        // so 200 gives spriteBook[1] and "x200". Another value is a weapon id: 7 loads
        // "IconWeapon/icon_weapon_7" and clears the amount.
        const int book = d == 300 ? 2 : d == 200 ? 1 : d == 100 ? 0 : -1;
        if (book >= 0) {
            if (icon && book < static_cast<int>(spriteBook.size())) icon->sprite = spriteBook[book];
            if (Text* t = TextNumberBonus.get()) t->text = "x" + std::to_string(d);
        } else {
            if (icon) icon->SetSprite("IconWeapon/icon_weapon_" + std::to_string(d));
            if (Text* t = TextNumberBonus.get()) t->text.clear();
        }
        if (icon) icon->SetNativeSize();
    }
    if (SkeletonGraphic* hero = skeletonHero.get()) {
        if (hero->SetSkeletonData(HeroSkeletonPath())) {
            hero->skeleton()->SetToSetupPose();
            hero->SetAnimation(0, "w1_stand", true);
        }
    }
}

void WindowStage::OnclickBattle() {
    buttonSound();
    GameManager::indexLoading = 1;
    SceneManager::LoadScene("Loading");
}

void WindowStage::OnclickBack() {
    buttonSound();
    // A second press during the slide still clicks, but must not start another slide.
    if (closing_) return;
    closing_ = true;
    Ref<GameObject> self(gameObject);
    auto finish = [self] {
        if (GameObject* g = self.get()) Destroy(g);
    };
    if (GameObject* b = board.get()) RectOf(b)->DOAnchorPosX(-2000, 0.25f).SetEase(Ease::Linear).OnComplete(finish);
    else finish();
}

void WindowStage::ProgressTutorial() {
    if (GameManager::Tutorial == 0 || GameManager::Tutorial == 4) TutorialBattle();
}

void WindowStage::TutorialBattle() { ShowTutorial(btnBattle.get()); }

void WindowStage::ShowTutorial(Button* btn) {
    if (!btn) return;
    // Layout is applied first because the button's position is read for the hand just below.
    RectTransform::ApplyLayoutTree(gameObject);
    if (GameObject* hand = TutorialHook::Show(this, btn, pointMid.get(), btn->transform().position(), false)) tu = hand;
}

void WindowStage::RegisterConsoleFields() {
    auto c = ConsoleClass<WindowStage>::Component();
    CONSOLE_FIELD(c, crrStage);
    CONSOLE_FIELD(c, TextNumberCoin);
    CONSOLE_FIELD(c, TextNumberBonus);
    CONSOLE_FIELD(c, textStage);
    CONSOLE_FIELD(c, BonusStage);
    CONSOLE_FIELD(c, tu);
    CONSOLE_METHOD(c, OnclickBattle);
    CONSOLE_METHOD(c, OnclickBack);
    // The node captures the figure's Ref rather than the window pointer, so it can still be read
    // after the window is gone and then shows "none".
    c.Node("heroSkeleton", [](WindowStage* w) -> NodePtr {
        Ref<SkeletonGraphic> s = w->skeletonHero;
        return MakeReadOnlyNode([s] { return s ? ValueText::Quote(s->SkeletonDataPath()) : std::string("none"); });
    });
}
