#include "platform/core/ProcessReset.h"
#include <algorithm>

namespace {
struct Entry {
    std::string name;
    std::function<void()> fn;
    int stage;
    int order;
};
// Made on first use: registrations run during static initialisation, in
// whatever order the linker chose.
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
}  // namespace

void ProcessReset::Add(const char* name, std::function<void()> fn, int stage) {
    auto& e = entries();
    e.push_back({name, std::move(fn), stage, static_cast<int>(e.size())});
    std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) {
        return a.stage != b.stage ? a.stage < b.stage : a.order < b.order;
    });
}

void ProcessReset::RunAll() {
    // A reset may make state that registers its own reset (a list made on
    // first use); that state is fresh already, so run a copy of the list.
    const std::vector<Entry> e = entries();
    for (const Entry& x : e) x.fn();
}

std::vector<std::string> ProcessReset::Names() {
    std::vector<std::string> out;
    for (auto& e : entries()) out.push_back(e.name);
    return out;
}
