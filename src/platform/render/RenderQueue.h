#pragma once
#include <functional>
#include "platform/core/Math.h"
#include "platform/render/Picture.h"
#include "platform/render/Rect.h"

struct SDL_Texture;
class Camera;

// Order of world drawing: sorting layer, then order in layer, then depth
// (a larger z is farther away and is drawn first). Items with equal keys
// keep the order they were submitted in, so the attachments of one
// skeleton stay in slot order.
struct SortKey {
    int layer = 0;  // SortingLayers::Value(name)
    int order = 0;  // order in layer
    float z = 0;    // world z of the object
};

// What a world item needs to draw itself for one camera.
struct DrawContext {
    Camera* camera = nullptr;
    Affine2D worldToPixel;      // world units -> display pixels (y down)
    float pixelsPerUnit = 100;  // display pixels per world unit
};

// The world draw list of the frame being drawn.
//
// How to draw in the world:
//  * Derive a component from WorldRenderer and submit from its Collect();
//    the render module calls Collect for every enabled renderer on every
//    camera that sees its layer, right before sorting and drawing. This is
//    what SpriteRenderer and WorldText do, and what a skeleton renderer
//    should do (one Submit per attachment, same SortKey, in slot order).
//  * Or submit at any time during the frame before drawing (an engine
//    Animation hook, say); such items are drawn by every camera and kept
//    until the next frame starts (so a screenshot between frames has them).
//
// Example (a region attachment of a skeleton):
//   Affine2D m = skeletonWorld * boneWorld * attachmentLocal;   // local units -> world
//   Rect quad{-w / 2, -h / 2, w, h};                            // in local units
//   RenderQueue::Submit(Picture::Load("Hero0/arm"), m, quad, tint, key);
class RenderQueue {
public:
    // A picture stretched over `localRect` (in the local units of `world`,
    // y up). uv selects part of the picture, (0, 0) its top-left corner.
    static void Submit(const Picture& picture, const Affine2D& world, const Rect& localRect, Color tint,
                       SortKey key, Rect uv = {0, 0, 1, 1});
    // A picture over four world-space corners (bottom-left, bottom-right,
    // top-right, top-left), for free-form quads.
    static void SubmitQuad(const Picture& picture, const Vector2 worldCorners[4], Color tint, SortKey key);
    // Anything else: called in sort order with the camera's mapping; draw
    // with Renderer2D in pixels through ctx.worldToPixel (submitting from
    // inside a draw is ignored).
    static void SubmitCustom(SortKey key, std::function<void(const DrawContext&)> draw);

    // Items waiting for the current camera pass (statistics and tests).
    static int PendingCount();
    // Items drawn (not culled) since the last call.
    static int TakeDrawnCount();

    // Used by the render module.
    static void BeginCamera();                   // start collecting for one camera
    static void DrawCamera(const DrawContext&);  // sort and draw what was collected
    static void EndFrame();                      // forget the last frame's immediate items

    // Draws a picture quad right now (no sorting): the shared path of sprites
    // and interface images. `toPixel` maps local units to display pixels.
    static void DrawPictureNow(const Picture& picture, const Affine2D& toPixel, const Rect& localRect, Color tint,
                               Rect uv = {0, 0, 1, 1});
};
