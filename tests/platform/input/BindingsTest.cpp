/*
 * Exercises the table that maps actions to keys and pad buttons, from its defaults to rebinding,
 * saving and display. Most checks go one way: a key or pad control is injected, frames are
 * advanced where needed, and the action is read back through the static InputBindings calls. The
 * table and the stored preferences are shared by the tests, so the fixture clears both around each
 * one. Stored text reaches the table only through Load, which falls back to the defaults when the
 * text cannot be parsed.
 */
#include <gtest/gtest.h>
#include <map>
#include "platform/camera/Camera.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/InputHelpOverlay.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/storage/PlayerPrefs.h"

class BindingsTest : public HeadlessTest {
protected:
    void SetUp() override {
        // Deleted before the base set-up runs, so nothing started there can find bindings stored
        // by an earlier run.
        PlayerPrefs::DeleteKey(InputBindings::PrefsKey);
        HeadlessTest::SetUp();
        InputBindings::ResetToDefaults();
    }
    void TearDown() override {
        // The tests store their changes, so the key is removed here too; otherwise a later reader
        // would start with rebound actions.
        PlayerPrefs::DeleteKey(InputBindings::PrefsKey);
        InputBindings::ResetToDefaults();
        HeadlessTest::TearDown();
    }
};

TEST_F(BindingsTest, DefaultsCoverEveryActionFromKeysAndPad) {
    for (InputAction a : InputBindings::AllActions()) {
        EXPECT_FALSE(InputBindings::Get(a).keys.empty()) << InputBindings::ActionName(a);
        EXPECT_FALSE(InputBindings::Get(a).pad.empty()) << InputBindings::ActionName(a);
        InputAction back;
        // The name has to survive the trip to text and back because saved bindings identify
        // actions by name. ASSERT stops the test before an unset value could be compared.
        ASSERT_TRUE(InputBindings::ParseAction(InputBindings::ActionName(a), back));
        EXPECT_EQ(back, a);
    }
    // No key or pad button drives two actions.
    std::map<int, std::string> keys;
    std::map<std::string, std::string> pads;
    for (InputAction a : InputBindings::AllActions()) {
        for (auto& k : InputBindings::Get(a).keys) {
            // Clashes are looked up by key code rather than by name, so two spellings of one key
            // would still count as a duplicate.
            int code = Input::KeyCode(k);
            ASSERT_GE(code, 0) << k;
            EXPECT_EQ(keys.count(code), 0u) << k << " used twice";
            keys[code] = InputBindings::ActionName(a);
        }
        for (auto& p : InputBindings::Get(a).pad) {
            EXPECT_GE(Gamepad::ButtonCode(p), 0) << p;
            EXPECT_EQ(pads.count(p), 0u) << p << " used twice";
            pads[p] = InputBindings::ActionName(a);
        }
    }
}

TEST_F(BindingsTest, ActionsAnswerKeysPadButtonsAndTheStick) {
    // The key is held for two frames' worth of time, so the three frames that follow show one
    // state each: down and held, held only, then up and no longer held.
    Input::InjectKey("Space", 2 / 60.f);
    Frames(1);
    EXPECT_TRUE(InputBindings::ActionDown(InputAction::Jump));
    EXPECT_TRUE(InputBindings::ActionHeld(InputAction::Jump));
    Frames(1);
    EXPECT_FALSE(InputBindings::ActionDown(InputAction::Jump));
    EXPECT_TRUE(InputBindings::ActionHeld(InputAction::Jump));
    Frames(1);
    EXPECT_TRUE(InputBindings::ActionUp(InputAction::Jump));
    EXPECT_FALSE(InputBindings::ActionHeld(InputAction::Jump));

    // Left and D stand for opposite directions from different key sets. Left alone gives -1, and
    // adding D gives -1 + 1 = 0.
    Input::InjectKey("Left", 1);
    Frames(1);
    EXPECT_FLOAT_EQ(InputBindings::MoveAxis(), -1.f);
    Input::InjectKey("D", 1);
    Frames(1);
    EXPECT_FLOAT_EQ(InputBindings::MoveAxis(), 0.f) << "both ways at once cancel";
    // Both keys were injected for one second, so 70 frames at 60 per second (about 1.17 s) outlast
    // them. The axis is then zero because nothing is held, not because two keys cancel.
    Frames(70);
    EXPECT_FLOAT_EQ(InputBindings::MoveAxis(), 0.f);

    // Injected pad state is visible at once, without advancing a frame, unlike the injected keys
    // above. The frame that follows only ends the "down" moment while the button stays held.
    Gamepad::InjectButton("X", true);
    EXPECT_TRUE(InputBindings::ActionDown(InputAction::Attack));
    Frames(1);
    EXPECT_TRUE(InputBindings::ActionHeld(InputAction::Attack));
    Gamepad::InjectButton("X", false);
    EXPECT_TRUE(InputBindings::ActionUp(InputAction::Attack));
    // The stick feeds the same axis as the keys. A deflection of 0.1 reads as exactly 0, while
    // full deflection reads as 1 and also makes MoveRight count as held.
    Gamepad::InjectAxis("LeftX", 0.1f);
    EXPECT_FLOAT_EQ(InputBindings::MoveAxis(), 0.f) << "inside the dead zone";
    Gamepad::InjectAxis("LeftX", 1.f);
    EXPECT_FLOAT_EQ(InputBindings::MoveAxis(), 1.f);
    EXPECT_TRUE(InputBindings::ActionHeld(InputAction::MoveRight));
    // Centres the stick again, so the injected deflection is not left behind when the test ends.
    Gamepad::InjectAxis("LeftX", 0);
}

TEST_F(BindingsTest, RebindingMovesAKeyFromItsOldAction) {
    // The name is given in lower case but stored as "Space", so lookup ignores case and the table
    // keeps the standard spelling. Binding also takes the key away from Jump, which keeps one key
    // from driving two actions.
    ASSERT_TRUE(InputBindings::BindKey(InputAction::Attack, 0, "space"));
    EXPECT_EQ(InputBindings::Get(InputAction::Attack).keys, std::vector<std::string>{"Space"});
    auto jump = InputBindings::Get(InputAction::Jump).keys;
    EXPECT_EQ(std::count(jump.begin(), jump.end(), "Space"), 0);
    // A refused name returns false and must leave the slot as it was, not emptied.
    EXPECT_FALSE(InputBindings::BindKey(InputAction::Attack, 0, "NotAKey"));
    EXPECT_EQ(InputBindings::Get(InputAction::Attack).keys, std::vector<std::string>{"Space"});
    // Fire starts with B alone, so slot 1 is one past its end and the new button is appended. A
    // was Jump's only pad button, so Jump is left with none.
    ASSERT_TRUE(InputBindings::BindPad(InputAction::Fire, 1, "A"));
    EXPECT_EQ(InputBindings::Get(InputAction::Fire).pad, (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(InputBindings::Get(InputAction::Jump).pad.empty());

    // A duration of zero still produces a press that the next frame sees.
    Input::InjectKey("Space", 0);
    Frames(1);
    EXPECT_TRUE(InputBindings::ActionDown(InputAction::Attack));
    EXPECT_FALSE(InputBindings::ActionDown(InputAction::Jump));
}

TEST_F(BindingsTest, SavedBindingsLoadBackAndBadStoredTextKeepsTheDefaults) {
    PlayerPrefs::DeleteKey("inputBindings");
    InputBindings::BindKey(InputAction::Skill1, 0, "Q");
    InputBindings::ClearPad(InputAction::Summon);
    EXPECT_TRUE(PlayerPrefs::HasKey("inputBindings")) << "changes are stored at once";
    // As a new run would: the table starts from the defaults, then loads.
    std::string error;
    // An empty action list puts every action checked here back on its defaults. It does not touch
    // the stored text, which is why the Load below can still bring back Q.
    ASSERT_TRUE(InputBindings::FromJson(R"({"actions":{}})", error));
    EXPECT_EQ(InputBindings::Get(InputAction::Skill1).keys, InputBindings::Default(InputAction::Skill1).keys);
    ASSERT_TRUE(InputBindings::Load());
    EXPECT_EQ(InputBindings::Get(InputAction::Skill1).keys, std::vector<std::string>{"Q"});
    EXPECT_TRUE(InputBindings::Get(InputAction::Summon).pad.empty());
    EXPECT_EQ(InputBindings::Get(InputAction::Jump).keys, InputBindings::Default(InputAction::Jump).keys);

    // Cleared first, so that an error found afterwards must come from the failed Load.
    Log::ClearErrors();
    PlayerPrefs::SetString("inputBindings", "{not json");
    EXPECT_FALSE(InputBindings::Load());
    EXPECT_FALSE(Log::Errors().empty());
    // Skill1 was on Q just before the failed load, so this shows that a failure resets the table
    // instead of leaving the earlier bindings in place.
    EXPECT_EQ(InputBindings::Get(InputAction::Skill1).keys, InputBindings::Default(InputAction::Skill1).keys);
    EXPECT_EQ(PlayerPrefs::GetString("inputBindings"), "{not json") << "the stored text is left for inspection";

    // Unknown actions and key names are skipped; the rest still loads.
    PlayerPrefs::SetString("inputBindings",
                           R"({"version":1,"actions":{"Dance":{"keys":["X"]},"Fire":{"keys":["Bogus","F"],"pad":[]}}})");
    EXPECT_TRUE(InputBindings::Load());
    // "Bogus" is dropped from the list and "F" moves up to be the only key. Attack is absent from
    // the text and so keeps its default.
    EXPECT_EQ(InputBindings::Get(InputAction::Fire).keys, std::vector<std::string>{"F"});
    EXPECT_EQ(InputBindings::Get(InputAction::Attack).keys, InputBindings::Default(InputAction::Attack).keys);
}

TEST_F(BindingsTest, HelpOverlayListsTheCurrentBindingsAndTogglesWithF1) {
    // Rebinding before reading the rows shows that they are built from the live table and not from
    // the defaults.
    InputBindings::BindKey(InputAction::Pause, 0, "Backspace");
    bool found = false;
    for (auto& r : InputHelpOverlay::Rows())
        if (r.keys.find("Backspace") != std::string::npos) found = true;
    EXPECT_TRUE(found);
    GameObject* cam = GameObject::Create("Main Camera");
    // A white background gives the corner pixel a red value near 1, so dimming by the panel can be
    // measured as a drop below 0.7.
    cam->AddComponent<Camera>()->backgroundColor = Color::white();
    GameObject* go = GameObject::Create("Help");
    auto* help = go->AddComponent<InputHelpOverlay>();
    Frames(1);
    EXPECT_FALSE(help->visible);
    EXPECT_GT(Display::PixelAt(5, 5).r, 0.95f);
    Input::InjectKey("F1", 0);
    Frames(1);
    EXPECT_TRUE(help->visible);
    EXPECT_LT(Display::PixelAt(5, 5).r, 0.7f) << "the panel dims what is behind it";
    // A second press one frame later must count as a new press, which closes the overlay again.
    Input::InjectKey("F1", 0);
    Frames(1);
    EXPECT_FALSE(help->visible);
}
