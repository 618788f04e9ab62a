/*
 * Runs the composed program inside the test process, from the settings written ahead of it to its
 * quit and release. SetUp starts the clock and the service, writes the settings, builds the
 * command line and calls startProgram, which fills the pointers the tests use.
 * quitAsTheProgramDoes signs out and shuts down, and releaseProgram then drops the pointers and
 * the composition; TearDown and restartProgram both call these two in that order. The command line
 * outlives a restart, so the next start gets the same arguments.
 */
#include "ProgramClient.h"

#include "core/CommandLineOptions.h"
#include "core/languages/Languages.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/QuitSignOut.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "data/config/LocalConfigFileDetector.h"
#include "data/gateway/BvlibGateway.h"
#include "data/logging/LocalWebsocketLogger.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "tests/support/RecordingPasswordStore.h"
#include "tests/support/sim/WorldClock.h"
#include "ui/Application.h"
#include "ui/MainWindowController.h"
#include "ui/main/MainWidgetController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace e2etest {

namespace {
// Each test starts as a first start does: no settings file of an earlier test.
void removeSettingsFile()
{
    const QString path = brevont::data::SettingsGatewayQt().fileName();
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".lock"));
}
} // namespace

// Defined here, where CommandLineOptions and WorldClock are complete types: the header only
// declares them, and unique_ptr needs the full type to delete its object.
ProgramClient::ProgramClient() = default;

ProgramClient::~ProgramClient() = default;

void ProgramClient::SetUp()
{
    worldClock_ = std::make_unique<sim::testing::WorldClock>();
    SimFixture::SetUp();
    if (HasFatalFailure())
        return;
    removeSettingsFile();
    {
        // Lives in a block of its own so that it is gone before the program starts over the same
        // settings file.
        brevont::data::SettingsRepositoryImpl earlier(std::make_unique<brevont::data::SettingsGatewayQt>(),
            std::make_unique<testsupport::RecordingPasswordStore>());
        // The language of the condition the display suites run under (a code such as "de").
        const QString code = qEnvironmentVariable("BREVONT_TEST_LANGUAGE");
        if (!code.isEmpty() && languageOfTheRun_) {
            const QVector<int> languages = core::supportedLanguages();
            // Turns a code such as "de" into the language id the settings hold; a code that is not
            // offered fails the test here.
            const auto chosen = std::find_if(languages.begin(), languages.end(),
                [&](int language) { return core::languageCode(language) == code; });
            ASSERT_NE(chosen, languages.end())
                << "BREVONT_TEST_LANGUAGE=" << code.toStdString() << " is not offered";
            earlier.setLanguageId(*chosen);
        }
        // Comes after the language above, so a test that writes its own choice here wins.
        earlierRun(earlier);
    }
    QStringList arguments { QStringLiteral("brevont") };
    if (withLocalConfigFile_) {
        arguments << QStringLiteral("--open-brevont-file=") + configPath();
    } else {
        // As a person starts it: the service's configuration variable names no file either.
        savedConfigVariable_ = qgetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
        qunsetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
    }
    options_ = std::make_unique<CommandLineOptions>(arguments + arguments_);
    ASSERT_NO_FATAL_FAILURE(startProgram());
}

void ProgramClient::startProgram()
{
    app::Leaves leaves;
    leaves.options = options_.get();
    leaves.idleSeconds = [this] { return idleSeconds_; };
    leaves.soundPlayer = std::make_unique<testsupport::RecordingSoundPlayer>(&sounds_);
    if (!desktopKeyring_) {
        auto secrets = std::make_unique<testsupport::RecordingPasswordStore>();
        secrets_ = secrets.get();
        leaves.secrets = std::move(secrets);
    }
    // The developer console's log stream, not started: nothing listens in a test.
    leaves.websocketLogger = std::make_shared<brevont::data::LocalWebsocketLogger>();
    leaves.quit = [this] { ++quits_; };
    leaves.languageFile = languageFile_;
    // Without this a restarted program would count as already quit, and the tear-down would skip
    // its sign-out and shutdown.
    quit_ = false;
    program_ = std::make_unique<app::Composition>(*qApp, std::move(leaves));
    ASSERT_EQ(program_->start(), app::Composition::Start::Ready);
    gateway_ = program_->gateway();
    router_ = program_->router();
    controller_ = program_->sessionController();
    state_ = program_->sessionState();
    me_ = program_->myUserInfo();
    app_ = program_->shell();
    ASSERT_NE(app_, nullptr);
    main_ = qobject_cast<ui::MainWidgetController*>(app_->mainWindowController()->mainWidgetController());
    ASSERT_NE(main_, nullptr);
    if (withLocalConfigFile_) {
        // The service accepts sign-ins once it has answered the start-up request the router sends.
        QSignalSpy bootstrap(gateway_.get(), &brevont::domain::ServerGateway::bootstrapReceived);
        // wait sees only a signal emitted while it runs, so one that already came is looked for
        // first.
        ASSERT_TRUE(bootstrap.count() > 0 || bootstrap.wait(kWaitMs));
    } else {
        // The configuration is the compiled-in one and the service's start-up answer.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return router_->bootstrapObserver()->isBootstrapped(); }, kWaitMs));
    }
}

void ProgramClient::restartProgram()
{
    quitAsTheProgramDoes();
    releaseProgram();
    ASSERT_NO_FATAL_FAILURE(startProgram());
}

void ProgramClient::releaseProgram()
{
    // The fixture shares ownership of the gateway; its share goes first, so that it does not keep
    // the gateway alive past the composition.
    gateway_.reset();
    router_ = nullptr;
    controller_ = nullptr;
    state_ = nullptr;
    me_ = nullptr;
    secrets_ = nullptr;
    program_.reset();
    // Carries out pending deleteLater calls now instead of leaving them to a later event loop,
    // which might run only after the next start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramClient::earlierRun(brevont::data::SettingsRepositoryImpl&) { }

void ProgramClient::quitAsTheProgramDoes()
{
    // A test may have quit already, and a SetUp that failed early leaves no program; the tear-down
    // comes through here in both cases.
    if (quit_ || !program_)
        return;
    quit_ = true;
    if (controller_)
        core::signOutAtQuit(*controller_);
    app_ = nullptr;
    main_ = nullptr;
    program_->shutDown();
}

void ProgramClient::TearDown()
{
    quitAsTheProgramDoes();
    releaseProgram();
    // Only after the release, since the composition was given a bare pointer to the options.
    options_.reset();
    // qgetenv gives a null array for a variable that was not set, and the member also stays null
    // when SetUp left the variable alone; neither case needs restoring.
    if (!savedConfigVariable_.isNull())
        qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, savedConfigVariable_);
    savedConfigVariable_.clear();
    removeSettingsFile();
    SimFixture::TearDown();
    worldClock_.reset();
}

void ProgramClient::signInAsAlice()
{
    signIn(QStringLiteral("alice"), QStringLiteral("secret"));
}

void ProgramClient::signIn(const QString& nickname, const QString& password)
{
    // Attached before the login, so that the signal cannot come unseen.
    QSignalSpy loggedIn(state_, &core::SessionState::loggedIn);
    controller_->login(nickname, password, false);
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
}

const core::Core::Services& ProgramClient::services() const
{
    return core::Core::instance()->services();
}

brevont::data::im::RecentConversationsRepositoryImpl* ProgramClient::recents() const
{
    return program_->recentConversations();
}

} // namespace e2etest
