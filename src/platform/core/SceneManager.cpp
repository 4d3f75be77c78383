/*
 * Maps scene names to builders and hands scene changes to SceneTree. LoadScene requests the change
 * at once, while LoadSceneAsync queues an operation that TickAsyncLoads advances a step per call
 * and then turns into the same kind of request. The caller and the queue share each operation, so
 * progress is visible through the returned pointer.
 */
#include "platform/core/SceneManager.h"
#include <map>
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneTree.h"

namespace {
std::map<std::string, SceneManager::Builder>& registry() {
    static std::map<std::string, SceneManager::Builder> r;
    return r;
}
std::vector<std::shared_ptr<AsyncOperation>>& asyncOps() {
    static std::vector<std::shared_ptr<AsyncOperation>> ops;
    return ops;
}
// Frames a background load takes to reach 0.9, so a loading bar visibly moves.
constexpr int kAsyncFrames = 12;
}

void SceneManager::RegisterScene(const std::string& name, Builder build) { registry()[name] = std::move(build); }
bool SceneManager::HasScene(const std::string& name) { return registry().count(name) > 0; }
void SceneManager::UnregisterScene(const std::string& name) { registry().erase(name); }

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : registry()) out.push_back(k);
    return out;
}

bool SceneManager::LoadScene(const std::string& name) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Log::Error("no scene named \"" + name + "\"");
        return false;
    }
    SceneTree::RequestSceneChange(name, it->second);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    op->framesLeft = kAsyncFrames;
    if (!HasScene(name)) {
        Log::Error("no scene named \"" + name + "\"");
        return op;  // never progresses: the caller's loading screen stays
    }
    asyncOps().push_back(op);
    return op;
}

std::string SceneManager::ActiveSceneName() { return SceneTree::Active().name; }

// Callers still holding a dropped operation see its progress stop where it was.
void SceneManager::Reset() { asyncOps().clear(); }

void SceneManager::TickAsyncLoads() {
    auto& ops = asyncOps();
    for (size_t i = 0; i < ops.size();) {
        auto op = ops[i];
        if (op->framesLeft > 0) {
            --op->framesLeft;
            // With 12 frames, the first tick gives 0.9 * 1 / 12 = 0.075 and the twelfth gives 0.9.
            // Activation is first tried on the thirteenth.
            op->progress = 0.9f * static_cast<float>(kAsyncFrames - op->framesLeft) / kAsyncFrames;
            ++i;
            continue;
        }
        op->progress = 0.9f;
        // A finished load stays queued at 0.9 until activation is allowed and no other scene
        // change is pending.
        if (!op->allowSceneActivation || SceneTree::SceneChangePending()) { ++i; continue; }
        // Activation happens at this frame's flush; the operation reads as
        // done from then on.
        std::string name = op->sceneName;
        auto build = registry()[name];
        // The captured op outlives its removal from the queue, and it is marked done before the
        // builder runs, so code in the builder already sees it finished.
        SceneTree::RequestSceneChange(name, [op, build] {
            op->progress = 1.f;
            op->isDone = true;
            if (build) build();
        });
        // The next operation moves into slot i, so i is not advanced.
        ops.erase(ops.begin() + i);
    }
}
