/*
 * Builds the hub's object tree in code when the scene "Main" is loaded, and fills the references
 * that MainController works with. Build makes the canvas and the hub component first, then hangs
 * each bar, column and layer under the hub's object and stores the widgets in the hub's fields.
 * Control comes back through button handlers, which hold a Ref to the hub and call its Onclick
 * methods. The hero stage is drawn from GameManager's state at build time, so a later change of
 * hero or equipment does not show through this code.
 */
#include "screens/MainScene.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "screens/MainController.h"
#include "state/GameManager.h"

namespace {

// A hero on the hub's stage: the figure in its equipment, dimmed with a lock
// while the hero is not owned. Tapping it opens the hero screen.
GameObject* heroSlot(GameObject* parent, int hero, float x, MainController* hub) {
    // The handler keeps a Ref and checks it on every tap, so a tap that arrives after the hub has
    // gone does nothing.
    Ref<MainController> h(hub);
    // A fully transparent picture gives the button its tap area without drawing anything. Slots
    // are 200 wide and 240 apart, so neighbouring areas keep a gap of 40: the left one ends at
    // -140 and the middle one begins at -100.
    Button* slot = UIFactory::CreateButton("DePlayer" + std::to_string(hero), parent,
                                           Picture::Solid({0, 0, 0, 0}), "", {x, -40}, {200, 260});
    slot->onClick.AddPersistentListener([h] {
        if (auto* m = h.get()) m->OnclickHero();
    });
    // The shadow is made before the figure so that it lies behind it, and takes no taps, which
    // leaves them to the slot.
    Image* shadow = UIFactory::CreateImage("Shadow", slot->gameObject, "Main/heroShadow", {0, -124}, {190, 44});
    shadow->raycastTarget = false;
    GameObject* fig = UIFactory::CreateRect("Figure", slot->gameObject, {0, -120}, {10, 10})->gameObject;
    auto* sk = fig->AddComponent<SkeletonGraphic>();
    sk->skeletonScale = 100.f;
    // Only the chosen hero wears the equipped items; the others use sword 0 and wings 0. The wing
    // number in the asset name is one above idWings. With idHero 1, idSword 3 and idWings 2, hero
    // 1 loads "SkeletonHero/Hero1_3_Wing3" while hero 0 loads "SkeletonHero/Hero0_0_Wing0".
    const int sword = hero == GameManager::idHero ? GameManager::idSword : 0;
    const int wings = hero == GameManager::idHero ? GameManager::idWings + 1 : 0;
    // The animation starts only when the skeleton was found. Without it the slot is still returned
    // and still opens the hero screen.
    if (sk->SetSkeletonData("SkeletonHero/Hero" + std::to_string(hero) + "_" + std::to_string(sword) + "_Wing" +
                            std::to_string(wings)))
        sk->SetAnimation(0, "w1_stand", true);
    sk->flipX = hero == 2;  // the outer heroes face the middle
    // Level 0 means the hero is not owned. The slot stays tappable, because the lock picture lets
    // taps through to the button.
    if (GameManager::levelHero[hero] == 0) {
        sk->color = {0.25f, 0.22f, 0.35f, 1};
        Image* lock = UIFactory::CreateImage("Lock", slot->gameObject, "UI/lock", {0, -20}, {64, 64});
        lock->raycastTarget = false;
    }
    return slot->gameObject;
}
}  // namespace

// Only the builder is handed over here, under the scene's name; no object is made until the scene
// manager runs it.
void MainScene::Register() { SceneManager::RegisterScene("Main", [] { Build(); }); }

void MainScene::Build() {
    Canvas* canvas = UIFactory::CreateCanvas("UIMain", 5);
    GameObject* root = canvas->gameObject;
    UIStyle::Backdrop(root, "Main/bgMain");

    // The scene wakes once it is all built, so the hub's opening steps
    // find every part filled in below.
    GameObject* hubGo = UIFactory::CreateRect("MainController", root)->gameObject;
    // The hub's object fills the canvas, so the bars and columns below can anchor to its edges as
    // if to the screen's.
    RectOf(hubGo)->Stretch();
    auto* hub = hubGo->AddComponent<MainController>();
    Ref<MainController> h(hub);
    // Turns a hub method without parameters into a click handler. The inner lambda copies both the
    // Ref and the method pointer, so it stays valid after Build returns. Methods that need an
    // argument, such as OnclickPack, get a lambda of their own.
    auto call = [h](void (MainController::*fn)()) {
        return [h, fn] {
            if (auto* m = h.get()) (m->*fn)();
        };
    };

    // ---- top bar: counters and the small buttons ---------------------------
    GameObject* top = UIFactory::CreateRect("UpperBar", hubGo, {0, 0}, {0, 110}, {0.5f, 1})->gameObject;
    // The anchors run from the top left to the top right corner, so the width of 0 means no
    // difference from the parent's width. The bar hangs down 110 from the top edge.
    RectOf(top)->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 110});
    hub->textCoin = UIStyle::Counter(top, "Coin", "UI/coin", {150, -52}, "btnAdd", call(&MainController::OnclickAddShopCoin), {0, 1});
    hub->textGem = UIStyle::Counter(top, "Gem", "UI/gem", {422, -52}, "btnAdd", call(&MainController::OnclickAddShopGem), {0, 1});
    UIStyle::IconButton(top, "btnSetting", "Main/iconSetting", "", {-58, -52}, 80, {1, 1}, call(&MainController::OnclickSetting));
    UIStyle::IconButton(top, "btnRate", "Main/iconRate", "", {-148, -52}, 80, {1, 1}, call(&MainController::OnclickRate));
    UIStyle::IconButton(top, "btnGiftCode", "Main/iconSocial", "", {-238, -52}, 80, {1, 1},
                  call(&MainController::OnclickGiftCode));

    // ---- hero stage ---------------------------------------------------------
    GameObject* stageGo = UIFactory::CreateRect("HeroStage", hubGo, {0, 10}, {760, 320})->gameObject;
    Image* podium = UIFactory::CreateImage("Podium", stageGo, "Main/podium", {0, -150}, {780, 110});
    podium->raycastTarget = false;
    // Slots are pushed in hero order, so the index in DePlayer is the hero id. The centres come
    // out at -240, 0 and 240.
    for (int i = 0; i < 3; ++i) hub->DePlayer.push_back(heroSlot(stageGo, i, -240.f + 240.f * i, hub));
    Image* mark = UIFactory::CreateImage("selectHero", stageGo, "Main/selectHero", {0, 0}, {64, 52});
    mark->raycastTarget = false;
    RectOf(mark->gameObject)->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 32}, {64, 52});
    // SetRelative makes 12 an offset from the marker's own height and not a target height. It
    // rises 12 in 0.6 seconds, sinks back and repeats without end.
    Tweens::DOLocalMoveY(mark->gameObject, 12, 0.6f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    hub->selectHero = mark->gameObject;

    // ---- left column ------------------------------------------------------
    GameObject* left = UIFactory::CreateRect("LeftColumn", hubGo, {80, 10}, {140, 480}, {0, 0.5f})->gameObject;
    Button* quest = UIStyle::IconButton(left, "btnQuest", "Main/iconQuest", "UIText/Main_Button_Quest", {0, 180}, 92, {0.5f, 0.5f},
                                  call(&MainController::OnclickQuest));
    // The dot is a child of the quest button, so it moves with it, and a tap on the dot still
    // reaches the button.
    Image* red = UIFactory::CreateImage("pointRed", quest->gameObject, "UI/redDot", {34, 34}, {30, 30});
    red->raycastTarget = false;
    hub->pointRed = red->gameObject;
    UIStyle::IconButton(left, "btnEvent", "Main/iconDaily", "UIText/Main_Button_DailyReward", {0, 60}, 92, {0.5f, 0.5f},
                  call(&MainController::OnclickEvent));
    UIStyle::IconButton(left, "btnShopPiece", "Main/iconShopPiece", "UIText/Main_Button_ShopPiece", {0, -60}, 92, {0.5f, 0.5f},
                  call(&MainController::OnclickShopPiece));
    Button* gift = UIStyle::IconButton(left, "btnGift", "Main/iconGift", "UIText/Main_Button_Gift", {0, -180}, 92, {0.5f, 0.5f},
                                 call(&MainController::OnclickGift));
    hub->btnGift = gift->gameObject;

    // ---- right column: the pack offers ---------------------------------------
    GameObject* right = UIFactory::CreateRect("PackColumn", hubGo, {-80, 70}, {140, 360}, {1, 0.5f})->gameObject;
    // The position in btnAllPack must equal the pack id, and i is captured by value so that each
    // button passes its own id. All five are made hidden at the same spot, so they have to be
    // placed before more than one is shown.
    for (int i = 0; i < 5; ++i) {
        Button* pack = UIStyle::IconButton(right, "btnPack" + std::to_string(i), "Main/iconPack" + std::to_string(i),
                                     "UIText/Main_Button_Pack", {0, 120}, 96, {0.5f, 0.5f}, [h, i] {
                                         if (auto* m = h.get()) m->OnclickPack(i);
                                     });
        pack->gameObject->SetActive(false);
        hub->btnAllPack.push_back(pack->gameObject);
    }

    // ---- bottom bar -----------------------------------------------------------
    GameObject* bottom = UIFactory::CreateRect("pointBtn", hubGo)->gameObject;
    // Anchored along the whole bottom edge, 150 high. The buttons inside count from the left
    // corner, except the start button, which counts from the right.
    RectOf(bottom)->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150});
    hub->pointBtn = bottom;
    Image* strip = UIFactory::CreateImage("Strip", bottom, "Main/bottomStrip", {0, 0}, {0, 0});
    RectOf(strip->gameObject)->Stretch(0, 0, 0, 24);
    strip->raycastTarget = false;
    hub->btnHero = UIStyle::IconButton(bottom, "btnHero", "Main/iconHero", "UIText/Main_Button_Hero", {90, 78}, 100, {0, 0},
                                 call(&MainController::OnclickHero));
    hub->btnWp = UIStyle::IconButton(bottom, "btnWp", "Main/iconWeapon", "UIText/Main_Button_Weapon", {215, 78}, 100, {0, 0},
                               call(&MainController::OnclickWeapon));
    hub->btnUnit = UIStyle::IconButton(bottom, "btnUnit", "Main/iconSkill", "UIText/Main_Button_Skill", {340, 78}, 100, {0, 0},
                                 call(&MainController::OnclickSkill));
    UIStyle::IconButton(bottom, "btnMaster", "Main/iconMaster", "UIText/Main_Button_Master", {465, 78}, 100, {0, 0},
                  call(&MainController::OnclickMaster));
    // idHero is read at the moment of the tap, so the tier screen gets the hero chosen by then and
    // not the one chosen at build time.
    UIStyle::IconButton(bottom, "btnUpgradeTier", "Main/iconTier", "UIText/Main_UI_Tier", {590, 78}, 100, {0, 0}, [h] {
        if (auto* m = h.get()) m->OnclickUpgradeTier(GameManager::idHero);
    });
    UIStyle::IconButton(bottom, "btnShop", "Main/iconShop", "UIText/Main_Button_Shop", {715, 78}, 100, {0, 0},
                  call(&MainController::OnclickShop));
    hub->btnStart = UIStyle::LabelButton(bottom, "btnStart", "UI/buttonGreen", "UIText/Main_Button_Play", {-185, 80}, {300, 110}, 44, call(&MainController::OnclickStart), {1, 0});

    // ---- window layers: screens, then the shop and notices above them -------
    hub->pointMid = UIStyle::Layer(hubGo, "pointMid");
    hub->pointMid2 = UIStyle::Layer(hubGo, "pointMid2");
}
