#include "platform/core/Routine.h"

namespace {
// Float clocks drift by a hair; a wait that is due within this margin is due.
constexpr double kEpsilon = 1e-5;
}

bool Routine::Begin() {
    if (!h_ || h_.done()) return false;
    h_.resume();
    return !h_.done();
}

bool Routine::Step() {
    if (!h_ || h_.done()) return false;
    auto& p = h_.promise();
    if (p.resumeAtGame >= 0) {
        if (Time::time + kEpsilon < p.resumeAtGame) return true;
        p.resumeAtGame = -1;
    }
    if (p.resumeAtReal >= 0) {
        if (Time::unscaledTime + kEpsilon < p.resumeAtReal) return true;
        p.resumeAtReal = -1;
    }
    if (p.until) {
        if (!p.until()) return true;
        p.until = nullptr;
    }
    p.waitFrame = false;
    h_.resume();
    return !h_.done();
}
