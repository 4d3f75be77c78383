/*
 * Keeps the tick mark in step with GameManager::isTestGame, which is the state both are drawn
 * from, and leaves for "LoadingFirst" on start.
 */
#include "flow/QuestionTest.h"
#include "audio/AudioController.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"

void QuestionTest::Start() { SetTick(); }

void QuestionTest::SetTick() { SetPosTick(GameManager::isTestGame ? 1 : 0); }

void QuestionTest::SetPosTick(int idPos) {
    GameObject* t = tick.get();
    // A missing tick, an index out of range or an empty box leaves the mark where it was.
    if (!t || idPos < 0 || idPos >= static_cast<int>(posBox.size()) || !posBox[idPos]) return;
    // The anchored position is relative to the parent, so the tick is moved into the box first and
    // then zeroed.
    t->SetParent(posBox[idPos].get());
    t->transform.localScale = {1, 1, 1};
    RectOf(t)->SetAnchoredPosition({0, 0});
}

void QuestionTest::OnclickBtnCheckBox() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    GameManager::isTestGame = !GameManager::isTestGame;
    SetTick();
}

void QuestionTest::OnclickStart() {
    if (AudioController* a = AudioController::Instance()) a->SoundBtnAll();
    SceneManager::LoadScene("LoadingFirst");
}

void QuestionTest::RegisterConsoleFields() {
    auto c = ConsoleClass<QuestionTest>::Component();
    CONSOLE_METHOD(c, OnclickBtnCheckBox);
    CONSOLE_METHOD(c, OnclickStart);
}
