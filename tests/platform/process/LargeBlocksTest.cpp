#include "platform/process/LargeBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// The allocator under the sanitizers is their own: these checks are for the C library's.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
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

// The arenas the C library has made so far, from its own report.
int arenaCount()
{
    char* text = nullptr;
    std::size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    if (!report)
        return -1;
    malloc_info(0, report);
    std::fclose(report);
    int count = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++count;
    std::free(text);
    return count;
}

} // namespace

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

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Threads that all take blocks at once, like a room's camera threads: they share the limited
// arenas instead of leaving one each behind.
TEST(LargeBlocks, ManyThreadsAtOnceShareTheLimitedArenas)
{
    brevont::platform::shareArenas();
    const int before = arenaCount();
    ASSERT_GT(before, 0);
    constexpr int threads = 4 * brevont::platform::sharedArenaLimit;
    std::mutex mutex;
    std::condition_variable allThere;
    int holding = 0;
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i) {
        running.emplace_back([&] {
            char* block = grab(4096);
            std::unique_lock<std::mutex> lock(mutex);
            ++holding;
            allThere.notify_all();
            allThere.wait(lock, [&] { return holding == threads; });
            lock.unlock();
            release(block);
        });
    }
    for (std::thread& thread : running)
        thread.join();

    EXPECT_LE(arenaCount(), std::max(before, brevont::platform::sharedArenaLimit));
}
#endif
