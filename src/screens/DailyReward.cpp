/*
 * Builds the seven-box reward board and pays the boxes out in order. The state is
 * GameManager::BonusDailyRewards: 0 is locked, 1 ready, 2 collected, and the shades, ticks, marker
 * and collect button are all derived from it. Start draws them once; a collect pays, marks the
 * entry 2 and draws them again. The template fills its vectors in day order, so one index means
 * the same day in each of them and in the array.
 */
#include "screens/DailyReward.h"
#include "screens/ScreenFields.h"
#include <algorithm>
#include "platform/core/ConsoleClass.h"
#include "platform/core/Resources.h"
#include "platform/render/Picture.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "state/GameManager.h"

namespace {
constexpr float kGrow = 0.5f;
constexpr float kShrink = 0.25f;

struct Reward {
    const char* picture;
    const char* amount;
};
// Display only: the amounts paid are in SetReceive, so the two change together. Entry 0 shows
// x2000 and case 0 there adds 2000 coins.
const Reward kRewards[DailyReward::kDays] = {
    {"UI/coinPile0", "x2000"},  {"UI/book1", "x15000"}, {"IconWeapon/icon_weapon_11", "x20"}, {"UI/gemPile0", "x80"},
    {"IconWeapon/icon_weapon_12", "x50"}, {"UI/gemPile1", "x120"}, {"UI/book2", "x120000"},
};

GameObject* build() {
    GameObject* root = UIStyle::ScreenRoot("dailyReward", 0.6f)->gameObject;
    auto* d = root->AddComponent<DailyReward>();
    RectTransform* board = UIStyle::Board(root, {1120, 560}, {0, 0});
    GameObject* b = board->gameObject;
    d->board = board;
    Ref<DailyReward> self(d);
    UIStyle::Title(b, "UIText/Main_Button_DailyReward", {0, 226});
    UIStyle::Close(b, {520, 236})->onClick.AddPersistentListener([self] {
        if (auto* x = self.get()) x->OnclickClose();
    });
    for (int i = 0; i < DailyReward::kDays; ++i) {
        // The seventh day is the big one: a wider box at the end.
        const bool last = i == DailyReward::kDays - 1;
        // Centres are 140 apart and the last is pushed 20 further for its width: box 5 sits at 256
        // and ends at 320, box 6 sits at 416 and starts at 333. Without the push it would start at
        // 313 and overlap.
        const Vector2 at{-444.f + 140.f * i + (last ? 20.f : 0.f), 20};
        Image* box = UIFactory::CreateImage("boxBonus" + std::to_string(i), b, last ? "UI/panel" : "UI/panelDark", at,
                                            {last ? 166.f : 128.f, 250});
        box->raycastTarget = false;
        d->boxBonus.push_back(box->gameObject);
        d->textDay.push_back(UIStyle::Label(box->gameObject, "textDay", "", 24, {0, 96}, {120, 40}, last ? UIStyle::kGold : Color::white()));
        UIStyle::Icon(box->gameObject, "picture", kRewards[i].picture, {0, 14}, {96, 96});
        Text* amount = UIStyle::Label(box->gameObject, "amount", "", 26, {0, -70}, {last ? 156.f : 120.f, 40}, UIStyle::kGold);
        amount->text = kRewards[i].amount;
        Image* shade = UIStyle::Icon(box->gameObject, "Locked", "UI/lockShade", {0, 0}, {last ? 166.f : 128.f, 250});
        // The shade has to fill the whole box, so the kept proportions are switched off.
        shade->preserveAspect = false;
        UIStyle::Icon(shade->gameObject, "lock", "UI/lock", {0, 14}, {64, 64});
        d->Locked.push_back(shade->gameObject);
        d->Ticked.push_back(UIStyle::Icon(box->gameObject, "Ticked", "UI/dayCollected", {34, -20}, {76, 76})->gameObject);
    }
    Image* selected = UIStyle::Icon(b, "Selected", "UI/selectFrameShop", {0, 0}, {150, 270});
    selected->preserveAspect = false;
    d->Selected = selected->gameObject;
    d->btnCollect = UIStyle::LabelButton(b, "btnCollect", "UI/buttonGreen", "UIText/Main_Button_Collect", {0, -190}, {280, 84}, 34, [self] { if (auto* x = self.get()) x->OnclickCollect(); });
    return root;
}
}  // namespace

void DailyReward::Start() {
    if (RectTransform* r = board.get()) {
        // The same 0.3 that OnclickClose shrinks back to.
        r->gameObject->transform.localScale = {0.3f, 0.3f, 1};
        UIStyle::ScaleBoard(r, 1, kGrow);
    }
    SetBoxBonus();
    SetSelected();
    SetTextDay();
}

void DailyReward::Update() {
    // The day labels are translated word and number joined into plain text, so a language change
    // has to be noticed here and the text rebuilt.
    if (Localization::CurrentLanguage() != language_) SetTextDay();
}

int DailyReward::checkNumberBox() {
    // With states 2, 2, 1, 0, 0, 0, 0 this gives 3 while idCollect is 2; the difference is what
    // still waits to be collected.
    return static_cast<int>(std::count_if(GameManager::BonusDailyRewards.begin(), GameManager::BonusDailyRewards.end(),
                                          [](int s) { return s > 0; }));
}

void DailyReward::SetBoxBonus() {
    for (int i = 0; i < kDays; ++i) {
        const int state = GameManager::BonusDailyRewards[i];
        // A ready box (state 1) shows neither the shade nor the tick.
        if (i < static_cast<int>(Locked.size()) && Locked[i]) Locked[i]->SetActive(state == 0);
        if (i < static_cast<int>(Ticked.size()) && Ticked[i]) Ticked[i]->SetActive(state == 2);
    }
}

void DailyReward::SetSelected() {
    // The count of collected days serves as the index of the next one only because collecting is
    // strictly in order: 2, 2, 1 gives 2, the third box.
    idCollect = static_cast<int>(
        std::count(GameManager::BonusDailyRewards.begin(), GameManager::BonusDailyRewards.end(), 2));
    GameObject* mark = Selected.get();
    Button* collect = btnCollect.get();
    // With all seven collected the index is 7, past the last box, so there is nothing to mark or
    // collect.
    if (idCollect >= kDays) {
        if (mark) mark->SetActive(false);
        if (collect) collect->gameObject->SetActive(false);
        return;
    }
    if (mark && idCollect < static_cast<int>(boxBonus.size()) && boxBonus[idCollect]) {
        mark->SetActive(true);
        // The marker becomes a child of the box, so its place and scale are set after the move,
        // relative to the box. The console's selectedDay also reads the day from this parent.
        mark->SetParent(boxBonus[idCollect].get());
        mark->transform.localPosition = {0, 0, 0};
        mark->transform.localScale = {1, 1, 1};
        RectOf(mark)->SetAnchoredPosition({0, 3});
    }
    if (collect) collect->gameObject->SetActive(idCollect < checkNumberBox());
}

void DailyReward::SetTextDay() {
    language_ = Localization::CurrentLanguage();
    for (int i = 0; i < static_cast<int>(textDay.size()); ++i)
        if (Text* t = textDay[i].get()) t->text = Localization::Get("UIText/Main_UI_Day") + " " + std::to_string(i + 1);
}

void DailyReward::SetReceive(int day) {
    switch (day) {
        case 0: GameManager::totalCoin += 2000; break;
        case 1: GameManager::bookTierHero[1] += 15000; break;
        case 2: GameManager::pieceWeapon[11] += 20; break;
        case 3: GameManager::totalGem += 80; break;
        case 4: GameManager::pieceWeapon[12] += 50; break;
        case 5: GameManager::totalGem += 120; break;
        case 6: GameManager::bookTierHero[2] += 120000; break;
        default: break;
    }
}

void DailyReward::OnclickCollect() {
    ScreenParts::SoundBtnAll();
    // Only a ready day pays; a locked one, or one already set to 2, does not.
    if (idCollect < 0 || idCollect >= kDays || GameManager::BonusDailyRewards[idCollect] != 1) return;
    SetReceive(idCollect);
    // Must come before SetSelected, which counts the 2s to find the next day.
    GameManager::BonusDailyRewards[idCollect] = 2;
    SetSelected();
    SetBoxBonus();
}

void DailyReward::OnclickClose() {
    ScreenParts::SoundBtnAll();
    // A second tap while the board is still shrinking must not start the closing again.
    if (closing_) return;
    closing_ = true;
    UIStyle::ScaleBoard(board.get(), 0.3f, kShrink, false, false, ScreenParts::DestroyWhenDone(gameObject));
}

void DailyReward::RegisterTemplates() { Resources::RegisterTemplate("UIMain/dailyReward", build); }

void DailyReward::RegisterConsoleFields() {
    auto c = ConsoleClass<DailyReward>::Component();
    CONSOLE_FIELD(c, idCollect);
    c.Computed("btnCollect", ScreenFields::Shown(&DailyReward::btnCollect));
    c.Computed("Selected", ScreenFields::Shown(&DailyReward::Selected));
    c.Node("selectedDay", [](DailyReward* d) -> NodePtr {
        return MakeReadOnlyNode([d] {
            GameObject* m = d->Selected.get();
            // Gives -1 when the marker is gone or still hangs on the board rather than on a box.
            for (int i = 0; m && i < static_cast<int>(d->boxBonus.size()); ++i)
                if (m->parent() == d->boxBonus[i].get()) return std::to_string(i);
            return std::string("-1");
        });
    });
    CONSOLE_METHOD(c, OnclickCollect);
    CONSOLE_METHOD(c, OnclickClose);
}
