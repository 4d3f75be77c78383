/*
 * Pushes raw SDL events into the queue and checks what the engine makes of them: pause and quit
 * calls, held keys and fingers, and clicks on UI buttons. Nothing happens at the moment of
 * pushing; the next Frames call drains the queue, so every check comes after at least one frame.
 * Events pushed before the same frame are handled together, and several tests rely on that.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIFactory.h"

namespace {
// Records every pause callback in order, so a test can see both the values and whether one was
// repeated.
class PauseProbe : public Component {
    BG_COMPONENT(PauseProbe)
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

void pushWindow(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    // SDL copies the event into its queue, so passing the address of a local is fine here and in
    // the helpers below.
    SDL_PushEvent(&e);
}
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so motion and button events need their own members filled in; writing
    // the wrong one would put the coordinates in other fields.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}
void pushFinger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // Finger positions are fractions of the window from 0 to 1, unlike the mouse helper, which
    // takes pixels.
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    SDL_PushEvent(&e);
}
}  // namespace

class EventPathTest : public HeadlessTest {};

TEST_F(EventPathTest, FocusAndMinimisePauseOnceAndClosingQuits) {
    auto* probe = GameObject::Create("probe")->AddComponent<PauseProbe>();
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // Two reasons to pause arrive within one frame, yet the component must hear of a single pause.
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    EXPECT_EQ(probe->calls, std::vector<bool>{true});
    // Regaining focus removes one of the two reasons. The game resumes only when the window is
    // restored as well, which is what adds the false entry.
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
    Frames(1);
    EXPECT_EQ(probe->calls, std::vector<bool>{true});
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    Frames(1);
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));

    // With the setting off, losing focus adds no third call. It is static, so it is switched back
    // on below for the tests that follow.
    Display::SetPauseWhenFocusLost(false);
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_EQ(probe->calls.size(), 2u);
    Display::SetPauseWhenFocusLost(true);

    EXPECT_FALSE(engine->QuitRequested());
    pushWindow(SDL_WINDOWEVENT_CLOSE);
    Frames(1);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(EventPathTest, LosingFocusLetsGoOfHeldFingersAndKeys) {
    pushFinger(SDL_FINGERDOWN, 5, 0.2f, 0.2f);
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.scancode = SDL_SCANCODE_K;
    SDL_PushEvent(&k);
    Frames(1);
    // ASSERT rather than EXPECT, since the checks further down index the first pointer.
    ASSERT_EQ(Input::Pointers().size(), 1u);
    ASSERT_TRUE(Input::GetKey("K"));
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);  // the release never comes
    Frames(1);
    // The finger is not dropped silently: for one frame it stays listed as ended, and the key
    // reports its release, so code waiting for either still gets it. One frame later both are
    // gone.
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_TRUE(Input::Pointers()[0].ended);
    EXPECT_TRUE(Input::GetKeyUp("K"));
    Frames(1);
    EXPECT_TRUE(Input::Pointers().empty());
    EXPECT_FALSE(Input::GetKey("K"));
}

TEST_F(EventPathTest, MouseAndFingerEventsClickButtons) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    int clicks = 0;
    UIFactory::CreateButton("Go", canvas->gameObject, Picture{}, "Go", {0, 0}, {200, 100})
        ->onClick.AddListener([&] { ++clicks; });
    Frames(1);
    pushMouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    // Press and release fall in the same frame and 5 pixels apart, and must still make one click.
    pushMouse(SDL_MOUSEBUTTONUP, 645, 362);  // a click inside one frame
    Frames(1);
    EXPECT_EQ(clicks, 1);
    pushMouse(SDL_MOUSEMOTION, 640, 360);
    Frames(1);
    // Pointer -1 is the mouse, while fingers count from 0. The point (640, 360) lies on the button
    // and (20, 20) outside it.
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI(-1));
    EXPECT_EQ(Input::MousePosition(), Vector2(640, 360));
    pushMouse(SDL_MOUSEMOTION, 20, 20);
    Frames(1);
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI(-1));

    pushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    Frames(1);
    ASSERT_EQ(Input::Pointers().size(), 1u);
    // SDL's own finger id, 77 here, is replaced by a small number that game code can use as an
    // index.
    EXPECT_EQ(Input::Pointers()[0].id, 0) << "first finger is number 0";
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI(0));
    pushFinger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    Frames(1);
    EXPECT_EQ(clicks, 2);

    // Keys by position, with the window's own shortcut kept out of the game.
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    // Only the scancode is filled in, so the key has to be recognised by its physical position and
    // not by the layout's symbol.
    k.key.keysym.scancode = SDL_SCANCODE_J;
    SDL_PushEvent(&k);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown("J"));
    EXPECT_TRUE(Input::GetKey("j"));
    // The same event is sent again with only its type changed, so the release names the same key.
    k.type = SDL_KEYUP;
    SDL_PushEvent(&k);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp("J"));
    EXPECT_FALSE(Input::GetKey("J"));
}
