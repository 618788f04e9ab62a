// Link previews that came before their message: capacity and expiry on an injected clock.

#include "core/chatlog/PendingUrlMetadataStorage.h"
#include "tests/core/chatlog/ChatlogTestSupport.h"
#include "tests/duzi/cache/CacheTestClock.h"

#include <gtest/gtest.h>

namespace pendingurlmetadatatest {

using core::chatlog::PendingUrlMetadataStorage;

TEST(PendingUrlMetadataStorage, TakesWhatWasAddedOnce)
{
    PendingUrlMetadataStorage storage;
    storage.add(7, QStringLiteral("[1]"));
    storage.add(-7, QStringLiteral("[neg]"));
    EXPECT_TRUE(storage.contains(7));
    EXPECT_FALSE(storage.contains(8));
    EXPECT_EQ(storage.take(7), QStringLiteral("[1]"));
    EXPECT_FALSE(storage.contains(7));
    EXPECT_EQ(storage.take(-7), QStringLiteral("[neg]"));
    storage.add(9, QStringLiteral("[a]"));
    storage.add(9, QStringLiteral("[b]"));
    EXPECT_EQ(storage.take(9), QStringLiteral("[b]"));
}

TEST(PendingUrlMetadataStorage, HoldsAHundredLeastRecentlyAddedFirstOut)
{
    PendingUrlMetadataStorage storage;
    for (int id = 1; id <= 100; ++id)
        storage.add(id, QString::number(id));
    // Asking does not count as a use.
    EXPECT_TRUE(storage.contains(1));
    storage.add(101, QStringLiteral("101"));
    EXPECT_FALSE(storage.contains(1));
    EXPECT_TRUE(storage.contains(2));
    EXPECT_TRUE(storage.contains(101));
}

TEST(PendingUrlMetadataStorage, ExpiresAtTheFirstCheckAfterTenSeconds)
{
    cachetest::FakeClock clock;
    PendingUrlMetadataStorage storage(clock.clock(), 10);
    storage.add(1, QStringLiteral("old"));
    clock.advance(5);
    storage.add(2, QStringLiteral("young"));
    // Values stay until a check runs, however old.
    clock.advance(9);
    EXPECT_TRUE(storage.contains(1));
    ASSERT_TRUE(chatlogtest::spinUntil([&] { return !storage.contains(1); }));
    EXPECT_TRUE(storage.contains(2)) << "9 s old";
    clock.advance(1);
    ASSERT_TRUE(chatlogtest::spinUntil([&] { return !storage.contains(2); }));
    // A second add of an id starts its lifetime again.
    storage.add(3, QStringLiteral("a"));
    clock.advance(8);
    storage.add(3, QStringLiteral("b"));
    clock.advance(8);
    chatlogtest::spinFor(50);
    EXPECT_TRUE(storage.contains(3));
}

} // namespace pendingurlmetadatatest
