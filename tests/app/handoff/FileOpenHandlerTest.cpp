#include "HandOffTestSupport.h"
#include "tests/support/LogCapture.h"

#include "app/handoff/FileOpenHandler.h"

#include <QApplication>
#include <QFileOpenEvent>

#include <gtest/gtest.h>

using handofftest::Recorder;
using testsupport::LogCapture;

namespace {

struct FileOpenCase
{
    const char* name;
    QUrl url;
    bool answer;
    QStringList expected;
};

void PrintTo(const FileOpenCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileOpenEvents : public ::testing::TestWithParam<FileOpenCase>
{
};

TEST_P(FileOpenEvents, ReachTheRightAction)
{
    Recorder recorder;
    recorder.answer = GetParam().answer;
    handoff::FileOpenHandler handler(qApp, recorder.handler());

    QFileOpenEvent event(GetParam().url);
    QCoreApplication::sendEvent(qApp, &event);

    EXPECT_EQ(recorder.calls, GetParam().expected);
    for (brevont::domain::LinkOrigin origin : recorder.origins)
        EXPECT_EQ(origin, brevont::domain::LinkOrigin::OtherProgram)
            << "a file-open event comes from another program";
}

INSTANTIATE_TEST_SUITE_P(Table, FileOpenEvents,
    ::testing::Values(FileOpenCase { "EmptyUrl", QUrl(), true, {} },
        FileOpenCase { "LocalFileAskedAndDeclined",
            QUrl::fromLocalFile(QStringLiteral("/tmp/dev config.json")), false,
            { QStringLiteral("ask:/tmp/dev config.json") } },
        FileOpenCase { "LocalFileAskedAndAccepted",
            QUrl::fromLocalFile(QStringLiteral("/tmp/dev config.json")), true,
            { QStringLiteral("ask:/tmp/dev config.json"), QStringLiteral("config:/tmp/dev config.json") } },
        FileOpenCase { "DeepLink", QUrl(QStringLiteral("brevont://join/42")), true,
            { QStringLiteral("link:brevont://join/42") } },
        FileOpenCase { "WebUrlGoesToTheExecutor", QUrl(QStringLiteral("https://example.org/a")), true,
            { QStringLiteral("link:https://example.org/a") } },
        // The executor's word table refuses it unless a sign-in waits (tested there).
        FileOpenCase { "SignInLinkGoesToTheExecutor", QUrl(QStringLiteral("brevont://ctk?uid=1&token=T")),
            true, { QStringLiteral("link:brevont://ctk?uid=1&token=T") } }),
    [](const ::testing::TestParamInfo<FileOpenCase>& info) { return info.param.name; });

TEST(FileOpenHandler, LogsTheLinkWithoutItsSecretsAndLetsTheEventThrough)
{
    Recorder recorder;
    handoff::FileOpenHandler handler(qApp, recorder.handler());
    LogCapture log;

    QFileOpenEvent event(QUrl(QStringLiteral("brevont://join/42?code=SECRET-CODE")));
    event.setAccepted(false);
    QCoreApplication::sendEvent(qApp, &event);

    EXPECT_EQ(recorder.calls, QStringList { QStringLiteral("link:brevont://join/42?code=SECRET-CODE") });
    EXPECT_TRUE(
        log.text().contains(QLatin1String("Received QFileOpenEvent with url: brevont://join/42?code=***")))
        << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(QLatin1String("SECRET")));
    EXPECT_FALSE(event.isAccepted());
}

TEST(FileOpenHandler, StopsListeningWhenDestroyed)
{
    Recorder recorder;
    {
        handoff::FileOpenHandler handler(qApp, recorder.handler());
    }
    QFileOpenEvent event(QUrl(QStringLiteral("brevont://join/42")));
    QCoreApplication::sendEvent(qApp, &event);
    EXPECT_TRUE(recorder.calls.isEmpty());
}

} // namespace
