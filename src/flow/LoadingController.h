#pragma once
#include <memory>
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Image;
struct AsyncOperation;

// The loading screens. type 0 stands between the hub and a battle and
// opens "Main" or "GamePlay" by indexLoading; any other type is the first
// loading screen after start-up and opens "Menu". The target is loaded in
// the background with its activation held until it is nearly ready, while
// the bar shows how far it got.
class LoadingController : public Component {
    BG_COMPONENT(LoadingController)
public:
    Ref<Image> clipBar;
    Ref<Image> ImageLoading;
    int type = 0;

    void Awake() override;
    void Start() override;

    void LoadingBackground();
    void RunLoading();
    void LoadScene(const std::string& _name);
    Routine LoadingProcess(std::string _name, Ref<Image> loadingBar);

    // The scene a loading screen of `type` opens for `indexLoading`; empty
    // when there is none (the screen then stays).
    static std::string TargetScene(int type, int indexLoading);

    std::string target;  // what this screen is loading (console)
    static void RegisterConsoleFields();

private:
    std::shared_ptr<AsyncOperation> op_;
};
