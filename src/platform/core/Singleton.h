#pragma once
#include <string>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"

// The first-wins rule of the kept-alive services that hold their own
// instance handle: the first copy becomes the instance and its root object
// survives scene loads; a later copy destroys its object and gets false.
template <class T>
bool ClaimSingleInstance(Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        Destroy(self->gameObject);
        return false;
    }
    instance = self;
    GameObject* root = self->gameObject;
    while (root->parent()) root = root->parent();
    DontDestroyOnLoad(root);
    return true;
}

// Keep-alive base of the application-wide services. The first instance wins
// and survives scene loads; a later copy destroys its own object.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        Registered();
        if (s_applicationIsQuitting) {
            Log::Error(std::string(TypeName()) +
                       " [Singleton] is already destroyed. Returning null. Please check HasInstance first before accessing instance in destructor.");
            return nullptr;
        }
        if (!s_instance) {
            if (T* found = FindObjectOfType<T>(true)) {
                s_instance = found;
            } else {
                GameObject* go = GameObject::Create(TypeName());
                s_instance = go->AddComponent<T>();
            }
        }
        return s_instance.get();
    }
    static bool IsDestroyed() { Registered(); return !s_instance; }
    static bool HasInstance() { return !IsDestroyed(); }

    void Awake() override {
        Registered();
        if (s_instance && s_instance.get() != static_cast<T*>(this)) {
            Destroy(gameObject);
            duplicate_ = true;
            return;
        }
        s_instance = static_cast<T*>(this);
        GameObject* root = gameObject;
        while (root->parent()) root = root->parent();
        DontDestroyOnLoad(root);
    }
    void OnDestroy() override {
        // Only the live instance going away means the services are ending;
        // a discarded duplicate must not switch the real one off.
        if (!duplicate_ && s_instance.get() == static_cast<T*>(this)) {
            s_instance = nullptr;
            s_applicationIsQuitting = true;
        }
    }
    void OnApplicationQuit() override { s_applicationIsQuitting = true; }

protected:
    bool duplicate_ = false;

private:
    static const char* TypeName() { return T::StaticClassName(); }
    // A new engine (a new run, or the next test) starts without services.
    static void Registered() {
        static const bool added = [] {
            ProcessReset::Add(TypeName(), [] {
                s_instance = nullptr;
                s_applicationIsQuitting = false;
            });
            return true;
        }();
        (void)added;
    }
    static inline Ref<T> s_instance;
    static inline bool s_applicationIsQuitting = false;
};
