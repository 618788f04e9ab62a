#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <unistd.h>

namespace {

// One private world for the program: its own XDG folders, runtime folder and log file.
class ProgramRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        for (const char* sub : { "config", "data", "cache", "runtime" })
            QDir().mkpath(home_.filePath(sub));
        QFile::setPermissions(
            home_.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile config(home_.filePath("local.json"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QString(R"({"client": {"qt_log_file": "%1"}})").arg(logPath()).toUtf8());
    }

    QString logPath() const { return home_.filePath("client.log"); }
    // The configured file, or with every running instance's own file too.
    QString log(bool allInstances = true) const
    {
        QStringList files { logPath() };
        if (allInstances) {
            for (const QString& name : QDir(home_.path()).entryList({ QStringLiteral("client-*.log") }, QDir::Files))
                files << home_.filePath(name);
        }
        QString text;
        for (const QString& path : files) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(f.readAll());
        }
        return text;
    }

    std::unique_ptr<QProcess> start(
        const QStringList& args, const QString& program = BREVONT_EXECUTABLE, const QString& workingDirectory = {})
    {
        auto p = std::make_unique<QProcess>();
        if (!workingDirectory.isEmpty())
            p->setWorkingDirectory(workingDirectory);
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        env.insert("XDG_DATA_HOME", home_.filePath("data"));
        env.insert("XDG_CACHE_HOME", home_.filePath("cache"));
        env.insert("XDG_RUNTIME_DIR", home_.filePath("runtime"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("BREVONTKV_CONFIG_FILE_PATH", home_.filePath("local.json"));
        env.remove("BREVONT_TRACER");
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(program, args);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    bool waitForLog(const QString& text, int ms = 15000) const
    {
        return QTest::qWaitFor([&] { return log().contains(text); }, ms);
    }

    static void quit(QProcess& p)
    {
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        ASSERT_TRUE(p.waitForFinished(15000));
    }

    QTemporaryDir home_;
};

TEST_F(ProgramRun, SecondStartHandsItsArgumentsOverAndEnds)
{
    auto first = start({});
    ASSERT_TRUE(waitForLog("[Startup] ready")) << log().toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return QDir(home_.filePath("runtime")).entryList(QDir::System).join(' ').contains("BREVONT-");
        },
        15000));

    auto second = start({ "--url=brevont://openroom?id=7&token=S3CRET" });
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << second->readAll().toStdString();

    ASSERT_TRUE(waitForLog("Received data from LocalServer (decoded):")) << log().toStdString();
    quit(*first);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_TRUE(log().contains("Event loop returned 0"));
    EXPECT_FALSE(log().contains("S3CRET")); // tokens never reach the log
    // The engine libraries next to the program load by their bare names.
    const QString console = QString::fromUtf8(first->readAll());
    EXPECT_TRUE(console.contains("[Startup] ready")) << console.toStdString();
    EXPECT_FALSE(console.contains("engine library not loaded")) << console.toStdString();
}

// A local configuration file that is named but cannot be used (it does not parse, is empty, or is
// not there at all): the program says which file and why, on the console, and ends before it signs
// anybody in anywhere; it never falls back to the built-in servers.
TEST_F(ProgramRun, UnusableLocalConfigurationStopsTheStartNamingTheFile)
{
    const struct
    {
        const char* name;
        std::optional<QByteArray> bytes; // none: no file at all
        const char* reason;
    } cases[] = {
        { "broken", QByteArray(R"({"client": {"qt_log_file": )"), "is not valid JSON:" },
        { "empty", QByteArray(), "is not valid JSON:" },
        { "missing", std::nullopt, "does not exist" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(home_.filePath("local.json"));
        if (c.bytes) {
            QFile config(home_.filePath("local.json"));
            ASSERT_TRUE(config.open(QIODevice::WriteOnly));
            config.write(*c.bytes);
        }
        auto p = start({});
        ASSERT_TRUE(p->waitForFinished(30000));
        const QString console = QString::fromUtf8(p->readAll());
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 2) << console.toStdString();
        EXPECT_TRUE(console.contains(QStringLiteral("The configuration file %1").arg(home_.filePath("local.json"))))
            << console.toStdString();
        EXPECT_TRUE(console.contains(QLatin1String(c.reason))) << console.toStdString();
        EXPECT_TRUE(console.contains(QStringLiteral("Brevont does not start until"))) << console.toStdString();
        EXPECT_FALSE(console.contains(QStringLiteral("[Startup] ready"))) << console.toStdString();
        EXPECT_FALSE(console.contains(QStringLiteral("startupData"))) << console.toStdString();
    }
}

TEST_F(ProgramRun, BypassStartsAFullSecondInstance)
{
    auto first = start({});
    ASSERT_TRUE(waitForLog("[Startup] ready"));
    auto second = start({ "--bypass-runguard" });
    // It does not hand over: it starts fully and keeps running until told to quit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log().count("[Startup] ready") == 2; }, 30000))
        << log().toStdString();
    EXPECT_EQ(second->state(), QProcess::Running);
    EXPECT_EQ(log(false).count("[Startup] ready"), 1) << "each instance writes a file of its own";
    quit(*second);
    EXPECT_EQ(second->exitCode(), 0) << second->readAll().toStdString();
    quit(*first);
    EXPECT_EQ(first->exitCode(), 0) << first->readAll().toStdString();
}

TEST_F(ProgramRun, WithoutTheEngineLibrariesTheProgramStillReachesItsEventLoop)
{
    // The program alone in a folder: the engine libraries it looks for next to itself are missing.
    // A hard link keeps it cheap (same file system as the build); a copy otherwise.
    QTemporaryDir alone(QFileInfo(QStringLiteral(BREVONT_EXECUTABLE)).absolutePath()
        + QStringLiteral("/../brevont-alone-XXXXXX"));
    ASSERT_TRUE(alone.isValid());
    const QString program = alone.filePath(QStringLiteral("brevont"));
    ASSERT_TRUE(::link(BREVONT_EXECUTABLE, QFile::encodeName(program).constData()) == 0
        || QFile::copy(QStringLiteral(BREVONT_EXECUTABLE), program));

    // Started from the build's folder, where the engine libraries are: libraries load from the
    // program's folder only, never from the working directory.
    auto p = start({}, program, QFileInfo(QStringLiteral(BREVONT_EXECUTABLE)).absolutePath());
    ASSERT_TRUE(waitForLog("[Startup] ready")) << log().toStdString();
    quit(*p);
    EXPECT_EQ(p->exitCode(), 0);
    EXPECT_TRUE(log().contains("Event loop returned 0"));
    const QString console = QString::fromUtf8(p->readAll());
    // Chat, audio, video and QoS.
    EXPECT_EQ(console.count(QStringLiteral("engine library not loaded")), 4) << console.toStdString();
    // A start records the version it ran, for the next start to compare.
    QFile settingsFile(home_.filePath("config/Kelmar/Brevont KV.conf"));
    ASSERT_TRUE(settingsFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settingsFile.readAll().contains("last_run_version=")) << "the version change checker ran";
}

} // namespace
