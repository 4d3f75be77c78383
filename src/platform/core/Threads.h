#pragma once

// Whether this build can start threads. The browser build cannot: threads
// there need shared memory, which browsers give only to pages served with
// cross-origin isolation headers. Code with a worker runs the worker's jobs
// on the calling thread when this is false.
class Threads {
public:
    static constexpr bool Available() {
#ifdef BLADEGUARD_WEB
        return false;
#else
        return true;
#endif
    }
};
