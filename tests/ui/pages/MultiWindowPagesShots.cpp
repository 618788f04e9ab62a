// The whole screen in multi-window mode as the program builds it: the 245-pixel main column with
// the detached "Home" and "Room Browser" windows opened from it, in the multi-window skin.

#include "diduda/StandInTitleBar.h"
#include "support/FakePageViews.h"
#include "support/Shots.h"
#include "tests/ui/shell/ShellFixture.h"
#include "ui/MainWindowController.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainWidgetController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

class MultiWindowPagesShots : public shelltest::ShellFixture
{
protected:
    void SetUp() override
    {
        if (!testsupport::screenShotsAvailable())
            GTEST_SKIP() << "needs a screen to grab (./dev shots)";
        publish();
        startShell();
        signIn();
        QTest::qWait(50);
    }

    QWidget* topLevel(const QString& title) const
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == title)
                return w;
        }
        return nullptr;
    }

    testsupport::FakePageViews views_;
};

TEST_F(MultiWindowPagesShots, ColumnWithHomeAndRoomBrowserWindows)
{
    settings_.setMultiWindowMode(true);
    auto* controller
        = qobject_cast<ui::MainWidgetController*>(app_->mainWindowController()->mainWidgetController());
    ASSERT_NE(controller, nullptr);
    controller->interactor()->openRoomBrowser(true);
    controller->interactor()->openHome(23, true);
    QTest::qWait(300);
    QWidget* home = topLevel(QStringLiteral("Home"));
    QWidget* directory = topLevel(QStringLiteral("Room Browser"));
    ASSERT_TRUE(home);
    ASSERT_TRUE(directory);
    // Without a window manager each window grows by its stand-in title bar, above the page.
    const auto barHeight = [](const QWidget* window) {
        const auto* bar = window->findChild<diduda::StandInTitleBar*>(QString(), Qt::FindDirectChildrenOnly);
        return bar ? bar->addedHeight() : 0;
    };
    EXPECT_EQ(home->size(), QSize(600, 600 + barHeight(home)));
    EXPECT_EQ(directory->size(), QSize(866, 600 + barHeight(directory)));
    EXPECT_EQ(app_->mainWindowController()->window()->width(), 245);
    // The page bars take the multi-window skin's accent colour.
    EXPECT_EQ(home->grab().toImage().pixelColor(300, barHeight(home) + 5), QColor(QStringLiteral("#366190")));
    EXPECT_FALSE(testsupport::saveScreenShot(QStringLiteral("multi-window-pages")).isEmpty());
}

} // namespace
