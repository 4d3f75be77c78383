/*
 * Forwards a component's requests to the scene tree, timer service and routine runner, passing
 * itself as owner so its timers or routines can be cancelled together.
 */
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/SceneTree.h"
#include "platform/core/TimerService.h"

Transform& Component::transform() const { return gameObject->transform; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    bool was = enabled_;
    // Set before the tree is told, so code run by that call already sees the new state; the old
    // one is passed along.
    enabled_ = on;
    SceneTree::OnEnabledChanged(this, was);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject && gameObject->activeInHierarchy();
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The -1 takes the place of the repeat rate, marking a single call.
    TimerService::Add(this, name, delay, -1.f, std::move(fn));
}
void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    TimerService::Add(this, name, delay, rate, std::move(fn));
}
void Component::CancelInvoke(const std::string& name) { TimerService::Cancel(this, name); }
void Component::CancelInvoke() { TimerService::CancelAll(this); }
bool Component::IsInvoking(const std::string& name) const { return TimerService::IsPending(this, name); }

RoutineId Component::StartCoroutine(Routine routine) { return RoutineRunner::Start(this, std::move(routine)); }
// Goes by id alone; this component is not passed as owner.
void Component::StopCoroutine(RoutineId id) { RoutineRunner::Stop(id); }
void Component::StopAllCoroutines() { RoutineRunner::StopAll(this); }
