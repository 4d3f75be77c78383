#include "services/HouseAdProvider.h"
#include <fstream>
#include <nlohmann/json.hpp>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Threads.h"
#include "platform/system/AppServices.h"
#include "services/HouseAdWindow.h"
#include "services/MainLoopQueue.h"

// What the worker thread and the main thread share. The worker holds it by
// shared pointer, so it outlives a provider that is being torn down; the
// main thread clears `owner` before the provider goes, and the results the
// worker queues check it on the main loop.
struct HouseAdProvider::Shared {
    std::mutex jobsMutex;
    std::condition_variable jobsChanged;
    std::deque<std::function<void()>> jobs;
    bool stop = false;
    bool busy = false;

    std::mutex listenerMutex;
    Listener listener;

    std::atomic<int> loadsFinished{0};
    HouseAdProvider* owner = nullptr;  // main thread only
};

namespace {
int slotOf(HouseAdProvider::Kind k) { return static_cast<int>(k); }
}  // namespace

HouseAdProvider::HouseAdProvider() : shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
    creativesPath = std::string(BLADEGUARD_ASSET_DIR) + "/ads/HouseAds.json";
}

HouseAdProvider::~HouseAdProvider() {
    shared_->owner = nullptr;
    {
        std::lock_guard<std::mutex> lock(shared_->jobsMutex);
        shared_->stop = true;
        shared_->jobs.clear();
    }
    shared_->jobsChanged.notify_all();
    if (worker_.joinable()) worker_.join();
}

void HouseAdProvider::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    if (Threads::Available()) worker_ = std::thread([this] { WorkerMain(); });
    RequestLoad(Kind::Rewarded);
    RequestLoad(Kind::Interstitial);
}

bool HouseAdProvider::IsInitialized() const { return initialized_; }

bool HouseAdProvider::IsReady(Kind kind) const {
    const Slot& s = slots_[slotOf(kind)];
    return initialized_ && s.loaded && s.timer <= 0;
}

bool HouseAdProvider::IsShowing() const { return showing_; }

const HouseAdProvider::Creative& HouseAdProvider::CurrentCreative(Kind kind) const {
    return slots_[slotOf(kind)].creative;
}

int HouseAdProvider::LoadsFinished() const { return shared_->loadsFinished.load(); }

void HouseAdProvider::Post(std::function<void()> job) {
    if (!Threads::Available()) {
        // A build without threads: the job runs here; its results still
        // reach the main loop through the queue.
        if (!shared_->stop) job();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(shared_->jobsMutex);
        if (shared_->stop) return;
        shared_->jobs.push_back(std::move(job));
    }
    shared_->jobsChanged.notify_all();
}

void HouseAdProvider::WorkerMain() {
    std::shared_ptr<Shared> s = shared_;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(s->jobsMutex);
            s->jobsChanged.wait(lock, [&] { return s->stop || !s->jobs.empty(); });
            if (s->stop) return;
            job = std::move(s->jobs.front());
            s->jobs.pop_front();
            s->busy = true;
        }
        job();
        {
            std::lock_guard<std::mutex> lock(s->jobsMutex);
            s->busy = false;
        }
        s->jobsChanged.notify_all();
    }
}

void HouseAdProvider::WaitIdle() {
    if (!worker_.joinable()) return;
    std::unique_lock<std::mutex> lock(shared_->jobsMutex);
    shared_->jobsChanged.wait(lock, [&] { return shared_->stop || (shared_->jobs.empty() && !shared_->busy); });
}

bool HouseAdProvider::ReadCreatives(const std::string& path, std::vector<Creative>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        error = path + " is not a list of advertisements";
        return false;
    }
    out.clear();
    for (const auto& e : j) {
        if (!e.is_object()) continue;
        Creative c;
        c.title = e.value("title", "");
        c.body = e.value("body", "");
        c.picture = e.value("picture", "");
        c.figure = e.value("figure", "");
        c.animation = e.value("animation", "");
        if (c.title.empty()) continue;
        out.push_back(std::move(c));
    }
    if (out.empty()) {
        error = path + " lists no advertisement";
        return false;
    }
    return true;
}

void HouseAdProvider::RequestLoad(Kind kind) {
    Slot& slot = slots_[slotOf(kind)];
    slot.loading = true;
    slot.loaded = false;
    slot.retry = -1;
    slot.timer = loadSeconds;
    // Read here: the stored settings belong to the main thread.
    const bool online = AppServices::IsNetworkReachable();
    const int pick = next_++;
    std::weak_ptr<Shared> weak = shared_;
    const std::string path = creativesPath;
    Post([weak, kind, online, pick, path] {
        auto s = weak.lock();
        if (!s) return;
        Creative c;
        std::string error;
        bool ok = false;
        if (!online) {
            error = "no network";
        } else {
            std::vector<Creative> all;
            ok = ReadCreatives(path, all, error);
            if (ok) c = all[static_cast<size_t>(pick) % all.size()];
        }
        s->loadsFinished.fetch_add(1);
        MainLoopQueue::Enqueue([weak, kind, ok, c = std::move(c), error] {
            if (auto sh = weak.lock())
                if (sh->owner) sh->owner->OnLoaded(kind, ok, c, error);
        });
    });
}

void HouseAdProvider::OnLoaded(Kind kind, bool ok, Creative creative, const std::string& error) {
    Slot& slot = slots_[slotOf(kind)];
    if (!slot.loading) return;
    slot.loading = false;
    if (ok) {
        slot.loaded = true;
        slot.creative = std::move(creative);
        return;
    }
    // Offline is the usual reason and not worth an error line every few
    // seconds; a broken advertisements file is.
    if (error != "no network") Log::Error("House advertisement: " + error);
    slot.retry = retrySeconds;
}

void HouseAdProvider::Tick(float dt) {
    if (!initialized_) return;
    // Work handed to the worker in an earlier frame is done by now: its jobs
    // take microseconds, so this never waits in play, and it keeps every
    // answer on the same frame however busy the machine is (scripts and
    // tests run on a simulated clock much faster than real time).
    WaitIdle();
    for (int k = 0; k < 2; ++k) {
        Slot& slot = slots_[k];
        if (slot.timer > 0) slot.timer -= dt;
        if (slot.retry >= 0) {
            slot.retry -= dt;
            if (slot.retry < 0) RequestLoad(static_cast<Kind>(k));
        }
    }
}

bool HouseAdProvider::Show(Kind kind, const std::string& placement) {
    if (showing_ || !IsReady(kind)) return false;
    GameObject* window = Instantiate(WindowTemplate);
    HouseAdWindow* w = window ? window->GetComponent<HouseAdWindow>() : nullptr;
    if (!w) {
        if (window) Destroy(window);
        Log::Error("House advertisement: no window template");
        return false;
    }
    if (!placement.empty()) Log::Debug("House advertisement at " + placement);
    showing_ = true;
    Slot& slot = slots_[slotOf(kind)];
    slot.loaded = false;  // each loaded advertisement is shown once
    w->Setup(this, kind, slot.creative, kind == Kind::Rewarded ? rewardedSeconds : interstitialSeconds);
    return true;
}

void HouseAdProvider::Finish(Kind kind, bool watchedToEnd) {
    if (!showing_) return;
    showing_ = false;
    const Event e = kind == Kind::Interstitial ? Event::InterstitialCompleted
                    : watchedToEnd             ? Event::RewardedCompleted
                                               : Event::RewardedSkipped;
    std::weak_ptr<Shared> weak = shared_;
    Post([weak, e] {
        auto s = weak.lock();
        if (!s) return;
        std::lock_guard<std::mutex> lock(s->listenerMutex);
        if (s->listener) s->listener(e);
    });
    RequestLoad(kind);
}

void HouseAdProvider::SetListener(Listener listener) {
    Listener old;
    {
        std::lock_guard<std::mutex> lock(shared_->listenerMutex);
        old = std::exchange(shared_->listener, std::move(listener));
    }
}
