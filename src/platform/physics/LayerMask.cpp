/*
 * Holds the process-wide table of layer names and turns names into indices and masks. Lookups and
 * renames share the one table behind names(), so a rename affects later GetMask calls but not
 * masks already made.
 */
#include "platform/physics/LayerMask.h"
#include <array>
#include "platform/core/Log.h"

namespace {
std::array<std::string, LayerMask::kLayerCount> builtInNames() {
    std::array<std::string, LayerMask::kLayerCount> n{};
    n[0] = "Default";
    n[1] = "Platform";
    n[2] = "Enemy";
    n[3] = "Allies";
    n[4] = "Bullet";
    n[5] = "Effect";
    n[6] = "UI";
    return n;
}
std::array<std::string, LayerMask::kLayerCount>& names() {
    // Filled on first use, so it is ready even for a call made during static initialisation.
    static std::array<std::string, LayerMask::kLayerCount> n = builtInNames();
    return n;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Free layers hold empty names; without this check an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    auto& n = names();
    for (int i = 0; i < kLayerCount; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> list) {
    unsigned mask = 0;
    for (std::string_view name : list) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("no physics layer is named \"" + std::string(name) + "\"");
            continue;
        }
        // Enemy (2) and Platform (1) give 4 | 2 = 6. The unsigned 1 keeps layer 31 clear of the
        // sign bit while shifting.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("physics layer " + std::to_string(layer) + " is out of range 0.." + std::to_string(kLayerCount - 1));
        return false;
    }
    int existing = NameToLayer(name);
    // Giving a layer the name it already has succeeds. An empty name is found on no layer, so it
    // passes too and frees the layer.
    if (existing >= 0 && existing != layer) {
        Log::Error("physics layer name \"" + std::string(name) + "\" is already layer " + std::to_string(existing));
        return false;
    }
    names()[layer] = std::string(name);
    return true;
}

void LayerMask::ResetNames() { names() = builtInNames(); }
