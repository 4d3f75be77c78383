#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include "platform/system/MemoryPolicy.h"
#include "platform/system/ProcessStats.h"
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The policy once compiled to nothing (the C library's macro was tested
// before any of its headers was read), and big freed blocks stayed resident.
TEST(MemoryPolicy, BigBlocksAreMappedOnTheirOwnAndGoBackWhenFreed) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    if (ProcessStats::Sanitized()) GTEST_SKIP() << "the sanitizer's allocator has no such setting";
    ASSERT_TRUE(MemoryPolicy::ReturnBigBlocksOnFree());
    // Just above the threshold; the heap's free space could otherwise serve
    // a block this size (the threshold is what stops it).
    const size_t size = MemoryPolicy::kBigBlock + 4096;
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(size);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, size);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + size);
    std::free(block);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
#else
    GTEST_SKIP() << "not the GNU C library";
#endif
}
