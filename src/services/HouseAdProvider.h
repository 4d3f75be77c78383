#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The game's own advertising service: every advertisement is a full-screen
// house advertisement for the game itself. A rewarded one runs a few seconds
// with a visible countdown and a close button (closing early is a skip); an
// interstitial is the same without a reward.
//
// Like an outside service it loads on a worker thread, is ready only after a
// short load, and reports completion from that worker thread, so whoever
// listens must hand the result to the main loop (MainLoopQueue).
//
// Threads: Initialize, Show, Finish, Tick and the readiness queries belong to
// the main thread; the listener is called on the worker thread; SetListener
// may be called from any thread and returns only once no call of the old
// listener is running.
class HouseAdProvider {
public:
    enum class Kind { Rewarded = 0, Interstitial = 1 };
    enum class Event { InterstitialCompleted, RewardedCompleted, RewardedSkipped };
    using Listener = std::function<void(Event)>;

    // One advertisement: its headline and line of text (localized terms) and
    // the picture it shows.
    struct Creative {
        std::string title, body, picture;
        std::string figure, animation;  // a skeleton shown beside the picture, if any
    };

    // Seconds, on the real-time clock (the battle may stand still behind an
    // advertisement).
    float loadSeconds = 1.0f;
    float retrySeconds = 5.0f;
    float rewardedSeconds = 5.0f;
    float interstitialSeconds = 3.0f;
    // Where the worker reads the advertisements from.
    std::string creativesPath;

    HouseAdProvider();
    ~HouseAdProvider();  // stops and joins the worker
    HouseAdProvider(const HouseAdProvider&) = delete;
    HouseAdProvider& operator=(const HouseAdProvider&) = delete;

    // Starts the worker and the first loads. Further calls do nothing.
    void Initialize();
    bool IsInitialized() const;
    bool IsReady(Kind kind) const;
    bool IsShowing() const;

    // Shows a loaded advertisement over the current scene. False (nothing
    // shown) when none of that kind is ready or one is already showing.
    bool Show(Kind kind, const std::string& placement = "");
    // The advertisement window is done: watched to the end or closed early.
    // Reports the matching event from the worker and starts the next load.
    void Finish(Kind kind, bool watchedToEnd);

    void SetListener(Listener listener);
    // Advances loads and retries; called once per frame by the services
    // holder with the real frame time.
    void Tick(float realDeltaTime);
    // Blocks until the worker has nothing left to do. For tests and the
    // console; never called by the game's own frame.
    void WaitIdle();

    // The advertisement a load picked, for the window and tests.
    const Creative& CurrentCreative(Kind kind) const;
    // How many loads the worker finished (successful or not).
    int LoadsFinished() const;
    // The template of the advertisement window.
    static constexpr const char* WindowTemplate = "Services/HouseAd";

    // The advertisements a creatives file lists; false with the reason when
    // it cannot be read. Safe on any thread (the worker uses it).
    static bool ReadCreatives(const std::string& path, std::vector<Creative>& out, std::string& error);

private:
    struct Shared;
    void RequestLoad(Kind kind);
    void OnLoaded(Kind kind, bool ok, Creative creative, const std::string& error);
    void Post(std::function<void()> job);
    void WorkerMain();

    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    struct Slot {
        bool loading = false;
        bool loaded = false;      // the worker delivered a creative
        float timer = 0;          // seconds until the load may count as done
        float retry = -1;         // seconds until a failed load is tried again
        Creative creative;
    };
    Slot slots_[2];
    bool initialized_ = false;
    bool showing_ = false;
    int next_ = 0;  // rotation through the advertisements
};
