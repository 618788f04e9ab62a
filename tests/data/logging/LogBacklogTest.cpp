/*
 * Checks that a backlog with a line limit holds the newest lines in arrival order and gives up
 * storage as old lines drop out. Table rows are appended line by line, read back through forEach()
 * and compared with the tail of the input, so the expected value is computed. A separate test
 * counts blocks, which the contents alone would not reveal.
 */
#include "data/logging/LogBacklog.h"
#include "tests/support/TestNames.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using brevont::data::LogBacklog;

namespace {

struct BacklogCase
{
    const char* name;
    int limit;
    QStringList lines;
};

void PrintTo(const BacklogCase& c, std::ostream* os)
{
    *os << c.name;
}

QStringList numbered(int count, int width)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line %1 ").arg(i) + QString(width, QLatin1Char('x'));
    return lines;
}

QStringList contentsOf(const LogBacklog& backlog)
{
    QStringList lines;
    backlog.forEach([&lines](const QString& line) { lines << line; });
    return lines;
}

class LogBacklogKeeps : public ::testing::TestWithParam<BacklogCase>
{
};

TEST_P(LogBacklogKeeps, TheLastLinesInOrder)
{
    const BacklogCase& c = GetParam();
    LogBacklog backlog(std::size_t(c.limit));
    for (const QString& line : c.lines)
        backlog.append(line);
    // The tail starts at size minus limit: 12 lines with limit 5 start at index 7. A short input
    // would make that negative, hence max(); one line with limit 0 starts at 1, past the end, and
    // gives an empty list.
    const QStringList expected = c.lines.mid(std::max(0, int(c.lines.size()) - c.limit));
    EXPECT_EQ(contentsOf(backlog), expected);
    EXPECT_EQ(backlog.size(), std::size_t(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Lines, LogBacklogKeeps,
    ::testing::Values(BacklogCase { "none", 5, {} },
        BacklogCase { "fewer than the limit", 5, { "a", "b", "c" } },
        BacklogCase { "empty lines count", 3, { "a", "", "", "b" } },
        BacklogCase { "beyond the limit", 5, numbered(12, 3) },
        BacklogCase { "across many blocks", 300, numbered(2000, 200) },
        BacklogCase { "a line longer than a block", 3,
            { "a", QString(LogBacklog::blockChars * 2, QLatin1Char('y')), "b", "c" } },
        BacklogCase { "other scripts", 2,
            { QStringLiteral("caf\u00e9"), QStringLiteral("\u4f60\u597d"), QStringLiteral("\U0001F600") } },
        BacklogCase { "no limit keeps nothing", 0, { "a" } }),
    testsupport::rowNamedBy(&BacklogCase::name));

// Lines share blocks of many pages instead of an allocation each; the blocks that fell out go.
TEST(LogBacklog, LinesShareBlocksAndOldBlocksGo)
{
    LogBacklog backlog(2000);
    for (const QString& line : numbered(6000, 90))
        backlog.append(line);
    // The lines kept are 4000 to 5999, each 10 characters of text plus 90 of padding. The 2 added
    // below allows for rounding and for partly filled blocks at both ends.
    const std::size_t perBlock = LogBacklog::blockChars / 100;
    EXPECT_LE(backlog.blockCount(), 2000 / perBlock + 2);
    EXPECT_EQ(backlog.size(), 2000u);
}

} // namespace
