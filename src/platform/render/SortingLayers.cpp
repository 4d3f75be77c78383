/*
 * One table from layer name to draw order serves lookups, definitions and the ordered listing.
 */
#include "platform/render/SortingLayers.h"
#include <algorithm>
#include <map>
#include "platform/core/Log.h"

namespace {
// Built on the first call, so even code running during static initialisation finds the starting
// layers.
std::map<std::string, int>& L() {
    static std::map<std::string, int> layers{
        {"Background", -100}, {"Default", 0}, {"Foreground", 100}, {"Effect", 200}, {"Overlay", 300}};
    return layers;
}
}  // namespace

int SortingLayers::Value(const std::string& name) {
    auto it = L().find(name);
    if (it != L().end()) return it->second;
    Log::Error("unknown sorting layer " + name + " (drawn as Default)");
    // From here Has and Names report this name too, until Define gives it another value.
    L()[name] = 0;  // log once
    return 0;
}
void SortingLayers::Define(const std::string& name, int value) { L()[name] = value; }
bool SortingLayers::Has(const std::string& name) { return L().count(name) != 0; }
std::vector<std::string> SortingLayers::Names() {
    // The map yields names alphabetically and the sort is stable, so equal values stay in name
    // order.
    std::vector<std::pair<int, std::string>> v;
    for (auto& [n, val] : L()) v.push_back({val, n});
    std::stable_sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& p : v) out.push_back(p.second);
    return out;
}
