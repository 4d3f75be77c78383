/*
 * Keeps one table of builders keyed by path and turns a path into an object tree. Both Instantiate
 * overloads go through one local function, which looks up the path, runs its builder and applies
 * parent and placement before closing the build. A path must be registered before it is
 * instantiated.
 */
#include "platform/core/Resources.h"
#include <map>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneTree.h"

namespace {
std::map<std::string, Resources::Builder>& templates() {
    static std::map<std::string, Resources::Builder> t;
    return t;
}
}

void Resources::RegisterTemplate(const std::string& path, Builder build) { templates()[path] = std::move(build); }
bool Resources::HasTemplate(const std::string& path) { return templates().count(path) > 0; }

Resources::Builder Resources::Template(const std::string& path) {
    auto it = templates().find(path);
    return it != templates().end() ? it->second : Builder();
}

void Resources::UnregisterTemplate(const std::string& path) { templates().erase(path); }

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> out;
    for (auto& [k, v] : templates()) out.push_back(k);
    return out;
}

namespace {
// With a null pos the root keeps the placement its builder gave it, and rotZ is ignored.
GameObject* instantiate(const std::string& path, const Vector3* pos, float rotZ, GameObject* parent) {
    auto it = templates().find(path);
    if (it == templates().end()) {
        Log::Error("no template at \"" + path + "\"");
        return nullptr;
    }
    // Opened only after the lookup succeeds, so a missing path leaves no build open. A builder
    // returning null still reaches EndBuild.
    SceneTree::BeginBuild();
    GameObject* root = it->second();
    if (root) {
        if (parent) root->SetParent(parent, false);
        if (pos) {
            root->transform.SetPosition(*pos);
            root->transform.SetRotationZ(rotZ);
        }
    }
    SceneTree::EndBuild(root);
    return root;
}
}

GameObject* Instantiate(const std::string& path, GameObject* parent) { return instantiate(path, nullptr, 0, parent); }
GameObject* Instantiate(const std::string& path, Vector3 position, float rotationZ, GameObject* parent) {
    return instantiate(path, &position, rotationZ, parent);
}
