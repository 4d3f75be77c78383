/*
 * Chooses the next scene from type and GameManager::indexLoading, then loads it in a coroutine
 * that feeds the progress bar. Control runs from Start through RunLoading and LoadScene to
 * LoadingProcess. An index or scene name that is not known is logged and the screen stays up.
 */
#include "flow/LoadingController.h"
#include <algorithm>
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"

void LoadingController::Awake() {
    GameManager::isMSGamePlay = false;
    if (type == 0) LoadingBackground();
}

void LoadingController::LoadingBackground() {
    Image* img = ImageLoading.get();
    if (!img) return;
    const int r = Random::Range(0, 3);
    img->SetSprite("Loading/" + std::to_string(r));
    img->SetNativeSize();
    // The pictures are drawn for 16:9; on a taller or wider screen they are
    // scaled up to cover it rather than leave bars.
    const Vector2 native = img->sprite.nativeSize();
    if (native.x > 0 && native.y > 0) {
        // The larger ratio makes both sides reach at least 1600 by 960. A 1280 by 720 picture
        // gives 1.25 and 1.333, so it is scaled by 1.333 to about 1707 by 960.
        const float k = std::max(1600.f / native.x, 960.f / native.y);
        img->gameObject->transform.localScale = {k, k, 1};
    }
}

std::string LoadingController::TargetScene(int type, int indexLoading) {
    if (type != 0) return "Menu";
    if (indexLoading == 1) return "GamePlay";
    if (indexLoading == 0) return "Main";
    return "";
}

void LoadingController::Start() {
    // A time scale changed by the previous scene would otherwise carry over.
    Time::timeScale = 1;
    RunLoading();
}

void LoadingController::RunLoading() {
    target = TargetScene(type, GameManager::indexLoading);
    if (target.empty()) {
        Log::Error("loading screen: indexLoading " + std::to_string(GameManager::indexLoading) +
                   " names no scene; staying here");
        return;
    }
    LoadScene(target);
}

void LoadingController::LoadScene(const std::string& _name) {
    if (!SceneManager::HasScene(_name)) {
        Log::Error("loading screen: no scene named \"" + _name + "\"");
        return;
    }
    target = _name;
    StartCoroutine(LoadingProcess(_name, clipBar));
}

// Both parameters are values because the coroutine outlives the call; a reference to the name
// could dangle after a suspension.
Routine LoadingController::LoadingProcess(std::string _name, Ref<Image> loadingBar) {
    op_ = SceneManager::LoadSceneAsync(_name);
    op_->allowSceneActivation = false;
    while (!op_->isDone) {
        // Progress is taken as ready at 0.9 while activation is held, so the added 0.1 lets the
        // bar end full: 0.45 shows as 0.55 and 0.9 as 1.
        if (Image* bar = loadingBar.get()) bar->fillAmount = op_->progress + 0.1f;
        if (op_->progress >= 0.9f) {
            op_->allowSceneActivation = true;
            co_return;
        }
        co_await WaitForNextFrame{};
    }
}

void LoadingController::RegisterConsoleFields() {
    auto c = ConsoleClass<LoadingController>::Component();
    CONSOLE_FIELD(c, type);
    CONSOLE_FIELD(c, target);
}
