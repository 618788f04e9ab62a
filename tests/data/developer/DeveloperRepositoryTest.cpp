#include "UrlRecorder.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "data/developer/DeveloperRepository.h"
#include "data/logging/LocalWebsocketLogger.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "domain/config/LocalConfigSource.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <gtest/gtest.h>

using brevont::data::DeveloperRepository;
using brevont::data::ExitAction;

namespace {

struct FakeLocalConfig : brevont::domain::LocalConfigSource
{
    std::optional<QString> path;
    QJsonObject object;
    std::optional<QString> configFilePath() const override { return path; }
    QJsonObject contents() const override { return object; }
    bool hasConfig() const override { return !object.isEmpty(); }
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class DeveloperRepositoryTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    std::shared_ptr<brevont::data::SettingsRepositoryImpl> settings;
    std::shared_ptr<FakeLocalConfig> localConfig = std::make_shared<FakeLocalConfig>();
    std::unique_ptr<core::Router> router;
    std::unique_ptr<core::MyUserInfo> myUserInfo = std::make_unique<core::MyUserInfo>(nullptr, nullptr);

    // What the repository did to the process.
    QList<ExitAction> exitActions;
    int quits = 0;
    QStringList questions;
    bool answer = true;
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    QStringList opened;
    DeveloperRepository::Environment env;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString settingsFile = brevont::data::SettingsGatewayQt().fileName();
        QFile::remove(settingsFile);
        settings = std::make_shared<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>());

        writeFile(dir.filePath("defaults.json"), R"({"bootstrap":{},"client":{}})");
        core::RouterEnvironment routerEnv;
        routerEnv.defaultsPath = dir.filePath("defaults.json");
        routerEnv.appVersion = QStringLiteral("1.2.3.4");
        router = std::make_unique<core::Router>(localConfig, nullptr, nullptr, nullptr, routerEnv);

        // The "program" records its arguments and working directory.
        writeFile(dir.filePath("bin/program"),
            "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \""
                + dir.filePath("run.tmp").toUtf8() + "\" && mv \"" + dir.filePath("run.tmp").toUtf8()
                + "\" \"" + dir.filePath("run.txt").toUtf8() + "\"\n");
        QFile::setPermissions(
            dir.filePath("bin/program"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        env.setExitAction = [this](ExitAction action) { exitActions << action; };
        env.quit = [this] { ++quits; };
        env.ask = [this](const QString& text) {
            questions << text;
            return answer;
        };
        env.now = [this] { return now; };
        env.applicationDirPath = dir.filePath("bin");
        env.applicationFilePath = dir.filePath("bin/program");
        env.appDataLocation = dir.filePath("data/Kelmar/Brevont KV");
        env.organizationName = QStringLiteral("Kelmar");
        env.applicationName = QStringLiteral("Brevont KV");
        env.openLocalFile = [this](QObject*, const QString& path) { opened << path; };
    }

    std::unique_ptr<DeveloperRepository> make(
        std::shared_ptr<brevont::data::LocalWebsocketLogger> logger = nullptr)
    {
        return std::make_unique<DeveloperRepository>(
            router.get(), myUserInfo.get(), nullptr, settings, localConfig, std::move(logger), env);
    }

    // Runs the one recorded exit action and returns what the restarted program saw:
    // its working directory, then its arguments.
    QStringList runExitAction()
    {
        EXPECT_EQ(exitActions.size(), 1);
        if (exitActions.isEmpty())
            return {};
        exitActions.takeLast()();
        const QString run = dir.filePath("run.txt");
        if (!QTest::qWaitFor([&] { return QFile::exists(run); }, 10000))
            return {};
        return readAll(run).split('\n', Qt::SkipEmptyParts);
    }

    QString configFile(const QString& name)
    {
        const QString path = dir.filePath(name);
        writeFile(path, R"({"client":{}})");
        return path;
    }
};

} // namespace

TEST_F(DeveloperRepositoryTest, OpenConfigFileAskedAndAcceptedRestartsWithThePath)
{
    auto repo = make();
    now = now.addSecs(60);
    const QString path = configFile("dev/local.brevontkv");
    ASSERT_TRUE(repo->openConfigFile(path));
    EXPECT_EQ(questions,
        QStringList { QStringLiteral("The app will be restarted to use local.brevontkv config.") });
    EXPECT_EQ(settings->developerConfigFilePath(), path);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(runExitAction(),
        QStringList(
            { QDir(dir.filePath("bin")).canonicalPath(), "--bypass-runguard", "--open-brevont-file", path }));
}

TEST_F(DeveloperRepositoryTest, OpenConfigFileDeclinedChangesNothing)
{
    auto repo = make();
    now = now.addSecs(60);
    answer = false;
    EXPECT_FALSE(repo->restartWithConfigFile(configFile("local.brevontkv")));
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(settings->developerConfigFilePath().isEmpty());
    EXPECT_TRUE(exitActions.isEmpty());
    EXPECT_EQ(quits, 0);
}

TEST_F(DeveloperRepositoryTest, OpenConfigFileAsksUnlessCreatedLessThanFiveSecondsBefore)
{
    struct Case
    {
        qint64 elapsedMs;
        DeveloperRepository::ConfigFileOrigin origin;
        bool asked;
    };
    using O = DeveloperRepository::ConfigFileOrigin;
    const Case cases[] = {
        { 0, O::DeveloperConsole, false },
        { 4999, O::DeveloperConsole, false },
        { 5000, O::DeveloperConsole, true },
        { 60000, O::DeveloperConsole, true },
        { -1000, O::DeveloperConsole, true }, // clock went back
        { 0, O::External, true },
        { 60000, O::External, true },
    };
    const QString path = configFile("local.brevontkv");
    const QDateTime start = now;
    for (const Case& c : cases) {
        now = start;
        questions.clear();
        exitActions.clear();
        auto repo = make();
        now = start.addMSecs(c.elapsedMs);
        EXPECT_TRUE(repo->openConfigFile(path, c.origin)) << c.elapsedMs;
        EXPECT_EQ(questions.size(), c.asked ? 1 : 0)
            << c.elapsedMs << " external " << (c.origin == O::External);
        EXPECT_EQ(exitActions.size(), 1);
    }
}

TEST_F(DeveloperRepositoryTest, OpenConfigFileRefusesWhatIsNotAUsableFile)
{
    localConfig->path = configFile("in-use.brevontkv");
    auto repo = make();
    now = now.addSecs(60);
    QDir(dir.path()).mkpath("folder.brevontkv");
    const QString cases[] = { QString(), dir.filePath("missing.brevontkv"), dir.filePath("folder.brevontkv"),
        *localConfig->path };
    for (const QString& path : cases)
        EXPECT_FALSE(repo->openConfigFile(path)) << qPrintable(path);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(exitActions.isEmpty());
    EXPECT_EQ(quits, 0);
}

TEST_F(DeveloperRepositoryTest, RestartWithDefaultConfigurationForgetsFileAndOverride)
{
    settings->setDeveloperConfigFilePath(configFile("local.brevontkv"));
    settings->setSaveConfigRuntimeOverride(true);
    auto repo = make();

    answer = false;
    EXPECT_FALSE(repo->restartWithDefaultConfiguration());
    EXPECT_TRUE(settings->saveConfigRuntimeOverride());
    EXPECT_TRUE(exitActions.isEmpty());

    answer = true;
    EXPECT_TRUE(repo->restartWithDefaultConfiguration());
    EXPECT_EQ(questions.last(), QStringLiteral("The app will be restarted with default configuration."));
    EXPECT_TRUE(settings->developerConfigFilePath().isEmpty());
    EXPECT_FALSE(settings->saveConfigRuntimeOverride());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(
        runExitAction(), QStringList({ QDir(dir.filePath("bin")).canonicalPath(), "--bypass-runguard" }));
}

TEST_F(DeveloperRepositoryTest, ClearSettingsAndRestartAsksThenLeavesTheAction)
{
    auto repo = make();
    answer = false;
    EXPECT_FALSE(repo->resetSettingsAndRestart());
    EXPECT_TRUE(exitActions.isEmpty());
    answer = true;
    EXPECT_TRUE(repo->clearSettingsAndRestart());
    EXPECT_EQ(questions.last(),
        QStringLiteral("All application settings (UI settings, login info) will be removed and "
                       "the app will be restarted.\nAre you sure?"));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(
        runExitAction(), QStringList({ QDir(dir.filePath("bin")).canonicalPath(), "--bypass-runguard" }));
}

TEST_F(DeveloperRepositoryTest, ClearCacheRefusesAnUnexpectedFolderWithoutAsking)
{
    const QString refused[] = { QString(), QStringLiteral("relative/Kelmar/Brevont KV"), QStringLiteral("/"),
        QDir::homePath(), dir.filePath("data/Kelmar") };
    for (const QString& path : refused) {
        env.appDataLocation = path;
        auto repo = make();
        EXPECT_FALSE(repo->clearCacheAndRestart()) << qPrintable(path);
    }
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(exitActions.isEmpty());
    EXPECT_EQ(quits, 0);
}

TEST_F(DeveloperRepositoryTest, ClearCacheRemovesTheApplicationDataThenRestarts)
{
    writeFile(env.appDataLocation + "/cache/stickers/s.png", "x");
    auto repo = make();
    ASSERT_TRUE(repo->clearCacheAndRestart());
    EXPECT_EQ(questions.last(),
        QStringLiteral("The entire cache (stickers/images/etc) will be removed and app will be "
                       "restarted.\nAre you sure? "));
    EXPECT_TRUE(QFileInfo::exists(env.appDataLocation)); // only when the process ends
    EXPECT_EQ(runExitAction().value(0), QDir(dir.filePath("bin")).canonicalPath());
    EXPECT_FALSE(QFileInfo::exists(env.appDataLocation));
}

TEST_F(DeveloperRepositoryTest, ConfigurationStatusText)
{
    struct Case
    {
        bool file;
        bool overrideOn;
        const char* text;
    };
    const Case cases[] = {
        { false, false, "Developer Console" },
        { false, true, "Using custom runtime override" },
        { true, false, "Using config file: local.brevontkv" },
        { true, true, "Using config file: local.brevontkv\nAlso using custom runtime override" },
    };
    for (const Case& c : cases) {
        localConfig->path = c.file ? std::optional<QString>(dir.filePath("x/local.brevontkv")) : std::nullopt;
        settings->setSaveConfigRuntimeOverride(c.overrideOn);
        auto repo = make();
        EXPECT_EQ(repo->configurationStatusText(), QString::fromUtf8(c.text));
        EXPECT_EQ(repo->isDebugPanelVisible(), c.file || c.overrideOn);
    }
}

TEST_F(DeveloperRepositoryTest, OverrideWriteReachesTheRouterAndIsStoredOnlyWhenAsked)
{
    auto repo = make();
    QSignalSpy changed(repo.get(), &DeveloperRepository::runtimeOverrideContentsChanged);
    EXPECT_FALSE(repo->incompleteFeaturesEnabled());

    repo->setIncompleteFeaturesEnabled(true);
    repo->setRoomChatlogMaxMessagesCount(250);
    repo->setColoredTextV1Enabled(true);
    EXPECT_GE(changed.count(), 3);
    const QJsonObject expected = QJsonDocument::fromJson(
        R"({"client":{"incomplete_features_enabled":true,"room_chatlog_max_messages_count":250},
            "bootstrap":{"colored_text_v1_enabled":true}})")
                                     .object();
    EXPECT_EQ(router->runtimeOverride(), expected);
    EXPECT_TRUE(repo->incompleteFeaturesEnabled());
    EXPECT_EQ(repo->roomChatlogMaxMessagesCount(), 250);
    EXPECT_TRUE(repo->coloredTextV1Enabled());
    EXPECT_TRUE(settings->configRuntimeOverrideContents().isEmpty());

    repo->setSaveConfigRuntimeOverride(true);
    EXPECT_EQ(settings->configRuntimeOverrideContents(), expected);
    repo->setNeedToShowTableIdInRoomBrowser(true);
    EXPECT_TRUE(settings->configRuntimeOverrideContents()
                    .value("client")
                    .toObject()
                    .value("need_to_show_table_id_in_room_browser")
                    .toBool());

    // A later run applies the saved override.
    router->setRuntimeOverride({});
    auto again = make();
    EXPECT_TRUE(again->needToShowTableIdInRoomBrowser());

    repo->setSaveConfigRuntimeOverride(false);
    EXPECT_TRUE(settings->configRuntimeOverrideContents().isEmpty());
}

TEST_F(DeveloperRepositoryTest, RecentConfigFilesWithoutDuplicatesEmptiesOrMissingFiles)
{
    const QString a = configFile("a.brevontkv");
    const QString b = configFile("b.brevontkv");
    settings->setRecentlyUsedConfigFilePaths({ a, QString(), dir.filePath("gone.brevontkv"), b, a });
    EXPECT_EQ(make()->recentConfigFiles(), QStringList({ a, b }));
}

TEST_F(DeveloperRepositoryTest, ShowLiveLogsWritesAPageThatReachesTheLogServer)
{
    auto logger = std::make_shared<brevont::data::LocalWebsocketLogger>();
    env.openLocalFile = {}; // the real 0 ms single shot
    developertest::UrlRecorder recorder(QStringLiteral("file"));
    auto repo = make(logger);

    const QString path = repo->exportLogs();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("logs.html"));
    ASSERT_TRUE(logger->isListening());
    const QString page = readAll(path);
    EXPECT_FALSE(page.contains(QStringLiteral("{LOCAL_WEBSOCKET_SERVER_PORT_NUMBER}")));
    EXPECT_TRUE(page.contains(logger->clientUrl().toString())) << qPrintable(logger->clientUrl().toString());

    EXPECT_TRUE(recorder.urls.isEmpty());
    QTRY_COMPARE(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls.first(), QUrl::fromLocalFile(path));

    // The page's address is accepted by the server.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("ws://[^\"]+")).match(page);
    ASSERT_TRUE(m.hasMatch());
    QWebSocket client;
    QSignalSpy connected(&client, &QWebSocket::connected);
    client.open(QUrl(m.captured(0)));
    ASSERT_TRUE(connected.wait(10000));
    QTRY_COMPARE(logger->clientCount(), 1);

    // Shown again: the same server, the page overwritten.
    EXPECT_EQ(repo->showLiveLogs(), path);
    EXPECT_EQ(readAll(path), page);
}

TEST_F(DeveloperRepositoryTest, OwnUserSignalsFollowTheUserInformation)
{
    auto repo = make();
    QSignalSpy userId(repo.get(), &DeveloperRepository::userIdChanged);
    QSignalSpy loginKey(repo.get(), &DeveloperRepository::loginKeyChanged);
    QSignalSpy userAgent(repo.get(), &DeveloperRepository::userAgentChanged);
    myUserInfo->reset();
    EXPECT_EQ(userId.count(), 1);
    EXPECT_EQ(loginKey.count(), 1);
    EXPECT_EQ(userAgent.count(), 1);
    EXPECT_EQ(repo->userId(), myUserInfo->uid());
    EXPECT_EQ(repo->loginKey(), myUserInfo->loginKey());
}
