#pragma once
#include "platform/core/Coroutine.h"
#include <functional>
#include <memory>
#include <utility>
#include "platform/core/Time.h"

// A routine is a C++20 coroutine run by its owning component: it can wait a
// number of seconds of game time (or real time), a frame, or a condition.
// It stops when its owner is destroyed or its object is deactivated.
class Routine {
public:
    struct promise_type {
        // What the routine currently waits for; polled once per frame.
        double resumeAtGame = -1;  // game time at which to resume (-1: not waiting)
        double resumeAtReal = -1;  // real time at which to resume
        bool waitFrame = false;  // resume next frame
        std::function<bool()> until;
        Routine get_return_object() { return Routine(Co::coroutine_handle<promise_type>::from_promise(*this)); }
        Co::suspend_always initial_suspend() noexcept { return {}; }
        Co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = Co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }
    // Resumes the routine if what it waits for has come; false once finished.
    bool Step();
    // Runs the routine up to its first wait.
    bool Begin();

private:
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_{};
};

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().resumeAtGame = Time::time + seconds; }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().resumeAtReal = Time::unscaledTime + seconds; }
    void await_resume() const noexcept {}
};

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().waitFrame = true; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const { h.promise().until = condition; }
    void await_resume() const noexcept {}
};

// Identifies a started routine so it can be stopped.
using RoutineId = uint64_t;
