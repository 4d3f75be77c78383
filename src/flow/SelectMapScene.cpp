/*
 * Builds the stage map scene and the two templates that belong to it, the stage window and the
 * new-stage ring. Build creates the controller and loads its pictures first, then adds the
 * scrolling map, the top bar and the milestone bar, and stores the parts the controller needs in
 * its fields. StagePosition is the one source of coordinates for the buttons, the path dots and
 * the tutorial points, so they move together when the layout changes. Click handlers reach their
 * components through Refs that are checked on each press.
 */
#include "flow/SelectMapScene.h"
#include "flow/SelectMapController.h"
#include "flow/StageController.h"
#include "flow/WindowStage.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"

namespace {

// Reads spriteLight and starGray from the map, so Build has to load them before it calls this. The
// anchor at the left edge and middle height matches the origin that StagePosition counts from.
GameObject* stageButton(GameObject* content, int id, SelectMapController* map) {
    const Vector2 at = SelectMapScene::StagePosition(id);
    Button* b = UIFactory::CreateButton("btnStage" + std::to_string(id), content, map->spriteLight, "", at, {120, 120},
                                        {0, 0.5f});
    b->pressedScale = 0.94f;
    auto* st = b->gameObject->AddComponent<StageController>();
    // Stage ids start at 0, so the 75 stages run from 0 to 74; the boss and bonus flags are
    // derived from the same id.
    st->idStage = id;
    st->isBoss = SelectMapScene::IsBossStage(id);
    st->isBonus = SelectMapScene::IsBonusStage(id);
    st->_selectMap = map;
    Ref<StageController> self(st);
    b->onClick.AddPersistentListener([self] {
        if (auto* s = self.get()) s->OnclickMySelf();
    });
    Text* num = UIStyle::Label(b->gameObject, "textStage", "", 30, {0, 2}, {100, 44});
    num->wrap = false;
    st->textStage = num;
    GameObject* stars = UIFactory::CreateRect("Stars", b->gameObject, {0, -66}, {130, 44})->gameObject;
    // The stars stand at x -38, 0 and 38, with the middle one raised by 6. They go into starStages
    // from left to right and start out gray.
    for (int i = 0; i < 3; ++i) {
        Image* s = UIFactory::CreateImage("star" + std::to_string(i), stars, map->starGray,
                                          {-38.f + 38.f * i, i == 1 ? 6.f : 0.f}, {40, 40});
        s->raycastTarget = false;
        st->starStages.push_back(s);
    }
    st->Stars = stars;
    return b->gameObject;
}

// Dots along the way from one stage to the next.
void pathDots(GameObject* content) {
    // The last stage has no successor, so the loop ends at id 73: 74 gaps with three dots each
    // make 222 dots.
    for (int id = 0; id + 1 < 75; ++id) {
        const Vector2 a = SelectMapScene::StagePosition(id), b = SelectMapScene::StagePosition(id + 1);
        for (int k = 1; k <= 3; ++k) {
            // The dots sit at a quarter, a half and three quarters of the way, leaving both ends
            // free for the buttons. From stage 0 at x 150 to stage 1 at x 400 they land at 212.5,
            // 275 and 337.5.
            const float t = k / 4.f;
            Image* d = UIFactory::CreateImage("dot", content, "Map/pathDot",
                                              {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, {22, 22}, {0, 0.5f});
            d->raycastTarget = false;
        }
    }
}

// The window is built without a parent; SelectMapController::ShowInfoStage instantiates it by
// template name and hangs it under pointMid. The empty labels, the hero figure and the drop
// picture are handed to WindowStage through its fields.
GameObject* buildWindowStage() {
    Image* shade = UIFactory::CreateImage("windowStage", nullptr, Picture::Solid({0.05f, 0.03f, 0.1f, 0.6f}));
    RectOf(shade->gameObject)->Stretch();
    GameObject* root = shade->gameObject;
    auto* w = root->AddComponent<WindowStage>();
    Ref<WindowStage> self(w);
    // The order matters to code that picks a book by index: book0 is entry 0 and book2 is entry 2.
    w->spriteBook = {Picture::Load("UI/book0"), Picture::Load("UI/book1"), Picture::Load("UI/book2")};

    // The board starts 2000 units left of the centre, so at first only the shade is in view.
    // WindowStage gets the board as a field of its own, which lets it be moved apart from the
    // shade.
    Image* panel = UIFactory::CreateImage("board", root, "UI/panel", {-2000, 0}, {800, 540});
    GameObject* board = panel->gameObject;
    w->board = board;
    w->textStage = UIStyle::Label(board, "textStage", "", 46, {0, 206}, {520, 64}, {1, 0.88f, 0.4f, 1});
    Button* close = UIFactory::CreateButton("btnBack", board, Picture::Load("UI/buttonClose"), "", {362, 222}, {80, 80});
    close->onClick.AddPersistentListener([self] {
        if (auto* x = self.get()) x->OnclickBack();
    });

    Image* spot = UIFactory::CreateImage("HeroSpot", board, "Main/heroShadow", {-190, -150}, {220, 50});
    spot->raycastTarget = false;
    // The figure's rect is only a 10 by 10 foothold, placed 4 units above the centre of its
    // shadow; skeletonScale sets the drawn size.
    GameObject* fig = UIFactory::CreateRect("skeletonHero", board, {-190, -146}, {10, 10})->gameObject;
    auto* sk = fig->AddComponent<SkeletonGraphic>();
    sk->skeletonScale = 115.f;
    w->skeletonHero = sk;

    Text* rewardTitle = UIStyle::Label(board, "textReward", "UIText/SelectMap_Reward", 30, {130, 120}, {380, 44},
                                 {0.36f, 0.2f, 0.08f, 1});
    rewardTitle->outline = false;
    Image* coinBox = UIFactory::CreateImage("Coin", board, "UI/rewardSlot", {40, 30}, {150, 130});
    coinBox->raycastTarget = false;
    UIFactory::CreateImage("Icon", coinBox->gameObject, "UI/coin", {0, 12}, {72, 72})->raycastTarget = false;
    w->TextNumberCoin = UIStyle::Label(coinBox->gameObject, "TextNumberCoin", "", 26, {0, -42}, {140, 36});

    // The drop slot is kept as one object in BonusStage, so the box, its picture and its number
    // can be shown or hidden together.
    Image* dropBox = UIFactory::CreateImage("BonusStage", board, "UI/rewardSlot", {220, 30}, {150, 130});
    dropBox->raycastTarget = false;
    Image* dropIcon = UIFactory::CreateImage("ImageBonus", dropBox->gameObject, "UI/book0", {0, 12}, {72, 72});
    dropIcon->raycastTarget = false;
    // Pictures of drops come in different sizes; the box keeps them in bounds.
    dropIcon->preserveAspect = true;
    w->ImageBonus = dropIcon;
    w->TextNumberBonus = UIStyle::Label(dropBox->gameObject, "TextNumberBonus", "", 26, {0, -42}, {140, 36});
    w->BonusStage = dropBox->gameObject;

    w->btnBattle = UIStyle::LabelButton(board, "btnBattle", "UI/buttonGreen", "UIText/SelectMap_Battle", {130, -150}, {280, 100}, 40, [self] {
                                     if (auto* x = self.get()) x->OnclickBattle();
                                 }, {0.5f, 0.5f});
    return root;
}

// The ring swings between its own size and 1.12 times that, 0.6 seconds each way, until the object
// goes. At 170 it is wider than the 120 stage button, so it shows around the edge.
GameObject* buildEffNew() {
    Image* ring = UIFactory::CreateImage("effNewStage", nullptr, "Map/effNewStage", {0, 0}, {170, 170});
    ring->raycastTarget = false;
    Tweens::DOScale(ring->gameObject, 1.12f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    return ring->gameObject;
}
}  // namespace

// Each section holds 15 stages in three rows of five, and the middle row runs from right to left
// so that the path winds without jumps. Id 7 is k 7, row 1, column 4 - 2 = 2, which gives x 650
// and y 20. Id 14 ends the third row at x 1150 and y -150, and id 15 starts the next section at
// its top left. Ids must not be negative.
Vector2 SelectMapScene::StagePosition(int id) {
    const int section = id / 15, k = id % 15, row = k / 5, col = row % 2 == 0 ? k % 5 : 4 - k % 5;
    return {section * SectionWidth + 150.f + col * 250.f, 190.f - row * 170.f};
}

// The template names must match the strings used to instantiate them: "UISelectMap/windowStage" is
// written out in ShowInfoStage, and "UISelectMap/effNewStage" is the default of the controller's
// Eff field.
void SelectMapScene::Register() {
    SceneManager::RegisterScene("SelectMap", Build);
    Resources::RegisterTemplate("UISelectMap/windowStage", buildWindowStage);
    Resources::RegisterTemplate("UISelectMap/effNewStage", buildEffNew);
}

void SelectMapScene::Build() {
    Canvas* canvas = UIFactory::CreateCanvas("UISelectMap", 5);
    GameObject* root = canvas->gameObject;
    GameObject* ctlGo = UIFactory::CreateRect("SelectMapController", root)->gameObject;
    RectOf(ctlGo)->Stretch();
    auto* map = ctlGo->AddComponent<SelectMapController>();
    Ref<SelectMapController> m(map);
    map->spriteLock = Picture::Load("Map/stageButtonLocked");
    map->spriteLight = Picture::Load("Map/stageButton");
    map->spriteBoss = Picture::Load("Map/bossStage");
    map->spriteBonus = Picture::Load("Map/bonusStage");
    map->spriteBonusGray = Picture::Load("Map/bonusStageGray");
    map->starLight = Picture::Load("UI/starOn");
    map->starGray = Picture::Load("UI/starOff");
    // Turns a controller method without parameters into a click handler. The inner lambda copies
    // the Ref and the method pointer, so it stays valid after Build returns and does nothing once
    // the controller is gone.
    auto call = [m](void (SelectMapController::*fn)()) {
        return [m, fn] {
            if (auto* c = m.get()) (c->*fn)();
        };
    };

    // ---- the scrolling map ---------------------------------------------------
    Image* view = UIFactory::CreateImage("scroll", ctlGo, Picture::Solid({0.2f, 0.3f, 0.2f, 1}));
    RectOf(view->gameObject)->Stretch();
    // The content is as wide as the sections together, so the mask is needed to cut off what lies
    // outside the view.
    view->gameObject->AddComponent<RectMask2D>();
    auto* sr = view->gameObject->AddComponent<ScrollRect>();
    sr->horizontal = true;
    sr->vertical = false;
    RectTransform* content = UIFactory::CreateRect("Content", view->gameObject);
    // The content is anchored to the left edge over the full height, hence the 0 as its height.
    // Its width must cover the sections, since the scroll range comes from it.
    content->Set({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {SectionWidth * Sections, 0});
    sr->content = content;
    sr->viewport = RectOf(view->gameObject);
    map->scroll = sr;
    for (int s = 0; s < Sections; ++s) {
        Image* bg = UIFactory::CreateImage("section" + std::to_string(s), content->gameObject,
                                           "Map/section" + std::to_string(s),
                                           {s * SectionWidth + SectionWidth / 2, 0}, {SectionWidth + 2, 960}, {0, 0.5f});
        bg->raycastTarget = false;
    }
    // The dots are created before the buttons, so the buttons come later among the siblings and
    // are drawn over the path.
    pathDots(content->gameObject);
    for (int id = 0; id < 75; ++id) {
        GameObject* b = stageButton(content->gameObject, id, map);
        // The field names count from 1 and the ids from 0: btnStage1 is id 0 and btnStage2 is id
        // 1. The tutorial steps use these two.
        if (id == 0) map->btnStage1 = b->GetComponent<Button>();
        if (id == 1) map->btnStage2 = b->GetComponent<Button>();
    }
    // The hand points at the first two stages from just below them.
    GameObject* p1 = UIFactory::CreateRect("pointStage1", content->gameObject, StagePosition(0), {10, 10}, {0, 0.5f})->gameObject;
    GameObject* p2 = UIFactory::CreateRect("pointStage2", content->gameObject, StagePosition(1), {10, 10}, {0, 0.5f})->gameObject;
    map->pointStage1 = p1;
    map->pointStage2 = p2;

    // ---- top bar ----------------------------------------------------------------
    Button* back = UIFactory::CreateButton("btnBack", ctlGo, Picture::Load("UI/buttonBack"), "", {62, -54}, {88, 88},
                                           {0, 1});
    back->pressedScale = 0.94f;
    back->onClick.AddPersistentListener(call(&SelectMapController::OnclickBack));
    Image* starBar = UIFactory::CreateImage("Stars", ctlGo, "UI/currencyBar", {255, -54}, {230, 56}, {0, 1});
    starBar->raycastTarget = false;
    UIFactory::CreateImage("Icon", starBar->gameObject, "UI/starOn", {-100, 2}, {64, 64})->raycastTarget = false;
    map->textStars = UIStyle::Label(starBar->gameObject, "textStars", "", 28, {10, 1}, {150, 44});
    // Both counters are anchored to the top right corner, so their x offsets are negative and they
    // keep their distance from that edge on wider screens.
    map->textCoin = UIStyle::Counter(ctlGo, "Coin", "UI/coin", {-422, -54}, "btnAdd", call(&SelectMapController::OnclickAddShopCoin), {1, 1});
    map->textGem = UIStyle::Counter(ctlGo, "Gem", "UI/gem", {-150, -54}, "btnAdd", call(&SelectMapController::OnclickAddShopGem), {1, 1});

    // ---- star milestone, bottom left --------------------------------------------
    Image* pill = UIFactory::CreateImage("Milestone", ctlGo, "UI/milestoneBar", {320, 62}, {560, 76}, {0, 0});
    pill->raycastTarget = false;
    Image* glow = UIFactory::CreateImage("effBonusStar", pill->gameObject, "Map/chestGlow", {-226, 6}, {150, 150});
    glow->raycastTarget = false;
    // The pulse is started once and left running; RefreshBonus only switches the glow's object on
    // and off.
    Tweens::DOScale(glow->gameObject, 1.15f, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    map->effBonusStar = glow->gameObject;
    // The chest is created after the glow under the same parent, so it is drawn in front of it.
    Button* chest = UIFactory::CreateButton("btnReceiveBonus", pill->gameObject, Picture::Load("Map/chest"), "",
                                            {-226, 8}, {96, 96});
    chest->pressedScale = 0.94f;
    chest->onClick.AddPersistentListener(call(&SelectMapController::OnclickReceiveBonus));
    map->btnReceiveBonus = chest;
    Text* reward = UIStyle::Label(pill->gameObject, "textReward", "", 24, {50, 0}, {420, 60});
    reward->alignment = TextAnchor::MiddleLeft;
    map->textReward = reward;

    // This layer is created last, so windows, toasts and the tutorial hand placed under it are
    // drawn above the map and the bars.
    map->pointMid = UIStyle::Layer(ctlGo, "pointMid");
}
