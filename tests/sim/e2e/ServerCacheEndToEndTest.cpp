// The service's cache commands reach the client's store through the real gateway: a write is kept
// and confirmed, a read answers what was written, an erase is confirmed even for a key never kept,
// and a read of a key the client does not hold (or an operation it does not know) gets no answer.

#include "EndToEndFixture.h"

#include "sim/core/Recorder.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

class ServerCacheEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        signInAsAlice();
    }

    void cache(const QString& argument)
    {
        const QString answer = sim().control(QStringLiteral("cache"), argument);
        EXPECT_TRUE(answer.endsWith(QLatin1String("sent to 1 session(s)"))) << answer.toStdString();
    }

    QStringList confirmations()
    {
        QStringList found;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name == QLatin1String("CliUpdateCacheData"))
                found << r.summary;
        }
        return found;
    }

    bool waitForConfirmations(int count)
    {
        return QTest::qWaitFor([&] { return confirmations().size() >= count; }, kWaitMs);
    }
};

TEST_F(ServerCacheEndToEnd, WriteReadEraseRoundTrip)
{
    cache(QStringLiteral("write greeting hello there"));
    ASSERT_TRUE(waitForConfirmations(1));
    cache(QStringLiteral("read greeting"));
    ASSERT_TRUE(waitForConfirmations(2));
    cache(QStringLiteral("erase greeting"));
    ASSERT_TRUE(waitForConfirmations(3));
    // Nothing is held under the key any more: the read goes unanswered, which the confirmed erase
    // of an unknown key after it shows (the client answers in order).
    cache(QStringLiteral("read greeting"));
    cache(QStringLiteral("op5 greeting"));
    cache(QStringLiteral("erase never-kept"));
    ASSERT_TRUE(waitForConfirmations(4));
    EXPECT_EQ(confirmations(),
        (QStringList { "write greeting", "read greeting = hello there", "erase greeting", "erase never-kept" }));
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

TEST_F(ServerCacheEndToEnd, UnusableWordsAreRefused)
{
    for (const char* argument : { "", "write", "read", "read key extra", "move key", "erase" }) {
        EXPECT_TRUE(sim().control(QStringLiteral("cache"), QString::fromLatin1(argument)).startsWith("error"))
            << argument;
    }
}

} // namespace
