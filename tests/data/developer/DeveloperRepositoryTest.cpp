#include "support/UrlOpenRecorder.h"

#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "data/deeplinks/WebUrls.h"
#include "data/developer/DeveloperRepository.h"
#include "data/logging/LocalWebsocketLogger.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SecretAccounts.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "domain/UrlProcessor.h"
#include "domain/config/LocalConfigSource.h"
#include "tests/support/Files.h"
#include "tests/support/RecordingPasswordStore.h"
#include "tests/support/TestNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QPointer>
#include <QSettings>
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

template <typename Base> class DeveloperRepositoryFixture : public Base
{
protected:
    QTemporaryDir dir_;
    std::shared_ptr<brevont::data::SettingsRepositoryImpl> settings_;
    std::shared_ptr<FakeLocalConfig> localConfig_ = std::make_shared<FakeLocalConfig>();
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> myUserInfo_ = std::make_unique<core::MyUserInfo>(nullptr, nullptr);

    // What the repository did to the process.
    QList<ExitAction> exitActions_;
    int quits_ = 0;
    QStringList questions_;
    bool answer_ = true;
    QDateTime now_ = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    QStringList opened_;
    DeveloperRepository::Environment env_;

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString settingsFile = brevont::data::SettingsGatewayQt().fileName();
        QFile::remove(settingsFile);
        settings_ = std::make_shared<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>());

        testsupport::writeFile(dir_.filePath("defaults.json"), R"({"bootstrap":{},"client":{}})");
        core::RouterEnvironment routerEnv;
        routerEnv.defaultsPath = dir_.filePath("defaults.json");
        routerEnv.appVersion = QStringLiteral("1.2.3.4");
        router_ = std::make_unique<core::Router>(localConfig_, nullptr, nullptr, nullptr, routerEnv);

        // The "program" records its arguments and working directory.
        testsupport::writeFile(dir_.filePath("bin/program"),
            "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \""
                + dir_.filePath("run.tmp").toUtf8() + "\" && mv \"" + dir_.filePath("run.tmp").toUtf8()
                + "\" \"" + dir_.filePath("run.txt").toUtf8() + "\"\n");
        QFile::setPermissions(
            dir_.filePath("bin/program"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        env_.setExitAction = [this](ExitAction action) { exitActions_ << action; };
        env_.quit = [this] { ++quits_; };
        env_.ask = [this](const QString& text) {
            questions_ << text;
            return answer_;
        };
        env_.now = [this] { return now_; };
        env_.applicationDirPath = dir_.filePath("bin");
        env_.applicationFilePath = dir_.filePath("bin/program");
        env_.appDataLocation = dir_.filePath("data/Kelmar/Brevont KV");
        env_.organizationName = QStringLiteral("Kelmar");
        env_.applicationName = QStringLiteral("Brevont KV");
        env_.openLocalFile = [this](QObject*, const QString& path) { opened_ << path; };
    }

    std::unique_ptr<DeveloperRepository> make(
        std::shared_ptr<brevont::data::LocalWebsocketLogger> logger = nullptr)
    {
        return std::make_unique<DeveloperRepository>(
            router_.get(), myUserInfo_.get(), nullptr, settings_, localConfig_, std::move(logger), env_);
    }

    // Runs the one recorded exit action and returns what the restarted program saw:
    // its working directory, then its arguments.
    QStringList runExitAction()
    {
        EXPECT_EQ(exitActions_.size(), 1);
        if (exitActions_.isEmpty())
            return {};
        exitActions_.takeLast()();
        const QString run = dir_.filePath("run.txt");
        if (!QTest::qWaitFor([&] { return QFile::exists(run); }, 10000))
            return {};
        return QString::fromUtf8(testsupport::fileBytes(run)).split('\n', Qt::SkipEmptyParts);
    }

    QString configFile(const QString& name)
    {
        const QString path = dir_.filePath(name);
        testsupport::writeFile(path, R"({"client":{}})");
        return path;
    }
};

using DeveloperRepositoryTest = DeveloperRepositoryFixture<::testing::Test>;

// The question before a switch to another configuration file: the file, and that the servers change.
QString switchQuestion(const QString& path)
{
    return QStringLiteral("The app will be restarted to use %1 config.\n"
                          "The servers the app connects to will change to the ones this file names.")
        .arg(path);
}

struct AskCase
{
    const char* label;
    qint64 elapsedMs;
    DeveloperRepository::ConfigFileOrigin origin;
    bool asked;
};

void PrintTo(const AskCase& c, std::ostream* os)
{
    *os << c.label;
}

using OpenConfigFileQuestion = DeveloperRepositoryFixture<::testing::TestWithParam<AskCase>>;

// A path that is no usable configuration file.
enum class UnusablePath {
    None,
    Missing,
    Folder,
    InUse,
};

struct UnusablePathCase
{
    const char* label;
    UnusablePath path;
};

void PrintTo(const UnusablePathCase& c, std::ostream* os)
{
    *os << c.label;
}

using OpenConfigFileRefusal = DeveloperRepositoryFixture<::testing::TestWithParam<UnusablePathCase>>;

// A folder the cache clearing must not remove.
enum class CacheFolder {
    None,
    Relative,
    Root,
    Home,
    Organization,
};

struct CacheFolderCase
{
    const char* label;
    CacheFolder folder;
};

void PrintTo(const CacheFolderCase& c, std::ostream* os)
{
    *os << c.label;
}

using ClearCacheRefusal = DeveloperRepositoryFixture<::testing::TestWithParam<CacheFolderCase>>;

struct StatusTextCase
{
    const char* label;
    bool file;
    bool overrideOn;
    const char* text;
};

void PrintTo(const StatusTextCase& c, std::ostream* os)
{
    *os << c.label;
}

using ConfigurationStatus = DeveloperRepositoryFixture<::testing::TestWithParam<StatusTextCase>>;

TEST_F(DeveloperRepositoryTest, OpenConfigFileAskedAndAcceptedRestartsWithThePath)
{
    auto repo = make();
    now_ = now_.addSecs(60);
    const QString path = configFile("dev/local.brevontkv");
    ASSERT_TRUE(repo->openConfigFile(path));
    EXPECT_EQ(questions_, QStringList { switchQuestion(path) });
    EXPECT_EQ(settings_->developerConfigFilePath(), path);
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(runExitAction(),
        QStringList({ QDir(dir_.filePath("bin")).canonicalPath(), "--bypass-runguard", "--open-brevont-file",
            path }));
}

TEST(DeveloperRepositoryQuestion, TheProgramsBoxShowsTheTextPlainWithCancelAsDefault)
{
    const auto env = DeveloperRepository::Environment::current(nullptr);
    const QString text = switchQuestion(QStringLiteral("/tmp/<b>dev</b>.brevontkv"));
    struct Seen
    {
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        bool cancelIsDefault = false;
    } seen;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        seen = { box->windowTitle(), box->text(), box->textFormat(),
            box->defaultButton() == box->button(QMessageBox::Cancel) };
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    EXPECT_TRUE(env.ask(text));
    EXPECT_EQ(seen.title, QStringLiteral("Brevont"));
    EXPECT_EQ(seen.text, text);
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_TRUE(seen.cancelIsDefault);
}

TEST_F(DeveloperRepositoryTest, OpenConfigFileDeclinedChangesNothing)
{
    auto repo = make();
    now_ = now_.addSecs(60);
    answer_ = false;
    EXPECT_FALSE(repo->restartWithConfigFile(configFile("local.brevontkv")));
    EXPECT_EQ(questions_.size(), 1);
    EXPECT_TRUE(settings_->developerConfigFilePath().isEmpty());
    EXPECT_TRUE(exitActions_.isEmpty());
    EXPECT_EQ(quits_, 0);
}

TEST_P(OpenConfigFileQuestion, AskedUnlessCreatedLessThanFiveSecondsBefore)
{
    const AskCase& c = GetParam();
    const QString path = configFile("local.brevontkv");
    const QDateTime start = now_;
    auto repo = make();
    now_ = start.addMSecs(c.elapsedMs);
    EXPECT_TRUE(repo->openConfigFile(path, c.origin));
    EXPECT_EQ(questions_, c.asked ? QStringList { switchQuestion(path) } : QStringList());
    EXPECT_EQ(exitActions_.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ages, OpenConfigFileQuestion,
    ::testing::Values(
        AskCase { "console, at once", 0, DeveloperRepository::ConfigFileOrigin::DeveloperConsole, false },
        AskCase { "console, just under five seconds", 4999,
            DeveloperRepository::ConfigFileOrigin::DeveloperConsole, false },
        AskCase {
            "console, five seconds", 5000, DeveloperRepository::ConfigFileOrigin::DeveloperConsole, true },
        AskCase { "console, a minute", 60000, DeveloperRepository::ConfigFileOrigin::DeveloperConsole, true },
        AskCase { "console, clock went back", -1000, DeveloperRepository::ConfigFileOrigin::DeveloperConsole,
            true },
        AskCase { "external, at once", 0, DeveloperRepository::ConfigFileOrigin::External, true },
        AskCase { "external, a minute", 60000, DeveloperRepository::ConfigFileOrigin::External, true }),
    testsupport::rowNamedBy(&AskCase::label));

TEST_P(OpenConfigFileRefusal, WhatIsNotAUsableFile)
{
    localConfig_->path = configFile("in-use.brevontkv");
    auto repo = make();
    now_ = now_.addSecs(60);
    QDir(dir_.path()).mkpath("folder.brevontkv");
    QString path;
    switch (GetParam().path) {
    case UnusablePath::None:
        break;
    case UnusablePath::Missing:
        path = dir_.filePath("missing.brevontkv");
        break;
    case UnusablePath::Folder:
        path = dir_.filePath("folder.brevontkv");
        break;
    case UnusablePath::InUse:
        path = *localConfig_->path;
        break;
    }
    EXPECT_FALSE(repo->openConfigFile(path)) << qPrintable(path);
    EXPECT_TRUE(questions_.isEmpty());
    EXPECT_TRUE(exitActions_.isEmpty());
    EXPECT_EQ(quits_, 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, OpenConfigFileRefusal,
    ::testing::Values(UnusablePathCase { "no path", UnusablePath::None },
        UnusablePathCase { "missing file", UnusablePath::Missing },
        UnusablePathCase { "a folder", UnusablePath::Folder },
        UnusablePathCase { "the file in use", UnusablePath::InUse }),
    testsupport::rowNamedBy(&UnusablePathCase::label));

TEST_F(DeveloperRepositoryTest, RestartWithDefaultConfigurationForgetsFileAndOverride)
{
    settings_->setDeveloperConfigFilePath(configFile("local.brevontkv"));
    settings_->setSaveConfigRuntimeOverride(true);
    auto repo = make();

    answer_ = false;
    EXPECT_FALSE(repo->restartWithDefaultConfiguration());
    EXPECT_TRUE(settings_->saveConfigRuntimeOverride());
    EXPECT_TRUE(exitActions_.isEmpty());

    answer_ = true;
    EXPECT_TRUE(repo->restartWithDefaultConfiguration());
    EXPECT_EQ(questions_.last(), QStringLiteral("The app will be restarted with default configuration."));
    EXPECT_TRUE(settings_->developerConfigFilePath().isEmpty());
    EXPECT_FALSE(settings_->saveConfigRuntimeOverride());
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(
        runExitAction(), QStringList({ QDir(dir_.filePath("bin")).canonicalPath(), "--bypass-runguard" }));
}

TEST_F(DeveloperRepositoryTest, ClearSettingsAndRestartAsksThenLeavesTheAction)
{
    auto repo = make();
    answer_ = false;
    EXPECT_FALSE(repo->resetSettingsAndRestart());
    EXPECT_TRUE(exitActions_.isEmpty());
    answer_ = true;
    EXPECT_TRUE(repo->clearSettingsAndRestart());
    EXPECT_EQ(questions_.last(),
        QStringLiteral("All application settings (UI settings, login info) will be removed and "
                       "the app will be restarted.\nAre you sure?"));
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(
        runExitAction(), QStringList({ QDir(dir_.filePath("bin")).canonicalPath(), "--bypass-runguard" }));
}

// The settings and the console over one store in memory; its answers are held.
class ClearSettingsSecrets : public DeveloperRepositoryTest
{
protected:
    void SetUp() override
    {
        DeveloperRepositoryTest::SetUp();
        auto store = std::make_unique<testsupport::RecordingPasswordStore>();
        store_ = store.get();
        settings_ = std::make_shared<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>(), std::move(store));
        env_.removeSecret = [this](const QString& name) { return store_->remove(name); };
    }

    // Two saved accounts, a room password, and an indexed name the store no longer holds.
    QStringList writeSecrets()
    {
        const brevont::domain::RoomId room = brevont::domain::RoomId::fromTableId(5001);
        const brevont::domain::RoomId gone = brevont::domain::RoomId::fromTableId(5002);
        waitForSecret(settings_->setSavedAccounts({ { QStringLiteral("alice"), QStringLiteral("a-pw"), true },
            { QStringLiteral("bob"), QStringLiteral("b-pw"), true } }));
        settings_->setCurrentUserId(1001);
        waitForSecret(settings_->setProtectedRoomPassword(room, QStringLiteral("r-pw")));
        waitForSecret(settings_->setProtectedRoomPassword(gone, QStringLiteral("g-pw")));
        const QString goneName = brevont::data::roomPasswordSecretName(1001, brevont::data::roomIdText(gone));
        store_->secrets.remove(goneName);
        return { brevont::data::savedAccountSecretName(QStringLiteral("alice")),
            brevont::data::savedAccountSecretName(QStringLiteral("bob")),
            brevont::data::roomPasswordSecretName(1001, brevont::data::roomIdText(room)), goneName };
    }

    static void waitForSecret(duzi::base::Reply<brevont::domain::SecretResult>* reply)
    {
        QPointer<duzi::base::Reply<brevont::domain::SecretResult>> pending = reply;
        QTRY_VERIFY(!pending);
    }

    // What a later run finds in the settings file.
    static QStringList storedSettingsKeys()
    {
        return QSettings(brevont::data::SettingsGatewayQt().fileName(), QSettings::IniFormat).allKeys();
    }

    QStringList removals() const { return store_->requests.filter(QRegularExpression("^remove ")); }

    testsupport::RecordingPasswordStore* store_ = nullptr;
};

TEST_F(ClearSettingsSecrets, EverySecretGoesBeforeTheSettingsAreClearedAndTheRestart)
{
    const QStringList names = writeSecrets();
    ASSERT_EQ(settings_->writtenSecretNames(), names);
    env_.secretRemovalTimeoutMs = 600000;
    auto repo = make();
    store_->holdAnswers = true;
    store_->requests.clear();

    ASSERT_TRUE(repo->clearSettingsAndRestart());
    QStringList expected;
    for (const QString& name : names)
        expected << QStringLiteral("remove ") + name;
    EXPECT_EQ(removals(), expected);
    EXPECT_TRUE(store_->secrets.isEmpty());

    // Until the last answer (one a NotFound) nothing is left for the exit.
    for (int answered = 0; answered + 1 < names.size(); ++answered) {
        const auto reply = store_->releaseOne();
        QTRY_VERIFY(!reply);
        EXPECT_TRUE(exitActions_.isEmpty());
        EXPECT_EQ(quits_, 0);
    }
    // Asked again meanwhile: no second question, no second removal.
    EXPECT_TRUE(repo->clearSettingsAndRestart());
    EXPECT_EQ(questions_.size(), 1);
    EXPECT_EQ(removals().size(), names.size());

    store_->releaseOne();
    QTRY_COMPARE(exitActions_.size(), 1);
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(
        runExitAction(), QStringList({ QDir(dir_.filePath("bin")).canonicalPath(), "--bypass-runguard" }));
    EXPECT_TRUE(storedSettingsKeys().isEmpty());
}

TEST_F(ClearSettingsSecrets, AStoreThatNeverAnswersStillRestartsAfterTheTimeOut)
{
    const QStringList names = writeSecrets();
    env_.secretRemovalTimeoutMs = 200;
    auto repo = make();
    store_->holdAnswers = true;
    store_->requests.clear();

    ASSERT_TRUE(repo->clearSettingsAndRestart());
    EXPECT_EQ(removals().size(), names.size());
    EXPECT_TRUE(exitActions_.isEmpty());
    QTRY_COMPARE(exitActions_.size(), 1);
    EXPECT_EQ(quits_, 1);
    // Answers after the time-out change nothing.
    while (store_->heldCount() > 0) {
        const auto reply = store_->releaseOne();
        QTRY_VERIFY(!reply);
    }
    EXPECT_EQ(exitActions_.size(), 1);
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(
        runExitAction(), QStringList({ QDir(dir_.filePath("bin")).canonicalPath(), "--bypass-runguard" }));
    EXPECT_TRUE(storedSettingsKeys().isEmpty());
}

TEST_F(ClearSettingsSecrets, CancelRemovesNothing)
{
    const QStringList names = writeSecrets();
    auto repo = make();
    store_->requests.clear();
    answer_ = false;
    EXPECT_FALSE(repo->clearSettingsAndRestart());
    EXPECT_TRUE(store_->requests.isEmpty());
    EXPECT_EQ(store_->secrets.size(), names.size() - 1);
    EXPECT_EQ(settings_->writtenSecretNames(), names);
}

TEST_P(ClearCacheRefusal, AnUnexpectedFolderWithoutAsking)
{
    switch (GetParam().folder) {
    case CacheFolder::None:
        env_.appDataLocation = QString();
        break;
    case CacheFolder::Relative:
        env_.appDataLocation = QStringLiteral("relative/Kelmar/Brevont KV");
        break;
    case CacheFolder::Root:
        env_.appDataLocation = QStringLiteral("/");
        break;
    case CacheFolder::Home:
        env_.appDataLocation = QDir::homePath();
        break;
    case CacheFolder::Organization:
        env_.appDataLocation = dir_.filePath("data/Kelmar");
        break;
    }
    auto repo = make();
    EXPECT_FALSE(repo->clearCacheAndRestart()) << qPrintable(env_.appDataLocation);
    EXPECT_TRUE(questions_.isEmpty());
    EXPECT_TRUE(exitActions_.isEmpty());
    EXPECT_EQ(quits_, 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, ClearCacheRefusal,
    ::testing::Values(CacheFolderCase { "no folder", CacheFolder::None },
        CacheFolderCase { "a relative path", CacheFolder::Relative },
        CacheFolderCase { "the root", CacheFolder::Root },
        CacheFolderCase { "the home folder", CacheFolder::Home },
        CacheFolderCase { "the organization's folder", CacheFolder::Organization }),
    testsupport::rowNamedBy(&CacheFolderCase::label));

TEST_F(DeveloperRepositoryTest, ClearCacheRemovesTheApplicationDataThenRestarts)
{
    testsupport::writeFile(env_.appDataLocation + "/cache/stickers/s.png", "x");
    auto repo = make();
    ASSERT_TRUE(repo->clearCacheAndRestart());
    EXPECT_EQ(questions_.last(),
        QStringLiteral("The entire cache (stickers/images/etc) will be removed and app will be "
                       "restarted.\nAre you sure? "));
    EXPECT_TRUE(QFileInfo::exists(env_.appDataLocation)); // only when the process ends
    EXPECT_EQ(runExitAction().value(0), QDir(dir_.filePath("bin")).canonicalPath());
    EXPECT_FALSE(QFileInfo::exists(env_.appDataLocation));
}

TEST_F(DeveloperRepositoryTest, TellsTheEngineVersionOfTheBuild)
{
    EXPECT_EQ(make()->engineVersion(), QStringLiteral("3.3.1.45"));
}

TEST_P(ConfigurationStatus, TextAndPanel)
{
    const StatusTextCase& c = GetParam();
    localConfig_->path = c.file ? std::optional<QString>(dir_.filePath("x/local.brevontkv")) : std::nullopt;
    settings_->setSaveConfigRuntimeOverride(c.overrideOn);
    auto repo = make();
    EXPECT_EQ(repo->configurationStatusText(), QString::fromUtf8(c.text));
    EXPECT_EQ(repo->isDebugPanelVisible(), c.file || c.overrideOn);
}

INSTANTIATE_TEST_SUITE_P(Sources, ConfigurationStatus,
    ::testing::Values(StatusTextCase { "neither", false, false, "Developer Console" },
        StatusTextCase { "override", false, true, "Using custom runtime override" },
        StatusTextCase { "file", true, false, "Using config file: local.brevontkv" },
        StatusTextCase { "file and override", true, true,
            "Using config file: local.brevontkv\nAlso using custom runtime override" }),
    testsupport::rowNamedBy(&StatusTextCase::label));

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
    EXPECT_EQ(router_->runtimeOverride(), expected);
    EXPECT_TRUE(repo->incompleteFeaturesEnabled());
    EXPECT_EQ(repo->roomChatlogMaxMessagesCount(), 250);
    EXPECT_TRUE(repo->coloredTextV1Enabled());
    EXPECT_TRUE(settings_->configRuntimeOverrideContents().isEmpty());

    repo->setSaveConfigRuntimeOverride(true);
    EXPECT_EQ(settings_->configRuntimeOverrideContents(), expected);
    repo->setNeedToShowTableIdInRoomBrowser(true);
    EXPECT_TRUE(settings_->configRuntimeOverrideContents()
                    .value("client")
                    .toObject()
                    .value("need_to_show_table_id_in_room_browser")
                    .toBool());

    // A later run applies the saved override.
    router_->setRuntimeOverride({});
    auto again = make();
    EXPECT_TRUE(again->needToShowTableIdInRoomBrowser());

    repo->setSaveConfigRuntimeOverride(false);
    EXPECT_TRUE(settings_->configRuntimeOverrideContents().isEmpty());
}

TEST_F(DeveloperRepositoryTest, RecentConfigFilesWithoutDuplicatesEmptiesOrMissingFiles)
{
    const QString a = configFile("a.brevontkv");
    const QString b = configFile("b.brevontkv");
    settings_->setRecentlyUsedConfigFilePaths({ a, QString(), dir_.filePath("gone.brevontkv"), b, a });
    EXPECT_EQ(make()->recentConfigFiles(), QStringList({ a, b }));
}

TEST_F(DeveloperRepositoryTest, ShowLiveLogsWritesAPageThatReachesTheLogServer)
{
    auto logger = std::make_shared<brevont::data::LocalWebsocketLogger>();
    env_.openLocalFile = {}; // the real 0 ms single shot
    testsupport::UrlOpenRecorder recorder(QStringList { QStringLiteral("file") });
    auto repo = make(logger);

    const QString path = repo->exportLogs();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("logs.html"));
    ASSERT_TRUE(logger->isListening());
    const QString page = QString::fromUtf8(testsupport::fileBytes(path));
    EXPECT_FALSE(page.contains(QStringLiteral("{LOCAL_WEBSOCKET_SERVER_PORT_NUMBER}")));
    EXPECT_TRUE(page.contains(logger->clientUrl().toString())) << qPrintable(logger->clientUrl().toString());

    EXPECT_TRUE(recorder.opened.isEmpty());
    QTRY_COMPARE(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.first(), QUrl::fromLocalFile(path));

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
    EXPECT_EQ(QString::fromUtf8(testsupport::fileBytes(path)), page);
}

TEST_F(DeveloperRepositoryTest, OwnUserSignalsFollowTheUserInformation)
{
    auto repo = make();
    QSignalSpy userId(repo.get(), &DeveloperRepository::userIdChanged);
    QSignalSpy loginKey(repo.get(), &DeveloperRepository::loginKeyChanged);
    QSignalSpy userAgent(repo.get(), &DeveloperRepository::userAgentChanged);
    myUserInfo_->reset();
    EXPECT_EQ(userId.count(), 1);
    EXPECT_EQ(loginKey.count(), 1);
    EXPECT_EQ(userAgent.count(), 1);
    EXPECT_EQ(repo->userId(), myUserInfo_->uid());
    EXPECT_EQ(repo->loginKey(), myUserInfo_->loginKey());
}

// The console reaches the repository only through its domain interface.
TEST_F(DeveloperRepositoryTest, EndpointSetsSignOutFirstThenTakeTheChosenSet)
{
    QStringList steps;
    env_.logout = [&] { steps << QStringLiteral("logout:") + router_->runtimeOverride().keys().join(','); };
    auto owned = make();
    brevont::domain::developer::DeveloperRepository* repo = owned.get();
    router_->setRuntimeOverride(QJsonDocument::fromJson(R"({"client":{"bootstrap_endpoints":{
        "current":"live","live":[" https://a.example/ ","https://b.example/"],"sim":["http://127.0.0.1:1/"]}}})")
                                    .object());
    EXPECT_EQ(repo->currentBootstrapEndpoints(), QStringLiteral("live"));
    const QHash<QString, QStringList> expected { { "live", { "https://a.example/", "https://b.example/" } },
        { "sim", { "http://127.0.0.1:1/" } } };
    EXPECT_EQ(repo->bootstrapEndpoints(), expected);

    QSignalSpy changed(repo, &brevont::domain::developer::DeveloperRepository::runtimeOverrideContentsChanged);
    repo->setBootstrapEndpoints(QStringLiteral("sim"), { QStringLiteral("  http://127.0.0.1:2/ ") });
    EXPECT_EQ(steps, QStringList { QStringLiteral("logout:client") });
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(repo->currentBootstrapEndpoints(), QStringLiteral("sim"));
    EXPECT_EQ(repo->bootstrapEndpoints(),
        (QHash<QString, QStringList> { { "sim", { QStringLiteral("http://127.0.0.1:2/") } } }));

    router_->setRuntimeOverride({});
    EXPECT_TRUE(repo->bootstrapEndpoints().isEmpty());
    EXPECT_TRUE(repo->currentBootstrapEndpoints().isEmpty());
}

struct PlaceholderProcessor : brevont::domain::UrlProcessor
{
    QUrl process(const QUrl& url) const override
    {
        return QUrl(url.toString().replace(QStringLiteral("[UID]"), QStringLiteral("42")));
    }
};

TEST_F(DeveloperRepositoryTest, ToolsStickersPortAndWebApp)
{
    QList<QUrl> opened;
    env_.openUrl = [&](const QUrl& url) { opened << url; };
    env_.allStickerPackIds = [] { return QStringList { QStringLiteral("cats"), QStringLiteral("dogs") }; };
    std::optional<quint16> port;
    env_.localServerPort = [&] { return port; };
    auto owned = make();
    brevont::domain::developer::DeveloperRepository* repo = owned.get();

    const QUrl url(QStringLiteral("https://w.example/p?u=[UID]"));
    EXPECT_EQ(repo->parameterizeUrl(url), url);
    owned->setUrlProcessor(std::make_shared<PlaceholderProcessor>());
    EXPECT_EQ(repo->parameterizeUrl(url), QUrl(QStringLiteral("https://w.example/p?u=42")));

    EXPECT_EQ(repo->localServerPort(), std::nullopt);
    port = 8123;
    EXPECT_EQ(repo->localServerPort(), std::optional<quint16>(8123));

    repo->setShowAllTheStickers(true);
    EXPECT_TRUE(repo->showAllTheStickers());
    EXPECT_EQ(myUserInfo_->stickerPackIds(), QStringList({ QStringLiteral("cats"), QStringLiteral("dogs") }));
    repo->setShowAllTheStickers(false);
    EXPECT_FALSE(repo->showAllTheStickers());
    EXPECT_TRUE(myUserInfo_->stickerPackIds().isEmpty());

    // Without an adjuster the send-error flag stays off.
    repo->setSimulateMessageSendError(true);
    EXPECT_FALSE(repo->simulateMessageSendError());

    repo->openFlutterWebApp();
    EXPECT_EQ(opened, QList<QUrl> { brevont::data::flutterWebAppUrl() });
}

} // namespace
