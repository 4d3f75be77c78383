#include "platform/anim/SkeletonFigure.h"
#include "platform/core/ProcessReset.h"
#include <algorithm>
#include "platform/core/Engine.h"
#include "platform/core/SceneTree.h"

namespace {
std::vector<SkeletonFigureBase*>& registry() {
    static std::vector<SkeletonFigureBase*> v;
    return v;
}
}  // namespace

SkeletonFigureBase::SkeletonFigureBase() { registry().push_back(this); }

SkeletonFigureBase::~SkeletonFigureBase() {
    auto& v = registry();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

const std::vector<SkeletonFigureBase*>& SkeletonFigureBase::All() { return registry(); }

void SkeletonFigureBase::UpdateAll() {
    // Weak handles: a listener in the second pass may make or remove
    // figures; only the ones still alive are visited, and new ones start
    // next frame.
    struct Live {
        Ref<Component> ref;
        SkeletonFigureBase* figure;
    };
    std::vector<Live> figures;
    figures.reserve(registry().size());
    for (SkeletonFigureBase* f : registry()) {
        Component* c = f->FigureComponent();
        if (c->gameObject && !c->IsPendingDestroy() && c->isActiveAndEnabled()) figures.push_back({Ref<Component>(c), f});
    }
    for (Live& l : figures)
        if (l.ref) l.figure->player_.Step(l.figure->FigureDeltaTime());
    for (Live& l : figures)
        if (l.ref) l.figure->player_.Deliver();
}

namespace {
Engine* installedOn = nullptr;
}
// A new engine (the next test) may reuse the old one's address: forget the
// old one, so Install adds the hook to the new one.
BG_ON_PROCESS_RESET(ProcessReset::kEngine) { installedOn = nullptr; }

void SkeletonFigureBase::Install(Engine& engine) {
    if (installedOn == &engine) return;
    installedOn = &engine;
    engine.AddHook(Engine::Phase::Animation, [] { UpdateAll(); });
}
