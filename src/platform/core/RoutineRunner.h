#pragma once
#include "platform/core/Routine.h"

class Component;

// Runs every started routine once per frame on behalf of its owner.
class RoutineRunner {
public:
    static RoutineId Start(Component* owner, Routine routine);
    static void Stop(RoutineId id);
    static void StopAll(const Component* owner);
    static void Tick(float gameDt, float realDt);
    static void Reset();
    static size_t Count();
};
