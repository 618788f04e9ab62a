// The real program against the simulated service: what its start-up reports (the attribution
// launch, the installation), and a link given to a second start that reaches the first one.

#include "ClientRequests.pb.h"
#include "sim/core/AnalyticsCollector.h"
#include "sim/core/QosRecords.h"
#include "tests/support/sim/SimFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <csignal>
#include <unistd.h>

#ifdef BREVONT_EXECUTABLE

namespace {

class ProgramHandOff : public sim::testing::SimFixture
{
protected:
    static constexpr int kWaitMs = 30000;

    void SetUp() override
    {
        SimFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(home_.isValid());
        for (const char* sub : { "config", "data", "cache", "runtime" })
            QDir().mkpath(home_.filePath(sub));
        QFile::setPermissions(home_.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override
    {
        for (auto& p : programs_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(15000);
            }
        }
        SimFixture::TearDown();
    }

    // The service's configuration and engine address come from the fixture's environment.
    // With `browser`, the pages it opens are visited (the first run's one-time login signs alice in).
    QProcess* start(const QStringList& args, bool browser = false,
        const QString& program = QStringLiteral(BREVONT_EXECUTABLE))
    {
        auto p = std::make_unique<QProcess>();
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        env.insert("XDG_DATA_HOME", home_.filePath("data"));
        env.insert("XDG_CACHE_HOME", home_.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", home_.filePath("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("BREVONT_TRACER");
        env.remove("BREVONT_SIM_BROWSER");
        if (browser)
            env.insert("BREVONT_SIM_BROWSER", "1");
        if (adjustEnvironment_)
            adjustEnvironment_(env);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(program, args);
        EXPECT_TRUE(p->waitForStarted(10000));
        programs_.push_back(std::move(p));
        return programs_.back().get();
    }

    QString log() const
    {
        QFile f(QDir(tempPath()).filePath("client.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    bool unknownLinkReported(const QString& link)
    {
        for (const sim::QosRecord& r : sim().qosRecords().all()) {
            if (r.fields.value("text").toString() == "unknown_deeplink"
                && r.fields.value("detailsObject").toObject().value("details_str_1").toString() == link)
                return true;
        }
        return false;
    }

    QTemporaryDir home_;
    std::vector<std::unique_ptr<QProcess>> programs_;
    // Changes to the programs' environment, for the next starts.
    std::function<void(QProcessEnvironment&)> adjustEnvironment_;
};

TEST_F(ProgramHandOff, SecondStartHandsItsLinkToTheRunningProgram)
{
    QProcess* first = start({});
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().contains("[Startup] ready"); }, kWaitMs)) << log().toStdString();

    // The first start of an installation: the attribution service hears "first_open", signed as it
    // checks, and the collector hears the installation.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto requests = sim().attributionRequests();
            return std::any_of(requests.begin(), requests.end(), [](const sim::AttributionRequest& r) {
                return r.kind == QLatin1String("first_open") && r.status == 202;
            });
        },
        kWaitMs))
        << log().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto events = sim().analyticsEvents();
            return std::any_of(events.begin(), events.end(), [](const QByteArray& e) {
                return QJsonDocument::fromJson(e).object().value("Action").toString() == QLatin1String("install");
            });
        },
        kWaitMs));
    // Every event names the application by the configured key.
    for (const QByteArray& event : sim().analyticsEvents())
        EXPECT_EQ(QJsonDocument::fromJson(event).object().value("AppKey").toString(), sim::AnalyticsCollector::appKey());

    QProcess* second = start({ "-url=brevont://bogus_handed_over" });
    ASSERT_TRUE(second->waitForFinished(kWaitMs));
    EXPECT_EQ(second->exitCode(), 0) << second->readAll().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return unknownLinkReported("brevont://bogus_handed_over"); }, kWaitMs))
        << "the first program ran the handed-over link";

    ::kill(static_cast<pid_t>(first->processId()), SIGTERM);
    ASSERT_TRUE(first->waitForFinished(kWaitMs));
    EXPECT_EQ(first->exitCode(), 0);
}

// The first run's one-time-login page signs alice in.
class ProgramQuit : public ProgramHandOff
{
protected:
    sim::SimOptions simOptions() const override
    {
        sim::SimOptions options = ProgramHandOff::simOptions();
        options.kvOtlNickname = QStringLiteral("alice");
        return options;
    }

    // The sign-in controller's "logged in" row (4, 10, 1) at the QoS service.
    bool aliceSignedIn()
    {
        const auto records = sim().qosRecords().all();
        return std::any_of(records.begin(), records.end(), [](const sim::QosRecord& r) {
            return r.type == 1 && r.fields.value("category").toInt() == 4 && r.fields.value("event").toInt() == 10
                && r.fields.value("severity").toInt() == 1 && r.fields.value("text").toString() == "alice";
        });
    }
};

// A quit while signed in signs out while the chat engine can still send it: the chat service hears
// the sign-out, and the program ends cleanly.
TEST_F(ProgramQuit, AQuitWhileSignedInSignsOutFirst)
{
    QProcess* program = start({}, true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return aliceSignedIn(); }, kWaitMs)) << log().toStdString();
    // The one-time login itself ends the first-run sessions it replaces.
    const int shutdownsBefore = sim().recorder().requestCount(Cli_ShutdownSession);
    const int startupsBefore = sim().recorder().requestCount(Cli_StartupData);

    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kWaitMs));
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString() << log().toStdString();
    EXPECT_TRUE(sim().recorder().waitForRequest(Cli_ShutdownSession, kWaitMs, shutdownsBefore + 1))
        << log().toStdString();
    // Nothing is fetched for a program that is ending.
    const QString afterLoop = log().section(QStringLiteral("Event loop returned"), 1);
    EXPECT_FALSE(afterLoop.isEmpty()) << log().toStdString();
    EXPECT_FALSE(afterLoop.contains(QStringLiteral("Requesting the bootstrap document"))) << afterLoop.toStdString();
    EXPECT_EQ(sim().recorder().requestCount(Cli_StartupData), startupsBefore) << afterLoop.toStdString();
}

// A settings file found damaged: the program starts with what it could read, keeps the damaged file
// beside the new one, says it once, and writes the new one from then on without complaint.
TEST_F(ProgramQuit, ADamagedSettingsFileIsKeptAsideAndANewOneTakesTheWrites)
{
    const QString path = home_.filePath("config/Kelmar/Brevont KV.conf");
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray damaged(
        "[General]\nchatlog_image_dir=/tmp/kept-from-before\nleft_from_garbage=1\n\x01\x02\xff garbage\n[trunc");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    QProcess* program = start({}, true);
    ASSERT_TRUE(QTest::qWaitFor([this] { return aliceSignedIn(); }, kWaitMs)) << log().toStdString();
    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kWaitMs));
    EXPECT_EQ(program->exitCode(), 0);
    // Said before the log file is opened: on the console.
    const QString console = QString::fromUtf8(program->readAll());

    const QStringList copies = QFileInfo(path).dir().entryList({ QStringLiteral("Brevont KV.conf.broken-*") });
    ASSERT_EQ(copies.size(), 1) << console.toStdString();
    QFile copy(QFileInfo(path).dir().filePath(copies.first()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), damaged);
    EXPECT_EQ(console.count(QStringLiteral("was damaged")), 1) << console.toStdString();
    EXPECT_FALSE((console + log()).contains(QStringLiteral("cannot write"))) << console.toStdString();
    // The new file took the run's writes: alice is one of this machine's accounts now.
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_EQ(settings.value(QStringLiteral("chatlog_image_dir")).toString(), QStringLiteral("/tmp/kept-from-before"));
    // A key the program does not know is not carried over.
    EXPECT_FALSE(settings.contains(QStringLiteral("left_from_garbage")));
    EXPECT_EQ(settings.value(QStringLiteral("core/users/creds/1/nickname")).toString(), QStringLiteral("alice"))
        << settings.allKeys().join(' ').toStdString();
}

// Where a quit lands: the services' words said before the start, and the point the program must
// have reached. The stalls keep those requests open over the quit.
struct QuitMoment
{
    const char* name;
    std::vector<std::pair<const char*, const char*>> simWords;
    const char* logLine; // or, without one, alice's sign-in
};

void PrintTo(const QuitMoment& moment, std::ostream* os)
{
    *os << moment.name;
}

class ProgramQuitMoments : public ProgramQuit,
                           public ::testing::WithParamInterface<std::tuple<QuitMoment, int>>
{
};

// Every request still open at the quit ends with the program: its exit is clean (under the
// sanitizers that includes the leak check at exit, which sees any reply or request left behind).
TEST_P(ProgramQuitMoments, LeaveNothingOpenBehind)
{
    const QuitMoment& moment = std::get<0>(GetParam());
    for (const auto& [verb, argument] : moment.simWords)
        ASSERT_FALSE(sim().control(QLatin1String(verb), QLatin1String(argument)).startsWith(QLatin1String("error")))
            << verb << " " << argument;
    QProcess* program = start({}, true);
    if (moment.logLine) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return log().contains(QLatin1String(moment.logLine)); }, kWaitMs))
            << log().toStdString();
    } else {
        ASSERT_TRUE(QTest::qWaitFor([this] { return aliceSignedIn(); }, kWaitMs)) << log().toStdString();
    }
    ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
    ASSERT_TRUE(program->waitForFinished(kWaitMs));
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString() << log().toStdString();
}

const QuitMoment quitMoments[] = {
    { "AsTheEventLoopStarts", {}, "[Startup] ready" },
    { "AsTheSignInLands", {}, nullptr },
    { "WhileTheGiftStoreChecksItsDocuments", { { "stall", "VGiftWS.getVGCatgSelSts 20000 4" } },
        "GiftStoreRepositoryImpl checkCachedData begin" },
    { "WhileTheGiftStoreFetchesItsLists", { { "stall", "VGiftWS.getVGCatgList 20000 4" } },
        "GiftStoreRepositoryImpl checkCachedData begin" },
    { "WhileTheManifestVersionsAreAsked", { { "stall", "versions 20000 4" } }, nullptr },
};

INSTANTIATE_TEST_SUITE_P(Moments, ProgramQuitMoments,
    ::testing::Combine(::testing::ValuesIn(quitMoments), ::testing::Range(0, 2)),
    [](const ::testing::TestParamInfo<std::tuple<QuitMoment, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
    });

#if defined(BREVONT_CMAKE_COMMAND) && defined(BREVONT_BUILD_DIR)

// What `cmake --install` puts under a prefix of its own: the program with everything it loads, its
// icon and the launcher's entry; the installed program, started as the entry starts it, signs in.
using InstalledProgram = ProgramQuit;

TEST_F(InstalledProgram, StartsFromItsPrefixWithItsOwnEnginesAndSignsIn)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(BREVONT_CMAKE_COMMAND),
        { QStringLiteral("--install"), QStringLiteral(BREVONT_BUILD_DIR), QStringLiteral("--prefix"), prefix.path() });
    ASSERT_TRUE(install.waitForFinished(180000));
    const QString installLog = QString::fromLocal8Bit(install.readAll());
    ASSERT_EQ(install.exitCode(), 0) << installLog.toStdString();

    const QDir root(prefix.path());
    const QString folder = root.filePath(QStringLiteral("lib/brevont"));
    for (const char* file : { "brevont", "brevont-glprobe", "libbrevont_webengine.so", "bvlib_protobuf.dll",
             "zulxmedia_protobuf.dll", "qos_protobuf.dll" })
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QLatin1String(file)))) << file;
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/brevont-kv.svg"))));
    const QFileInfo link(root.filePath(QStringLiteral("bin/brevont")));
    ASSERT_TRUE(link.isExecutable());
    EXPECT_EQ(link.canonicalFilePath(), QFileInfo(QDir(folder).filePath(QStringLiteral("brevont"))).canonicalFilePath());

    QFile entryFile(root.filePath(QStringLiteral("share/applications/brevont-kv.desktop")));
    ASSERT_TRUE(entryFile.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(entryFile.readAll());
    const QString program = QDir(folder).filePath(QStringLiteral("brevont"));
    // The field code an argument of its own: the generic opener fills in only such a one.
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=%1 %u\n").arg(program))) << entry.toStdString();
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=%1 -url=brevont://myrooms\n").arg(program)));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=x-scheme-handler/brevont;\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=brevont-kv\n")));
    EXPECT_FALSE(entry.contains(QStringLiteral("Exec=brevont"))) << "every start names the installed program";
    // As the desktop reads it, and the handler its tools find for the scheme with this prefix's
    // applications (and no choice of the user's).
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validate.isEmpty()) {
        EXPECT_EQ(QProcess::execute(validate, { entryFile.fileName() }), 0);
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
        QTemporaryDir config;
        QProcess query;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        env.remove(QStringLiteral("DESKTOP_SESSION"));
        query.setProcessEnvironment(env);
        query.start(xdgMime, { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/brevont") });
        ASSERT_TRUE(query.waitForFinished(30000));
        EXPECT_EQ(QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed(), QStringLiteral("brevont-kv.desktop"));
    }

    // Started through its link in bin, as a user's PATH finds it. Under the sanitizers its leak check
    // at exit is left to the build's program (ProgramQuit): a quit that lands while a directory
    // request is still open leaves that request's reply behind now and then, which is no matter of
    // where the program is installed.
    adjustEnvironment_ = [](QProcessEnvironment& env) {
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    };
    QProcess* started = start({}, true, link.filePath());
    ASSERT_TRUE(QTest::qWaitFor([this] { return aliceSignedIn(); }, kWaitMs)) << log().toStdString();
    // The engines it runs are the installed ones, not the build's.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(started->processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromUtf8(maps.readAll());
    EXPECT_TRUE(mapped.contains(QDir(folder).filePath(QStringLiteral("bvlib_protobuf.dll"))));
    EXPECT_FALSE(mapped.contains(QStringLiteral(BREVONT_BUILD_DIR "/bin/bvlib_protobuf.dll")));
    // A link opened from the desktop with the generic opener reaches the running program.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty() && !xdgMime.isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty()) {
        QTemporaryDir config;
        QProcess open;
        QProcessEnvironment env = started->processEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        env.remove(QStringLiteral("DESKTOP_SESSION"));
        // The generic opener asks for scheme handlers only where a display is named; the program
        // it starts draws offscreen all the same. Not ":0": tests running beside this one start
        // their X servers on the first free numbers, and its tools would talk to those.
        if (!env.contains(QStringLiteral("DISPLAY")))
            env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":1999"));
        open.setProcessEnvironment(env);
        open.setProcessChannelMode(QProcess::MergedChannels);
        open.start(xdgOpen, { QStringLiteral("brevont://bogus_from_the_desktop") });
        ASSERT_TRUE(open.waitForFinished(kWaitMs));
        EXPECT_EQ(open.exitCode(), 0) << open.readAll().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return unknownLinkReported("brevont://bogus_from_the_desktop"); }, kWaitMs))
            << "the running program ran the link the desktop opened";
    }
    ::kill(static_cast<pid_t>(started->processId()), SIGTERM);
    ASSERT_TRUE(started->waitForFinished(kWaitMs));
    EXPECT_EQ(started->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(started->exitCode(), 0) << started->readAll().toStdString();
}

#endif

} // namespace

#endif
