#pragma once
#include <functional>
#include <string>
#include <vector>

// Every piece of process-wide state that belongs to one run of the game (the
// scene, timers, live-instance lists, services, the game's own statics)
// registers here how it goes back to its start-of-run value. A new Engine
// runs them all, so a test, or the next run in the same process, starts from
// a clean world whatever ran before it.
//
// Register from the .cpp that owns the state, at namespace scope:
//
//   BG_ON_PROCESS_RESET(ProcessReset::kEngine) { S().pointers.clear(); }
//
// or, for state made on first use (templates), call Add once when it is made.
// Devices and loaded data that outlive runs (the display, the audio device,
// fonts, the settings store, registered templates and scenes) are not reset.
class ProcessReset {
public:
    // Stages run in this order; within a stage, in registration order.
    enum Stage {
        kWorld = 0,    // the scene tree and the clocks: objects go first
        kEngine = 10,  // engine modules: lists, routes, hooks, services
        kGame = 20,    // the game's own statics
    };

    static void Add(const char* name, std::function<void()> fn, int stage = kEngine);
    static void RunAll();
    // Names in run order, for the console and for tests.
    static std::vector<std::string> Names();
};

#define BG_RESET_CONCAT2(a, b) a##b
#define BG_RESET_CONCAT(a, b) BG_RESET_CONCAT2(a, b)
// Defines the reset body of this file's state and registers it at start-up.
#define BG_ON_PROCESS_RESET(stage)                                                                         \
    static void BG_RESET_CONCAT(bgReset_, __LINE__)();                                                      \
    [[maybe_unused]] static const bool BG_RESET_CONCAT(bgResetAdded_, __LINE__) =                           \
        (ProcessReset::Add(__FILE__, &BG_RESET_CONCAT(bgReset_, __LINE__), (stage)), true);                 \
    static void BG_RESET_CONCAT(bgReset_, __LINE__)()
