#include "platform/process/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Blocks the compiler must not leave out.
char* grab(std::size_t size)
{
    auto* block = static_cast<char*>(std::malloc(size));
    std::memset(block, 1, size);
    asm volatile("" : : "r"(block) : "memory");
    return block;
}

void release(char* block)
{
    asm volatile("" : : "r"(block) : "memory");
    std::free(block);
}

} // namespace

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Picture-sized blocks freed after a larger one was: they stay mappings of their own and nothing
// of them stays with the process, even with a small block taken after them.
TEST(LargeBlocks, PictureSizedBlocksAreGivenBackWholeAfterALargerOneWasFreed)
{
    brevont::platform::keepLargeBlocksMapped();
    // Left to itself, the library now serves blocks of up to 8 MiB from its heap.
    release(grab(8 << 20));
    const std::size_t blockSize = 2 * brevont::platform::ownMappingThreshold + 4096;
    const std::size_t count = 48;
    const struct mallinfo2 before = mallinfo2();
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < count; ++i)
        blocks.push_back(grab(blockSize));
    char* pin = grab(64);
    const struct mallinfo2 held = mallinfo2();
    for (char* block : blocks)
        release(block);
    const struct mallinfo2 after = mallinfo2();
    release(pin);

    EXPECT_GE(held.hblkhd - before.hblkhd, count * blockSize);
    EXPECT_LE(after.hblkhd, before.hblkhd);
    // The heap's free bytes: what the process keeps without using it.
    EXPECT_LT(after.fordblks > before.fordblks ? after.fordblks - before.fordblks : 0, blockSize);
}
#endif
