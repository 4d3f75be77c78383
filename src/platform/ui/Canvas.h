#pragma once
#include <vector>
#include "platform/render/WorldRenderer.h"

class Camera;
class RectTransform;
struct UIDrawContext;

// The root of an interface tree.
//
// Screen space: the canvas covers the display. Its units are reference
// pixels of a 1280 x 720 layout, scaled uniformly to the window: by height
// on screens wider than 16:9 and by width on narrower ones, so the short
// side always matches the reference and the canvas grows along the long
// side (a 4:3 screen is 1280 x 960 units, a 21:9 one about 1680 x 720).
// The canvas object's world space is then display pixels with the origin at
// the bottom-left, so world positions of interface objects compare.
//
// World space: the canvas is an ordinary object in the world (a health bar
// over an enemy); its rectangle is sizeDelta canvas units and its object's
// scale maps them to world units (0.01 makes 100 units one world unit). It
// is drawn with the world, sorted by its sorting layer and order.
class Canvas : public WorldRenderer {
    BG_COMPONENT(Canvas)
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{1280, 720};
    // Screen canvases draw in increasing sortingOrder (inherited field);
    // world canvases sort with the world's items.
    Camera* worldCamera = nullptr;  // world canvases: nullptr = the main camera

    // Canvas units to screen pixels of a screen canvas for a display size.
    static float ScaleFor(Vector2 reference, float screenWidth, float screenHeight);
    float scaleFactor() const;
    // The canvas size in canvas units.
    Vector2 size() const;

    // Canvas world space to screen pixels (y up).
    Affine2D WorldToScreen() const;
    // Screen pixels (y up) to this canvas' world space.
    Vector2 ScreenToCanvasWorld(Vector2 screen) const;

    bool isRootCanvas() const;
    Canvas* rootCanvas();

    // Sizes the screen canvases to the display and lays every canvas out.
    static void LayoutAll();
    // Draws the screen canvases in sorting order.
    static void DrawScreenCanvases();
    // Root canvases, enabled and active: screen ones by sorting order, then
    // world ones.
    static std::vector<Canvas*> RootCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Collect(const DrawContext& ctx) override;

    void Layout();
    void Draw(const Affine2D& canvasWorldToPixel);
};

// Interface drawing state handed down the tree.
struct UIDrawContext {
    Affine2D worldToPixel;  // canvas world space -> display pixels (y down)
    float alpha = 1;        // product of the canvas groups above
    bool clipped = false;
    Rect clip;              // display pixels, when clipped
};
