/*
 * Builds CommandLineOptions from word lists and compares the parsed options with a table. Some
 * lists begin with the program's own path and others directly with an argument, and both forms
 * must parse alike. The path is unknown while the table is written, so a placeholder stands in the
 * rows until the test body swaps it.
 */
#include "core/CommandLineOptions.h"
#include "tests/support/TestNames.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct CommandLineCase
{
    const char* name;
    QStringList args;
    bool bypass;
    bool minimized;
    // Empty means the option must be reported as absent, not as an empty address.
    std::optional<QString> url;
    std::optional<QString> file;
};

void PrintTo(const CommandLineCase& c, std::ostream* os)
{
    *os << c.name;
}

// Stands for the test program's own path, known only once the application exists.
const QString kSelf = QStringLiteral("<self>");

class CommandLines : public ::testing::TestWithParam<CommandLineCase>
{
};

TEST_P(CommandLines, ParsesForwardedAndOwnCommandLines)
{
    const CommandLineCase& c = GetParam();
    QStringList args = c.args;
    // Rows without the placeholder stay as they are, so their first word has to be taken as an
    // argument and not skipped as a program name.
    args.replaceInStrings(kSelf, QCoreApplication::applicationFilePath());
    CommandLineOptions o(args);
    EXPECT_EQ(o.bypassRunGuard(), c.bypass);
    EXPECT_EQ(o.minimized(), c.minimized);
    EXPECT_EQ(o.url().has_value(), c.url.has_value());
    // Reading an empty optional is undefined, so the text is compared only when both sides have
    // one; a mismatch in presence has already failed above.
    if (c.url && o.url()) {
        EXPECT_EQ(o.url()->toString(), *c.url);
    }
    // Compares presence and text at once, since an empty optional equals only another empty one.
    EXPECT_EQ(o.openBrevontFile(), c.file);
}

// The values after the words are bypass, minimized, url and file, with {} for an absent one. The
// link in capitals is expected in lower case because QUrl normalises the scheme. In the last row
// the option wins although the bare link stands before it.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLines,
    ::testing::ValuesIn(std::vector<CommandLineCase> {
        { "empty list", {}, false, false, {}, {} },
        { "own path first is skipped", { kSelf, "--bypass-runguard" }, true, false, {}, {} },
        { "no program name: first word is an argument", { "--minimized" }, false, true, {}, {} },
        { "single-dash long option with =", { kSelf, "-url=brevont://openroom?id=7" }, false, false,
            QString("brevont://openroom?id=7"), {} },
        { "double dash with separate value", { "--url", "brevont://profile?uid=3" }, false, false,
            QString("brevont://profile?uid=3"), {} },
        { "empty values count as absent", { "--url=", "--open-brevont-file=" }, false, false, {}, {} },
        { "configuration file", { kSelf, "--open-brevont-file", "/tmp/a b.brevontkv" }, false, false, {},
            QString("/tmp/a b.brevontkv") },
        { "unknown option does not hide known ones",
            { "--no-such-thing", "--bypass-runguard", "--minimized" }, true, true, {}, {} },
        { "restart line", { "--bypass-runguard", "--open-brevont-file", "x.brevontkv" }, true, false, {},
            QString("x.brevontkv") },
        { "a bare link, as a desktop opener hands it", { kSelf, "brevont://group/5002" }, false, false,
            QString("brevont://group/5002"), {} },
        { "a bare link in capitals", { "BREVONT://home" }, false, false, QString("brevont://home"), {} },
        { "a bare link after other words", { "--minimized", "stray", "brevont://discover" }, false, true,
            QString("brevont://discover"), {} },
        { "a bare web address is no link", { kSelf, "https://example.test/" }, false, false, {}, {} },
        { "the option comes before a bare link", { "brevont://home", "-url=brevont://myrooms" }, false, false,
            QString("brevont://myrooms"), {} },
    }),
    testsupport::rowNamedBy(&CommandLineCase::name));

TEST(CommandLineOptions, DebuggingPortIsBounded)
{
    EXPECT_EQ(CommandLineOptions({ "--edge-remote-debugging-port=9222" }).edgeRemoteDebuggingPort(), 9222);
    // This tests whether a port is present, not its number: an optional holding 0 would count as
    // true and fail. 70000 is refused as above 65535, the highest TCP port, and "x" as no number.
    EXPECT_FALSE(CommandLineOptions({ "--edge-remote-debugging-port=0" }).edgeRemoteDebuggingPort());
    EXPECT_FALSE(CommandLineOptions({ "--edge-remote-debugging-port=70000" }).edgeRemoteDebuggingPort());
    EXPECT_FALSE(CommandLineOptions({ "--edge-remote-debugging-port=x" }).edgeRemoteDebuggingPort());
}

} // namespace
