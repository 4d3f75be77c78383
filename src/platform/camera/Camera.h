#pragma once
#include <cstdint>
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/render/Rect.h"

// An orthographic 2D camera looking down -z at the world through its
// object's position. orthographicSize is half the visible height in world
// units; the visible width follows the display's aspect ratio.
//
// Screen coordinates (ScreenToWorldPoint, WorldToScreenPoint) are display
// pixels with the origin at the bottom-left corner and y up.
class Camera : public Component {
    BG_COMPONENT(Camera)
public:
    float orthographicSize = 5.f;
    Color backgroundColor{0.18f, 0.24f, 0.33f, 1.f};
    bool clearBackground = true;
    // Cameras draw in increasing depth; the lowest one clears the display.
    int depth = 0;
    // Object layers this camera draws (bit n = layer n).
    uint32_t cullingMask = 0xFFFFFFFFu;
    // Added to the position when drawing only (shake), never to input.
    Vector2 shakeOffset{0, 0};

    // The camera on an object tagged "MainCamera", else the first enabled one.
    static Camera* main();
    static std::vector<Camera*> AllCameras();  // enabled, by depth

    float aspect() const;
    float PixelsPerUnit() const;  // display pixels per world unit
    Vector2 ViewCenter() const;   // position used for drawing (with shake)
    Rect ViewRect() const;        // the visible world rectangle (with shake)
    float HalfWidth() const { return orthographicSize * aspect(); }

    // Screen point (pixels, y up; z = distance in front of the camera) to world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World point to screen pixels (y up); z = distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // World to screen pixels with y up (input space).
    Affine2D WorldToScreenMatrix(bool withShake = false) const;
    // World to display pixels with y down (drawing space, shake included).
    Affine2D WorldToPixelMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
