/*
 * Feeds a table of minute counts, as a server might send them, to checkIntervalMs and checks both
 * the milliseconds returned and what is logged. Values from 5 to 35791 minutes are converted
 * unchanged and silently. Anything outside is pulled to the nearer end, 300000 or 2147460000 ms,
 * and leaves exactly one message.
 */
#include "core/autoupdate/CheckInterval.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestNames.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>

namespace {

struct CheckIntervalCase
{
    const char* label;
    int minutes;
    int expectedMs;
    bool logged;
};

void PrintTo(const CheckIntervalCase& c, std::ostream* os)
{
    *os << c.label;
}

class ServerCheckInterval : public ::testing::TestWithParam<CheckIntervalCase>
{
};

TEST_P(ServerCheckInterval, ClampsServerValuesThatWouldSpinOrOverflow)
{
    const CheckIntervalCase& c = GetParam();
    testsupport::LogCapture log;
    const int ms = core::autoupdate::checkIntervalMs(c.minutes);
    const QStringList messages = log.messages();

    EXPECT_EQ(ms, c.expectedMs);
    EXPECT_GT(ms, 0);
    // Has to stop the test on a mismatch, because first() below must not be called on an empty
    // list.
    ASSERT_EQ(messages.size(), c.logged ? 1 : 0);
    if (c.logged) {
        EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Autoupdate Checker Log")))
            << messages.first().toStdString();
        // The message must name the value the server sent, such as 4, not the 5 it was raised to.
        EXPECT_TRUE(messages.first().contains(QString::number(c.minutes)));
    }
}

// Each limit is tested on both sides, 4 against 5 and 35791 against 35792, so a limit shifted by
// one fails a row.
INSTANTIATE_TEST_SUITE_P(Minutes, ServerCheckInterval,
    ::testing::Values(CheckIntervalCase { "a day", 1440, 1440 * 60000, false },
        CheckIntervalCase { "half an hour", 30, 1800000, false },
        CheckIntervalCase { "the shortest", 5, 300000, false },
        CheckIntervalCase { "the longest", 35791, 35791 * 60000, false },
        // would fire on every event-loop turn
        CheckIntervalCase { "zero", 0, 300000, true }, CheckIntervalCase { "negative", -10, 300000, true },
        CheckIntervalCase { "below the shortest", 4, 300000, true },
        // 35792 * 60000 overflows an int
        CheckIntervalCase { "above the longest", 35792, 35791 * 60000, true },
        CheckIntervalCase { "far above the longest", 50000, 35791 * 60000, true },
        CheckIntervalCase { "int max", INT_MAX, 35791 * 60000, true },
        CheckIntervalCase { "int min", INT_MIN, 300000, true }),
    testsupport::rowNamedBy(&CheckIntervalCase::label));

} // namespace
