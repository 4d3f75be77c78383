/*
 * Keeps one shared list of live renderers, which construction appends to and destruction erases
 * from, and builds their sort keys.
 */
#include "platform/render/WorldRenderer.h"
#include <algorithm>
#include "platform/render/SortingLayers.h"

namespace {
std::vector<WorldRenderer*>& list() {
    static std::vector<WorldRenderer*> v;
    return v;
}
}  // namespace

WorldRenderer::WorldRenderer() { list().push_back(this); }
WorldRenderer::~WorldRenderer() {
    auto& v = list();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void WorldRenderer::SetSortingLayer(const std::string& name) { sortingLayer = SortingLayers::Value(name); }

// A renderer without an owning object sorts at z 0.
SortKey WorldRenderer::sortKey() const {
    return {sortingLayer, sortingOrder, gameObject ? gameObject->transform.position().z : 0.f};
}

const std::vector<WorldRenderer*>& WorldRenderer::All() { return list(); }
