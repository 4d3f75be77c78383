/*
 * Builds the four start-up scenes in code and registers each builder under the name SceneManager
 * loads it by. A builder makes a canvas, adds the controller component and then fills in the
 * controller's public references, which have to be in place before its Start uses them. The two
 * loading scenes share one builder and differ in the type number they pass. Button callbacks hold
 * Refs to the controllers, so a press that comes after a controller is gone does nothing.
 */
#include "flow/FlowScenes.h"
#include "flow/LoadingController.h"
#include "flow/MenuController.h"
#include "flow/QuestionTest.h"
#include "flow/TestGame.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "services/App.h"
#include "state/GameManager.h"

namespace {

// The bar along the bottom of a loading screen: frame, fill and caption.
Image* loadingBar(GameObject* parent) {
    Image* frame = UIFactory::CreateImage("barLoading", parent, "UI/barFrame", {0, 70}, {720, 44}, {0.5f, 0});
    frame->raycastTarget = false;
    Image* fill = UIFactory::CreateImage("clipBar", frame->gameObject, "UI/barFillBlue", {0, 0}, {0, 0});
    // The margin of 5 on each side keeps the fill inside the frame's border: in a 720 by 44 frame
    // it is 710 by 34.
    RectOf(fill->gameObject)->Stretch(5, 5, 5, 5);
    // LoadingController moves the bar through fillAmount alone, so the image must be in Filled
    // mode; at 0 it shows nothing.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    UIStyle::Label(frame->gameObject, "textLoading", "UIText/Loading", 30, {0, 48}, {400, 44});
    return fill;
}

void buildLoadingScreen(int type) {
    Canvas* canvas = UIFactory::CreateCanvas("UILoading", 5);
    GameObject* root = canvas->gameObject;
    // For type 0 this picture is only the starting one, since the controller can replace it
    // through ImageLoading.
    Image* bg = UIStyle::Backdrop(root, type == 0 ? "Loading/0" : "Menu/bgMenu");
    GameObject* ctlGo = UIFactory::CreateRect("LoadingController", root)->gameObject;
    RectOf(ctlGo)->Stretch();
    auto* ctl = ctlGo->AddComponent<LoadingController>();
    ctl->type = type;
    ctl->ImageLoading = bg;
    if (type != 0) {
        Image* logo = UIFactory::CreateImage("Logo", root, "Menu/logo", {0, 70}, {640, 267});
        logo->raycastTarget = false;
    }
    // Start hands clipBar to the loading coroutine, so the bar is attached here while the scene is
    // still being built.
    ctl->clipBar = loadingBar(root);
}
}  // namespace

// These names are a contract with the callers: QuestionTest loads "LoadingFirst",
// LoadingController::TargetScene returns "Menu", and MenuController loads "Loading".
void FlowScenes::Register() {
    SceneManager::RegisterScene("TestStart", BuildTestStart);
    SceneManager::RegisterScene("LoadingFirst", BuildLoadingFirst);
    SceneManager::RegisterScene("Menu", BuildMenu);
    SceneManager::RegisterScene("Loading", BuildLoading);
}

void FlowScenes::BuildLoadingFirst() {
    // The kept-alive services are all in place before the first screen the
    // player sees: the save, the bus, the missions and the sound controller
    // come with the program's start; the advertisement layer joins here.
    if (!App::Instance()) App::Create();
    buildLoadingScreen(1);
}

void FlowScenes::BuildLoading() { buildLoadingScreen(0); }

void FlowScenes::BuildMenu() {
    Canvas* canvas = UIFactory::CreateCanvas("UIMenu", 5);
    GameObject* root = canvas->gameObject;
    UIStyle::Backdrop(root, "Menu/bgMenu");
    Image* logo = UIFactory::CreateImage("Logo", root, "Menu/logo", {0, 110}, {720, 300});
    logo->raycastTarget = false;
    GameObject* ctlGo = UIFactory::CreateRect("MenuController", root)->gameObject;
    RectOf(ctlGo)->Stretch();
    auto* menu = ctlGo->AddComponent<MenuController>();
    Ref<MenuController> m(menu);
    Button* start = UIStyle::LabelButton(root, "btnStart", "UI/buttonGreen", "UIText/Menu_TapToStart", {0, -190}, {340, 110}, 40, [m] {
                                      if (auto* c = m.get()) c->OnclickStart();
                                  }, {0.5f, 0.5f});
    // MenuController::Start pulses this object; without it the menu still works but the button
    // stays still.
    menu->btnStart = start->gameObject;
    // Test mode starts after the menu set the language, so its own wins.
    GameObject::Create("TestGame")->AddComponent<TestGame>();
}

void FlowScenes::BuildTestStart() {
    Canvas* canvas = UIFactory::CreateCanvas("UITestStart", 5);
    GameObject* root = canvas->gameObject;
    UIStyle::Backdrop(root, "Menu/bgMenu");
    Image* panel = UIFactory::CreateImage("Panel", root, "UI/panel", {0, 0}, {700, 460});
    GameObject* p = panel->gameObject;
    auto* q = root->AddComponent<QuestionTest>();
    Ref<QuestionTest> self(q);
    UIStyle::Label(p, "textTitle", "UIText/TestStart_Title", 40, {0, 150}, {600, 60}, {1, 0.88f, 0.4f, 1});
    // Two boxes, the mark sits in the one that is true.
    const char* terms[2] = {"UIText/TestStart_Normal", "UIText/TestStart_Test"};
    // Box 0 sits at y 50 and box 1 at y -40; index 0 stands for normal play and 1 for test mode.
    for (int i = 0; i < 2; ++i) {
        Button* box = UIFactory::CreateButton("btnCheckBox" + std::to_string(i), p, Picture::Load("UI/checkBox"), "",
                                              {-200, 50.f - 90.f * i}, {64, 64});
        // The click handler is a toggle, so a press on the box that is already ticked has to be
        // ignored. With test mode off the current index is 0: box 0 does nothing and box 1
        // switches the mode on.
        box->onClick.AddPersistentListener([self, i] {
            auto* c = self.get();
            if (c && (GameManager::isTestGame ? 1 : 0) != i) c->OnclickBtnCheckBox();
        });
        // SetPosTick indexes this list with 0 or 1, so the boxes must be added in loop order.
        q->posBox.push_back(box->gameObject);
        Text* t = UIStyle::Label(p, "textBox" + std::to_string(i), terms[i], 30, {70, 50.f - 90.f * i}, {460, 50},
                           {0.36f, 0.2f, 0.08f, 1});
        t->outline = false;
        t->alignment = TextAnchor::MiddleLeft;
    }
    // The tick starts on the panel and is moved into a box by QuestionTest::Start. It takes no
    // raycasts, so it cannot swallow a press meant for the box beneath it.
    Image* tick = UIFactory::CreateImage("tick", p, "UI/tick", {0, 0}, {64, 64});
    tick->raycastTarget = false;
    q->tick = tick->gameObject;
    UIStyle::LabelButton(p, "btnStart", "UI/buttonGreen", "UIText/Menu_TapToStart", {0, -150}, {300, 96}, 34, [self] {
        if (auto* c = self.get()) c->OnclickStart();
    }, {0.5f, 0.5f});
}
