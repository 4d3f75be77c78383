/*
 * Draws and runs one hero's tier dialog on top of GameManager's tier, experience and book arrays.
 * The template builds the widgets with empty texts, so SetInfo has to follow: it picks the hero,
 * hands over the notice layer and the calling screen, and fills everything in. Learning moves the
 * held books into experience and redraws just those two parts, since the tier itself is not
 * changed here. Closing calls the hero screen back first, then shrinks the board and destroys the
 * dialog.
 */
#include "screens/SystemUpgradeTier.h"
#include <algorithm>
#include "audio/AudioController.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/core/Tweens.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "screens/ScreenParts.h"
#include "screens/ScreenFields.h"
#include "screens/SystemHero.h"
#include "state/GameManager.h"

namespace {
// Also the test for "lit": the console's "reached" node compares each description's colour with
// this constant, so a lit row must be painted with exactly this value.
constexpr Color kReached{0, 1, 0, 1};

}  // namespace

void SystemUpgradeTier::Awake() {
    if (RectTransform* r = board.get()) {
        // The growth starts from a tenth, the same scale OnclickClose shrinks back to, so opening
        // and closing mirror each other.
        r->gameObject->transform.localScale = {0.1f, 0.1f, 1};
        Tweens::DOScale(r->gameObject, 1.f, 0.5f).SetEase(Ease::OutSine);
    }
}

void SystemUpgradeTier::SetInfo(int _idHr, GameObject* _pointPr, SystemHero* _systemHero) {
    // Every per-hero lookup below indexes with idHr and checks nothing further, so it is forced
    // into 0..2 here; an id of 7 would show hero 2.
    idHr = std::clamp(_idHr, 0, 2);
    pointParent = _pointPr;
    systemHero = _systemHero;
    const size_t h = static_cast<size_t>(idHr);

    if (SkeletonGraphic* f = skeletonHero.get()) {
        // The figure wears the equipped sword and no wings, whatever wings are picked: hero 1 with
        // sword 3 loads "SkeletonHero/Hero1_3_Wing0". The pose and animation are set afterwards
        // because they belong to the data just loaded.
        f->SetSkeletonData("SkeletonHero/Hero" + std::to_string(idHr) + "_" + std::to_string(GameManager::idSword) +
                           "_Wing0");
        f->SetToSetupPose();
        f->SetAnimation(0, "w1_stand", true);
    }

    const int T = GameManager::levelTierHero[h];
    const std::string tierWord = Localization::Get("UIText/Main_UI_Tier");
    // Captions count from 1 while the bonuses start at tier 2, so the two are one apart: with T =
    // 3, rows 0 and 1 are green and row 2, captioned 3, stays white.
    for (int i = 0; i < 3; ++i) {
        if (i < static_cast<int>(textThreeTier.size())) ScreenParts::SetText(textThreeTier[i], tierWord + " " + std::to_string(i + 1));
        if (i < static_cast<int>(textDesThreeTier.size()))
            if (Text* d = textDesThreeTier[i].get()) {
                d->term = "UIText/Main_UI_TierDes_" + std::to_string(i);
                // Lit only once the battle really gives this bonus.
                d->color = T >= TierOfBonus(i) ? kReached : Color::white();
            }
    }
    SetExp();
    if (Text* now = textTierNow.get()) {
        // A hero at level 0 is not unlocked yet and gets the unlock wording instead of a tier. The
        // label thus switches between a fixed text and a term, which is why the term is emptied
        // before the text is written.
        if (GameManager::levelHero[h] != 0) {
            now->term.clear();
            // The stored tier can go one past the last caption, to 4, where all three bonuses are
            // lit; it is still shown as 3.
            now->text = tierWord + " " + std::to_string(std::min(T, 3));
        } else {
            now->term = "UIText/Main_Button_Unlock";
        }
    }
    SetBooks();
    if (Image* img = imageBook.get()) {
        img->SetSprite(spriteBook[h]);
        img->SetNativeSize();
    }
}

void SystemUpgradeTier::SetExp() {
    const size_t h = static_cast<size_t>(idHr);
    const int T = GameManager::levelTierHero[h];
    const int E = GameManager::expTierHero[h];
    Image* bar = clipExp.get();
    // Past tier 3 there is no next step and so no cost to look up. The plain experience is shown
    // with a full bar, and the return keeps T from indexing the cost table.
    if (T > 3) {
        ScreenParts::SetText(textExp, std::to_string(E));
        if (bar) bar->fillAmount = 1;
        return;
    }
    // Costs are indexed by the current tier, 0 to 3, with a negative tier read as 0. With E = 30
    // and N = 40 the label says "30/40" and the bar stands at 0.75; with E = 50 the label says
    // "50/40" but the bar stops at 1.
    const int N = GameManager::expMaxTierHero[h][static_cast<size_t>(std::max(T, 0))];
    ScreenParts::SetText(textExp, std::to_string(E) + "/" + std::to_string(N));
    // A free step (cost 0) counts as full rather than dividing by nothing.
    if (bar) bar->fillAmount = N > 0 ? std::min(1.f, static_cast<float>(E) / static_cast<float>(N)) : 1.f;
}

void SystemUpgradeTier::SetBooks() {
    ScreenParts::SetText(textBookTier, std::to_string(GameManager::bookTierHero[static_cast<size_t>(idHr)]));
}

void SystemUpgradeTier::OnclickLearn() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    const size_t h = static_cast<size_t>(idHr);
    // Without books nothing changes but a notice, placed on the layer given to SetInfo or, if
    // there is none, on the dialog itself.
    if (GameManager::bookTierHero[h] <= 0) {
        GameManager::ShowNotification(3, pointParent ? pointParent.get() : gameObject);
        return;
    }
    // The books are added before they are zeroed; the other order would lose them. With 120
    // experience and 5 books the hero ends at 125 and 0.
    GameManager::expTierHero[h] += GameManager::bookTierHero[h];
    GameManager::bookTierHero[h] = 0;
    SetExp();
    SetBooks();
}

void SystemUpgradeTier::OnclickClose() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    // The shrink takes a quarter of a second in which the button can still be tapped. Later taps
    // make the sound but must not call the hero screen or start a second shrink.
    if (closing_) return;
    closing_ = true;
    if (SystemHero* hero = systemHero.get()) hero->SetInfoTier();
    RectTransform* r = board.get();
    if (!r) {
        Destroy(gameObject);
        return;
    }
    // The callback holds a Ref and tests it, because the dialog can be destroyed by something else
    // before the tween ends. Without a board there is no tween to wait for, hence the direct
    // Destroy above.
    Tweens::DOScale(r->gameObject, 0.1f, 0.25f).SetEase(Ease::Linear).OnComplete([self = Ref<SystemUpgradeTier>(this)] {
        if (SystemUpgradeTier* s = self.get()) Destroy(s->gameObject);
    });
}

// ---- template ----------------------------------------------------------------------

namespace {
GameObject* buildTierDialog() {
    RectTransform* root = UIStyle::ScreenRoot("systemUpgradeTier", 0.6f);
    auto* d = root->gameObject->AddComponent<SystemUpgradeTier>();
    Ref<SystemUpgradeTier> self(d);

    Image* panel = UIFactory::CreateImage("board", root->gameObject, "UI/panelDark", {0, 0}, {820, 560});
    GameObject* b = panel->gameObject;
    d->board = RectOf(b);

    d->textTierNow = UIStyle::Label(b, "textTierNow", "", 40, {0, 222}, {420, 54}, UIStyle::kGold);
    Button* close = UIFactory::CreateButton("btnCloseTier", b, Picture::Load("UI/buttonClose"), "", {372, 240}, {72, 72});
    close->pressedScale = 0.94f;
    close->onClick.AddPersistentListener([self] { if (self) self->OnclickClose(); });

    // The hero on the left.
    RectTransform* view = UIFactory::CreateRect("FigureView", b, {-230, 0}, {300, 440});
    SkeletonGraphic* figure = ScreenParts::Figure(view->gameObject, {0, -150});
    figure->skeletonScale = 105;
    if (GameObject* stage = view->gameObject->FindChild("Pedestal")) RectOf(stage)->SetSizeDelta({290, 86});
    d->skeletonHero = figure;

    // Experience towards the next tier.
    Image* frame = UIFactory::CreateImage("ExpBar", b, "UI/barFrame", {130, 150}, {420, 40});
    frame->raycastTarget = false;
    Image* fill = UIFactory::CreateImage("clipExp", frame->gameObject, "UI/barFillBlue", {0, 0}, {406, 28});
    // SetExp drives this bar through fillAmount, which has an effect on an image of the Filled
    // type.
    fill->type = Image::Type::Filled;
    fill->raycastTarget = false;
    d->clipExp = fill;
    d->textExp = UIStyle::Label(frame->gameObject, "textExp", "", 24, {0, 1}, {380, 34}, Color::white());

    // The three awakenings and what each gives.
    for (int i = 0; i < 3; ++i) {
        // Room for two lines: the Vietnamese descriptions wrap.
        const float y = 84 - i * 84.f;
        // Rows sit at y = 84, 0 and -84; plates 76 high leave a gap of 8 between them.
        Image* plate = UIFactory::CreateImage("Tier" + std::to_string(i + 1), b, "UI/counter", {130, y}, {460, 76});
        plate->raycastTarget = false;
        Text* caption = UIStyle::Label(plate->gameObject, "textThreeTier", "", 24, {-164, 0}, {110, 40}, UIStyle::kGold);
        Text* des = UIStyle::Label(plate->gameObject, "textDesThreeTier", "", 24, {64, 0}, {316, 66});
        des->alignment = TextAnchor::MiddleLeft;
        // The order of these pushes is the row number: SetInfo reads entry i as tier caption i + 1
        // and as bonus i.
        d->textThreeTier.push_back(caption);
        d->textDesThreeTier.push_back(des);
    }

    // Books held, and learning them.
    Image* book = UIFactory::CreateImage("imageBook", b, "UI/book0", {0, -185}, {80, 80});
    book->raycastTarget = false;
    book->preserveAspect = true;
    d->imageBook = book;
    Text* count = UIStyle::Label(b, "textBookTier", "", 30, {90, -185}, {110, 44}, Color::white());
    count->text = "0";
    count->alignment = TextAnchor::MiddleLeft;
    d->textBookTier = count;
    Button* learn = UIStyle::LabelButton(b, "btnLearn", "UI/buttonGreen", "UIText/Main_Button_Learn", {262, -185},
                                         {200, 84}, 30);
    learn->onClick.AddPersistentListener([self] { if (self) self->OnclickLearn(); });
    return root->gameObject;
}
}  // namespace

void SystemUpgradeTier::RegisterTemplates() {
    Resources::RegisterTemplate("UIMain/systemUpgradeTier", buildTierDialog);
}

void SystemUpgradeTier::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemUpgradeTier>::Component();
    CONSOLE_FIELD(c, idHr);
    CONSOLE_FIELD(c, pointParent);
    c.Computed("textExp", ScreenFields::Label(&SystemUpgradeTier::textExp));
    c.Computed("textTierNow", ScreenFields::Label(&SystemUpgradeTier::textTierNow));
    c.Computed("textBookTier", ScreenFields::Label(&SystemUpgradeTier::textBookTier));
    c.Computed("textThreeTier", ScreenFields::Labels(&SystemUpgradeTier::textThreeTier));
    c.Computed("textDesThreeTier", ScreenFields::Labels(&SystemUpgradeTier::textDesThreeTier));
    c.Computed("imageBook", ScreenFields::Picture(&SystemUpgradeTier::imageBook));
    c.Computed("clipExp", ScreenFields::Fill(&SystemUpgradeTier::clipExp));
    // Which descriptions are lit, as [true, false, false].
    c.Node("reached", [](SystemUpgradeTier* self) -> NodePtr {
        // The node keeps its own copy of the list of references and reads the colours each time it
        // is asked, so it follows later SetInfo calls. A row whose text is gone counts as false.
        std::vector<Ref<Text>> des = self->textDesThreeTier;
        return MakeReadOnlyNode([des] {
            std::string out = "[";
            for (size_t i = 0; i < des.size(); ++i)
                out += std::string(i ? ", " : "") + (des[i] && des[i]->color == kReached ? "true" : "false");
            return out + "]";
        });
    });
    CONSOLE_METHOD(c, OnclickLearn);
    CONSOLE_METHOD(c, OnclickClose);
}
