#include "platform/system/MemoryPolicy.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void MemoryPolicy::ReturnBigBlocksOnFree() {
#if defined(__GLIBC__)
    // A fixed threshold also switches off the library's raising of it. 256
    // KiB: a small picture or a glyph sheet stays on the heap, anything the
    // size of a button raster or bigger is mapped on its own.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The heap's top is given back once 1 MiB is free there.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
#endif
}
