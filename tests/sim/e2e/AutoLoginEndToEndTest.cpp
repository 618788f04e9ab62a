// Automatic log-in as a person gets it, without a developer's local configuration file: the program's
// own Router takes its configuration from the compiled-in defaults and the service's start-up answer
// (the chat engine reaches the simulated service through its relay address). A first start signs alice
// in by hand with "Remember me"; the next start logs her in by itself and opens the main window.

#include "tests/sim/e2e/EndToEndFixture.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "data/config/LocalConfigFileDetector.h"
#include "data/gateway/BvlibGateway.h"
#include "data/session/ApplicationUsersRepositoryImpl.h"
#include "data/session/AutoLoginRepositoryImpl.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsRepositoryImpl.h"
#include "domain/config/ConfigSettings.h"
#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/Shots.h"
#include "ui/Application.h"
#include "ui/AuthWindowController.h"
#include "ui/MainWindowController.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <memory>

namespace {

class AutoLoginWithoutLocalFile : public e2etest::EndToEndClient
{
protected:
    AutoLoginWithoutLocalFile()
        : settingsApplication_(QStringLiteral("autologin-") + QUuid::createUuid().toString(QUuid::Id128))
    {
    }

    ~AutoLoginWithoutLocalFile() override
    {
        QFile::remove(
            brevont::data::SettingsGatewayQt(QStringLiteral("BrevontAutoLogin"), settingsApplication_)
                .fileName());
    }

    // One start of the program: its settings file and the desktop keyring, no local file.
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        savedConfigVariable_ = qgetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
        qunsetenv(brevont::data::LocalConfigFileDetector::environmentVariable);
        core::events::Bus::init();
        appSettings_ = std::make_shared<brevont::data::SettingsRepositoryImpl>(
            std::make_unique<brevont::data::SettingsGatewayQt>(
                QStringLiteral("BrevontAutoLogin"), settingsApplication_));
        const auto configSettings = brevont::domain::makeConfigSettings(appSettings_);
        router_ = std::make_unique<core::Router>(
            std::make_shared<brevont::data::LocalConfigFileDetector>(configSettings), gateway_,
            configSettings, nullptr);
        ASSERT_FALSE(router_->hasLocalConfig());
        users_ = std::make_shared<brevont::data::ApplicationUsersRepositoryImpl>(appSettings_);
        sessionSettings_ = std::make_shared<core::SettingsRepositorySessionSettings>(appSettings_);
        sessionSettings_->setAccountsRepository(users_);
        state_.reset();
        controller_ = std::make_unique<core::SessionController>(
            sessionSettings_.get(), qos_.get(), gateway_, nullptr);
        state_ = std::make_unique<core::SessionState>(controller_.get());
        autoLogin_
            = std::make_shared<brevont::data::AutoLoginRepositoryImpl>(users_, appSettings_, router_.get());
        me_ = std::make_unique<core::MyUserInfo>(gateway_, sessionSettings_);

        core::Core::init();
        core::Core::Services services;
        services.applicationSettingsRepository = appSettings_.get();
        services.router = router_.get();
        services.sessionController = controller_.get();
        services.sessionState = state_.get();
        services.myUserInfo = me_.get();
        services.applicationUsersRepository = users_;
        services.autoLoginRepository = autoLogin_;
        core::Core::instance()->publish(std::move(services));
        ui::ApplicationOptions options;
        options.quit = [] {};
        app_ = std::make_unique<ui::Application>(options);
        app_->mainWindowController()->setMainWidget(new QWidget);
        sim().recorder().clear();
        // As the program starts: the configuration comes from the service's start-up answer.
        router_->initiateBootstrapDownload();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return router_->bootstrapObserver()->isBootstrapped(); }, kWaitMs));
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        app_.reset();
        core::Core::destroy();
        me_.reset();
        autoLogin_.reset();
        state_.reset();
        controller_.reset();
        if (sessionSettings_)
            sessionSettings_->setAccountsRepository(nullptr);
        sessionSettings_.reset();
        users_.reset();
        router_.reset();
        appSettings_.reset();
        core::events::Bus::teardown();
        if (!savedConfigVariable_.isNull())
            qputenv(brevont::data::LocalConfigFileDetector::environmentVariable, savedConfigVariable_);
        EndToEndClient::TearDown();
    }

    QWidget* signInWindow() const { return app_->authWindowController()->window(); }
    QWidget* mainWindow() const { return app_->mainWindow(); }

    QWidget* visibleNamed(const QString& name) const
    {
        QWidget* found = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                for (QWidget* w : signInWindow()->findChildren<QWidget*>()) {
                    if ((w->objectName() == name || w->accessibleName() == name) && w->isVisible()) {
                        found = w;
                        return true;
                    }
                }
                return false;
            },
            kWaitMs);
        return found;
    }

    void click(const QString& name)
    {
        QWidget* w = visibleNamed(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }

    void typeInto(const QString& name, const QString& text)
    {
        QWidget* w = visibleNamed(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        auto* edit = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : w->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr) << name.toStdString();
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    // The chat requests of the sign-in, with what the service recorded of them.
    QStringList signInRequests()
    {
        QStringList lines;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.channel == 0 && r.connection != 0
                && (r.name == QLatin1String("CliInitSession") || r.name == QLatin1String("CliReInitSession")))
                lines << r.name + QLatin1Char(' ') + r.summary;
        }
        return lines;
    }

    bool waitForMainWindow()
    {
        QSignalSpy loggedIn(state_.get(), &core::SessionState::loggedIn);
        if (!state_->isLoggedIn() && !loggedIn.wait(kWaitMs))
            return false;
        return QTest::qWaitFor([this] { return mainWindow() && mainWindow()->isVisible(); }, kWaitMs);
    }

    void shot(const QString& name)
    {
        QTest::qWait(150);
        if (testsupport::screenShotsAvailable())
            testsupport::saveScreenShot(name);
    }

    QString settingsApplication_;
    QByteArray savedConfigVariable_;
    std::shared_ptr<brevont::data::SettingsRepositoryImpl> appSettings_;
    std::unique_ptr<core::Router> router_;
    std::shared_ptr<brevont::data::ApplicationUsersRepositoryImpl> users_;
    std::shared_ptr<core::SettingsRepositorySessionSettings> sessionSettings_;
    std::shared_ptr<brevont::data::AutoLoginRepositoryImpl> autoLogin_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::unique_ptr<ui::Application> app_;
};

TEST_F(AutoLoginWithoutLocalFile, TheNextStartSignsTheRememberedAccountInAndOpensTheMainWindow)
{
    // First start: nobody has signed in here yet, so the window asks; alice signs in by hand.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(signInWindow()));
    EXPECT_EQ(autoLogin_->canAutoLogin(), 0);
    click(QStringLiteral("LoginSignUpButton"));
    click(QStringLiteral("Log in with Nickname (Button)"));
    typeInto(QStringLiteral("LoginNicknameLineEdit"), QStringLiteral("alice"));
    typeInto(QStringLiteral("LoginPasswordLineEdit"), QStringLiteral("secret"));
    click(QStringLiteral("LoginLoginButton"));
    ASSERT_TRUE(waitForMainWindow());
    EXPECT_EQ(signInRequests(), QStringList { QStringLiteral("CliInitSession nickname \"alice\" uid -1") });
    // The keyring answers in its own time; the program is closed only once it holds the password.
    ASSERT_TRUE(QTest::qWaitFor([this] { return autoLogin_->canAutoLogin() == 1; }, kWaitMs));
    // The password's write to the keyring may still be on its way; the next start reads it.
    QTest::qWait(300);

    // The program quits and starts again: no page is touched.
    TearDown();
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForMainWindow()) << signInRequests().join(QLatin1Char('\n')).toStdString();
    // The sign-in window goes once the main window is on screen.
    QTRY_VERIFY_WITH_TIMEOUT(!signInWindow()->isVisible(), kWaitMs);
    EXPECT_EQ(app_->currentWindow(), mainWindow());
    EXPECT_EQ(controller_->loggedInUserId(), 1001);
    const QStringList requests = signInRequests();
    ASSERT_EQ(requests.size(), 1) << requests.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(requests.first().startsWith(QStringLiteral("CliInitSession nickname \"alice\"")));
    shot(QStringLiteral("autologin-main-window"));
}

} // namespace
