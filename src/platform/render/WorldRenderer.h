#pragma once
#include <string>
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/render/RenderQueue.h"

// Base of components that draw in the world (sprites, world text, skeletons,
// world-space canvases). Every enabled renderer on an active object is asked
// to Collect its draw items once per camera that sees its object's layer.
class WorldRenderer : public Component {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    int sortingLayer = 0;  // SortingLayers value
    int sortingOrder = 0;
    void SetSortingLayer(const std::string& name);

    // The key from the layer, the order and the object's world z.
    SortKey sortKey() const;
    // Submit this renderer's items to RenderQueue.
    virtual void Collect(const DrawContext& ctx) = 0;

    // Every live renderer (enabled or not), in creation order.
    static const std::vector<WorldRenderer*>& All();
};
