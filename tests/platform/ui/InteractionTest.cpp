/*
 * Drives the interface through injected pointers, taps and keys and checks who receives them:
 * buttons, scroll views or the TouchInput finger events. Input is queued through Input and takes
 * effect when frames run, so the tests inject, advance frames and only then look at click counts,
 * tints or recorded events. The fixture's two overlapping buttons make stacking order visible,
 * because a tap on the shared area must reach just one of them. Positions are given in reference
 * units and converted to screen positions where a raw pointer is injected.
 */
#include <gtest/gtest.h>
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/TouchInput.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIFactory.h"

namespace {
struct Counted {
    Button* button;
    int clicks = 0;
};
}  // namespace

// Two 200 x 100 buttons overlapping at the display's centre.
class InteractionTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        canvas = UIFactory::CreateCanvas("Canvas");
        a.button = UIFactory::CreateButton("A", canvas->gameObject, Picture{}, "A", {0, 0}, {200, 100});
        // With a 1280 x 720 reference, A covers x 540..740 and B covers x 600..800, both y
        // 310..410. They share x 600..740, where B is on top because it was created later.
        b.button = UIFactory::CreateButton("B", canvas->gameObject, Picture{}, "B", {60, 0}, {200, 100});
        // The counters hang on persistent listeners, so they keep counting after a test calls
        // RemoveAllListeners.
        a.button->onClick.AddPersistentListener([this] { ++a.clicks; });
        b.button->onClick.AddPersistentListener([this] { ++b.clicks; });
        Frames(1);
    }
    // A tap in reference coordinates (top-left origin), down then up.
    void Tap(float x, float y) {
        Input::InjectTap(x, y);
        // Two frames leave time for both halves of the tap, so callers can read the click counts
        // right away.
        Frames(2);
    }
    Canvas* canvas = nullptr;
    Counted a, b;
};

TEST_F(InteractionTest, TapClicksTheTopSiblingOnceAndSiblingOrderDecidesWhichIsOnTop) {
    Tap(640, 360);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(a.clicks, 0);
    // Later siblings are on top, so moving B to the front of the list puts it beneath A and the
    // same point now hits A.
    b.button->gameObject->SetAsFirstSibling();
    Tap(640, 360);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.clicks, 1);
    Tap(560, 360);  // only A covers x 540..600 (in reference units)
    EXPECT_EQ(a.clicks, 2);
    Tap(100, 100);  // nothing there
    EXPECT_EQ(a.clicks + b.clicks, 3);
}

TEST_F(InteractionTest, NonInteractableButtonsBlockTapsWithoutClicking) {
    // A disabled button still catches the pointer. The tap must not fall through to A, or a
    // greyed-out button would trigger whatever lies behind it.
    b.button->interactable = false;
    Tap(640, 360);
    EXPECT_EQ(b.clicks, 0);
    EXPECT_EQ(a.clicks, 0) << "the disabled button is still on top";
    Frames(1);
    EXPECT_EQ(b.button->targetGraphic->stateTint, b.button->disabledColor);

    // A canvas group can make it click-through instead.
    b.button->gameObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(640, 360);
    EXPECT_EQ(a.clicks, 1);

    // And a group that is not interactable locks everything under it.
    auto* group = canvas->gameObject->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(560, 360);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_FALSE(a.button->IsInteractable());
}

TEST_F(InteractionTest, PressLooksAndReleasingElsewhereDoesNotClick) {
    // This point lies in both buttons, so B, the upper one, takes the press. The pointer id 7 ties
    // the down, move and up together and is the id asked about below.
    Vector2 centre = Input::ReferenceToScreen({700, 360});
    Input::InjectPointer(PointerEvent::Type::Down, 7, centre);
    Frames(1);
    EXPECT_TRUE(b.button->IsPressed());
    EXPECT_EQ(b.button->targetGraphic->stateTint, b.button->pressedColor);
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI(7));
    Input::InjectPointer(PointerEvent::Type::Move, 7, Input::ReferenceToScreen({1100, 650}));
    // The release lands outside both buttons. The press must end and the tint must return to
    // normal, but a click needs the release on the pressed button.
    Input::InjectPointer(PointerEvent::Type::Up, 7, Input::ReferenceToScreen({1100, 650}));
    Frames(2);
    EXPECT_FALSE(b.button->IsPressed());
    EXPECT_EQ(b.clicks, 0);
    EXPECT_EQ(b.button->targetGraphic->stateTint, b.button->normalColor);
}

TEST_F(InteractionTest, RuntimeListenersComeAndGoAndTemplateOnesStay) {
    int runtime = 0, other = 0;
    int id = b.button->onClick.AddListener([&] { ++runtime; });
    b.button->onClick.AddListener([&] { ++other; });
    Tap(700, 360);
    EXPECT_EQ(runtime, 1);
    EXPECT_TRUE(b.button->onClick.RemoveListener(id));
    // An id is good for one removal; the second attempt finds nothing and says so.
    EXPECT_FALSE(b.button->onClick.RemoveListener(id));
    Tap(700, 360);
    EXPECT_EQ(runtime, 1);
    EXPECT_EQ(other, 2);
    b.button->onClick.RemoveAllListeners();
    Tap(700, 360);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(b.clicks, 3) << "the template's listener survives RemoveAllListeners";

    // A listener that removes the others mid-click: they do not run afterwards.
    int late = 0;
    // The list changes while the click is still going through it. The listener added after this
    // one has been removed by the time its turn comes, so it must not be called.
    b.button->onClick.AddListener([&] { b.button->onClick.RemoveAllListeners(); });
    b.button->onClick.AddListener([&] { ++late; });
    Tap(700, 360);
    EXPECT_EQ(late, 0);
}

TEST_F(InteractionTest, ClickByNameFiresOnceAndOnlyForShownInteractableButtons) {
    std::vector<std::string> order;
    // The sound hook is shared by all buttons and runs before a button's listeners. It captures a
    // local vector by reference, so it has to be unset at the end of the test or a later click
    // would write to a dead object.
    Button::SetClickSound([&](Button& btn) { order.push_back("sound " + btn.gameObject->name); });
    b.button->onClick.AddListener([&] { order.push_back("listener"); });
    EXPECT_TRUE(UIEventSystem::ClickByName("B"));
    EXPECT_EQ(b.clicks, 1);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "sound B");
    EXPECT_EQ(order[1], "listener");
    EXPECT_FALSE(UIEventSystem::ClickByName("Nope"));
    b.button->interactable = false;
    EXPECT_FALSE(UIEventSystem::ClickByName("B"));
    // Interactable is restored first, so the next refusal can only come from the button being
    // inactive.
    b.button->interactable = true;
    b.button->gameObject->SetActive(false);
    EXPECT_FALSE(UIEventSystem::ClickByName("B"));
    EXPECT_EQ(b.clicks, 1);
    Button::SetClickSound(nullptr);
}

TEST_F(InteractionTest, HigherCanvasSortingOrderIsOnTop) {
    // The popup's button covers x 590..690 around the centre, over both A and B. Sorting order 10
    // puts its whole canvas in front, whatever the sibling order in the other one.
    Canvas* popup = UIFactory::CreateCanvas("Popup", 10);
    int popupClicks = 0;
    UIFactory::CreateButton("P", popup->gameObject, Picture{}, "", {0, 0}, {100, 100})
        ->onClick.AddListener([&] { ++popupClicks; });
    Frames(1);
    Tap(640, 360);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(a.clicks + b.clicks, 0);
}

TEST_F(InteractionTest, ElementUnderAPointerAndLabelsPassTapsToTheirButton) {
    Text* label = b.button->gameObject->GetComponentInChildren<Text>();
    ASSERT_NE(label, nullptr);
    label->raycastTarget = true;  // even a label that catches pointers
    Vector2 p = Input::ReferenceToScreen({700, 360});
    // The raycast reports the label itself, as it is the topmost hit, while the tap is passed up
    // from the label to the button that holds it.
    EXPECT_EQ(UIEventSystem::RaycastTop(p), label->gameObject);
    Tap(700, 360);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(UIEventSystem::RaycastTop(Input::ReferenceToScreen({20, 20})), nullptr);
    auto all = UIEventSystem::RaycastAll(Input::ReferenceToScreen({640, 360}));
    // At least three hits are required, not exactly three, and A is looked up as the last one, so
    // a hit on A's own label in front of it would not break the test.
    ASSERT_GE(all.size(), 3u);  // label of B, B, A (top first)
    EXPECT_EQ(all[1], b.button->gameObject);
    EXPECT_EQ(all.back(), a.button->gameObject);
}

TEST_F(InteractionTest, DraggingInAScrollViewScrollsAndCancelsTheClick) {
    // The view is centred 250 below the middle, at reference y 610, and spans x 340..940. Content
    // of 1800 in a 600 wide view leaves 1200 units to scroll.
    ScrollRect* view = UIFactory::CreateScrollView("Map", canvas->gameObject, {0, -250}, {600, 150}, 1800);
    int stageClicks = 0;
    // The stage is anchored to the content's left edge, so with no scrolling its centre is at x
    // 340 + 150.
    Button* stage = UIFactory::CreateButton("Stage", view->content->gameObject, Picture{}, "1", {150, 0}, {100, 100},
                                            {0, 0.5f});
    stage->onClick.AddListener([&] { ++stageClicks; });
    Frames(1);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 0.f);
    Vector2 start = Input::ReferenceToScreen({340 + 150, 610});
    Input::InjectPointer(PointerEvent::Type::Down, 3, start);
    Frames(1);
    // Ten moves of 30 pixels drag the content 300 to the left, which is 300 / 1200 = 0.25 of the
    // scroll range. The check leaves 0.02 of slack around it.
    for (int i = 1; i <= 10; ++i) {
        Input::InjectPointer(PointerEvent::Type::Move, 3, start - Vector2{30.f * i, 0});
        Frames(1);
    }
    Input::InjectPointer(PointerEvent::Type::Up, 3, start - Vector2{300, 0});
    Frames(1);
    EXPECT_EQ(stageClicks, 0);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 300.f / 1200.f, 0.02f);
    float afterDrag = view->horizontalNormalizedPosition();
    Frames(30);  // the flick glides on, never past the end
    EXPECT_GE(view->horizontalNormalizedPosition(), afterDrag);
    EXPECT_LE(view->horizontalNormalizedPosition(), 1.f);

    view->SetHorizontalNormalizedPosition(1.f);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 1.f, 1e-4f);
    view->SetHorizontalNormalizedPosition(0.47f);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.47f, 1e-4f);
    // Leftover glide has to stop before the view is put back to 0, or it could carry the stage
    // away from the point tapped next.
    view->StopMovement();
    // A plain tap on a stage still clicks.
    view->SetHorizontalNormalizedPosition(0);
    Tap(340 + 150, 610);
    EXPECT_EQ(stageClicks, 1);
}

TEST_F(InteractionTest, FingerHeldRepeatsEveryFrameWithTheElementUnderIt) {
    std::vector<GameObject*> seen;
    std::vector<bool> over;
    int sub = TouchInput::Subscribe(TouchInput::Event::FingerHeld, [&](const Finger& f) {
        seen.push_back(f.element);
        over.push_back(f.isOverGui);
    });
    Input::InjectPointer(PointerEvent::Type::Down, 0, Input::ReferenceToScreen({560, 360}));
    // The finger is down for exactly these four frames, so four events are expected: one per frame
    // even though it never moves, and none for the release.
    Frames(4);
    Input::InjectPointer(PointerEvent::Type::Up, 0, Input::ReferenceToScreen({560, 360}));
    Frames(2);
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], a.button->gameObject);
        EXPECT_TRUE(over[i]);
    }
    TouchInput::Unsubscribe(sub);
    // Another touch after unsubscribing must leave the recorded count at four.
    Input::InjectTap(100, 100);
    Frames(2);
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(InteractionTest, SwipesReportWorldPositionsAndIgnoreFingersThatStartOnTheInterface) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    // The camera stands off the origin, so a world position worked out without it would be wrong
    // by 3 in x. At z -10, a depth of 5 gives the world z of -5 expected below.
    camGo->transform.localPosition = {3, 0, -10};
    camGo->AddComponent<Camera>();
    std::vector<std::string> events;
    Vector3 lastWorld;
    TouchInput::Subscribe(TouchInput::Event::SwipeStart, [&](const Finger&) { events.push_back("start"); });
    TouchInput::Subscribe(TouchInput::Event::Swipe, [&](const Finger& f) {
        events.push_back("move");
        lastWorld = f.GetWorldPosition(5);
    });
    TouchInput::Subscribe(TouchInput::Event::SwipeEnd, [&](const Finger&) { events.push_back("end"); });
    // Across empty battlefield: right of centre by 4 world units at the end.
    Vector2 from = Input::ReferenceToScreen({900, 150});
    Input::InjectPointer(PointerEvent::Type::Down, 1, from);
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        Input::InjectPointer(PointerEvent::Type::Move, 1, from + Vector2{18.f * i, 0});
        Frames(1);
    }
    Input::InjectPointer(PointerEvent::Type::Up, 1, from + Vector2{72, 0});
    Frames(1);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "start");
    EXPECT_EQ(events.back(), "end");
    // The expected point is the finger's final position, 72 pixels right of the start, taken
    // through the same camera at the same depth. The last swipe event must therefore carry the
    // newest position and not the one before it.
    Vector2 want = Camera::main()->ScreenToWorldPoint({from.x + 72, from.y, 5}).xy();
    EXPECT_NEAR(lastWorld.x, want.x, 1e-3f);
    EXPECT_NEAR(lastWorld.y, want.y, 1e-3f);
    EXPECT_NEAR(lastWorld.z, -5, 1e-3f);

    events.clear();  // starting on a button: no swipe
    Vector2 onButton = Input::ReferenceToScreen({560, 360});
    Input::InjectPointer(PointerEvent::Type::Down, 2, onButton);
    Frames(1);
    // Where the finger starts decides. It goes down on A and moves 200 pixels, and none of that
    // may reach the swipe handlers.
    Input::InjectPointer(PointerEvent::Type::Move, 2, onButton + Vector2{200, 0});
    Frames(1);
    Input::InjectPointer(PointerEvent::Type::Up, 2, onButton + Vector2{200, 0});
    Frames(1);
    EXPECT_TRUE(events.empty());
}

TEST_F(InteractionTest, HotkeysClickTheirButtonAndRestAFingerOnItWhileHeld) {
    b.button->hotkey = static_cast<int>(InputAction::Attack);
    int held = 0;
    TouchInput::Subscribe(TouchInput::Event::FingerHeld, [&](const Finger& f) {
        if (f.element == b.button->gameObject) ++held;
    });
    // At 60 frames a second the key is down for five frames, giving five held events but one
    // click. Eight frames are run so that the release is covered too.
    ASSERT_TRUE(Input::InjectKey("J", 5 / 60.f));
    Frames(8);
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(held, 5);
    b.button->gameObject->SetActive(false);  // a hidden button has no hotkey
    Input::InjectKey("J", 0);
    Frames(2);
    EXPECT_EQ(b.clicks, 1);
}
