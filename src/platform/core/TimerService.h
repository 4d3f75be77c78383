#pragma once
#include <functional>
#include <string>
#include "platform/core/Object.h"

class Component;

// Named timers on the game clock: call an operation after a delay, or
// repeatedly, cancel by owner and name. Timers die with their owner.
class TimerService {
public:
    static void Add(Component* owner, const std::string& name, float delay, float rate, std::function<void()> fn);
    static void Cancel(Component* owner, const std::string& name);
    static void CancelAll(Component* owner);
    static bool IsPending(const Component* owner, const std::string& name);
    static void Tick();
    static void Reset();
    static size_t Count();
};
