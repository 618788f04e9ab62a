/*
 * Feeds argument lists to CommandLineOptions and compares what its getters return with what each
 * list should give. The first test walks a table in which a row holds the words and all the
 * expected results, so a new spelling needs just a new row. The second covers the number range of
 * the debugging port.
 */
#include "app/CommandLineOptions.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
struct Case
{
    const char* name;
    QStringList args;
    bool bypass;
    bool minimized;
    // An empty optional means the getter must report the option as absent.
    std::optional<QString> url;
    std::optional<QString> file;
};
} // namespace

TEST(CommandLineOptions, ParsesForwardedAndOwnCommandLines)
{
    // The first word is skipped when it is the program's own path; a forwarded list may start
    // directly with an option.
    const QString self = QCoreApplication::applicationFilePath();
    const std::vector<Case> cases = {
        { "empty list", {}, false, false, {}, {} },
        { "own path first is skipped", { self, "--bypass-runguard" }, true, false, {}, {} },
        { "no program name: first word is an argument", { "--minimized" }, false, true, {}, {} },
        { "single-dash long option with =", { self, "-url=brevont://openroom?id=7" }, false, false,
            QString("brevont://openroom?id=7"), {} },
        { "double dash with separate value", { "--url", "brevont://profile?uid=3" }, false, false,
            QString("brevont://profile?uid=3"), {} },
        { "empty values count as absent", { "--url=", "--open-brevont-file=" }, false, false, {}, {} },
        { "configuration file", { self, "--open-brevont-file", "/tmp/a b.brevontkv" }, false, false, {},
            QString("/tmp/a b.brevontkv") },
        { "unknown option does not hide known ones",
            { "--no-such-thing", "--bypass-runguard", "--minimized" }, true, true, {}, {} },
        { "restart line", { "--bypass-runguard", "--open-brevont-file", "x.brevontkv" }, true, false, {},
            QString("x.brevontkv") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommandLineOptions o(c.args);
        EXPECT_EQ(o.bypassRunGuard(), c.bypass);
        EXPECT_EQ(o.minimized(), c.minimized);
        EXPECT_EQ(o.url().has_value(), c.url.has_value());
        // A mismatch in presence is already reported above; this check only prevents reading an
        // empty optional.
        if (c.url && o.url()) {
            EXPECT_EQ(o.url()->toString(), *c.url);
        }
        EXPECT_EQ(o.openBrevontFile(), c.file);
    }
}

TEST(CommandLineOptions, DebuggingPortIsBounded)
{
    EXPECT_EQ(CommandLineOptions({ "--edge-remote-debugging-port=9222" }).edgeRemoteDebuggingPort(), 9222);
    EXPECT_FALSE(CommandLineOptions({ "--edge-remote-debugging-port=0" }).edgeRemoteDebuggingPort());
    // 70000 lies above 65535, the highest TCP port, so it counts as absent just like 0 and the
    // non-number x.
    EXPECT_FALSE(CommandLineOptions({ "--edge-remote-debugging-port=70000" }).edgeRemoteDebuggingPort());
    EXPECT_FALSE(CommandLineOptions({ "--edge-remote-debugging-port=x" }).edgeRemoteDebuggingPort());
}
