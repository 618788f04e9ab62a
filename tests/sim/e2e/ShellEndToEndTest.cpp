// The application shell against the simulated service: the sign-in window, alice signing in
// through its page, the main window, a held reconnection, signing out, a maintenance notice and
// quitting. Under Xvfb (./dev shots) the screen is saved at each step.

#include "ProgramClient.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "diduda/StandInTitleBar.h"
#include "support/DesktopScreenArea.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/Shots.h"
#include "ui/Application.h"
#include "ui/AuthWindowController.h"
#include "ui/MainWindowController.h"
#include "ui/auth/OfflineServerWidget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class ShellEndToEndShots : public e2etest::ProgramClient
{
protected:
    void SetUp() override
    {
        ProgramClient::SetUp();
        if (HasFatalFailure())
            return;
        app_->mainWindowController()->setReconnectOverlay([this] { ++reconnectOverlays_; });
    }

    QWidget* signInWindow() const { return app_->authWindowController()->window(); }
    QWidget* mainWindow() const { return app_->mainWindow(); }

    QWidget* visibleNamed(const QString& name) const
    {
        for (QWidget* w : signInWindow()->findChildren<QWidget*>()) {
            if ((w->objectName() == name || w->accessibleName() == name) && w->isVisible())
                return w;
        }
        return nullptr;
    }

    void click(const QString& name)
    {
        QWidget* w = visibleNamed(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }

    // From whichever method page shows: the nickname and password page, filled in, then Login.
    void typeAndLogIn(const QString& nickname, const QString& password)
    {
        if (!visibleNamed(QStringLiteral("LoginLoginButton"))) {
            if (!visibleNamed(QStringLiteral("Log in with Nickname (Button)")))
                click(QStringLiteral("LoginSignUpButton"));
            click(QStringLiteral("Log in with Nickname (Button)"));
        }
        QWidget* box = visibleNamed(QStringLiteral("LoginNicknameLineEdit"));
        auto* passwordEdit = qobject_cast<QLineEdit*>(visibleNamed(QStringLiteral("LoginPasswordLineEdit")));
        ASSERT_TRUE(box && passwordEdit);
        auto* nicknameEdit
            = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box) : box->findChild<QLineEdit*>();
        ASSERT_NE(nicknameEdit, nullptr);
        nicknameEdit->clear();
        QTest::keyClicks(nicknameEdit, nickname);
        passwordEdit->clear();
        QTest::keyClicks(passwordEdit, password);
        click(QStringLiteral("LoginLoginButton"));
    }

    void shot(const QString& name)
    {
        QTest::qWait(150);
        if (testsupport::screenShotsAvailable())
            testsupport::saveScreenShot(name);
    }

    testsupport::DesktopScreenArea desktop_;
    int reconnectOverlays_ = 0;
};

TEST_F(ShellEndToEndShots, SignInDropSignOutMaintenanceAndExit)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(signInWindow()));
    // Without a window manager the window grows by its stand-in title bar, above the pages.
    const auto* bar
        = signInWindow()->findChild<diduda::StandInTitleBar*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(signInWindow()->size(), QSize(710, 500 + (bar ? bar->addedHeight() : 0)));
    EXPECT_EQ(app_->currentWindow(), signInWindow());
    shot(QStringLiteral("1-sign-in"));

    // alice signs in through the page.
    QSignalSpy loggedIn(state_, &core::SessionState::loggedIn);
    typeAndLogIn(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    ASSERT_TRUE(mainWindow()->isVisible());
    // The sign-in window goes once the main window is on screen.
    QTRY_VERIFY_WITH_TIMEOUT(!signInWindow()->isVisible(), kWaitMs);
    EXPECT_EQ(mainWindow()->size(), QSize(1200, 710));
    EXPECT_EQ(app_->currentWindow(), mainWindow());
    shot(QStringLiteral("2-main-window"));

    // The connection drops and the reconnection waits: the main window stays under the overlay.
    QSignalSpy lost(state_, &core::SessionState::connectionLost);
    EXPECT_TRUE(sim().control(QStringLiteral("drop-hold"), QString()).startsWith(QStringLiteral("dropped ")));
    ASSERT_TRUE(lost.count() > 0 || lost.wait(kWaitMs));
    EXPECT_EQ(reconnectOverlays_, 1);
    QTest::qWait(300); // the windows may not change: only a wait shows that
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_FALSE(signInWindow()->isVisible());
    loggedIn.clear();
    sim().control(QStringLiteral("resume"), QString());
    ASSERT_TRUE(loggedIn.count() > 0 || loggedIn.wait(kWaitMs));
    EXPECT_TRUE(loggedIn.last().at(0).toBool()) << "signed in again after the reconnection";
    EXPECT_TRUE(mainWindow()->isVisible());

    // Log Out brings back the sign-in window on its sign-in page.
    QSignalSpy loggedOut(state_, &core::SessionState::loggedOut);
    controller_->logout();
    ASSERT_TRUE(loggedOut.wait(kWaitMs));
    EXPECT_FALSE(mainWindow()->isVisible());
    EXPECT_TRUE(signInWindow()->isVisible());
    EXPECT_EQ(app_->authWindowController()->currentPage(), 0);

    // Maintenance: the sign-in window on its offline page with the service's words.
    loggedIn.clear();
    typeAndLogIn(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    QSignalSpy maintenance(state_, &core::SessionState::serverMaintenance);
    sim().control(QStringLiteral("maintenance"), QStringLiteral("Back at 10:00 UTC."));
    ASSERT_TRUE(maintenance.wait(kWaitMs));
    EXPECT_FALSE(mainWindow()->isVisible());
    EXPECT_TRUE(signInWindow()->isVisible());
    EXPECT_EQ(app_->authWindowController()->currentPage(), 1);
    auto* offline = signInWindow()->findChild<ui::auth::OfflineServerWidget*>();
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(offline->maintenanceText(), QStringLiteral("Back at 10:00 UTC."));
    shot(QStringLiteral("3-maintenance"));

    // Exit: with the simulated service's local configuration the program quits without asking.
    EXPECT_TRUE(app_->requestQuit());
    EXPECT_EQ(quits_, 1);
}

TEST_F(ShellEndToEndShots, AFailedSignInAfterADropHidesTheMainWindowAndOffersSignIn)
{
    QSignalSpy loggedIn(state_, &core::SessionState::loggedIn);
    typeAndLogIn(QStringLiteral("alice"), QStringLiteral("secret"));
    ASSERT_TRUE(loggedIn.wait(kWaitMs));
    QSignalSpy lost(state_, &core::SessionState::connectionLost);
    sim().control(QStringLiteral("drop-hold"), QString());
    ASSERT_TRUE(lost.count() > 0 || lost.wait(kWaitMs));
    QSignalSpy failed(state_, &core::SessionState::loggingInFailed);
    sim().control(QStringLiteral("loginfail"), QString());
    ASSERT_TRUE(failed.count() > 0 || failed.wait(kWaitMs));
    EXPECT_FALSE(mainWindow()->isVisible());
    EXPECT_TRUE(signInWindow()->isVisible()) << "the user can sign in again";
    EXPECT_EQ(app_->currentWindow(), signInWindow());
}

} // namespace
