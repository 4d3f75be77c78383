#include "platform/system/MemoryPolicy.h"
// Any C library header defines __GLIBC__; without one before the test below
// the setting is silently compiled out.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool MemoryPolicy::ReturnBigBlocksOnFree() {
#if defined(__GLIBC__)
    // A fixed threshold also switches off the library's raising of it. 256
    // KiB: a small picture or a glyph sheet stays on the heap, anything the
    // size of a button raster or bigger is mapped on its own.
    const bool mapped = mallopt(M_MMAP_THRESHOLD, static_cast<int>(kBigBlock)) == 1;
    // The heap's top is given back once 1 MiB is free there.
    const bool trimmed = mallopt(M_TRIM_THRESHOLD, 1024 * 1024) == 1;
    return mapped && trimmed;
#else
    return false;
#endif
}
