#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// A set of physics layers as a bit mask (bit n = layer n). Scenes put objects
// on named layers; casts and the collision matrix work with masks.
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int Nothing = 0;
    static constexpr int Everything = -1;

    int value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && ((static_cast<unsigned>(value) >> layer) & 1u);
    }

    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name or out of range.
    static std::string LayerToName(int layer);
    // Mask of the named layers. A name no layer carries is logged as an error
    // and left out, so a typo in a template shows up instead of silently
    // making a cast see nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Every layer except the named ones ("all but Enemy and Platform").
    static int AllBut(std::initializer_list<std::string_view> names) { return ~GetMask(names); }

    // Names a free layer (for scenes that need more than the built-in ones).
    // False, with an error in the log, for a bad index or a name in use.
    static bool SetLayerName(int layer, std::string_view name);
    // Back to the built-in names: 0 "Default", 1 "Platform", 2 "Enemy",
    // 3 "Allies", 4 "Bullet", 5 "Effect", 6 "UI".
    static void ResetNames();
};
