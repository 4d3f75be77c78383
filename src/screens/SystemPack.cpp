/*
 * Shows one pack of rewards in a window and hands over its contents once. The template function
 * builds a page and a button for each pack, and Start leaves visible only the page chosen by
 * idPack, which must be set before then. A press runs through CanTake, a mission event, the pack's
 * own BuySuccess method and finally AfterSuccess. The flags in GameManager::_promoPack record what
 * was taken, so the limit holds across separate windows.
 */
#include "screens/SystemPack.h"
#include "missions/EventManager.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/MainController.h"
#include "screens/SetValuePack.h"
#include "state/GameManager.h"
#include "state/SaveGameController.h"

namespace {
constexpr float kGrow = 0.5f;
constexpr float kShrink = 0.25f;

// The title is a text term, and the pictures are drawn in list order, each with its own offset.
struct PackLook {
    const char* title;
    std::vector<std::pair<const char*, Vector2>> pictures;  // picture, position
};

PackLook look(int id) {
    switch (id) {
        case 0: return {"UIText/Pack_Gem", {{"UI/gemPile2", {0, 10}}}};
        case 1: return {"UIText/Pack_Coin", {{"UI/coinPile2", {0, 10}}}};
        case 2: return {"HeroandUnit/Name_MagicWings",
                        {{"IconWeapon/icon_weapon_11", {-40, 20}}, {"UI/potionHealth", {70, -30}}, {"UI/potionMana", {120, 10}}}};
        case 3: return {"HeroandUnit/Name_AngelWings",
                        {{"IconWeapon/icon_weapon_12", {-40, 20}}, {"UI/potionHealth", {80, -30}}, {"UI/coinPile0", {120, 30}}}};
        // Serves pack 4, and would give the same look to any number without its own case.
        default: return {"UIText/Pack_Hero", {{"Portrait/Hero2", {-30, 10}}, {"UI/coinPile1", {100, -30}}}};
    }
}

GameObject* build() {
    GameObject* root = UIStyle::ScreenRoot("systemPack", 0.6f)->gameObject;
    auto* s = root->AddComponent<SystemPack>();
    RectTransform* board = UIStyle::Board(root, {660, 520}, {0, 0});
    GameObject* b = board->gameObject;
    s->board = board;
    Ref<SystemPack> self(s);
    UIStyle::Close(b, {300, 230})->onClick.AddPersistentListener([self] {
        if (auto* x = self.get()) x->OnclickClose();
    });
    // Every page is built because idPack is not consulted here. Pushing in id order is what makes
    // allPack[id] and btnBuyPack[id] belong to pack id, as the methods below expect.
    for (int id = 0; id < SystemPack::kPacks; ++id) {
        RectTransform* page = UIFactory::CreateRect("pack" + std::to_string(id), b, {0, 0}, {640, 500});
        GameObject* p = page->gameObject;
        const PackLook l = look(id);
        UIStyle::Title(p, l.title, {0, 200}, {520, 64}, 42);
        Image* glow = UIStyle::Icon(p, "glow", "UI/offerGlow", {0, 60}, {300, 300});
        // The pictures are children of the glow, so the positions from look are offsets from it,
        // not from the page.
        for (auto& [pic, at] : l.pictures) UIStyle::Icon(glow->gameObject, "picture", pic, at, {150, 150});
        auto* values = p->AddComponent<SetValuePack>();
        values->idPack = id;
        values->textDesOne = UIStyle::Label(p, "textDesOne", "", 30, {0, -96}, {560, 44}, UIStyle::kGold);
        Text* two = UIStyle::Label(p, "textDesTwo", "", 28, {0, -146}, {560, 64}, UIStyle::kGold);
        values->textDesTwo = two;
        // id is captured by value, so each button keeps its own pack number after the loop has
        // moved on.
        Button* take = UIStyle::LabelButton(p, "btnBuyPack" + std::to_string(id), "UI/buttonGreen", "UIText/Main_Button_Buy", {0, -212}, {240, 72}, 30, [self, id] {
                                               SystemPack* x = self.get();
                                               if (!x) return;
                                               switch (id) {
                                                   case 0: x->OnclickBuyPackGem(); break;
                                                   case 1: x->OnclickBuyPackGold(); break;
                                                   case 2: x->OnclickBuyPackHp(); break;
                                                   case 3: x->OnclickBuyPackWing(); break;
                                                   default: x->OnclickBuyPackHero3(); break;
                                               }
                                           });
        s->allPack.push_back(p);
        s->btnBuyPack.push_back(take);
    }
    return root;
}
}  // namespace

void SystemPack::Start() {
    // This check must come first, because idPack indexes _promoPack and the button list further
    // down.
    if (idPack < 0 || idPack >= kPacks) {
        // No such pack: nothing is offered, and the window goes at once.
        Log::Error("pack window opened for pack " + std::to_string(idPack) + ", which does not exist; closing it");
        Destroy(gameObject);
        return;
    }
    if (RectTransform* r = board.get()) {
        // Growth starts from 0.3, the same scale that closing shrinks back to.
        r->gameObject->transform.localScale = {0.3f, 0.3f, 1};
        UIStyle::ScaleBoard(r, 1.1f, kGrow);
    }
    for (int i = 0; i < static_cast<int>(allPack.size()); ++i)
        if (GameObject* p = allPack[i].get()) p->SetActive(i == idPack);
    // A pack that was taken (a second window, a stale hand-over) shows what
    // it held but cannot be taken again.
    if (idPack < static_cast<int>(btnBuyPack.size()) && GameManager::_promoPack[idPack] == 1)
        if (Button* b = btnBuyPack[idPack].get()) b->gameObject->SetActive(false);
}

// Allows a pack only if it is the one this window shows and its flag is still 0. The range tests
// stand before the array access, so a bad id ends the expression without reading _promoPack.
bool SystemPack::CanTake(int id) const {
    return id == idPack && id >= 0 && id < kPacks && GameManager::_promoPack[id] == 0;
}

// The check precedes both the event and the reward. On a second press the flag is already 1, so
// neither the mission count nor the gems go up again. The four handlers below follow the same
// order.
void SystemPack::OnclickBuyPackGem() {
    if (!CanTake(0)) return;
    EventManager::TriggerEvent("MissionSystem", 30, 1);
    BuySuccessGem();
}
void SystemPack::OnclickBuyPackGold() {
    if (!CanTake(1)) return;
    EventManager::TriggerEvent("MissionSystem", 30, 1);
    BuySuccessGold();
}
void SystemPack::OnclickBuyPackHp() {
    if (!CanTake(2)) return;
    EventManager::TriggerEvent("MissionSystem", 30, 1);
    BuySuccessHp();
}
void SystemPack::OnclickBuyPackWing() {
    if (!CanTake(3)) return;
    EventManager::TriggerEvent("MissionSystem", 30, 1);
    BuySuccessPackWing();
}
void SystemPack::OnclickBuyPackHero3() {
    if (!CanTake(4)) return;
    EventManager::TriggerEvent("MissionSystem", 30, 1);
    BuySuccessHero3();
}

// Like the other BuySuccess methods, it does not test CanTake itself; the caller must have done
// so. The reward is added before AfterSuccess, which saves the game.
void SystemPack::BuySuccessGem() {
    GameManager::totalGem += 500;
    AfterSuccess(0);
}

void SystemPack::BuySuccessGold() {
    GameManager::totalCoin += 80000;
    AfterSuccess(1);
}

void SystemPack::BuySuccessHp() {
    // The weapon is raised to 10 at most: 9 becomes 10, and 10 stays. The rest of the pack is
    // given either way, and the pack still counts as taken.
    if (GameManager::levelWeapon[11] <= 9) GameManager::levelWeapon[11] += 1;
    // n is a reference, so each support item's stored count grows by 6.
    for (int& n : GameManager::itemSupport) n += 6;
    AfterSuccess(2);
}

void SystemPack::BuySuccessPackWing() {
    if (GameManager::levelWeapon[12] <= 9) GameManager::levelWeapon[12] += 1;
    // Only the first support item is raised here, unlike the previous pack, which raises them all.
    GameManager::itemSupport[0] += 2;
    GameManager::totalCoin += 30000;
    AfterSuccess(3);
}

void SystemPack::BuySuccessHero3() {
    // The level is raised only up to 10; a hero already there still brings the coins.
    if (GameManager::levelHero[2] <= 9) {
        GameManager::levelHero[2] += 1;
        // Going from 0 to 1 is the unlock, which also sets the first tier. A hero going from 3 to
        // 4 keeps the tier it has.
        if (GameManager::levelHero[2] == 1) GameManager::levelTierHero[2] = 1;
    }
    GameManager::totalCoin += 120000;
    AfterSuccess(4);
}

// Closes the pack for good. The flag is set before the hub refreshes its pack button and before
// the save, so both see the pack as taken. The window stays open, with its button hidden.
void SystemPack::AfterSuccess(int id) {
    GameManager::_promoPack[id] = 1;
    if (id < static_cast<int>(btnBuyPack.size()))
        if (Button* b = btnBuyPack[id].get()) b->gameObject->SetActive(false);
    if (MainController* m = _main.get()) m->SetBtnPack();
    // Saving comes last so that the reward and the flag are stored together; an earlier save could
    // keep one without the other.
    SaveGameController::SaveGame();
}

void SystemPack::OnclickClose() {
    ScreenParts::SoundBtnAll();
    // Once closing has begun, further presses only make the sound, so the shrink and the
    // destruction after it are started once.
    if (closing_) return;
    closing_ = true;
    UIStyle::ScaleBoard(board.get(), 0.3f, kShrink, false, false, ScreenParts::DestroyWhenDone(gameObject));
}

void SystemPack::RegisterTemplates() { Resources::RegisterTemplate("UIMain/systemPack", build); }

void SystemPack::RegisterConsoleFields() {
    auto c = ConsoleClass<SystemPack>::Component();
    CONSOLE_FIELD(c, idPack);
    c.Node("takeShown", [](SystemPack* s) -> NodePtr {
        return MakeReadOnlyNode([s] {
            // idPack can be out of range until Start has rejected it, so it is tested before it
            // indexes the buttons.
            if (s->idPack < 0 || s->idPack >= static_cast<int>(s->btnBuyPack.size())) return std::string("false");
            Button* b = s->btnBuyPack[s->idPack].get();
            return std::string(b && b->gameObject->activeSelf() ? "true" : "false");
        });
    });
    CONSOLE_METHOD(c, OnclickBuyPackGem);
    CONSOLE_METHOD(c, OnclickBuyPackGold);
    CONSOLE_METHOD(c, OnclickBuyPackHp);
    CONSOLE_METHOD(c, OnclickBuyPackWing);
    CONSOLE_METHOD(c, OnclickBuyPackHero3);
    CONSOLE_METHOD(c, OnclickClose);
    // The shown page's two lines.
    for (int line = 0; line < 2; ++line)
        c.Node(line == 0 ? "textDesOne" : "textDesTwo", [line](SystemPack* s) -> NodePtr {
            return MakeReadOnlyNode([s, line] {
                // A bad idPack or an empty page reference gives "none", which differs from a label
                // that exists but has no text.
                if (s->idPack < 0 || s->idPack >= static_cast<int>(s->allPack.size()) || !s->allPack[s->idPack])
                    return std::string("none");
                auto* v = s->allPack[s->idPack]->GetComponent<SetValuePack>();
                Text* t = v ? (line == 0 ? v->textDesOne.get() : v->textDesTwo.get()) : nullptr;
                return t ? ValueText::Quote(t->text) : std::string("none");
            });
        });
}
