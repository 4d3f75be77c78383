/*
 * Builds the quest screen and its row in code and registers both builders as templates. Small
 * helpers make texts, buttons and currency counters; buildRow and buildScreen place them and store
 * the changing parts in the QuestController or SystemQuest they add, which later fill in the
 * values. The lists start empty, since SystemQuest instantiates rows by the registered name. Click
 * handlers hold a Ref to the component and do nothing once it yields null.
 */
#include "missions/QuestScreenTemplates.h"
#include "missions/QuestController.h"
#include "missions/SystemQuest.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {
const Color kInk{0.106f, 0.071f, 0.188f, 1};
const Color kBrown{0.36f, 0.2f, 0.08f, 1};

// bestFit is bounded below by minSize, half the asked size in whole numbers, so a 28 label can
// shrink to 14.
Text* label(GameObject* parent, const std::string& name, const std::string& term, int size, Vector2 pos,
            Vector2 box, bool outlined = true, Color color = Color::white()) {
    Text* t = UIFactory::CreateText(name, parent, "", size, pos, box);
    t->term = term;
    t->bold = true;
    t->color = color;
    t->outline = outlined;
    t->outlineColor = kInk;
    t->outlineWidth = 2.5f;
    t->bestFit = true;
    t->minSize = size / 2;
    t->wrap = false;
    return t;
}

Button* button(GameObject* parent, const std::string& name, const std::string& picture, Vector2 pos, Vector2 size,
               std::function<void()> fn) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load(picture), "", pos, size);
    b->pressedScale = 0.94f;
    b->onClick.AddPersistentListener(std::move(fn));
    return b;
}

// Returns the value text rather than the bar, because the screen keeps that text and rewrites the
// total in Update.
Text* counter(GameObject* parent, const std::string& name, const std::string& icon, Vector2 pos,
              std::function<void()> onPlus) {
    Image* bar = UIFactory::CreateImage(name, parent, "UI/currencyBar", pos, {210, 52});
    bar->raycastTarget = false;
    UIFactory::CreateImage("Icon", bar->gameObject, icon, {-94, 0}, {54, 54})->raycastTarget = false;
    Text* v = label(bar->gameObject, "Value", "", 26, {-4, 1}, {120, 40});
    button(bar->gameObject, "btnAdd", "UI/buttonPlus", {94, 0}, {46, 46}, std::move(onPlus));
    return v;
}

GameObject* buildRow() {
    Image* bg = UIFactory::CreateImage("quest", nullptr, "UI/questRow", {0, 0}, {1000, 100});
    // The row hangs from the top centre of its list, so the negative y that LayoutRows assigns
    // moves it down.
    RectOf(bg->gameObject)->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1000, 100});
    bg->raycastTarget = false;
    GameObject* row = bg->gameObject;
    auto* q = row->AddComponent<QuestController>();
    // The order must match the bonus kinds: ShowState uses the kind as index here, and AddBonus
    // pays coins for 0 and gems for 1.
    q->SpriteBonus = {Picture::Load("UI/coin"), Picture::Load("UI/gem")};

    Text* name = label(row, "textNameMission", "", 28, {-200, 18}, {520, 40}, false, kBrown);
    name->alignment = TextAnchor::MiddleLeft;
    q->textNameMission = name;

    Image* frame = UIFactory::CreateImage("barProgress", row, "UI/barFrame", {-200, -22}, {520, 32});
    frame->raycastTarget = false;
    Image* fill = UIFactory::CreateImage("clipProgress", frame->gameObject, "UI/barFillGreen", {0, 0}, {0, 0});
    // Stretching replaces the zero size above with the frame's size less 4 on each side, 512 by
    // 24.
    RectOf(fill->gameObject)->Stretch(4, 4, 4, 4);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    q->clipProgress = fill;
    q->textProgress = label(frame->gameObject, "textProgress", "", 20, {0, 0}, {300, 28});

    Image* icon = UIFactory::CreateImage("ImageBonus", row, "UI/coin", {130, 0}, {64, 64});
    icon->raycastTarget = false;
    q->ImageBonus = icon;
    Text* bonus = label(row, "textBonus", "", 28, {235, 0}, {130, 44});
    bonus->alignment = TextAnchor::MiddleLeft;
    bonus->color = {1, 0.9f, 0.45f, 1};
    q->textBonus = bonus;

    Ref<QuestController> self(q);
    Button* receive = button(row, "btnReceive", "UI/buttonGreen", {400, 0}, {180, 70}, [self] {
        if (auto* c = self.get()) c->OnclickReceive();
    });
    label(receive->gameObject, "Text", "UIText/Main_Button_Claim", 28, {0, 3}, {150, 44});
    q->btnReceive = receive;

    // The mark sits on the same spot as the claim button and starts hidden. ShowDailyState leaves
    // it alone, so a daily row keeps this state until a claim shows it.
    Image* done = UIFactory::CreateImage("Collected", row, "UI/collected", {400, 0}, {180, 64});
    done->raycastTarget = false;
    label(done->gameObject, "Text", "UIText/Main_UI_Collected", 26, {14, 2}, {120, 40});
    done->gameObject->SetActive(false);
    q->Collected = done->gameObject;
    return row;
}

GameObject* buildScreen() {
    Image* shade = UIFactory::CreateImage("systemQuest", nullptr, Picture::Solid({0.05f, 0.03f, 0.1f, 0.6f}));
    RectOf(shade->gameObject)->Stretch();
    GameObject* root = shade->gameObject;
    auto* s = root->AddComponent<SystemQuest>();
    Ref<SystemQuest> self(s);
    // Turns a SystemQuest action into a click handler without arguments, so the Ref check is
    // written once for the screen's buttons.
    auto call = [self](auto fn) {
        return [self, fn] {
            if (auto* q = self.get()) fn(q);
        };
    };

    // The board starts far off to the left; SystemQuest::Start slides it to x 0 and OnclickClose
    // sends it back to -2000.
    Image* panel = UIFactory::CreateImage("board", root, "UI/panel", {-2000, -10}, {1120, 660});
    GameObject* board = panel->gameObject;
    s->board = board;
    label(board, "textTitle", "UIText/Main_Button_Quest", 44, {0, 280}, {420, 60}, true, {1, 0.88f, 0.4f, 1});
    button(board, "btnClose", "UI/buttonClose", {530, 292}, {80, 80}, call([](SystemQuest* q) { q->OnclickClose(); }));
    s->textCoin = counter(board, "Coin", "UI/coin", {-400, 282}, call([](SystemQuest* q) { q->OnclickAddShopCoin(); }));
    s->textGem = counter(board, "Gem", "UI/gem", {340, 282}, call([](SystemQuest* q) { q->OnclickAddShopGem(); }));

    const char* tabTerms[2] = {"UIText/Quest_Tab_System", "UIText/Quest_Tab_Daily"};
    // The loop index doubles as tab number and mission type: the vectors are filled in step, so
    // entry 0 belongs to achievements and entry 1 to daily missions. Changing the order would put
    // rows under the wrong tab.
    for (int i = 0; i < 2; ++i) {
        // The button's own picture is transparent but takes the taps, while the images over it
        // have raycastTarget off so that they don't block it. The tabs land at x -330 and 0.
        Button* tab = UIFactory::CreateButton("btnTab" + std::to_string(i), board, Picture::Solid({0, 0, 0, 0}), "",
                                              {-330.f + 330.f * i, 205}, {300, 72});
        tab->onClick.AddPersistentListener(call([i](SystemQuest* q) { q->OnclickBtnAll(i); }));
        Image* on = UIFactory::CreateImage("btnOn", tab->gameObject, "UI/tabOn", {0, 0}, {300, 72});
        on->raycastTarget = false;
        Image* off = UIFactory::CreateImage("btnOFF", tab->gameObject, "UI/tabOff", {0, 0}, {300, 72});
        off->raycastTarget = false;
        label(tab->gameObject, "Text", tabTerms[i], 30, {0, 3}, {260, 48});
        Image* dot = UIFactory::CreateImage("pointRed", tab->gameObject, "UI/redDot", {138, 26}, {30, 30});
        dot->raycastTarget = false;
        s->btnOn.push_back(on->gameObject);
        s->btnOFF.push_back(off->gameObject);
        (i == 0 ? s->pointRedQuestSystem : s->pointRedQuestDaily) = dot->gameObject;

        Image* view = UIFactory::CreateImage("systemAll" + std::to_string(i), board,
                                             Picture::Solid({0.35f, 0.2f, 0.1f, 0.12f}), {0, -60}, {1040, 450});
        view->gameObject->AddComponent<RectMask2D>();
        auto* sr = view->gameObject->AddComponent<ScrollRect>();
        sr->horizontal = false;
        sr->vertical = true;
        RectTransform* content = UIFactory::CreateRect("content", view->gameObject);
        // The content spans the view's width and hangs from its top. Its height equals the view's
        // 450 until LayoutRows sets it from the row count.
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 450});
        sr->content = content;
        sr->viewport = RectOf(view->gameObject);
        s->systemAll.push_back(view->gameObject);
        s->content.push_back(content->gameObject);
    }
    return root;
}
}  // namespace

// The row name must equal SystemQuest::quest, which LoadMission instantiates.
void QuestScreenTemplates::Register() {
    Resources::RegisterTemplate("UIMain/systemQuest", buildScreen);
    Resources::RegisterTemplate("UIMain/questRow", buildRow);
    SystemQuest::RegisterConsoleFields();
}
