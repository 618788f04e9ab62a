// The service's requests for diagnostics reports, from the chat engine's event to the runs.

#include "data/qos/DiagnosticsRequests.h"
#include "platform/process/DiagnosticsRunner.h"
#include "testkit/EnginePump.h"

#include "ServerEvents.pb.h"

#include <QTest>

#include <gtest/gtest.h>

using brevont::data::qos::DiagnosticsRequests;

TEST(DiagnosticsRequests, OnlyTheTwoReportsNamedExactlyAreKeptInTheirOrder)
{
    struct Case
    {
        const char* items;
        QStringList reports;
    };
    const Case cases[] = {
        { "qtdiag;dxdiag;qtdiag", { "qtdiag", "dxdiag", "qtdiag" } },
        { "dxdiag", { "dxdiag" } },
        { "QtDiag;DXDIAG", {} },
        { " qtdiag;dxdiag ", {} },
        { ";;qtdiag;;", { "qtdiag" } },
        { "qtdiag.exe;rm -rf ~;dxdiag", { "dxdiag" } },
        { "", {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiagnosticsRequests::requestedReports(QString::fromLatin1(c.items)), c.reports) << c.items;
}

// An event 120 from the engine runs each report it names once, in order; one without the field or
// that does not parse runs none.
TEST(DiagnosticsRequests, TheEnginesRequestRunsEachReportInOrder)
{
    testkit::EnginePump chat;
    brevont::platform::DiagnosticsRunner runner;
    QStringList ran;
    runner.setInProcessReport(QStringLiteral("qtdiag"), [&] {
        ran << QStringLiteral("qtdiag");
        return QStringLiteral("qt report");
    });
    DiagnosticsRequests requests(
        [&] {
            ran << QStringLiteral("dxdiag");
            return QStringLiteral("system report");
        },
        &runner);

    SvrMsg bare;
    bare.set_type(Svr_QosRequestInfo);
    testkit::EnginePump::engineDelivers(bare.SerializeAsString());
    SvrQosRequestInfo request;
    request.set_type(Svr_QosRequestInfo);
    request.set_requested_items("qtdiag;dxdiag;QtDiag; qtdiag;qtdiag");
    testkit::EnginePump::engineDelivers(request.SerializeAsString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() >= 3 && runner.pending() == 0; }, 10000));
    EXPECT_EQ(ran, (QStringList { "qtdiag", "dxdiag", "qtdiag" }));
}
