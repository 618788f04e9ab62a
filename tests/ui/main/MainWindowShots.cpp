// Pictures of the main window as the program builds it: after sign-in on the room directory,
// with the update banner and its strip, and as the multi-window column.

#include "support/FakeUpdateChecker.h"
#include "support/Shots.h"
#include "tests/ui/shell/ShellFixture.h"
#include "ui/MainWindowController.h"
#include "ui/main/MainViewStateController.h"
#include "ui/main/MainWidget.h"
#include "ui/main/MainWidgetController.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

// Signs in to a shell that has a fake update checker among its services, then changes one thing in
// the running window and checks what follows. One test announces an update through the checker,
// the other switches a setting. Both wait 50 ms for events to run before they read the view state
// or the strip and save a picture.
class MainWindowShots : public shelltest::ShellFixture
{
protected:
    void SetUp() override
    {
        shelltest::ShellServices wanted;
        // The checker goes in before the shell starts. The hook stores the address of the
        // fixture's own member, so a test can later drive the very object the services point to.
        wanted.more = [this](core::Core::Services& s) { s.autoupdateChecker = &checker; };
        publish(wanted);
        startShell();
        signIn();
        QTest::qWait(50);
    }
    QWidget* window() const { return app_->mainWindowController()->window(); }
    ui::MainWidget* mainWidget() const
    {
        return static_cast<ui::MainWidget*>(app_->mainWindowController()->mainWidget());
    }

    testsupport::FakeUpdateChecker checker;
};

TEST_F(MainWindowShots, SignedInWithAndWithoutTheUpdateStrip)
{
    ASSERT_NE(mainWidget(), nullptr) << "the composition root's widget is the window's content";
    ASSERT_TRUE(window()->isVisible());
    auto* controller
        = qobject_cast<ui::MainWidgetController*>(app_->mainWindowController()->mainWidgetController());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->mainViewStateController()->currentState(), ui::helpers::MainViewState::RoomBrowser);
    // Hidden here, so the strip seen further down comes from the announcement.
    EXPECT_FALSE(mainWidget()->strip()->isVisible());
    EXPECT_FALSE(testsupport::saveShot(window(), QStringLiteral("main-window")).isEmpty());

    checker.announce();
    QTest::qWait(50);
    EXPECT_TRUE(mainWidget()->strip()->isVisible());
    EXPECT_EQ(mainWidget()->strip()->height(), 15);
    EXPECT_FALSE(testsupport::saveShot(window(), QStringLiteral("main-window-update-strip")).isEmpty());
}

TEST_F(MainWindowShots, MultiWindowColumn)
{
    // Set after sign-in with the window already up, so this covers the switch in a running
    // program, not a start in that mode.
    settings_.setMultiWindowMode(true);
    QTest::qWait(50);
    auto* controller
        = qobject_cast<ui::MainWidgetController*>(app_->mainWindowController()->mainWidgetController());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->mainViewStateController()->currentState(), ui::helpers::MainViewState::MultiWindow);
    EXPECT_EQ(window()->width(), 245);
    EXPECT_FALSE(testsupport::saveShot(window(), QStringLiteral("multi-window-column")).isEmpty());
}

} // namespace
