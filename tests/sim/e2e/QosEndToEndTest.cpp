// The QoS manager against the simulated QoS engine: the start-up sequence, a link the program
// cannot run, and the plan of the signed-in user, as the service receives them.

#include "EndToEndFixture.h"

#include "data/gateway/BvlibGateway.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "data/deeplinks/DeepLinkExecutorImpl.h"
#include "data/deeplinks/DeepLinkHandlerImpl.h"
#include "core/qos/QosUnitCollection.h"
#include "data/qos/DataQosUnits.h"
#include "data/qos/DiagnosticsRequests.h"
#include "data/qos/EngineLogSenders.h"
#include "data/qos/LogMessageProxy.h"
#include "data/qos/Manager.h"
#include "platform/process/DiagnosticsRunner.h"
#include "sim/core/QosRecords.h"
#include "sim/core/Recorder.h"
#include "tests/core/session/FakeSessionSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Wires the QoS manager, the signed-in user's info and the link executor together as the program
// does, with the engine's output going to the simulated service. A test acts on the manager, runs
// a link or gives the service a control command, then polls the service's record list until the
// expected record shows up. That list grows through a test, so later checks count on from the
// records already there. The objects hold plain pointers to one another, which fixes the order in
// which SetUp builds them and TearDown drops them.
class QosEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // checked here before anything is built on a half-made client.
        if (HasFatalFailure())
            return;
        router_ = serviceRouter();
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        auto env = brevont::data::qos::ManagerEnvironment::current();
        // Moves the app data directory into the temporary directory. The path is captured by
        // value, so the function does not depend on the fixture when the manager calls it.
        env.appDataDirectory = [path = dataDir_.path()] { return path + QStringLiteral("/app-data"); };
        // The library path starts from the executable's directory, which makes the test
        // independent of the working directory.
        manager_ = std::make_unique<brevont::data::qos::Manager>(
            env, QDir(QCoreApplication::applicationDirPath()).filePath("qos_protobuf.dll"));
        // The proxy gets bare pointers to the session state and the user info, so `me_` has to
        // stay alive until the manager is gone.
        manager_->setLogMessageProxy(
            std::make_unique<brevont::data::qos::LogMessageProxy>(state_.get(), me_.get()));
        core::Core::Services services = startCore(router_.get(), me_.get());
        // Added to the set that startCore returned rather than to an empty one, so whatever
        // startCore put there is still in what is published.
        services.qosManager = manager_.get();
        core::Core::instance()->publish(std::move(services));
        links_ = std::make_unique<brevont::data::DeepLinkExecutorImpl>(
            std::make_unique<brevont::data::DeepLinkHandlerImpl>(state_.get(), me_.get(), router_.get()),
            std::make_unique<brevont::data::DeepLinkErrorHandlerImpl>(nullptr), nullptr);
    }

    void TearDown() override
    {
        // Runs while all the objects still exist. After it each object goes before those it points
        // to: the links before the router and user info, Core before the manager it was given, the
        // manager before `me_`.
        quitAsTheProgramDoes();
        links_.reset();
        core::Core::destroy();
        manager_.reset();
        me_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    // The QoS messages of this client so far, once `ready` holds for them.
    QVector<sim::QosRecord> qosRecordsWhen(const std::function<bool(const QVector<sim::QosRecord>&)>& ready)
    {
        // Each poll replaces the whole snapshot. On a timeout the expectation fails without
        // stopping the test and the last snapshot is returned, so callers must check the size or
        // the iterator before they use a record.
        QVector<sim::QosRecord> records;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                records = sim().qosRecords().all();
                return ready(records);
            },
            kWaitMs));
        return records;
    }

    static bool hasLogText(const QVector<sim::QosRecord>& records, const QString& text)
    {
        // The text must match in full. A record without a text field reads as an empty string and
        // does not match.
        return std::any_of(records.begin(), records.end(),
            [&](const sim::QosRecord& r) { return r.fields.value("text").toString() == text; });
    }

    // Removes itself with its contents when the fixture is destroyed, which is after TearDown has
    // reset the manager that was given a path inside it.
    QTemporaryDir dataDir_;
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::unique_ptr<brevont::data::qos::Manager> manager_;
    std::unique_ptr<brevont::data::DeepLinkExecutorImpl> links_;
};

TEST_F(QosEndToEnd, FirstUserIdSendsTheStartSequenceInOrder)
{
    manager_->setUserId(1001);
    manager_->setNickname(QStringLiteral("alice"));
    const auto records = qosRecordsWhen([](const auto& r) { return r.size() >= 6; });
    // Stops here if the wait timed out, since the checks below index up to record 5.
    ASSERT_GE(records.size(), 6);
    QStringList names;
    for (const auto& r : records)
        names << r.name;
    // Only the first six names are compared, so a further record that is already in the snapshot
    // does no harm.
    EXPECT_EQ(names.mid(0, 6),
        (QStringList { "QosFilters", "QosRetry", "QosStartup", "QosCrashHandler", "QosLogMessage", "QosUpdateInfo" }));
    EXPECT_EQ(records[0].fields.value("level").toInt(), 30);
    EXPECT_EQ(records[0].fields.value("filter_4").toInt(), 4);
    EXPECT_EQ(records[1].fields.value("max_retries").toInt(), 1);
    EXPECT_EQ(records[2].fields.value("user_id").toInt(), 1001);
    EXPECT_EQ(records[2].fields.value("app_id").toInt(), 43);
    EXPECT_EQ(records[2].fields.value("user_info_value").toInt(), -1);
    EXPECT_EQ(records[3].fields.value("dump_dir").toString(), dataDir_.path() + "/app-data");
    // The test makes only the temporary directory itself, so finding the subdirectory shows that
    // the start sequence created it.
    EXPECT_TRUE(QDir(dataDir_.path() + "/app-data").exists());
    EXPECT_EQ(records[4].fields.value("text").toString(), "QOS logger started");
    EXPECT_EQ(records[4].fields.value("param").toInt(), 30);
    EXPECT_EQ(records[5].fields.value("nickname").toString(), "alice");
    for (const auto& r : records)
        EXPECT_FALSE(r.partial) << r.name.toStdString();

    // A second restart: the configuration again, neither the crash handler nor the start record.
    manager_->setUserId(1002);
    // Six records from the first start plus the three of the configuration make nine, which puts
    // the second start-up record at index 8.
    const auto again = qosRecordsWhen([](const auto& r) { return r.size() >= 9; });
    ASSERT_GE(again.size(), 9);
    EXPECT_EQ(again[8].name, "QosStartup");
    EXPECT_EQ(again[8].fields.value("user_id").toInt(), 1002);
    EXPECT_TRUE(sim().recorder().violations().isEmpty()) << sim().recorder().violationsText().toStdString();
}

TEST_F(QosEndToEnd, UnknownLinkGivesOneRecordAtTheService)
{
    links_->execute(QUrl(QStringLiteral("brevont://bogus")), brevont::domain::LinkOrigin::OtherProgram);
    const auto records = qosRecordsWhen([](const auto& r) { return hasLogText(r, "unknown_deeplink"); });
    // The wait only proves that at least one report came. Collecting the matches from among the
    // other records lets the next check prove there is exactly one.
    QVector<sim::QosRecord> reports;
    for (const auto& r : records) {
        if (r.fields.value("text").toString() == "unknown_deeplink")
            reports << r;
    }
    ASSERT_EQ(reports.size(), 1);
    const QJsonObject f = reports[0].fields;
    EXPECT_EQ(reports[0].type, 1);
    EXPECT_EQ(f.value("category").toInt(), 4);
    EXPECT_EQ(f.value("event").toInt(), 11);
    EXPECT_EQ(f.value("severity").toInt(), 11);
    EXPECT_EQ(f.value("value").toInt(), 16);
    // The whole object is compared, so an additional detail would fail the test. In particular no
    // details_str_9 is expected here, unlike in the signed-in test below.
    EXPECT_EQ(f.value("detailsObject").toObject(), (QJsonObject { { "details_str_1", "brevont://bogus" } }));
}

TEST_F(QosEndToEnd, SignedInRecordsCarryThePlan)
{
    signInAsAlice();
    // The link runs only once the user info has loaded, because the expected word is worked out
    // from its service tier.
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
    links_->execute(QUrl(QStringLiteral("brevont://still_bogus")), brevont::domain::LinkOrigin::OtherProgram);
    const auto records = qosRecordsWhen([](const auto& r) { return hasLogText(r, "unknown_deeplink"); });
    for (const auto& r : records) {
        // Records with other texts are skipped. The loop cannot pass by finding nothing, as the
        // wait above has already failed the test if no report came.
        if (r.fields.value("text").toString() != "unknown_deeplink")
            continue;
        const QJsonObject details = r.fields.value("detailsObject").toObject();
        EXPECT_EQ(details.value("details_str_9").toString(),
            brevont::data::qos::LogMessageProxy::tierWord(me_->serviceTier()));
        // The expected word comes from the program's own tierWord, so two empty strings would pass
        // the comparison above. This rules that out.
        EXPECT_FALSE(details.value("details_str_9").toString().isEmpty());
    }
}

// The chat engine's own records go on to the QoS engine as they came, a truncated one as read.
TEST_F(QosEndToEnd, ChatEngineRecordsAreForwarded)
{
    // Nothing is called on the sender. It does its work by being alive, so it is made before the
    // service is asked for a record and lasts until the test ends.
    brevont::data::qos::BvlibLogsSender sender;
    EXPECT_TRUE(sim().control("qoslog", "chat").contains("1 chat"));
    auto records = qosRecordsWhen([](const auto& r) { return hasLogText(r, "engine log chat"); });
    const auto forwarded = std::find_if(records.begin(), records.end(),
        [](const sim::QosRecord& r) { return r.fields.value("text").toString() == "engine log chat"; });
    ASSERT_NE(forwarded, records.end());
    EXPECT_EQ(forwarded->type, 9001);
    EXPECT_TRUE(forwarded->fields.value("flag").toBool());
    EXPECT_EQ(forwarded->fields.value("detailsObject").toObject(), (QJsonObject { { "engine", "chat" } }));

    EXPECT_TRUE(sim().control("qoslog", "chat truncated").contains("1 chat"));
    // The new snapshot replaces the one `forwarded` points into, so all checks on that record come
    // before this line. The truncated record is awaited by its partial flag, not by its text,
    // which it may have lost.
    records = qosRecordsWhen([](const auto& r) {
        return std::any_of(r.begin(), r.end(), [](const sim::QosRecord& q) { return q.partial; });
    });
    const auto partial = std::find_if(
        records.begin(), records.end(), [](const sim::QosRecord& r) { return r.partial; });
    ASSERT_NE(partial, records.end());
    EXPECT_EQ(partial->type, 9001);
    EXPECT_EQ(partial->fields.value("category").toInt(), 3);
}

// A buddy list the service sends with a user id of -1 reaches the service again as one record.
TEST_F(QosEndToEnd, NegativeBuddyIsReportedOnce)
{
    // Added before sign-in so that the unit is in place for every buddy list of the session. The
    // collection is local and therefore gone before TearDown resets the manager it points to.
    core::qos::QosUnitCollection units(manager_.get());
    units.addUnit(std::make_unique<brevont::data::qos::NegativeUserIdUnit>());
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
    EXPECT_TRUE(sim().control(QStringLiteral("buddy-negative"), QString()).startsWith(QStringLiteral("buddy list")));
    const auto records = qosRecordsWhen([](const auto& r) { return hasLogText(r, "negative_uid_in_buddy_list"); });
    // The wait is satisfied by one report or several; the count is what catches a duplicate in the
    // snapshot.
    const auto reports = std::count_if(records.begin(), records.end(),
        [](const sim::QosRecord& r) { return r.fields.value("text").toString() == "negative_uid_in_buddy_list"; });
    EXPECT_EQ(reports, 1);
}

} // namespace

// The service's request for diagnostics reports runs each report it names exactly, in its order,
// through the real engine.
TEST_F(QosEndToEnd, TheServicesDiagnosticsRequestRunsTheReportsItNames)
{
    brevont::platform::DiagnosticsRunner runner;
    QStringList ran;
    // Stands in for the real report. It notes its name in the list it shares with the other report
    // below, and the shared list is what shows the order of the runs.
    runner.setInProcessReport(QStringLiteral("qtdiag"), [&] {
        ran << QStringLiteral("qtdiag");
        return QString();
    });
    // Holds a pointer to the runner and is declared after it, so it is destroyed first.
    brevont::data::qos::DiagnosticsRequests requests(
        [&] {
            ran << QStringLiteral("dxdiag");
            return QString();
        },
        &runner);
    signInAsAlice();
    // Split at the semicolons this gives five names. "QtDiag" differs in case and " qtdiag" has a
    // leading space, so neither runs. That leaves qtdiag, dxdiag and qtdiag, and the repeated name
    // runs twice.
    EXPECT_EQ(sim().control(QStringLiteral("qosrequest"), QStringLiteral("qtdiag;dxdiag;QtDiag; qtdiag;qtdiag")),
        QStringLiteral("diagnostics request sent to 1 session(s)"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() >= 3; }, kWaitMs));
    EXPECT_EQ(ran, (QStringList { "qtdiag", "dxdiag", "qtdiag" }));
}
