#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Progress of a background scene load. Progress climbs to 0.9 while the scene
// is prepared; with allowSceneActivation false it holds there, and it becomes
// done (progress 1) once the scene has been activated.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::string sceneName;
    int framesLeft = 0;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(const std::string& name, Builder build);
    static bool HasScene(const std::string& name);
    // Forgets a registered scene (tests that build a smaller game).
    static void UnregisterScene(const std::string& name);
    static std::vector<std::string> SceneNames();

    // Loads at the end of the current frame; objects not kept alive go.
    static bool LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::string ActiveSceneName();

    static void Reset();           // forget pending loads (registrations stay)
    static void TickAsyncLoads();  // advanced once per frame by the engine
};
