/*
 * Exercises game objects, components, scenes and singletons through a live Engine, one frame at a
 * time. Components defined here log their callbacks or count them, and the tests compare that
 * record with the expected order after engine.Frames or engine.Advance. Creation and activation
 * call back at once, while Start, destruction and scene changes are checked only after a frame has
 * run. Ref handles show whether an object still exists, since a raw pointer can't be read once its
 * object has been freed.
 */
#include <gtest/gtest.h>
#include <functional>
#include <utility>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Singleton.h"
#include "platform/core/Time.h"

namespace {
// Shared by the components in these tests. It outlives each Engine, so the fixture empties it
// before a test starts.
std::vector<std::string> g_calls;

// Logs each lifecycle callback as "id.Callback" in g_calls. Update and FixedUpdate are only
// counted, so that per-frame calls don't bury the lifecycle entries.
class Recorder : public Component {
    BG_COMPONENT(Recorder)
public:
    // Awake runs inside AddComponent on an active object, so an id assigned afterwards shows up
    // only in later entries. Inside a template the assignment comes first.
    std::string id = "r";
    int updates = 0, fixed = 0;
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed; }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_calls.push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_calls.push_back(id + ".Quit"); }
};

// Gives each test its own Engine. The member is constructed before SetUp runs, so anything logged
// while the engine was being built is cleared too.
class Fixture : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    Engine engine;
};
using SceneObjects = Fixture;

TEST_F(SceneObjects, LifecycleOrderAcrossAFrame) {
    auto* g = GameObject::Create("a");
    auto* r = g->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    engine.Frames(1);
    EXPECT_EQ(g_calls.back(), "r.Start");
    EXPECT_EQ(r->updates, 1);
    g->SetActive(false);
    engine.Frames(1);
    EXPECT_EQ(r->updates, 1) << "inactive objects get no Update";
    g->SetActive(true);
    Destroy(g);
    // The object was switched back on just before, so it is still active and enabled when the
    // flush reaches it. That is why one more OnDisable is logged ahead of OnDestroy.
    EXPECT_TRUE(Ref<GameObject>(g)) << "destroy is deferred to the end of the frame";
    Ref<Recorder> ref(r);
    engine.Frames(1);
    EXPECT_FALSE(ref);
    // The last four entries are SetActive(false), SetActive(true) and then the two from the flush.
    // No second Start appears between them: switching an object back on doesn't repeat it.
    std::vector<std::string> tail(g_calls.end() - 4, g_calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneObjects, TemplateFieldsAreSetBeforeAwakeAndStartWaitsForTheWholeBuild) {
    // The builder sets each id after AddComponent, yet the log below shows those ids in Awake. The
    // callbacks must therefore be held back until the builder has returned its root.
    Resources::RegisterTemplate("Test/pair", [] {
        auto* root = GameObject::Create("pair");
        root->AddComponent<Recorder>()->id = "first";
        auto* child = GameObject::Create("child", root);
        child->AddComponent<Recorder>()->id = "second";
        return root;
    });
    auto* parent = GameObject::Create("parent");
    GameObject* made = Instantiate("Test/pair", {2, 3, 0}, 90, parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), parent);
    EXPECT_FLOAT_EQ(made->transform.position().x, 2);
    // Parent before child, with Awake and OnEnable paired for each component. No Start is listed
    // because no frame has run yet.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
    // An unregistered template name gives null, so callers have to check the result.
    EXPECT_EQ(Instantiate("Test/none"), nullptr);
}

TEST_F(SceneObjects, InactiveChildWakesOnFirstActivation) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root);
    child->SetActive(false);
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    root->SetActive(false);
    // The child's own flag is now on, but it counts as active only when its ancestors are too.
    // Awake therefore waits for the root to be switched on.
    child->SetActive(true);
    EXPECT_TRUE(g_calls.empty()) << "parent still inactive";
    root->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(SceneObjects, HierarchyTransformAndSiblings) {
    auto* p = GameObject::Create("p");
    p->transform.localPosition = {10, 0, 0};
    p->transform.localRotationZ = 90;
    p->transform.localScale = {2, 2, 1};
    auto* c = GameObject::Create("c", p);
    c->transform.localPosition = {1, 0, 0};
    // The child's local (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2) and then
    // offset by (10, 0), which gives (10, 2) in the world.
    EXPECT_NEAR(c->transform.position().x, 10, 1e-5);
    EXPECT_NEAR(c->transform.position().y, 2, 1e-5);
    // Passing true keeps the world pose, so with no parent the local values become the world ones:
    // y is 2 and the scale is 2. Reattaching the same way brings local x back to 1.
    c->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform.localPosition.y, 2, 1e-5);
    EXPECT_NEAR(c->transform.localScale.x, 2, 1e-5);
    c->SetParent(p, true);
    EXPECT_NEAR(c->transform.localPosition.x, 1, 1e-5);
    auto* d = GameObject::Create("d", p);
    auto* e = GameObject::Create("e", p);
    e->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), e);
    // Moving e to the front makes the order e, c, d, so d has index 2.
    EXPECT_EQ(d->GetSiblingIndex(), 2);
    EXPECT_EQ(p->FindChild("d"), d);
    // At this point c is a child of p, so p can't go below it.
    p->SetParent(c);  // would make a cycle: refused
    EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(SceneObjects, FindByTagNameAndType) {
    auto* a = GameObject::Create("hero");
    a->tag = "Player";
    a->AddComponent<Recorder>();
    auto* b = GameObject::Create("hidden");
    b->tag = "Player";
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    // Both objects carry the tag, but the search passes over the inactive one.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(GameObject::Find("hero"), a);
    EXPECT_EQ(FindObjectOfType<Recorder>(), a->GetComponent<Recorder>());
}

TEST_F(SceneObjects, DestroyAfterDelayUsesGameTime) {
    auto* g = GameObject::Create("x");
    Ref<GameObject> ref(g);
    Destroy(g, 1.0f);
    Time::timeScale = 0.5f;
    // At half speed 1.5 s of real time is 0.75 s of game time, short of the 1 s delay. The next
    // 0.6 s adds 0.3 and brings it to 1.05.
    engine.Advance(1.5f);
    EXPECT_TRUE(ref) << "0.75 s of game time so far";
    engine.Advance(0.6f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneObjects, DestroyingInsideOnDestroyAndDuringUpdateIsSafe) {
    // Each Killer destroys the other object as well as its own, so the same object can be queued
    // more than once in a pass. OnDestroy also creates an object while the flush is still going
    // on.
    struct Killer : Component {
        BG_COMPONENT(Killer)
        Ref<GameObject> other;
        void Update() override { if (other) Destroy(other.get()); Destroy(gameObject); }
        void OnDestroy() override { GameObject::Create("made while dying"); }
    };
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->AddComponent<Killer>()->other = b;
    b->AddComponent<Killer>()->other = a;
    // The second frame runs with whatever the first flush created or left behind, which would
    // expose a stale entry in the passes.
    engine.Frames(2);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
}

// An Update that switches off, disables or destroys other components takes them out of
// the same pass, wherever they come in the tree; the rest still get theirs,
// and what was switched back on is called again from the next frame.
TEST_F(SceneObjects, APassSkipsWhatAnEarlierCallTookOut) {
    struct Hook : Component {
        BG_COMPONENT(Hook)
        std::function<void()> act;  // may replace itself
        void Update() override {
            if (!act) return;
            // Runs a copy because the callable sets act to null. Called directly, it would destroy
            // its own captures while still using them.
            auto run = act;
            run();
        }
    };
    auto* first = GameObject::Create("first")->AddComponent<Hook>();
    auto* parent = GameObject::Create("parent");
    auto* under = GameObject::Create("under", parent)->AddComponent<Recorder>();
    auto* off = GameObject::Create("off")->AddComponent<Recorder>();
    auto* gone = GameObject::Create("gone")->AddComponent<Recorder>();
    auto* kept = GameObject::Create("kept")->AddComponent<Recorder>();
    auto* last = GameObject::Create("last")->AddComponent<Hook>();
    // Gets every Start out of the way and gives each Recorder one update, the baseline for the
    // counts below.
    engine.Frames(1);
    ASSERT_EQ(kept->updates, 1);
    // The destroyed one is read at the end of the pass, before the flush frees it.
    int goneUpdates = -1;
    // Runs from the first object's Update, so the objects it takes out would all have had their
    // turn later in the same pass.
    first->act = [&] {
        parent->SetActive(false);
        off->SetEnabled(false);
        Destroy(gone);
        first->act = nullptr;
        last->act = [&] {
            // After the frame, gone points to freed memory. Its count is therefore copied here by
            // the last object in the pass, and the -1 would remain if this callback never ran.
            goneUpdates = gone->updates;
            last->act = nullptr;
        };
    };
    engine.Frames(1);
    EXPECT_EQ(under->updates, 1);
    EXPECT_EQ(off->updates, 1);
    EXPECT_EQ(goneUpdates, 1);
    // The untouched Recorder reaches 2, which shows that the pass carried on after others were
    // taken out.
    EXPECT_EQ(kept->updates, 2);
    parent->SetActive(true);
    off->SetEnabled(true);
    engine.Frames(1);
    EXPECT_EQ(under->updates, 2);
    EXPECT_EQ(off->updates, 2);
    EXPECT_EQ(kept->updates, 3);
}

// The passes follow the tree as it is in each frame, even when nothing but
// its shape changed: a new child, a reordering of siblings, a move under a
// switched-off parent, a component added to an object already updating.
TEST_F(SceneObjects, PassesFollowTheTreeFromFrameToFrame) {
    struct Order : Component {
        BG_COMPONENT(Order)
        std::string id;
        void Update() override { g_calls.push_back(id); }
    };
    auto make = [](GameObject* g, const std::string& id) { g->AddComponent<Order>()->id = id; };
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    make(a, "a");
    make(b, "b");
    // Runs one frame and returns the ids in call order. Entries with a dot, the form Recorder
    // logs, are dropped, so ids used here must not contain one.
    auto frame = [&] {
        g_calls.clear();
        engine.Frames(1);
        std::vector<std::string> seen;
        for (auto& c : g_calls)
            if (c.find('.') == std::string::npos) seen.push_back(c);
        return seen;
    };
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b"}));
    b->SetAsFirstSibling();
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "a"}));
    make(GameObject::Create("child", b), "child");
    frame();  // its Start
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "child", "a"}));
    // A second component on the same object is called right after the first, so a2 follows a.
    make(a, "a2");
    frame();
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "child", "a", "a2"}));
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    // The object's own flag is still on, but its new parent is inactive, so both of its components
    // drop out of the pass.
    a->SetParent(off);
    EXPECT_EQ(frame(), (std::vector<std::string>{"b", "child"}));
}

// The start pass and the frame passes share one walk of the tree, taken
// again only when it may be out of date. Objects made during a pass take
// part from their Start on, in their place in the tree (here in the middle
// of it); one switched on during Update gets its LateUpdate that frame.
TEST_F(SceneObjects, ObjectsMadeOrSwitchedOnDuringAFrameTakeTheirPlaceInThePasses) {
    // Static because member functions of a local class can't use the automatic variables of the
    // function around it.
    static std::vector<std::string> seen;
    struct Calls : Component {
        BG_COMPONENT(Calls)
        std::string id;
        std::function<void()> onUpdate;
        void Update() override {
            seen.push_back(id);
            // The callback is taken out before it is called, so it runs once and a new one can be
            // set for a later frame.
            if (auto f = std::exchange(onUpdate, nullptr)) f();
        }
        void LateUpdate() override { seen.push_back(id + " late"); }
    };
    auto make = [](GameObject* g, const std::string& id) {
        auto* c = g->AddComponent<Calls>();
        c->id = id;
        return c;
    };
    Calls* a = make(GameObject::Create("a"), "a");
    GameObject* p = GameObject::Create("p");
    make(GameObject::Create("c1", p), "c1");
    GameObject* sleeper = GameObject::Create("sleeper");
    make(sleeper, "sleeper");
    make(GameObject::Create("z"), "z");
    auto frame = [&] {
        // Clearing first means the returned copy holds the calls of this frame alone.
        seen.clear();
        engine.Frames(1);
        return seen;
    };
    frame();
    sleeper->SetActive(false);  // started, then switched off
    using L = std::vector<std::string>;
    EXPECT_EQ(frame(), (L{"a", "c1", "z", "a late", "c1 late", "z late"}));
    // Covers three positions at once: c2 goes under p in the middle of the tree, r becomes the
    // last root, and sleeper already sits between them and has had its Start.
    a->onUpdate = [&] {
        make(GameObject::Create("c2", p), "c2");
        make(GameObject::Create("r"), "r");
        sleeper->SetActive(true);
    };
    // The new c2 and r are missing because they haven't started. Sleeper has, so it joins the
    // LateUpdate pass, though it was off when the Update pass reached it.
    EXPECT_EQ(frame(), (L{"a", "c1", "z", "a late", "c1 late", "sleeper late", "z late"}));
    EXPECT_EQ(frame(), (L{"a", "c1", "c2", "sleeper", "z", "r", "a late", "c1 late", "c2 late", "sleeper late",
                          "z late", "r late"}));
    // Made and gone again before its Start: never called.
    a->onUpdate = [&] { Destroy(make(GameObject::Create("brief", p), "brief")->gameObject); };
    EXPECT_EQ(frame(), (L{"a", "c1", "c2", "sleeper", "z", "r", "a late", "c1 late", "c2 late", "sleeper late",
                          "z late", "r late"}));
    // Six objects with one Update and one LateUpdate each make 12, so brief left nothing behind.
    EXPECT_EQ(frame().size(), 12u);
}

TEST_F(SceneObjects, SceneLoadKeepsOnlyKeptAliveObjects) {
    SceneManager::RegisterScene("One", [] { GameObject::Create("inOne")->AddComponent<Recorder>()->id = "one"; });
    SceneManager::RegisterScene("Two", [] { GameObject::Create("inTwo"); });
    SceneManager::LoadScene("One");
    engine.Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
    auto* keep = GameObject::Create("service");
    DontDestroyOnLoad(keep);
    SceneManager::LoadScene("Two");
    engine.Frames(1);
    EXPECT_EQ(GameObject::Find("inOne"), nullptr);
    EXPECT_NE(GameObject::Find("inTwo"), nullptr);
    EXPECT_EQ(GameObject::Find("service"), keep);
    // Neither inTwo nor service has a Recorder, so the last entry comes from the unloading of
    // scene One.
    EXPECT_EQ(g_calls.back(), "one.OnDestroy");
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0, 1e-6);
    engine.Advance(1);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 1, 1e-3);
    // A name that was never registered is refused through the return value.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
}

TEST_F(SceneObjects, BackgroundLoadHoldsActivation) {
    SceneManager::RegisterScene("Big", [] { GameObject::Create("bigRoot"); });
    auto op = SceneManager::LoadSceneAsync("Big");
    op->allowSceneActivation = false;
    // Thirty frames are ample for the load to finish, yet progress stops at 0.9 and the scene's
    // builder doesn't run while activation is held back.
    engine.Frames(30);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(GameObject::Find("bigRoot"), nullptr);
    op->allowSceneActivation = true;
    engine.Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(GameObject::Find("bigRoot"), nullptr);
}

TEST_F(SceneObjects, ApplicationNotificationsReachComponents) {
    GameObject::Create("a")->AddComponent<Recorder>();
    // Drops the Awake and OnEnable entries so that only the notifications are compared.
    g_calls.clear();
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    engine.SendApplicationQuit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Pause", "r.Resume", "r.Quit"}));
}

// The unnamed namespace makes this a different type from the Service in ProcessResetTest.cpp, so
// the two don't share an instance.
class Service : public Singleton<Service> {
    BG_COMPONENT(Service)
};

TEST_F(SceneObjects, SingletonFirstWinsAndSurvivesSceneLoads) {
    SceneManager::RegisterScene("S", [] {});
    auto* first = GameObject::Create("svc1")->AddComponent<Service>();
    auto* second = GameObject::Create("svc2")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), first);
    // Taken while second is still alive; the raw pointer must not be used after the frame below.
    Ref<GameObject> secondObj(second->gameObject);
    SceneManager::LoadScene("S");
    engine.Frames(1);
    EXPECT_FALSE(secondObj);
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_TRUE(Service::HasInstance());
}

// Uses a bare Engine in place of the fixture and adds no Service itself, so the first Instance()
// call has to make the object, named after the class.
TEST(SingletonFresh, InstanceCreatesOneWhenNoneExists) {
    Engine engine;
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject->name, "Service");
    EXPECT_EQ(Service::Instance(), s);
}
}  // namespace
