#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Component;
class GameObject;
class Scene;

// Owner of the loaded scenes and of every object's lifecycle: it fires Awake,
// OnEnable, Start, the per-frame calls, OnDisable and OnDestroy, and applies
// deferred destructions and scene changes at one flush point per frame.
class SceneTree {
public:
    static void Reset();
    static unsigned Epoch();  // bumped by every Reset

    static Scene& Active();
    static Scene& Persistent();
    static std::vector<GameObject*> AllRoots();

    // While a template or a scene is being built, new components wait for
    // the build to finish before they wake, so their fields are all set.
    static void BeginBuild();
    static void EndBuild(GameObject* root);  // nullptr: wake everything pending
    static bool Building();

    // Lifecycle plumbing used by GameObject and Component.
    static void OnComponentAttached(Component* c);
    static void OnActiveChanged(GameObject* obj, bool wasActive);
    static void OnEnabledChanged(Component* c, bool wasEnabled);
    static void AddRoot(std::shared_ptr<GameObject> obj, Scene* scene);
    static std::shared_ptr<GameObject> Detach(GameObject* obj);
    static void SetSceneRecursive(GameObject* obj, Scene* scene);
    // An object was moved to another parent or among its siblings.
    static void OnTreeChanged();
    // Moves with every change to the trees' shape, their objects' activity
    // and enabling, and every object or component made or destroyed: equal
    // stamps mean the same objects hang in the same places.
    static uint64_t ChangeStamp();
    // An object was made (at the end of its parent's children).
    static void OnObjectMade();

    static void MarkDestroy(GameObject* obj);
    static void MarkDestroy(Component* c);
    static void DestroyAfter(GameObject* obj, float gameSeconds);
    static void MoveToPersistent(GameObject* obj);

    // Frame passes, called by Engine in its documented order.
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void TickDelayedDestroys();
    static void Flush();  // deferred destructions, then a pending scene change
    static void ForEachComponent(const std::function<void(Component*)>& fn, bool activeOnly = true);

    // Replaces the active scene at the next flush with one built by `build`.
    static void RequestSceneChange(std::string name, std::function<void()> build);
    static bool SceneChangePending();
    static void LoadNow(const std::string& name, const std::function<void()>& build);

private:
    template <class Call>
    static void RunPass(int pass, uint8_t noopBit, Call call);
    static const std::vector<Component*>& Walked();
    static void Wake(Component* c);
    static void PropagateActive(GameObject* obj, bool nowActive);
    static void TearDown(GameObject* root);
    static void DestroyComponentNow(Component* c);
};
