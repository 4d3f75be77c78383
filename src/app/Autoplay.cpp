/*
 * Drives the running autoplayer once per frame and hands out its single live instance. Each update
 * first resets both helpers if the active scene changed, then deals with windows that cover the
 * screen, and otherwise passes the shared fingers and log to the battle helper in "GamePlay" or to
 * the menu helper elsewhere. The battle helper books results in the log, and a grown log triggers
 * the report.
 */
#include "app/Autoplay.h"
#include "platform/core/ConsoleClass.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "services/HouseAdWindow.h"

namespace {
Ref<Autoplay>& Live() {
    static Ref<Autoplay> live;  // weak: it reads as gone with its object
    return live;
}
}  // namespace

Autoplay* Autoplay::Instance() { return Live().get(); }

Autoplay* Autoplay::Begin() {
    if (Autoplay* a = Instance()) return a;
    GameObject* g = GameObject::Create("Autoplay");
    DontDestroyOnLoad(g);
    Autoplay* a = g->AddComponent<Autoplay>();
    Live() = Ref<Autoplay>(a);
    return a;
}

void Autoplay::End() {
    if (Autoplay* a = Instance()) {
        a->fingers_.LiftAll();
        Destroy(a->gameObject);
    }
    // Cleared at once, so a Begin() right after this builds a new player whenever Destroy takes
    // effect.
    Live() = Ref<Autoplay>();
}

std::string Autoplay::doing() const { return scene == "GamePlay" ? battle_.Doing() : menus_.Doing(); }

void Autoplay::Update() {
    const std::string now = SceneManager::ActiveSceneName();
    // Also true on the first update, since scene starts empty. The battle helper's Reset keeps its
    // won and lost tallies.
    if (now != scene) {
        fingers_.LiftAll();
        battle_.Reset();
        menus_.Reset();
        scene = now;
    }
    fingers_.BeginFrame();
    if (Interrupted()) return;
    if (scene == "GamePlay") battle_.Update(fingers_, log);
    else menus_.Update(scene, fingers_, log);
    if (!reportPath.empty() && log.Battles().size() != reported_) {
        // Marked before writing, so a failed write is logged once and next tried after another
        // battle.
        reported_ = log.Battles().size();
        std::string error;
        if (!log.WriteCsv(reportPath, error)) Log::Error("autoplay: " + error);
    }
}

bool Autoplay::Interrupted() {
    // The rating prompt and the house advertisements come over any screen.
    if (--interruptWait_ > 0) return true;
    // A rewarded video it asked for is watched to the end (closing it early
    // forfeits the reward); anything else that covers the screen is put off.
    if (HouseAdWindow* ad = FindObjectOfType<HouseAdWindow>(); ad && ad->kind == HouseAdProvider::Kind::Rewarded) {
        fingers_.LiftAll();
        return true;
    }
    for (const char* name : {"btnCloseAd", "btnLater"})
        if (fingers_.Tap(name)) {
            // The next 23 updates do nothing: the counter falls from 24 and blocks while above 0.
            interruptWait_ = 24;
            return true;
        }
    return false;
}

bool Autoplay::TraceTo(const std::string& path) {
    // Detached before the stream closes, so a failed open leaves tracing off.
    battle_.trace = nullptr;
    trace_.close();
    trace_.clear();
    trace_.open(path, std::ios::out | std::ios::trunc);
    if (!trace_) return false;
    battle_.trace = &trace_;
    return true;
}

// Update no longer runs to release a held control.
void Autoplay::OnDisable() { fingers_.LiftAll(); }
void Autoplay::OnDestroy() { fingers_.LiftAll(); }

void Autoplay::RegisterConsoleFields() {
    auto c = ConsoleClass<Autoplay>::Component();
    CONSOLE_FIELD(c, scene);
    c.Computed("doing", [](const Autoplay& a) { return a.doing(); });
    c.Computed("battles", [](const Autoplay& a) { return std::to_string(a.battles()); });
    c.Computed("won", [](const Autoplay& a) { return std::to_string(a.won()); });
    c.Computed("lost", [](const Autoplay& a) { return std::to_string(a.lost()); });
    c.Computed("upgrades", [](const Autoplay& a) { return std::to_string(a.upgrades()); });
}
