#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class GameObject;
class Transform;
struct Collision2D;
class Collider2D;

// Declares the class name used by the console, the object tree and lookups.
#define BG_COMPONENT(Name)                                        \
public:                                                           \
    static const char* StaticClassName() { return #Name; }       \
    const char* ClassName() const override { return #Name; }

// Behaviour attached to a scene object. The scene calls, in order: Awake when
// created, OnEnable, Start on the first frame after the whole scene (or
// template copy) was made, then Update every frame and FixedUpdate every
// physics step, OnDisable and OnDestroy at the end.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual const char* ClassName() const { return "Component"; }

    GameObject* gameObject = nullptr;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions do nothing but note that this component's class has
    // none of its own, so the frame passes stop calling it.
    virtual void Update() { noop_ |= kNoUpdate; }
    virtual void FixedUpdate() { noop_ |= kNoFixedUpdate; }
    virtual void LateUpdate() { noop_ |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}

    // Named timers on the game clock, owned by this component.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Routines owned by this component.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

private:
    friend class SceneTree;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable is owed
    static constexpr uint8_t kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4;
    uint8_t noop_ = 0;  // per-frame calls the class leaves to the base
};
