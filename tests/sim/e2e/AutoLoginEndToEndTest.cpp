// Automatic log-in as a person gets it, without a developer's local configuration file: the program's
// own Router takes its configuration from the compiled-in defaults and the service's start-up answer
// (the chat engine reaches the simulated service through its relay address). A first start signs alice
// in by hand with "Remember me"; the next start logs her in by itself and opens the main window.

#include "domain/session/AutoLoginRepository.h"
#include "tests/sim/e2e/ProgramClient.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "sim/core/Recorder.h"
#include "sim/core/SimService.h"
#include "tests/support/Shots.h"
#include "ui/Application.h"
#include "ui/AuthWindowController.h"
#include "ui/MainWindowController.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

class AutoLoginWithoutLocalFile : public e2etest::ProgramClient
{
protected:
    // Each start of the program: its settings file and the desktop keyring, no local file.
    AutoLoginWithoutLocalFile()
    {
        withLocalConfigFile_ = false;
        desktopKeyring_ = true;
    }

    brevont::domain::AutoLoginRepository* autoLogin() const { return services().autoLoginRepository.get(); }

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
        QSignalSpy loggedIn(state_, &core::SessionState::loggedIn);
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
};

TEST_F(AutoLoginWithoutLocalFile, TheNextStartSignsTheRememberedAccountInAndOpensTheMainWindow)
{
    ASSERT_FALSE(router_->hasLocalConfig());
    // First start: nobody has signed in here yet, so the window asks; alice signs in by hand.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(signInWindow()));
    EXPECT_EQ(autoLogin()->canAutoLogin(), 0);
    click(QStringLiteral("LoginSignUpButton"));
    click(QStringLiteral("Log in with Nickname (Button)"));
    typeInto(QStringLiteral("LoginNicknameLineEdit"), QStringLiteral("alice"));
    typeInto(QStringLiteral("LoginPasswordLineEdit"), QStringLiteral("secret"));
    click(QStringLiteral("LoginLoginButton"));
    ASSERT_TRUE(waitForMainWindow());
    EXPECT_EQ(signInRequests(), QStringList { QStringLiteral("CliInitSession nickname \"alice\" uid -1") });
    // The keyring answers in its own time; the program is closed only once it holds the password.
    ASSERT_TRUE(QTest::qWaitFor([this] { return autoLogin()->canAutoLogin() == 1; }, kWaitMs));
    // The password's write to the keyring may still be on its way; the next start reads it.
    QTest::qWait(300);

    // The program quits and starts again: no page is touched.
    sim().recorder().clear();
    ASSERT_NO_FATAL_FAILURE(restartProgram());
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
