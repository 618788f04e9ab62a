/*
 * Feeds core::AggregateHelper with replies that the test finishes itself, and checks when the
 * callback runs and what it receives. A reply may finish with or without a value, and the helper
 * has to wait for both kinds.
 */
#include "core/AggregateHelper.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

duzi::base::Reply<int>* aggregateTestReply()
{
    return new duzi::base::Reply<int>();
}

// A reply finished without setValue() plays the failed one. The finish is deferred to the event
// loop, so a caller can still start waiting for ready after this returns.
void finishAggregateTestReply(duzi::base::Reply<int>* reply, std::optional<int> value)
{
    if (value)
        reply->setValue(*value);
    reply->finishLater();
}

TEST(AggregateHelperTest, EmptyListCallsBackAtOnceWithoutAVector)
{
    int calls = 0;
    // Starts out filled, so an empty result proves that the callback assigned it.
    std::optional<QVector<int>> got { QVector<int> { 1 } };
    core::AggregateHelper<int> helper({}, [&](std::optional<QVector<int>> values) {
        ++calls;
        got = values;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got.has_value());
}

TEST(AggregateHelperTest, ValuesInCompletionOrderFailuresLeftOut)
{
    const struct
    {
        const char* name;
        // value per reply, in the order the replies complete (index into the list, value)
        std::vector<std::pair<int, std::optional<int>>> completions;
        // Follows completion order, not list order: in the first case reply 2 brings 30, reply 0
        // fails and reply 1 brings 20, giving { 30, 20 }.
        QVector<int> expected;
    } cases[] = {
        { "one of three fails", { { 2, 30 }, { 0, std::nullopt }, { 1, 20 } }, { 30, 20 } },
        { "all fail", { { 0, std::nullopt }, { 1, std::nullopt }, { 2, std::nullopt } }, {} },
        { "in list order", { { 0, 10 }, { 1, 20 }, { 2, 30 } }, { 10, 20, 30 } },
    };
    for (const auto& c : cases) {
        QVector<duzi::base::Reply<int>*> replies { aggregateTestReply(), aggregateTestReply(),
            aggregateTestReply() };
        int calls = 0;
        std::optional<QVector<int>> got;
        core::AggregateHelper<int> helper(replies, [&](std::optional<QVector<int>> values) {
            ++calls;
            got = values;
        });
        int finished = 0;
        for (const auto& completion : c.completions) {
            // One completion at a time, so the order is the one listed.
            QSignalSpy ready(replies[completion.first], &duzi::base::BaseReply::ready);
            finishAggregateTestReply(replies[completion.first], completion.second);
            ASSERT_TRUE(ready.wait(1000)) << c.name;
            ++finished;
            // Failures count towards the three as well; otherwise the case where none succeeds
            // would never call back.
            EXPECT_EQ(calls, finished == 3 ? 1 : 0) << c.name;
        }
        EXPECT_EQ(calls, 1) << c.name;
        // Three failures give a vector that is present but empty, unlike an empty list of replies,
        // which gives no vector.
        ASSERT_TRUE(got.has_value()) << c.name;
        EXPECT_EQ(*got, c.expected) << c.name;
    }
}

} // namespace
