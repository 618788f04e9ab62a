// Pictures of the sign-in window's two pages and of the exit question over it (./dev shots).

#include "ShellFixture.h"

#include "core/router/BootstrapObserver.h"
#include "diduda/StandInTitleBar.h"
#include "support/Shots.h"
#include "ui/AuthWindowController.h"
#include "ui/zez/ConfirmationMessageBox.h"
#include "ui/zez/LayeredWidget.h"

#include <QTest>
#include <QTimer>

namespace {

class ShellShots : public shelltest::ShellFixture
{
};

TEST_F(ShellShots, SignInPagesAndTheExitQuestion)
{
    publish();
    ui::Application* app = startShell();
    QWidget* window = app->authWindowController()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The configuration is there: the first run's sign-up methods page replaces the connecting page.
    router_->bootstrapObserver()->setBootstrapped();
    QTest::qWait(50);
    // Without a window manager the window grows by its stand-in title bar, above the pages.
    const auto* bar = window->findChild<diduda::StandInTitleBar*>();
    const int barHeight = bar && bar->isVisible() ? bar->height() : 0;
    EXPECT_EQ(window->size(), QSize(710, 500 + barHeight));
    EXPECT_FALSE(testsupport::saveShot(window, QStringLiteral("sign-in-page-0")).isEmpty());

    emit controller_->serverMaintenance(
        QStringLiteral("Brevont is down for scheduled maintenance. We will be back at 10:00 UTC."));
    EXPECT_EQ(app->authWindowController()->currentPage(), 1);
    EXPECT_FALSE(testsupport::saveShot(window, QStringLiteral("sign-in-page-1-offline")).isEmpty());

    // The exit question over the sign-in window (no local configuration file: it asks).
    bool asked = false;
    QTimer::singleShot(400, app, [&asked, window] {
        for (ui::zez::LayeredWidget* w : ui::zez::LayeredWidget::allLayeredWidgets()) {
            auto* box = qobject_cast<ui::zez::ConfirmationMessageBox*>(w);
            if (!box || box->isFinished())
                continue;
            asked = box->title() == QLatin1String("Close Brevont?");
            if (testsupport::screenShotsAvailable())
                testsupport::saveScreenShot(QStringLiteral("close-brevont"));
            else
                testsupport::saveShot(window, QStringLiteral("close-brevont-window"));
            box->reject();
        }
    });
    EXPECT_FALSE(app->requestQuit());
    EXPECT_TRUE(asked);
}

} // namespace
