/*
 * Builds and runs the full-screen house advertisement window. The provider instantiates the
 * template and calls Setup, which fills in the creative and starts the countdown; Update then
 * counts down in real time. Running out, the close button and destruction all lead to End, which
 * reports to the provider once and removes the window. The ended_ flag is what keeps these three
 * ways out from reporting twice.
 */
#include "services/HouseAdWindow.h"
#include <cmath>
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"

namespace {
// Above every screen and window of the game, below the console.
constexpr int kSortingOrder = 900;

// Makes the window with empty texts and no provider; Setup fills both in on the instantiated copy.
// The component's text references are set here, while Setup finds the icon and the figure by their
// child names, so "Icon" and "Figure" must match in both places.
GameObject* build() {
    Canvas* canvas = UIFactory::CreateCanvas("HouseAd", kSortingOrder);
    GameObject* root = canvas->gameObject;
    auto* w = root->AddComponent<HouseAdWindow>();

    // The backdrop catches every tap, so nothing of the game underneath
    // can be pressed while the advertisement runs.
    Image* back = UIFactory::CreateImage("Backdrop", root, Picture::Solid({0.06f, 0.08f, 0.16f, 1}));
    RectOf(back->gameObject)->Stretch();
    Image* glow = UIFactory::CreateImage("Glow", root, Picture::Solid({0.16f, 0.22f, 0.42f, 1}), {300, -10},
                                         {520, 560});
    glow->raycastTarget = false;

    Image* icon = UIFactory::CreateImage("Icon", root, "Icon/bladeguard", {-330, 150}, {150, 150});
    icon->preserveAspect = true;
    icon->raycastTarget = false;

    Text* title = UIStyle::Outlined(UIFactory::CreateText("textTitle", root, "", 60, {-300, 20}, {600, 90}),
                                    UIStyle::kGold, 4);
    title->bestFit = true;
    w->textTitle = title;
    Text* body = UIStyle::Outlined(UIFactory::CreateText("textBody", root, "", 30, {-300, -80}, {580, 120}),
                                   Color::white(), 2);
    w->textBody = body;

    RectTransform* figureSpot = UIFactory::CreateRect("Figure", root, {300, -250}, {400, 500});
    // The pivot at the bottom centre puts the figure's feet at the given position, with its height
    // extending upwards.
    figureSpot->SetPivot({0.5f, 0});
    auto* figure = figureSpot->gameObject->AddComponent<SkeletonGraphic>();
    figure->skeletonScale = 150.f;
    figure->unscaledTime = true;  // the battle may be paused behind the advertisement

    // Corner labels: what this is, and how long it still runs.
    Text* tag = UIStyle::Outlined(
        UIFactory::CreateText("textAd", root, "", 22, {120, -30}, {200, 36}, {0, 1}), {0.8f, 0.85f, 1, 1}, 2);
    tag->term = "UIText/HouseAd_Label";
    Text* count = UIStyle::Outlined(
        UIFactory::CreateText("textCountdown", root, "", 28, {-230, -48}, {300, 44}, {1, 1}), Color::white(), 2);
    w->textCountdown = count;
    Button* close = UIFactory::CreateButton("btnCloseAd", root, Picture::Load("UI/buttonClose"), "", {-48, -48},
                                            {64, 64}, {1, 1});
    close->pressedScale = 0.92f;
    // The click handler holds a Ref instead of the bare pointer, so a click after the window is
    // gone does nothing.
    Ref<HouseAdWindow> self(w);
    close->onClick.AddPersistentListener([self] {
        if (HouseAdWindow* h = self.get()) h->OnclickClose();
    });
    return root;
}
}  // namespace

void HouseAdWindow::RegisterTemplates() { Resources::RegisterTemplate(HouseAdProvider::WindowTemplate, build); }

void HouseAdWindow::Setup(HouseAdProvider* owner, HouseAdProvider::Kind k, const HouseAdProvider::Creative& creative,
                          float seconds) {
    provider = owner;
    kind = k;
    remaining = seconds;
    if (Text* t = textTitle.get()) t->term = creative.title;
    if (Text* t = textBody.get()) t->term = creative.body;
    // Without a picture of its own, a creative keeps the icon from the template.
    if (!creative.picture.empty())
        if (GameObject* icon = gameObject->FindChild("Icon"))
            if (auto* img = icon->GetComponent<Image>()) img->SetSprite(creative.picture);
    if (GameObject* spot = gameObject->FindChild("Figure"))
        if (auto* figure = spot->GetComponent<SkeletonGraphic>()) {
            // The figure is optional: with no name, or with skeleton data that cannot be set, its
            // spot is hidden. An empty animation name leaves it in the setup pose.
            if (!creative.figure.empty() && figure->SetSkeletonData(creative.figure)) {
                figure->SetToSetupPose();
                if (!creative.animation.empty()) figure->SetAnimation(0, creative.animation, true);
            } else {
                spot->SetActive(false);
            }
        }
    RefreshCountdown();
}

void HouseAdWindow::RefreshCountdown() {
    Text* t = textCountdown.get();
    if (!t) return;
    // Rounds up so that the label reaches 0 only when the time is over: 4.2 s left shows 5 and 0.1
    // s shows 1. The clamp keeps the last frame's overshoot, such as -0.01, from going below zero.
    const int shown = static_cast<int>(std::ceil(std::max(0.f, remaining)));
    t->text = Localization::GetFormat(kind == HouseAdProvider::Kind::Rewarded ? "UIText/HouseAd_RewardIn"
                                                                               : "UIText/HouseAd_ClosesIn",
                                      shown);
}

void HouseAdWindow::Update() {
    if (ended_) return;
    // Real time: the battle stands still behind a power-up advertisement.
    remaining -= Time::unscaledDeltaTime;
    RefreshCountdown();
    if (remaining <= 0) End(true);
}

// Counts as not watched. For a rewarded advertisement the provider reports a skip, while for an
// interstitial it reports completion either way.
void HouseAdWindow::OnclickClose() { End(false); }

void HouseAdWindow::OnDestroy() {
    // Gone with its scene before it finished: still one answer, a skip.
    End(false);
}

void HouseAdWindow::End(bool watched) {
    if (ended_) return;
    // Set before anything else, because destroying the object leads to OnDestroy, which calls End
    // again; that second call must return without reporting.
    ended_ = true;
    if (provider) provider->Finish(kind, watched);
    // When End is reached from OnDestroy the object is already on its way out, so it is not
    // destroyed again.
    if (!gameObject->IsPendingDestroy()) Destroy(gameObject);
}

void HouseAdWindow::RegisterConsoleFields() {
    const char* cls = "HouseAdWindow";
    Reflection::RegisterComponent<HouseAdWindow>(cls);
    Reflection::Field(cls, "remaining", &HouseAdWindow::remaining);
    // Takes the same path as a tap on the close button, so it ends the advertisement early.
    Reflection::Method<HouseAdWindow>(cls, "OnclickClose", [](HouseAdWindow* w) { w->OnclickClose(); });
}
