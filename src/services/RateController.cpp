/*
 * Builds the rating dialog, shows it and carries out the chosen answer. RegisterTemplates stores
 * buildDialog under a template name, ShowPrompt instantiates that name and wires the four buttons,
 * and each click ends in OnPromptAnswer, which opens a page or a mail through AppServices.
 * Addresses are read from PlayerPrefs at the moment of use, so a changed setting takes effect on
 * the next tap. The template has to be registered before the first prompt, and the component
 * publishes itself as App::Rate when it wakes.
 */
#include "services/RateController.h"
#include "platform/core/GameObject.h"
#include <utility>
#include "audio/AudioController.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/system/AppServices.h"
#include "services/App.h"
#include "state/GameManager.h"

std::string RateController::DefaultStoreUrl() {
    return "https://play.google.com/store/apps/details?id=" + AppServices::ApplicationIdentifier();
}
std::string RateController::DefaultIosStoreUrl() { return "https://apps.apple.com/app/id"; }
std::string RateController::DefaultSupportMail() { return "support@bladeguard.game"; }

void RateController::Awake() { App::Rate = this; }

std::string RateController::StoreAddress() const {
    // The iOS setting is only a prefix: IosAppId is appended directly, so the stored text must end
    // just where the identifier begins. With the default prefix and the default IosAppId "0" the
    // result ends in "id0?action=write-review". Elsewhere the stored address is used whole.
    if (AppServices::PlatformKind() == "iOS")
        return PlayerPrefs::GetString(IosStoreUrlKey, DefaultIosStoreUrl()) + IosAppId + "?action=write-review";
    return PlayerPrefs::GetString(StoreUrlKey, DefaultStoreUrl());
}

std::string RateController::SupportMailAddress() {
    return PlayerPrefs::GetString(SupportMailKey, DefaultSupportMail());
}

bool RateController::OpenStore() {
    return AppServices::OpenURL(PlayerPrefs::GetString(StoreUrlKey, DefaultStoreUrl()));
}

void RateController::ShowPrompt() {
    if (dialog) return;  // one question at a time
    GameObject* d = Instantiate("Services/RateDialog");
    if (!d) return;
    dialog = d;
    // The listeners run long after this method returns, so they capture Refs and test them at
    // click time instead of holding raw pointers to the controller and the window.
    Ref<RateController> self(this);
    Ref<GameObject> window(d);
    // These paths must match the names buildDialog gives the panel and its buttons. A path that
    // finds no button is skipped without a message, leaving that answer unreachable.
    const std::pair<const char*, Answer> buttons[] = {
        {"Panel/btnRate", Rate}, {"Panel/btnFeedback", Feedback}, {"Panel/btnLater", Postpone}, {"Panel/btnNoThanks", Refuse}};
    for (const auto& [path, answer] : buttons) {
        GameObject* b = d->FindChild(path);
        Button* button = b ? b->GetComponent<Button>() : nullptr;
        if (!button) continue;
        // Copied to a plain int because a lambda cannot capture a structured binding before C++20.
        const int a = answer;
        button->onClick.AddListener([self, window, a] {
            if (AudioController* audio = AudioController::Instance()) audio->SoundBtnAll();
            if (GameObject* w = window.get()) Destroy(w);
            if (RateController* r = self.get()) r->OnPromptAnswer(a);
        });
    }
}

void RateController::OnPromptAnswer(int answer) {
    switch (answer) {
        case Rate:
            AppServices::OpenURL(StoreAddress());
            // Records the tap itself; nothing here learns whether a rating was written.
            GameManager::key_rate = 1;
            break;
        case Feedback:
            AppServices::OpenMail(SupportMailAddress(), AppServices::ApplicationName());
            break;
        // Postpone, Refuse and any number outside the enum end here and leave the state alone.
        default: break;
    }
}

void RateController::RegisterConsoleFields() {
    Reflection::RegisterComponent<RateController>("RateController");
    Reflection::Field("RateController", "IosAppId", &RateController::IosAppId);
    Reflection::Field("RateController", "dialog", &RateController::dialog);
    Reflection::Method<RateController>("RateController", "ShowPrompt", [](RateController* r) { r->ShowPrompt(); });
}

namespace {
// Over the result screens, under a house advertisement.
constexpr int kSortingOrder = 800;

// Builds the object tree that ShowPrompt searches by path, so renaming "Panel" or a button means
// changing both places. The title and body start with empty text and carry a localization term
// instead.
GameObject* buildDialog() {
    Canvas* canvas = UIFactory::CreateCanvas("RateDialog", kSortingOrder);
    GameObject* root = canvas->gameObject;
    Image* shade = UIFactory::CreateImage("Shade", root, Picture::Solid({0, 0, 0, 0.6f}));
    RectOf(shade->gameObject)->Stretch();
    Image* panel = UIFactory::CreateImage("Panel", root, "UI/panel", {0, 0}, {640, 440});
    GameObject* p = panel->gameObject;
    Text* title = UIStyle::Outlined(UIFactory::CreateText("textTitle", p, "", 44, {0, 160}, {560, 64}), UIStyle::kGold);
    title->term = "UIText/Rate_Title";
    title->bestFit = true;
    Text* body = UIStyle::Outlined(UIFactory::CreateText("textBody", p, "", 26, {0, 90}, {540, 70}), Color::white(), 2);
    body->term = "UIText/Rate_Body";
    for (int i = 0; i < 5; ++i) {
        // Five stars 70 apart, centred on the panel: x runs -140, -70, 0, 70, 140, and the 60
        // width leaves gaps of 10. They are decoration, so they take no taps.
        Image* s = UIFactory::CreateImage("Star" + std::to_string(i), p, "UI/starOn", {-140.f + 70.f * i, 20}, {60, 60});
        s->raycastTarget = false;
    }
    // Two columns at x -135 and 135: the centres are 270 apart and the buttons 240 wide, which
    // leaves 30 between them.
    UIStyle::LabelButton(p, "btnRate", "UI/buttonGreen", "UIText/Rate_Button_Rate", {-135, -70}, {240, 76});
    UIStyle::LabelButton(p, "btnFeedback", "UI/buttonBlue", "UIText/Rate_Button_Feedback", {135, -70}, {240, 76});
    UIStyle::LabelButton(p, "btnLater", "UI/buttonOrange", "UIText/Rate_Button_Later", {-135, -160}, {240, 70}, 26);
    UIStyle::LabelButton(p, "btnNoThanks", "UI/buttonGrey", "UIText/Rate_Button_NoThanks", {135, -160}, {240, 70}, 26);
    return root;
}
}  // namespace

void RateController::RegisterTemplates() { Resources::RegisterTemplate("Services/RateDialog", buildDialog); }
