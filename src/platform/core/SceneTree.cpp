#include "platform/core/SceneTree.h"
#include <algorithm>
#include <array>
#include <optional>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/TimerService.h"
#include "platform/core/Time.h"
#include "platform/core/TweenManager.h"

namespace {
struct DelayedDestroy {
    Ref<GameObject> obj;
    double due;
};
struct PendingScene {
    std::string name;
    std::function<void()> build;
};
struct State {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    int buildDepth = 0;
    // Set when a component may be waiting for its Start (one was added, or
    // something was switched on); the start pass skips its walk otherwise.
    bool startsPending = true;
    std::vector<Ref<Component>> pendingWake;
    std::vector<Ref<GameObject>> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    std::vector<DelayedDestroy> delayed;
    std::unique_ptr<PendingScene> pendingScene;
    unsigned epoch = 1;
    // Bumped by everything that can take a component out of a pass once it
    // has been gathered: activation, enabling, destruction, scene loads.
    uint64_t liveChanges = 0;
    // Bumped by everything that can change which of the components already
    // there a pass takes, or their order: the above and objects moved.
    uint64_t shapeChanges = 0;
    // Bumped by objects and components made or woken: they join the tree at
    // its end of their parent and take part in no pass before their Start.
    uint64_t additions = 0;
    // Bumped by every Start run.
    uint64_t startsRun = 0;
    // One walk of the tree serves the start pass and the three frame passes:
    // every woken, enabled component of an active object that is waiting for
    // its Start or has a per-frame call of its own (as far as is known), in
    // tree order, as of the counters beside it.
    std::vector<Component*> walked;
    uint64_t walkedShape = ~uint64_t{0}, walkedAdditions = ~uint64_t{0};
    // What each frame pass (fixed, update, late) takes from the walk, reused
    // while nothing it depends on changed; `passRunning` guards a pass that
    // nests in itself, which walks the tree afresh.
    std::array<std::vector<Component*>, 3> passCache;
    std::array<uint64_t, 3> passShape{~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
    std::array<uint64_t, 3> passStarts{};
    std::array<bool, 3> passRunning{};
    // Gathering lists, one per nesting level of passes, kept between frames.
    std::vector<std::vector<Component*>> passLists;
    std::vector<std::vector<GameObject*>> passStacks;
    size_t passDepth = 0;
};
State& S() {
    static State s;
    return s;
}

bool alive(const Component* c) { return c && !c->IsDestroyed() && !c->IsPendingDestroy(); }

void collectSubtree(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (auto& ch : g->children()) collectSubtree(ch.get(), out);
}
}  // namespace

void SceneTree::Wake(Component* c) {
    if (c->awoken_ || !c->gameObject || !c->gameObject->activeInHierarchy()) return;
    c->awoken_ = true;
    ++S().additions;
    c->Awake();
    if (alive(c) && !c->gameObject->IsPendingDestroy() && c->enabled() && c->gameObject->activeInHierarchy() &&
        !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
    }
}

// Applies an activation change to obj and the part of its subtree whose
// effective state follows it (children switched off themselves stay off).
void SceneTree::PropagateActive(GameObject* obj, bool nowActive) {
    auto comps = obj->components();
    for (auto& sp : comps) {
        Component* c = sp.get();
        if (!alive(c)) continue;
        if (nowActive) {
            if (!c->awoken_) {
                if (SceneTree::Building()) continue;  // woken when the build ends
                Wake(c);
            } else if (c->enabled() && !c->enableCalled_) {
                c->enableCalled_ = true;
                c->OnEnable();
            }
        } else {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            RoutineRunner::StopAll(c);
        }
    }
    auto children = obj->children();
    for (auto& ch : children)
        if (ch->activeSelf()) PropagateActive(ch.get(), nowActive);
}

unsigned SceneTree::Epoch() { return S().epoch; }

void SceneTree::Reset() {
    State& s = S();
    s.pendingWake.clear();
    s.destroyQueue.clear();
    s.componentDestroyQueue.clear();
    s.delayed.clear();
    s.pendingScene.reset();
    s.buildDepth = 0;
    s.startsPending = true;
    ++s.liveChanges;
    ++s.shapeChanges;
    // Objects go without callbacks: a reset is the end of a run or a test.
    s.active = std::make_unique<Scene>("");
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    ++s.epoch;
}

Scene& SceneTree::Active() { return *S().active; }
Scene& SceneTree::Persistent() { return *S().persistent; }

std::vector<GameObject*> SceneTree::AllRoots() {
    std::vector<GameObject*> out;
    for (auto& r : S().active->roots) out.push_back(r.get());
    for (auto& r : S().persistent->roots) out.push_back(r.get());
    return out;
}

void SceneTree::BeginBuild() { ++S().buildDepth; }
bool SceneTree::Building() { return S().buildDepth > 0; }

void SceneTree::EndBuild(GameObject*) {
    State& s = S();
    if (s.buildDepth > 0) --s.buildDepth;
    if (s.buildDepth > 0) return;
    // Waking may build more (a component that instantiates in Awake); those
    // land in the list too and are woken in the same pass.
    for (size_t i = 0; i < s.pendingWake.size(); ++i) {
        Component* c = s.pendingWake[i].get();
        if (alive(c)) Wake(c);
    }
    s.pendingWake.clear();
}

namespace {
// Borrows this nesting level's gathering lists for the length of a pass.
struct PassBuffers {
    std::vector<Component*>& list;
    std::vector<GameObject*>& stack;
    static std::vector<Component*>& ListAt(size_t depth) {
        auto& lists = S().passLists;
        if (lists.size() <= depth) lists.resize(depth + 1);
        return lists[depth];
    }
    static std::vector<GameObject*>& StackAt(size_t depth) {
        auto& stacks = S().passStacks;
        if (stacks.size() <= depth) stacks.resize(depth + 1);
        return stacks[depth];
    }
    PassBuffers() : list(ListAt(S().passDepth)), stack(StackAt(S().passDepth)) {
        ++S().passDepth;
        list.clear();
        stack.clear();
    }
    ~PassBuffers() {
        --S().passDepth;
        list.clear();
    }
    PassBuffers(const PassBuffers&) = delete;
    PassBuffers& operator=(const PassBuffers&) = delete;
};

// Every object of the loaded scenes in tree order (pre-order, the active
// scene first), skipping what is being destroyed and, when asked, what is
// switched off along with its subtree; `take` sees each object's components.
template <class Take>
void Gather(std::vector<GameObject*>& stack, bool activeOnly, Take take) {
    const auto& active = S().active->roots;
    const auto& persistent = S().persistent->roots;
    for (auto it = persistent.rbegin(); it != persistent.rend(); ++it) stack.push_back(it->get());
    for (auto it = active.rbegin(); it != active.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (g->IsPendingDestroy()) continue;
        if (activeOnly && !g->activeSelf()) continue;
        take(g);
        const auto& children = g->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
    }
}
}  // namespace

void SceneTree::OnTreeChanged() { ++S().shapeChanges; }
uint64_t SceneTree::ChangeStamp() {
    const State& s = S();
    return s.shapeChanges + s.additions + s.liveChanges + s.epoch;
}
void SceneTree::OnObjectMade() { ++S().additions; }

void SceneTree::OnComponentAttached(Component* c) {
    S().startsPending = true;
    ++S().additions;
    if (Building()) S().pendingWake.push_back(c);
    else Wake(c);
}

void SceneTree::OnActiveChanged(GameObject* obj, bool wasActive) {
    S().startsPending = true;
    ++S().liveChanges;
    ++S().shapeChanges;
    bool now = obj->activeInHierarchy();
    if (now == wasActive) return;
    PropagateActive(obj, now);
}

void SceneTree::OnEnabledChanged(Component* c, bool) {
    S().startsPending = true;
    ++S().liveChanges;
    ++S().shapeChanges;
    if (!c->awoken_ || !c->gameObject || !c->gameObject->activeInHierarchy()) return;
    if (c->enabled() && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
    } else if (!c->enabled() && c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

void SceneTree::AddRoot(std::shared_ptr<GameObject> obj, Scene* scene) {
    GameObject* raw = obj.get();
    raw->parent_ = nullptr;
    // At the end of the roots: nothing already there changes its order (a
    // moved object was detached first, which counts as a change).
    ++S().additions;
    scene->roots.push_back(std::move(obj));
    SetSceneRecursive(raw, scene);
}

std::shared_ptr<GameObject> SceneTree::Detach(GameObject* obj) {
    std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (obj->parent_) list = &obj->parent_->children_;
    else if (obj->scene_) list = &obj->scene_->roots;
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [obj](auto& p) { return p.get() == obj; });
    if (it == list->end()) return nullptr;
    auto sp = *it;
    list->erase(it);
    obj->parent_ = nullptr;
    ++S().shapeChanges;
    return sp;
}

void SceneTree::SetSceneRecursive(GameObject* obj, Scene* scene) {
    obj->scene_ = scene;
    for (auto& ch : obj->children_) SetSceneRecursive(ch.get(), scene);
}

void SceneTree::MarkDestroy(GameObject* obj) {
    if (!obj || obj->pendingDestroy_ || obj->destroyed_) return;
    obj->pendingDestroy_ = true;
    ++S().liveChanges;
    ++S().shapeChanges;
    S().destroyQueue.push_back(obj);
}

void SceneTree::MarkDestroy(Component* c) {
    if (!c || c->pendingDestroy_ || c->destroyed_) return;
    c->pendingDestroy_ = true;
    GameObject::ComponentsChanged();
    ++S().liveChanges;
    ++S().shapeChanges;
    S().componentDestroyQueue.push_back(c);
}

void SceneTree::DestroyAfter(GameObject* obj, float gameSeconds) {
    S().delayed.push_back({obj, Time::time + gameSeconds});
}

void SceneTree::MoveToPersistent(GameObject* obj) {
    GameObject* root = obj;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == S().persistent.get()) return;
    auto sp = Detach(root);
    if (!sp) return;
    AddRoot(std::move(sp), S().persistent.get());
}

// Calls OnDisable and OnDestroy for a whole subtree, then marks every object
// and component as destroyed; the caller drops the owning pointer.
void SceneTree::TearDown(GameObject* root) {
    ++S().liveChanges;
    ++S().shapeChanges;
    std::vector<GameObject*> objs;
    collectSubtree(root, objs);
    for (GameObject* g : objs) {
        g->pendingDestroy_ = true;
        for (auto& c : g->components()) {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* g : objs) {
        for (auto& c : g->components()) {
            if (c->awoken_ && !c->destroyed_) c->OnDestroy();
            TimerService::CancelAll(c.get());
            RoutineRunner::StopAll(c.get());
            c->destroyed_ = true;
        }
    }
    for (GameObject* g : objs) g->destroyed_ = true;
}

void SceneTree::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    ++S().liveChanges;
    ++S().shapeChanges;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    TimerService::CancelAll(c);
    RoutineRunner::StopAll(c);
    c->destroyed_ = true;
    GameObject* g = c->gameObject;
    if (g) {
        auto& list = g->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        GameObject::ComponentsChanged();
    }
}

void SceneTree::TickDelayedDestroys() {
    auto& d = S().delayed;
    for (size_t i = 0; i < d.size();) {
        if (!d[i].obj) { d.erase(d.begin() + i); continue; }
        if (Time::time + 1e-6 >= d[i].due) {
            MarkDestroy(d[i].obj.get());
            d.erase(d.begin() + i);
            continue;
        }
        ++i;
    }
}

void SceneTree::Flush() {
    State& s = S();
    // Handlers of OnDestroy may destroy more; keep going until quiet.
    for (int guard = 0; guard < 64 && (!s.destroyQueue.empty() || !s.componentDestroyQueue.empty()); ++guard) {
        auto comps = std::move(s.componentDestroyQueue);
        s.componentDestroyQueue.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyComponentNow(c);
        auto objs = std::move(s.destroyQueue);
        s.destroyQueue.clear();
        for (auto& r : objs) {
            GameObject* g = r.get();
            if (!g) continue;
            // Hold the object until its subtree has been torn down.
            std::shared_ptr<Object> hold = g->shared_from_this();
            TearDown(g);
            Detach(g);
        }
    }
    if (s.pendingScene) {
        auto pending = std::move(s.pendingScene);
        LoadNow(pending->name, pending->build);
    }
}

void SceneTree::RequestSceneChange(std::string name, std::function<void()> build) {
    S().pendingScene = std::make_unique<PendingScene>(PendingScene{std::move(name), std::move(build)});
}

bool SceneTree::SceneChangePending() { return S().pendingScene != nullptr; }

void SceneTree::LoadNow(const std::string& name, const std::function<void()>& build) {
    State& s = S();
    ++s.liveChanges;
    ++s.shapeChanges;
    auto old = std::move(s.active);
    s.active = std::make_unique<Scene>(name);
    for (auto& r : old->roots) TearDown(r.get());
    old.reset();
    s.destroyQueue.clear();
    s.delayed.clear();
    Time::sceneLoadTime = Time::time;
    BeginBuild();
    if (build) build();
    EndBuild(nullptr);
}

void SceneTree::ForEachComponent(const std::function<void(Component*)>& fn, bool activeOnly) {
    // Components are freed only at the end-of-frame flush (destroying marks
    // them, scene loads wait for the flush), so plain pointers gathered here
    // stay valid for the whole pass; one destroyed meanwhile reads as pending.
    // Handles would cost two atomic updates per component and pass.
    PassBuffers buf;
    Gather(buf.stack, activeOnly, [&](GameObject* g) {
        for (auto& c : g->components())
            if (c->awoken_ && !c->IsPendingDestroy() && (!activeOnly || c->enabled())) buf.list.push_back(c.get());
    });
    for (Component* c : buf.list) {
        if (c->IsPendingDestroy() || c->IsDestroyed()) continue;
        if (activeOnly && !c->isActiveAndEnabled()) continue;
        fn(c);
    }
}

// The one walk the start pass and the frame passes share, made again only
// when something it depends on changed since.
const std::vector<Component*>& SceneTree::Walked() {
    constexpr uint8_t kNoFrameCall = Component::kNoUpdate | Component::kNoFixedUpdate | Component::kNoLateUpdate;
    State& st = S();
    if (st.walkedShape != st.shapeChanges || st.walkedAdditions != st.additions) {
        PassBuffers buf;
        st.walked.clear();
        Gather(buf.stack, true, [&](GameObject* g) {
            for (auto& c : g->components()) {
                Component* p = c.get();
                if (!p->awoken_ || p->IsPendingDestroy() || !p->enabled()) continue;
                // Started with no per-frame call of its own: no pass will ever want it.
                if (p->started_ && (p->noop_ & kNoFrameCall) == kNoFrameCall) continue;
                st.walked.push_back(p);
            }
        });
        st.walkedShape = st.shapeChanges;
        st.walkedAdditions = st.additions;
    }
    return st.walked;
}

// A frame pass: every started, enabled component of an active object whose
// class has a call of its own for this pass, in tree order. What was
// gathered is still live until something is switched off, disabled or
// destroyed; from then on each one is checked again before its call.
//
// The pass takes its components from the shared walk of the tree. Objects
// and components made since the walk need not be in it: they join the tree
// after everything already there and take part only once started, and the
// start pass walks again first.
template <class Call>
void SceneTree::RunPass(int pass, uint8_t noopBit, Call call) {
    State& st = S();
    auto takes = [noopBit](const Component* c) {
        return c->awoken_ && c->started_ && !(c->noop_ & noopBit) && !c->IsPendingDestroy() && c->enabled();
    };
    const auto k = static_cast<size_t>(pass);
    const bool nested = st.passRunning[k];
    std::optional<PassBuffers> fresh;
    std::vector<Component*>* list = &st.passCache[k];
    if (nested) {
        fresh.emplace();
        Gather(fresh->stack, true, [&](GameObject* g) {
            for (auto& c : g->components())
                if (takes(c.get())) fresh->list.push_back(c.get());
        });
        list = &fresh->list;
    } else if (st.passShape[k] != st.shapeChanges || st.passStarts[k] != st.startsRun) {
        if (st.walkedShape != st.shapeChanges) Walked();
        list->clear();
        for (Component* c : st.walked)
            if (takes(c)) list->push_back(c);
        st.passShape[k] = st.shapeChanges;
        st.passStarts[k] = st.startsRun;
    }
    if (!nested) st.passRunning[k] = true;
    const uint64_t gathered = st.liveChanges;
    bool recheck = false;
    for (Component* c : *list) {
        recheck = recheck || st.liveChanges != gathered;
        if (recheck && (c->IsPendingDestroy() || c->IsDestroyed() || !c->isActiveAndEnabled())) continue;
        call(c);
        // Its class turned out to have no call of its own: take the list again.
        if (c->noop_ & noopBit) st.passShape[k] = ~uint64_t{0};
    }
    if (!nested) st.passRunning[k] = false;
}

void SceneTree::RunStarts() {
    // Everything made before this pass gets its Start before any Update.
    if (!S().startsPending) return;
    S().startsPending = false;
    std::vector<Ref<Component>> list;
    for (Component* c : Walked())
        if (!c->started_) list.emplace_back(c);
    for (auto& r : list) {
        Component* c = r.get();
        if (!c || c->started_ || !c->isActiveAndEnabled() || c->IsPendingDestroy()) continue;
        c->started_ = true;
        ++S().startsRun;
        c->Start();
    }
}

void SceneTree::RunFixedUpdates() {
    RunPass(0, Component::kNoFixedUpdate, [](Component* c) { c->FixedUpdate(); });
}
void SceneTree::RunUpdates() {
    RunPass(1, Component::kNoUpdate, [](Component* c) { c->Update(); });
}
void SceneTree::RunLateUpdates() {
    RunPass(2, Component::kNoLateUpdate, [](Component* c) { c->LateUpdate(); });
}
