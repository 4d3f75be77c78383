/*
 * Exercises the settings screen and the gift dialog by calling their click handlers directly. A
 * setting is followed through three places: the live service (Audio, Display, Localization), the
 * value held by GameSettings and the copy in PlayerPrefs. Restarts are imitated by loading the
 * stored values again. Because these values are static and outlive a test, the fixture resets them
 * before and after each one.
 */
#include "ShopScreensFixture.h"
#include "platform/audio/Audio.h"
#include "platform/core/ProcessReset.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"
#include "platform/input/InputBindings.h"
#include "platform/system/AppServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/MainController.h"
#include "screens/SystemSetting.h"
#include "screens/SystemWatchAds.h"
#include "state/GameSettings.h"

namespace {
class SettingsGiftTest : public ShopScreensFixture {
protected:
    void SetUp() override {
        // Comes first because the rendering module below is installed on the engine, which must
        // exist by then.
        ShopScreensFixture::SetUp();
        // Keys reach the game through the display's input phase.
        if (!Display::IsOpen()) {
            // A display that is already open is reused. This one needs no window and runs without
            // a frame limit, so frames pass as fast as the test steps them.
            DisplayOptions o;
            o.headless = true;
            o.vsync = false;
            o.frameCap = 0;
            ASSERT_TRUE(Display::Init(o));
        }
        RenderModule::Install(*engine);
        PlayerPrefs::Close();  // settings in memory, fresh for each test
        // Removes what an earlier test may have stored, so that a later Load finds none of it.
        for (const char* k : {GameSettings::MusicVolumeKey, GameSettings::EffectsVolumeKey, GameSettings::LanguageKey,
                              GameSettings::FullscreenKey, GameSettings::PauseOnFocusLossKey, InputBindings::PrefsKey})
            PlayerPrefs::DeleteKey(k);
        InputBindings::ResetToDefaults();
        GameSettings::ResetToDefaults();
        // Set explicitly because the fallback language is that of the system, which would make
        // label texts depend on the machine.
        GameSettings::SetLanguage(Localization::English);
    }
    void TearDown() override {
        // Done while the engine still exists, before the base class takes it down.
        InputBindings::ResetToDefaults();
        GameSettings::ResetToDefaults();
        ShopScreensFixture::TearDown();
    }
};

TEST_F(SettingsGiftTest, TheSoundSwitchClicksOnlyWhenTheSoundWasOn) {
    SystemSetting* s = Open<SystemSetting>("UIMain/systemSetting");
    engine->Frames(2);
    EXPECT_EQ(s->btnSound->sprite.path(), "UI/soundOn");
    const int before = Audio::PlayingCount("buttonAll");
    s->OnclickSound();
    // The click has to start before the sound is switched off; in the opposite order it would
    // never be heard.
    EXPECT_EQ(Audio::PlayingCount("buttonAll"), before + 1) << "heard, then muted";
    EXPECT_EQ(GameManager::key_sound, 0);
    EXPECT_EQ(s->btnSound->sprite.path(), "UI/soundOff");
    // Lets the first click run out, so the next comparison starts from a settled count.
    engine->Advance(2);
    const int silent = Audio::PlayingCount("buttonAll");
    s->OnclickSound();
    EXPECT_EQ(Audio::PlayingCount("buttonAll"), silent) << "no click while the sound was off";
    EXPECT_EQ(GameManager::key_sound, 1);
    EXPECT_EQ(s->btnSound->sprite.path(), "UI/soundOn");
}

TEST_F(SettingsGiftTest, EverySettingIsStoredAppliedAtOnceAndReadBack) {
    SystemSetting* s = Open<SystemSetting>("UIMain/systemSetting");
    engine->Frames(2);
    // Three steps down from full volume leave 7, heard as 0.7 and shown as 70%.
    for (int i = 0; i < 3; ++i) s->OnclickMusic(-1);
    // Twenty steps are more than the scale has, so the value must stop at 0. The single step up
    // then gives 1, or 0.1; without the stop it would still be below zero.
    for (int i = 0; i < 20; ++i) s->OnclickEffects(-1);
    s->OnclickEffects(1);
    s->OnclickFullscreen();
    s->OnclickPauseFocus();
    s->OnclickLanguage(Localization::Vietnamese);
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(Audio::EffectsVolume(), 0.1f);
    EXPECT_FALSE(Display::PauseWhenFocusLost());
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::Vietnamese);
    // A label shows its term in the new language straight away.
    Text* title = s->pageMain->FindChild("title")->GetComponent<Text>();
    EXPECT_EQ(title->DisplayText(), Localization::Get("UIText/Main_Button_Setting"));
    // The fixed text proves that the term was really translated; comparing with Get alone would
    // also pass if both sides fell back to the same wrong text.
    EXPECT_EQ(title->DisplayText(), "Cài đặt");
    EXPECT_EQ(s->textMusic->text, "70%");

    // As after a restart: the stored values come back and are applied.
    Audio::SetMusicVolume(1);
    // Moves the live values away from the stored ones, so the checks below can pass only if Load
    // applies them again.
    Localization::SetLanguage(Localization::English);
    GameSettings::Load();
    EXPECT_EQ(GameSettings::MusicVolume(), 7);
    EXPECT_EQ(GameSettings::EffectsVolume(), 1);
    EXPECT_TRUE(GameSettings::Fullscreen());
    EXPECT_FALSE(GameSettings::PauseOnFocusLoss());
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.7f);
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::Vietnamese);

    // The next run in this process starts from the defaults until it loads
    // the stored values again.
    ProcessReset::RunAll();
    EXPECT_EQ(GameSettings::MusicVolume(), GameSettings::kVolumeSteps);
    EXPECT_FALSE(GameSettings::Fullscreen());
    EXPECT_TRUE(GameSettings::PauseOnFocusLoss());
    // The reset cleared the values in memory but not the stored ones, so loading brings the 7
    // back.
    GameSettings::Load();
    EXPECT_EQ(GameSettings::MusicVolume(), 7);
}

TEST_F(SettingsGiftTest, DamagedStoredSettingsAreLoggedAndSetBack) {
    Log::SetQuiet(true);
    Log::ClearErrors();
    // Each of the three is wrong in its own way: a volume beyond the scale, a switch that is
    // neither 0 nor 1, and a language name that does not exist. Hence the three errors expected
    // below.
    PlayerPrefs::SetInt(GameSettings::MusicVolumeKey, 400);
    PlayerPrefs::SetInt(GameSettings::FullscreenKey, -3);
    PlayerPrefs::SetString(GameSettings::LanguageKey, "Klingon");
    GameSettings::Load();
    EXPECT_EQ(GameSettings::MusicVolume(), GameSettings::kVolumeSteps);
    EXPECT_FALSE(GameSettings::Fullscreen());
    EXPECT_EQ(GameSettings::Language(), AppServices::SystemLanguage());
    EXPECT_EQ(Log::Errors().size(), 3u);
    // The corrected value is written back too, so the next load does not meet the damaged one
    // again.
    EXPECT_EQ(PlayerPrefs::GetInt(GameSettings::MusicVolumeKey), GameSettings::kVolumeSteps);
}

TEST_F(SettingsGiftTest, ARebindingTakesTheNextKeyRefusesATakenOneAndSurvivesARestart) {
    SystemSetting* s = Open<SystemSetting>("UIMain/systemSetting");
    engine->Frames(2);
    s->OnclickControls(true);
    s->OnclickBindKey(InputAction::Jump);
    EXPECT_FALSE(InputBindings::Enabled()) << "the key is for the binding, not the game";
    Input::InjectKey("H", 0);
    engine->Frames(3);
    // -1 means that no action is waiting for a key. The game's own bindings come back on at the
    // same moment.
    EXPECT_EQ(s->waitingAction, -1);
    EXPECT_TRUE(InputBindings::Enabled());
    EXPECT_EQ(InputBindings::Get(InputAction::Jump).keys[0], "H");

    // K already fires: refused, with a message naming both.
    s->OnclickBindKey(InputAction::Attack);
    Input::InjectKey("K", 0);
    engine->Frames(3);
    // A refusal must leave both sides alone: Attack keeps J and Fire keeps K.
    EXPECT_EQ(InputBindings::Get(InputAction::Attack).keys, (std::vector<std::string>{"J"}));
    EXPECT_EQ(InputBindings::Get(InputAction::Fire).keys, (std::vector<std::string>{"K"}));
    EXPECT_EQ(s->textBindMessage->text, "K is taken by Fire: change that first");

    // Escape gives up waiting; a pad button binds the same way.
    s->OnclickBindKey(InputAction::Attack);
    Input::InjectKey("Escape", 0);
    engine->Frames(3);
    EXPECT_EQ(s->waitingAction, -1);
    EXPECT_EQ(InputBindings::Get(InputAction::Attack).keys, (std::vector<std::string>{"J"}));
    s->OnclickBindPad(InputAction::Summon);
    // Hands the button straight to the handler, with true marking it as a pad button, instead of
    // going through the input phase.
    EXPECT_TRUE(s->BindCaptured("Back", true));
    EXPECT_EQ(InputBindings::Get(InputAction::Summon).pad[0], "Back");

    // A restart reads the table back from the stored settings.
    ASSERT_TRUE(InputBindings::Load());
    // The test never asks for a save, so the rebinding must have stored itself when it was made.
    EXPECT_EQ(InputBindings::Get(InputAction::Jump).keys[0], "H");
    EXPECT_EQ(InputBindings::Get(InputAction::Summon).pad[0], "Back");
    s->OnclickResetBindings();
    EXPECT_EQ(InputBindings::Get(InputAction::Jump).keys[0], "Space");
}

TEST_F(SettingsGiftTest, AFailedGiftGivesNothingClosesAndStillHidesTheGiftButton) {
    GameObject* hubObject = GameObject::Create("Main", layer);
    auto* hub = hubObject->AddComponent<MainController>();
    GameObject* gift = GameObject::Create("btnGift", hubObject);
    hub->btnGift = gift;
    // Lets the hub start up first: on opening it hides the gift button when no advertisement is
    // ready, which would undo the activation below.
    engine->Frames(1);
    gift->SetActive(true);  // an advertisement was ready
    // Drops alerts from before, so that exactly one is expected after the failure.
    AppServices::ClearHistory();
    // Set before the dialog opens, because it decides which of the two bonus pictures is shown.
    GameManager::BonusGift = 1;
    SystemWatchAds* w = Open<SystemWatchAds>("UIMain/systemWatchAds");
    // Links the dialog to the hub whose gift button must be hidden when it closes, even after a
    // failure.
    w->_main = hub;
    engine->Frames(2);
    EXPECT_TRUE(w->bonus[1]->activeSelf());
    EXPECT_FALSE(w->bonus[0]->activeSelf());
    const int gems = GameManager::totalGem, coins = GameManager::totalCoin;
    w->OnclickWatch();  // no advertisement service: the answer is a failure
    engine->Frames(2);
    EXPECT_EQ(GameManager::totalGem, gems);
    EXPECT_EQ(GameManager::totalCoin, coins);
    EXPECT_EQ(Live<SystemWatchAds>(), 0);
    EXPECT_FALSE(gift->activeSelf());
    ASSERT_EQ(AppServices::Alerts().size(), 1u);
    EXPECT_EQ(AppServices::Alerts()[0].message, "Faild to load ads! Please try again later!");

    // A watched one pays the kind the dialog showed.
    for (int kind : {0, 1}) {
        // The dialog is gone by now, so the static answer takes the kind from BonusGift: 0 pays
        // 2000 coins and 1 pays 10 gems. With one pass of each, both totals rise once.
        GameManager::BonusGift = kind;
        SystemWatchAds::GiftAnswer(true);
    }
    EXPECT_EQ(GameManager::totalCoin, coins + 2000);
    EXPECT_EQ(GameManager::totalGem, gems + 10);
    // The last alert is read because the list still holds the failure from the first half.
    EXPECT_EQ(AppServices::Alerts().back().message, "The Gift has been received successfully!");
}
}  // namespace
