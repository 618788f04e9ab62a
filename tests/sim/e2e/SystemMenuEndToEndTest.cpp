// The system menu and the tray menu against the simulated service: alice signs in, changes her
// status from the menu, opens her account and a service page, and signs out from the menu.

#include "ProgramClient.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionController.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "diduda/IconedButton.h"
#include "sim/core/Recorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/Shots.h"
#include "tests/support/UrlOpenRecorder.h"
#include "ui/Application.h"
#include "ui/AuthWindowController.h"
#include "ui/MainWindowController.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {

QAction* menuEndToEndAction(QMenu* menu, const QString& text)
{
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The program's menus are widgets of their own; found by an item only they have. The system menu
// makes its entries when it first opens, so every menu still empty is opened first.
QMenu* menuEndToEndMenuOffering(const QString& text)
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->actions().isEmpty())
            emit menu->aboutToShow();
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* menu = qobject_cast<QMenu*>(widget); menu && menuEndToEndAction(menu, text))
            return menu;
    return nullptr;
}

class SystemMenuEndToEndTest : public e2etest::ProgramClient
{
protected:
    // From the first run's sign-up page: the flow switch, the nickname road, Login.
    void logInThroughThePage()
    {
        QWidget* window = app_->authWindowController()->window();
        const auto named = [window](const QString& name) -> QWidget* {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if ((w->objectName() == name || w->accessibleName() == name) && w->isVisible())
                    return w;
            }
            return nullptr;
        };
        const auto click = [&named](const QString& name) {
            QWidget* w = named(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        };
        if (!named(QStringLiteral("Log in with Nickname (Button)")))
            click(QStringLiteral("LoginSignUpButton"));
        click(QStringLiteral("Log in with Nickname (Button)"));
        QWidget* box = named(QStringLiteral("LoginNicknameLineEdit"));
        auto* password = qobject_cast<QLineEdit*>(named(QStringLiteral("LoginPasswordLineEdit")));
        ASSERT_TRUE(box && password);
        auto* nickname
            = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box) : box->findChild<QLineEdit*>();
        ASSERT_NE(nickname, nullptr);
        QTest::keyClicks(nickname, QStringLiteral("alice"));
        QTest::keyClicks(password, QStringLiteral("secret"));
        QSignalSpy loggedIn(state_, &core::SessionState::loggedIn);
        click(QStringLiteral("LoginLoginButton"));
        ASSERT_TRUE(loggedIn.wait(kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([this] { return me_->isLoaded(); }, kWaitMs));
    }

    bool recorded(const QString& name) const
    {
        for (const sim::RecordedRequest& request :
            const_cast<SystemMenuEndToEndTest*>(this)->sim().recorder().requests())
            if (request.name == name)
                return true;
        return false;
    }

    QAction* systemMenuItem(const QStringList& path)
    {
        QMenu* menu = menuEndToEndMenuOffering(QStringLiteral("My Brevont"));
        QAction* action = nullptr;
        for (const QString& step : path) {
            action = menuEndToEndAction(menu, step);
            if (!action)
                return nullptr;
            menu = action->menu();
        }
        return action;
    }

    testsupport::UrlOpenRecorder browser_ { { QStringLiteral("http"), QStringLiteral("https") } };
};

TEST_F(SystemMenuEndToEndTest, StatusAccountPagesAndLogOutFromTheMenus)
{
    logInThroughThePage();
    ASSERT_TRUE(app_->mainWindow()->isVisible());

    // The header's menu button (the left-most button of the window) opens the system menu, where
    // Change Status > Away reaches the service, and the check mark follows its answer.
    diduda::IconedButton* menuButton = nullptr;
    for (auto* button : app_->mainWindow()->findChildren<diduda::IconedButton*>()) {
        if (!button->isVisible())
            continue;
        const int x = button->mapTo(app_->mainWindow(), QPoint()).x();
        if (!menuButton || x < menuButton->mapTo(app_->mainWindow(), QPoint()).x())
            menuButton = button;
    }
    ASSERT_NE(menuButton, nullptr);
    QMenu* systemMenu = menuEndToEndMenuOffering(QStringLiteral("My Brevont"));
    ASSERT_NE(systemMenu, nullptr);
    QAction* away
        = systemMenuItem({ QStringLiteral("File"), QStringLiteral("Change Status"), QStringLiteral("Away") });
    ASSERT_NE(away, nullptr);
    bool openedFromTheHeader = false;
    QTimer::singleShot(200, systemMenu, [&] {
        openedFromTheHeader = systemMenu->isVisible();
        if (testsupport::screenShotsAvailable())
            testsupport::saveScreenShot(QStringLiteral("system-menu-over-the-main-window"));
        away->trigger();
        systemMenu->hide();
    });
    QTest::mouseClick(menuButton, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !systemMenu->isVisible(); }, kWaitMs));
    EXPECT_TRUE(openedFromTheHeader);
    EXPECT_TRUE(QTest::qWaitFor([this] { return recorded(QStringLiteral("CliModeChange")); }, kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return me_->status() == 2 && away->isChecked(); }, kWaitMs));

    // The tray menu knows the signed-in user now: her account page opens for her nickname.
    QMenu* tray = menuEndToEndMenuOffering(QStringLiteral("My Account"));
    QAction* account = menuEndToEndAction(tray, QStringLiteral("My Account"));
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(account->isEnabled());
    EXPECT_TRUE(menuEndToEndAction(tray, QStringLiteral("Open my Room"))->isEnabled()) << "alice has a room";
    account->trigger();
    ASSERT_EQ(browser_.opened.size(), 1);
    EXPECT_TRUE(browser_.opened[0].toString().contains(QStringLiteral("alice")))
        << qPrintable(browser_.opened[0].toString());

    // A service page that needs the user carries her login key; it is the service's own host.
    systemMenuItem({ QStringLiteral("Help"), QStringLiteral("Report a bug") })->trigger();
    ASSERT_EQ(browser_.opened.size(), 2);
    const QUrl bug = browser_.opened[1];
    EXPECT_TRUE(router_->isServiceUrl(bug)) << qPrintable(bug.toString());
    EXPECT_EQ(QUrlQuery(bug).queryItemValue(QStringLiteral("lk")), me_->loginKey());
    EXPECT_FALSE(me_->loginKey().isEmpty());

    // App > Log Out ends the session at the service and brings the sign-in window back.
    QSignalSpy loggedOut(state_, &core::SessionState::loggedOut);
    systemMenuItem({ QStringLiteral("App"), QStringLiteral("Log Out") })->trigger();
    ASSERT_TRUE(loggedOut.count() > 0 || loggedOut.wait(kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([this] { return recorded(QStringLiteral("CliShutdownSession")); }, kWaitMs));
    EXPECT_FALSE(app_->mainWindow()->isVisible());
    EXPECT_TRUE(app_->authWindowController()->window()->isVisible());
    EXPECT_EQ(app_->authWindowController()->currentPage(), 0);
}

} // namespace
