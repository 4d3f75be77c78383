#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectLayer.h"
#include "platform/core/Transform.h"

class Scene;

// A node of the scene tree: name, tag, layer, active flag, transform,
// children in sibling order and components.
class GameObject : public Object {
public:
    // Makes a new object under parent (or at the root of the active scene).
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);

    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    ObjectLayer layer = 0;
    Transform transform{this};

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves this object under p (nullptr: the scene root). Keeps the world
    // position when asked, otherwise the local values stay as they are.
    void SetParent(GameObject* p, bool worldPositionStays = false);
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Child lookup by name or slash-separated path ("Panel/Button").
    GameObject* FindChild(const std::string& path) const;
    Scene* scene() const { return scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    // The first component of class T not waiting for destruction. Layout,
    // drawing and the battle ask the same object for the same class many
    // times a frame, so each object remembers its last answer until any
    // object's components change (one added, removed or marked for
    // destruction anywhere: see ComponentsChanged).
    template <class T>
    T* GetComponent() const {
        if (lookup_.cls == &ClassTag<T>::tag && lookup_.version == componentsVersion_)
            return static_cast<T*>(lookup_.found);
        T* found = nullptr;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>::Of(c.get()))
                if (!c->IsPendingDestroy()) {
                    found = t;
                    break;
                }
        lookup_ = {&ClassTag<T>::tag, componentsVersion_, found};
        return found;
    }
    // Forgets every object's remembered GetComponent answer.
    static void ComponentsChanged() { ++componentsVersion_; }
    static uint64_t ComponentsVersion() { return componentsVersion_; }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>::Of(c.get())) if (!c->IsPendingDestroy()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Searches of the loaded scenes (active scene and kept-alive objects).
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class SceneTree;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void AttachComponent(std::shared_ptr<Component> c);

    // One address per class, to tell the remembered lookups apart (not
    // const, so that no two can be merged).
    template <class T>
    struct ClassTag {
        static inline char tag = 0;
    };
    struct Lookup {
        const char* cls = nullptr;
        uint64_t version = 0;
        void* found = nullptr;
    };
    mutable Lookup lookup_;
    static inline uint64_t componentsVersion_ = 1;

    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// Destruction is deferred to the end of the frame (or to `delay` seconds of
// game time later); handles read as gone afterwards.
void Destroy(GameObject* obj, float delay = 0);
void Destroy(Component* c);
// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(GameObject* obj);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

#include "platform/core/SceneTree.h"

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : SceneTree::AllRoots())
        for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
    for (GameObject* root : SceneTree::AllRoots())
        if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
