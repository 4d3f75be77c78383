/*
 * Sums the running shakes each LateUpdate into one offset and writes it to the Camera on the same
 * object. Play finds the main camera, adds this component if needed and starts a preset by number.
 * A started shake holds its own copy of the preset, so later edits to presets do not alter it.
 */
#include "platform/camera/CameraShake.h"
#include <cmath>
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

CameraShake::CameraShake() {
    presets = {
        {"light", {0.08f, 0.08f}, 0.25f, 28.f},
        {"medium", {0.18f, 0.15f}, 0.4f, 24.f},
        {"heavy", {0.35f, 0.3f}, 0.6f, 20.f},
        {"rumble", {0.12f, 0.2f}, 1.2f, 16.f},
    };
}

bool CameraShake::Shake(int preset) {
    if (preset < 0 || preset >= static_cast<int>(presets.size())) {
        Log::Error("camera shake: no preset " + std::to_string(preset));
        return false;
    }
    Shake(presets[static_cast<size_t>(preset)]);
    return true;
}

void CameraShake::Shake(const ShakePreset& p) {
    // Dropping these here means the fade in LateUpdate divides only by positive durations.
    if (p.duration <= 0) return;
    // Each shake starts at a different phase so stacked shakes do not
    // cancel; fixed steps keep runs repeatable.
    active_.push_back({p, 0.f, 1.7f * static_cast<float>(started_++)});
}

void CameraShake::StopAll() {
    active_.clear();
    offset_ = {0, 0};
    if (auto* cam = gameObject->GetComponent<Camera>()) cam->shakeOffset = {0, 0};
}

bool CameraShake::Play(int preset) {
    Camera* cam = Camera::main();
    if (!cam) {
        Log::Error("camera shake: no main camera");
        return false;
    }
    auto* s = cam->gameObject->GetComponent<CameraShake>();
    if (!s) s = cam->gameObject->AddComponent<CameraShake>();
    return s->Shake(preset);
}

void CameraShake::LateUpdate() {
    float dt = Time::unscaledDeltaTime;
    Vector2 sum{0, 0};
    for (auto it = active_.begin(); it != active_.end();) {
        it->t += dt;
        if (it->t >= it->p.duration) {
            // erase returns the following element, so the loop must not advance again.
            it = active_.erase(it);
            continue;
        }
        // Linear fade: halfway through a 0.25 s shake of strength 0.08, the swing reaches at most
        // 0.04.
        float fade = 1.f - it->t / it->p.duration;
        float w = 2.f * Mathf::PI * it->p.frequency * it->t + it->phase;
        // The different rate and phase on y keep the view from sliding along one straight line.
        sum += Vector2{it->p.strength.x * fade * std::sin(w), it->p.strength.y * fade * std::sin(w * 1.31f + 0.9f)};
        ++it;
    }
    offset_ = sum;
    // Also written when the list is empty, which recentres the view once the last shake ends.
    if (auto* cam = gameObject->GetComponent<Camera>()) cam->shakeOffset = sum;
}

void CameraShake::OnDisable() { StopAll(); }
