/*
 * Checks how a MemoryCache bounds its entries, lets them expire and works with a next cache level.
 * Without a next level, an insert also registers the key with the shared ExpirationController, and
 * the value goes when the controller finds the key expired. With a next level, inserts and
 * removals are passed on and the controller does not track the key. The fixture tests move a fake
 * clock and look at both cache and controller, since the two can disagree about a key; the next
 * level is played by a strict mock.
 */
#include "CacheTestClock.h"

#include "duzi/cache/MemoryCache.h"

#include <QSignalSpy>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using cachetest::advanceAndCheck;
using cachetest::FakeClock;
using duzi::cache::createMemoryCache;
using duzi::cache::ExpirationController;
using duzi::cache::ICache;
using duzi::cache::MemoryCache;
using ::testing::_;
using ::testing::Return;

namespace {

class MemoryCacheTest : public ::testing::Test
{
protected:
    FakeClock clock_;
    // The test keeps its own pointer to the controller that the cache uses, so it can run checks
    // and ask about tracking directly. clock_ has to be declared before it, because the controller
    // is created from clock_.clock().
    QSharedPointer<ExpirationController> controller_
        = QSharedPointer<ExpirationController>::create(5, clock_.clock());
    MemoryCache<QString> cache_ { controller_, nullptr };
};

TEST(MemoryCacheEviction, LeastRecentlyUsedGoesFirstAndContainsIsNoUse)
{
    QSharedPointer<ICache<QString>> cache = createMemoryCache<QString>(600, 600000);
    for (int i = 0; i < 600; ++i)
        cache->insert(QString::number(i), QStringLiteral("v%1").arg(i), 1000);

    // After these three calls the order from least to most recently used is 1, 3, 4, ... 599, 0,
    // 2. The two inserts that follow exceed the bound of 600 by one each and so push out "1" and
    // then "3". If contains counted as a use, "3" and "4" would go instead.
    EXPECT_EQ(cache->value("0"), QString("v0")); // a read protects "0"
    EXPECT_TRUE(cache->contains("1")); // a contains does not protect "1"
    cache->insert("2", "v2 again", 1000); // re-inserting protects "2"
    cache->insert("600", "v600", 1000);
    cache->insert("601", "v601", 1000);

    EXPECT_FALSE(cache->contains("1"));
    EXPECT_FALSE(cache->contains("3"));
    for (const char* held : { "0", "2", "4", "599", "600", "601" })
        EXPECT_TRUE(cache->contains(held)) << held;
    EXPECT_EQ(cache->value("2"), QString("v2 again"));
    EXPECT_EQ(cache->value("1"), std::nullopt);
}

TEST(MemoryCacheEviction, DefaultBoundIsOneHundred)
{
    MemoryCache<int> cache(QSharedPointer<ExpirationController>::create(600000), nullptr);
    EXPECT_EQ(cache.maxCost(), 100);
    for (int i = 0; i < 150; ++i)
        cache.insert(QString::number(i), i, 1000);
    // Of the keys 0 to 149 the oldest 50 are dropped, which leaves 50 to 149: "49" is the last one
    // lost and "50" the oldest one held.
    EXPECT_EQ(cache.size(), 100);
    EXPECT_FALSE(cache.contains("49"));
    EXPECT_TRUE(cache.contains("50"));
}

TEST_F(MemoryCacheTest, UnusedEntryExpiresAndReadsRestartItsLifetime)
{
    cache_.insert("read", "r", 10);
    cache_.insert("unread", "u", 10);
    // The read at 8 restarts the lifetime of "read", so at 10 only "unread" goes. At 17 "read" has
    // age 9 and stays; at 18 it reaches 10 and goes. The contains calls at 10 and 17 must not
    // restart it, or it would outlive the last check.
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 8));
    EXPECT_EQ(cache_.value("read"), QString("r"));
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 2));
    EXPECT_FALSE(cache_.contains("unread"));
    EXPECT_TRUE(cache_.contains("read"));
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 7));
    EXPECT_TRUE(cache_.contains("read"));
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 1));
    EXPECT_FALSE(cache_.contains("read"));
    EXPECT_EQ(controller_->trackedCount(), 0);
}

TEST_F(MemoryCacheTest, InsertingAHeldKeyReplacesValueAndRestartsLifetime)
{
    cache_.insert("k", "old", 10);
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 8));
    cache_.insert("k", "new", 10);
    // This is second 16: the first insert would have expired at 10, but the lifetime counts from
    // the second insert at 8, so the age is 8. The key goes at 18.
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 8));
    EXPECT_TRUE(cache_.contains("k"));
    // contains() did not restart anything; without a read the key goes at its lifetime.
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 2));
    EXPECT_EQ(cache_.value("k"), std::nullopt);
}

TEST_F(MemoryCacheTest, ZeroLifetimeLeavesNothingBehind)
{
    // The controller announces a zero lifetime before its add returns, so the expiry falls inside
    // this insert. A value stored after that announcement would stay with nothing left to expire
    // it.
    cache_.insert("k", "v", 0);
    EXPECT_FALSE(cache_.contains("k"));
    EXPECT_FALSE(controller_->isTracked("k"));
}

TEST_F(MemoryCacheTest, EntryDroppedWhenFullStaysTrackedAndItsLateExpiryRemovesNothing)
{
    cache_.setMaxCost(2);
    cache_.insert("a", "va", 10);
    cache_.insert("b", "vb", 100);
    // The bound of 2 pushes out "a", but the controller is not told, so its record runs on until
    // the check at 20. That late expiry finds no value and must leave "b" and "c", with lifetimes
    // of 100, alone.
    cache_.insert("c", "vc", 100);
    EXPECT_FALSE(cache_.contains("a"));
    EXPECT_TRUE(controller_->isTracked("a"));
    ASSERT_NO_FATAL_FAILURE(advanceAndCheck(*controller_, clock_, 20));
    EXPECT_FALSE(controller_->isTracked("a"));
    EXPECT_EQ(cache_.value("b"), QString("vb"));
    EXPECT_EQ(cache_.value("c"), QString("vc"));
}

TEST_F(MemoryCacheTest, RemoveDropsValueAndTracking)
{
    // The spy shows that an explicit removal is silent: the signal stands for expiry only, so
    // neither the absent key nor "k" may raise it.
    QSignalSpy spy(controller_.data(), &ExpirationController::expired);
    cache_.insert("k", "v", 10);
    cache_.insert("other", "o", 100);
    cache_.remove("absent");
    cache_.remove("k");
    EXPECT_FALSE(cache_.contains("k"));
    EXPECT_FALSE(controller_->isTracked("k"));
    EXPECT_EQ(cache_.value("other"), QString("o"));
    EXPECT_EQ(spy.count(), 0);
}

class MockCache : public ICache<QString>
{
public:
    MOCK_METHOD(void, insert, (const QString&, const QString&, quint64), (override));
    MOCK_METHOD(void, remove, (const QString&), (override));
    MOCK_METHOD(bool, contains, (const QString&), (override));
    MOCK_METHOD(std::optional<QString>, value, (const QString&), (override));
};

TEST(MemoryCacheNextLevel, NextLevelOwnsExpiryAndFillsMisses)
{
    // StrictMock turns every call without a matching expectation into a failure. That is how this
    // test proves that the next level is not asked, as in the read of "k" just after its insert.
    auto next = QSharedPointer<::testing::StrictMock<MockCache>>::create();
    auto controller = QSharedPointer<ExpirationController>::create(600000);
    MemoryCache<QString> cache(controller, next);

    EXPECT_CALL(*next, insert(QString("k"), QString("v"), 30u));
    cache.insert("k", "v", 30);
    EXPECT_FALSE(controller->isTracked("k"));
    EXPECT_EQ(cache.value("k"), QString("v")); // served from memory, the next level is not asked

    // A miss asks the next level whether it has the key and then for the value. WillOnce allows
    // each call a single time, so the second read of "deep" can only be served from memory.
    EXPECT_CALL(*next, contains(QString("deep"))).WillOnce(Return(true));
    EXPECT_CALL(*next, value(QString("deep"))).WillOnce(Return(QString("from below")));
    EXPECT_EQ(cache.value("deep"), QString("from below"));
    EXPECT_EQ(cache.value("deep"), QString("from below")); // now held here

    // The key may disappear below between the two calls. The empty result must then reach the
    // caller as a miss.
    EXPECT_CALL(*next, contains(QString("vanished"))).WillOnce(Return(true));
    EXPECT_CALL(*next, value(QString("vanished"))).WillOnce(Return(std::nullopt));
    EXPECT_EQ(cache.value("vanished"), std::nullopt);

    // Both the read and the contains call ask the next level, hence WillRepeatedly. No value call
    // is expected for "absent", so fetching it after a false answer would fail the test.
    EXPECT_CALL(*next, contains(QString("absent"))).WillRepeatedly(Return(false));
    EXPECT_EQ(cache.value("absent"), std::nullopt);
    EXPECT_FALSE(cache.contains("absent"));

    EXPECT_CALL(*next, remove(QString("k")));
    cache.remove("k");
    // The question reaching the next level shows that "k" is gone from memory too; while held
    // there, it was read without asking.
    EXPECT_CALL(*next, contains(QString("k"))).WillOnce(Return(false));
    EXPECT_FALSE(cache.contains("k"));
}

} // namespace
