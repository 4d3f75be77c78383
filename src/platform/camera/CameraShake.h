#pragma once
#include <string>
#include <vector>
#include "platform/core/GameObject.h"

// How one shake moves the view: up to `strength` world units each way,
// `frequency` swings a second, fading out over `duration` seconds.
struct ShakePreset {
    std::string name;
    Vector2 strength{0.1f, 0.1f};
    float duration = 0.3f;
    float frequency = 25.f;
};

// Camera shakes by preset number. Defaults: 0 light, 1 medium, 2 heavy,
// 3 a long rumble. Shakes add up; they move only what is drawn (the camera's
// shakeOffset), never the camera itself, so following is not disturbed.
// Runs on real time, so a shake started before a pause still settles.
class CameraShake : public Component {
    BG_COMPONENT(CameraShake)
public:
    std::vector<ShakePreset> presets;
    CameraShake();

    // Plays a preset of this camera; false (logged) for an unknown number.
    bool Shake(int preset);
    void Shake(const ShakePreset& p);
    void StopAll();
    bool IsShaking() const { return !active_.empty(); }
    Vector2 CurrentOffset() const { return offset_; }

    // Plays a preset on the main camera, adding the shaker when missing.
    static bool Play(int preset);

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Running {
        ShakePreset p;
        float t = 0;
        float phase = 0;
    };
    std::vector<Running> active_;
    Vector2 offset_{0, 0};
    int started_ = 0;
};
