/*
 * Runs the audio controller in a bare engine and checks which effect objects exist and whether the
 * music is muted. The sound switch and the battle flag are plain static values in GameManager that
 * notify nobody, so a test sets them and runs a frame before it reads the mute state. Effects are
 * recognised by the name of the object made for them.
 */
#include <gtest/gtest.h>
#include <memory>
#include "audio/AudioController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/GameManager.h"

namespace {
class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        // Clears switches left over from an earlier test before the controller is created.
        GameManager::ResetToInitialValues();
        controller = AudioController::Create();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override { engine.reset(); }

    // Looks at the roots of every scene, so it does not matter where an effect was placed. An
    // object already marked for destruction can still be listed, so it is left out of the count.
    static int EffectObjects(const std::string& clip) {
        int n = 0;
        for (GameObject* root : SceneTree::AllRoots())
            if (root->name == "Audio: " + clip && !root->IsPendingDestroy()) ++n;
        return n;
    }
    bool MusicMuted() const { return controller->BGmusic->mute; }

    std::unique_ptr<Engine> engine;
    AudioController* controller = nullptr;
};
}  // namespace

TEST_F(AudioControllerTest, SoundOffMakesNoEffectObjectAndKeepsTheMusicMuted) {
    GameManager::key_sound = 0;
    engine->Frames(1);
    controller->SoundBtnAll();
    controller->SoundWin();
    engine->Frames(2);
    EXPECT_EQ(EffectObjects("buttonAll"), 0);
    EXPECT_EQ(EffectObjects("win"), 0);
    EXPECT_TRUE(MusicMuted());
}

TEST_F(AudioControllerTest, EachEffectGetsItsOwnObjectForTheLengthOfItsClip) {
    controller->SoundBtnAll();
    controller->SoundBtnAll();
    engine->Frames(1);
    EXPECT_EQ(EffectObjects("buttonAll"), 2);
    const float length = controller->buttonAll->length;
    // A clip of zero length would leave no midpoint at which the objects should still be there.
    ASSERT_GT(length, 0.f);
    engine->Advance(length * 0.5f);
    EXPECT_EQ(EffectObjects("buttonAll"), 2);
    // The extra 0.1 s carries the clock clearly past the end of the clip, so the check does not
    // hang on the exact last frame.
    engine->Advance(length * 0.5f + 0.1f);
    EXPECT_EQ(EffectObjects("buttonAll"), 0);
}

TEST_F(AudioControllerTest, MenuMusicFollowsTheSwitchButStaysMutedInBattle) {
    struct Case { int sound; bool inBattle; bool muted; };
    // Music is heard in just one of the four combinations: sound on and no battle. Either
    // condition alone is enough to mute it.
    for (Case c : {Case{1, false, false}, Case{0, false, true}, Case{1, true, true}, Case{0, true, true}}) {
        GameManager::key_sound = c.sound;
        GameManager::isMSGamePlay = c.inBattle;
        engine->Frames(1);
        EXPECT_EQ(MusicMuted(), c.muted) << "sound " << c.sound << " battle " << c.inBattle;
    }
    // Effects still play in battle when the sound is on.
    GameManager::key_sound = 1;
    GameManager::isMSGamePlay = true;
    controller->SoundHurt();
    engine->Frames(1);
    EXPECT_EQ(EffectObjects("hurt"), 1);
}

TEST_F(AudioControllerTest, ASecondControllerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    GameObject* copy = GameObject::Create("AudioController2");
    copy->AddComponent<AudioController>();
    // The copy needs a frame to notice the first controller and go.
    engine->Frames(1);
    EXPECT_EQ(AudioController::Instance(), controller);
    EXPECT_EQ(FindObjectsOfType<AudioController>().size(), 1u);
    // No scene is loaded here; sitting in the persistent tree is what carries an object through a
    // load.
    EXPECT_EQ(controller->gameObject->scene(), &SceneTree::Persistent());
}

TEST_F(AudioControllerTest, AnUnknownSoundNameIsLoggedAndPlaysNothing) {
    Log::SetQuiet(true);
    // The error list is shared, so older entries would spoil the count of one. Quiet mode still
    // records errors.
    Log::ClearErrors();
    controller->RunClipNamed("noSuchSound");
    engine->Frames(1);
    EXPECT_EQ(Log::Errors().size(), 1u);
    Log::SetQuiet(false);
}
