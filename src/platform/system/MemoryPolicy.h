#pragma once
#include <cstddef>

// How the process's allocator treats big blocks. Pictures, sounds and the
// software renderer's surfaces are allocations of megabytes that come and
// go (a zooming landscape, a battle's music); by default the C library
// raises its threshold for mapping such blocks on their own each time one is
// freed, after which they come from the shared heap and their pages stay
// resident long after they are freed.
class MemoryPolicy {
public:
    // Blocks of kBigBlock bytes or more always get pages of their own, which
    // go back to the system the moment they are freed. Call once at
    // start-up, before the first big allocation. Returns whether the C
    // library took the setting (false where there is none: not glibc, or
    // under the address sanitizer, whose allocator is its own).
    static bool ReturnBigBlocksOnFree();
    static constexpr size_t kBigBlock = 256 * 1024;
};
