// Windows of the multi-window mode opened one after another on an X server with no window manager:
// each opens at a place of its own, and none lies over another's title or the launcher's header.

#include "diduda/StandInTitleBar.h"
#include "diduda/WindowGeometryController.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/WindowPlacement.h"
#include "support/FakePageViews.h"
#include "support/XvfbRerun.h"
#include "tests/ui/shell/ShellFixture.h"
#include "ui/MainWindowController.h"
#include "ui/main/MainInteractor.h"
#include "ui/main/MainWidgetController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

class MultiWindowPlacementOnBareDisplay : public shelltest::ShellFixture
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by MultiWindowPlacement.UnderXvfb)";
        // The real screen, as scaled: the fixture's stand-in desktop is for display-less runs.
        diduda::WindowGeometryController::overrideScreenArea(std::nullopt);
        diduda::base::overrideAvailableArea(std::nullopt);
        publish();
        startShell();
        // As the user signs in who chose the mode before: known first, then signed in.
        settings_.setMultiWindowMode(true);
        emit settings_.currentUserSpecified();
        signIn();
    }

    // A window shown that is none of those already counted, nor a pop-up.
    static QWidget* newWindow(const std::vector<QWidget*>& known)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowType() == Qt::Window
                && std::find(known.begin(), known.end(), w) == known.end())
                return w;
        }
        return nullptr;
    }

    testsupport::FakePageViews views_;
};

// The strip along a window's top that holds its title: the stand-in title bar where the window
// has one, else the header the window draws itself.
QRect titleStrip(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const auto* bar = window->findChild<diduda::StandInTitleBar*>(QString(), Qt::FindDirectChildrenOnly);
    const int height = bar && bar->addedHeight() > 0 ? bar->addedHeight() : diduda::windowCascadeStep().y();
    return QRect(frame.topLeft(), QSize(frame.width(), height));
}

} // namespace

TEST(MultiWindowPlacement, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"),
        QStringLiteral("MultiWindowPlacementOnBareDisplay.*"), 1, 90,
        QStringLiteral("multi-window windows on a bare display") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST(MultiWindowPlacementScaledTwice, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"),
        QStringLiteral("MultiWindowPlacementOnBareDisplay.*"), 1, 90,
        QStringLiteral("multi-window windows on a bare display scaled twice") };
    rerun.screen = QStringLiteral("3840x2160x24");
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

// 1920x1080 scaled twice leaves no free place: every window is about as large as the screen.
TEST(MultiWindowPlacementOnASmallScreen, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1920x1080x24"),
        QStringLiteral("MultiWindowPlacementOnBareDisplay.*"), 1, 90,
        QStringLiteral("multi-window windows on a bare display of 960x540 logical pixels") };
    rerun.scaleFactor = QStringLiteral("2");
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(MultiWindowPlacementOnBareDisplay, FourWindowsOpenApartAndLeaveEveryTitleInSight)
{
    auto* controller
        = qobject_cast<ui::MainWidgetController*>(app_->mainWindowController()->mainWidgetController());
    ASSERT_NE(controller, nullptr);
    QWidget* launcher = app_->mainWindowController()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher));
    const auto interactor = controller->interactor();
    const struct
    {
        const char* title;
        std::function<void()> open;
    } opened[] = {
        // The room browser opens by itself at sign-in.
        { "Room Browser", [] {} },
        { "Home", [&] { interactor->openHome(23, true); } },
        { "Leaderboard", [&] { interactor->openLeaderboard(true); } },
        { "Settings", [&] { interactor->openSettings(0, true, true); } },
    };
    // Shown later lies above: nothing else stacks the windows on a bare display. The sign-in
    // window goes as the launcher comes.
    std::vector<QWidget*> stack { launcher };
    for (const auto& window : opened) {
        SCOPED_TRACE(window.title);
        window.open();
        QWidget* shown = nullptr;
        QTRY_VERIFY((shown = newWindow(stack)) != nullptr && shown->windowTitle().contains(QLatin1String(window.title)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        stack.push_back(shown);
    }
    QTest::qWait(200);
    const QPoint step = diduda::windowCascadeStep();
    int samePlace = 0;
    int titlesCovered = 0;
    int overlapping = 0;
    for (size_t under = 0; under < stack.size(); ++under) {
        for (size_t over = under + 1; over < stack.size(); ++over) {
            const QRect a = stack[under]->frameGeometry();
            const QRect b = stack[over]->frameGeometry();
            const QPoint apart = a.topLeft() - b.topLeft();
            if (qAbs(apart.x()) < step.x() && qAbs(apart.y()) < step.y()) {
                ++samePlace;
                ADD_FAILURE() << stack[under]->windowTitle().toStdString() << " and "
                              << stack[over]->windowTitle().toStdString() << " at " << a.x() << "," << a.y();
            }
            overlapping += a.intersects(b) ? 1 : 0;
            if (b.intersects(titleStrip(stack[under]))) {
                ++titlesCovered;
                ADD_FAILURE() << stack[over]->windowTitle().toStdString() << " " << b.x() << "," << b.y() << " "
                              << b.width() << "x" << b.height() << " over the title of "
                              << stack[under]->windowTitle().toStdString() << " " << a.x() << "," << a.y();
            }
        }
    }
    for (const QWidget* w : stack) {
        const QRect f = w->frameGeometry();
        std::printf("window %s %d,%d %dx%d\n", qPrintable(w->windowTitle()), f.x(), f.y(), f.width(), f.height());
    }
    std::printf("pairs at one place: %d, titles covered: %d, pairs overlapping: %d\n", samePlace, titlesCovered,
        overlapping);
    EXPECT_EQ(samePlace, 0);
    EXPECT_EQ(titlesCovered, 0);
}
