// The QTRY_* waits of the tests' shared header: a wait that times out fails the GoogleTest test
// and leaves the function, one whose condition comes true goes on.

#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One row of the suite: a wait to run and the way it has to end. The test body stays the same for
// waits that time out and waits that succeed.
struct TryWaitCase {
    const char* name;
    // Runs one wait, then sets *after when the wait let it go on.
    std::function<void(bool* after)> wait;
    bool fails;
    // Part of the failure text, looked up with find. Rows that must pass leave it empty, as the
    // test returns before reading it.
    const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const TryWaitCase& c, std::ostream* os)
{
    *os << c.name;
}

void verifyNeverTrue(bool* after)
{
    // The names of these locals are part of the check: the failure text quotes the expression as
    // written, here "answer == 42", so a rename must be carried into the table below.
    const int answer = 41;
    QTRY_VERIFY_WITH_TIMEOUT(answer == 42, 50);
    *after = true;
}

void compareNeverEqual(bool* after)
{
    const QString word = QStringLiteral("late");
    QTRY_COMPARE_WITH_TIMEOUT(word, QStringLiteral("early"), 50);
    *after = true;
}

void compareIntNeverEqual(bool* after)
{
    const int count = 3;
    QTRY_COMPARE_WITH_TIMEOUT(count, 4, 50);
    *after = true;
}

void verifyComesTrue(bool* after)
{
    bool ready = false;
    // The timer can only fire while the wait runs the event loop, so a wait that merely blocked
    // would never see the change.
    QTimer::singleShot(20, [&ready] { ready = true; });
    QTRY_VERIFY(ready);
    *after = true;
}

void compareComesEqual(bool* after)
{
    int count = 0;
    QTimer::singleShot(20, [&count] { count = 2; });
    QTRY_COMPARE(count, 2);
    *after = true;
}

class QtTryChecksTest : public ::testing::TestWithParam<TryWaitCase> {
};

TEST_P(QtTryChecksTest, TimeoutFailsTheTestAndReturns)
{
    const TryWaitCase& c = GetParam();
    bool after = false;
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Interception ends with this scope. Inside it, a failure of the checks below would be
        // collected in results too, and this test would pass.
        c.wait(&after);
    }
    if (!c.fails) {
        EXPECT_EQ(results.size(), 0);
        EXPECT_TRUE(after);
        return;
    }
    // Fatal on purpose: reading result 0 of an empty array aborts the whole test program.
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(std::string(results.GetTestPartResult(0).message()).find(c.message), std::string::npos)
        << results.GetTestPartResult(0).message();
    // Still false only if the macro returned from the wait function on timeout, before the line
    // that sets it.
    EXPECT_FALSE(after);
}

INSTANTIATE_TEST_SUITE_P(Waits, QtTryChecksTest,
    ::testing::Values(
        TryWaitCase { "VerifyTimesOut", verifyNeverTrue, true, "50 ms: answer == 42" },
        TryWaitCase { "CompareTimesOut", compareNeverEqual, true,
            "word == QStringLiteral(\"early\")\n  actual: \"late\"\n  expected: \"early\"" },
        TryWaitCase { "CompareIntTimesOut", compareIntNeverEqual, true, "actual: 3\n  expected: 4" },
        TryWaitCase { "VerifyComesTrue", verifyComesTrue, false, "" },
        TryWaitCase { "CompareComesEqual", compareComesEqual, false, "" }),
    [](const ::testing::TestParamInfo<TryWaitCase>& info) { return std::string(info.param.name); });

} // namespace
