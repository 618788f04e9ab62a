// A window of the program paints again where another of its windows goes from above it, on a
// bare X display (no window manager); one gone from beside it leaves it alone.

#include "diduda/base/UncoveredRepaint.h"
#include "diduda/base/Translucency.h"
#include "diduda/base/WindowManager.h"
#include "tests/support/WindowManagerProcess.h"
#include "tests/support/XvfbRerun.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMargins>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

class PaintCountingWindow : public QWidget
{
public:
    int paints = 0;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        painted += event->region();
    }
};

TEST(UncoveredRepaint, UnderXvfb)
{
    if (testsupport::onXDisplay())
        GTEST_SKIP() << "this is the second run";
    testsupport::expectPassesUnderXvfb(
        { QStringLiteral("800x600x24"), QStringLiteral("UncoveredRepaintOnDisplay.*"), 3, 60,
            QStringLiteral("windows uncovering each other") });
}

class UncoveredRepaintOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by UncoveredRepaint.UnderXvfb)";
        diduda::base::repaintUncoveredWindows();
        main = std::make_unique<PaintCountingWindow>();
        main->setGeometry(40, 40, 400, 300);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return main->paints > 0; }, 5000));
    }

    std::unique_ptr<PaintCountingWindow> main;
};

TEST_F(UncoveredRepaintOnDisplay, AWindowGoneFromAboveLeavesItsAreaAndItsShadowPaintedAgain)
{
    // A card of the program over part of the window, then gone.
    QWidget card;
    card.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // As the program's cards show: the window beneath keeps the keyboard, so no change of the
    // active window paints it whole.
    card.setAttribute(Qt::WA_ShowWithoutActivating);
    card.setGeometry(140, 100, 200, 120);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    QTest::qWait(100);
    main->paints = 0;
    main->painted = QRegion();
    card.hide();
    // With the band round it where a compositing manager draws the card's shadow.
    const QRect uncovered = QRect(100, 60, 200, 120).marginsAdded(QMargins(30, 30, 30, 30));
    // All of it: a region "contains" any rectangle it overlaps.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (QRegion(uncovered) - main->painted).isEmpty(); }, 5000))
        << main->paints << " paints, bounding " << main->painted.boundingRect().x() << ","
        << main->painted.boundingRect().y() << " " << main->painted.boundingRect().width() << "x"
        << main->painted.boundingRect().height();
    // And once more a moment later, after a compositing manager has taken the card away.
    main->painted = QRegion();
    EXPECT_TRUE(QTest::qWaitFor([&] { return (QRegion(uncovered) - main->painted).isEmpty(); }, 5000));
}

// A real window is made of opaque parts (panels, lists, the chat), and an update of a widget leaves
// out what its opaque children cover: each part under the gone card paints again itself.
TEST_F(UncoveredRepaintOnDisplay, TheOpaquePartsOfTheWindowBeneathPaintAgainUnderAGoneCard)
{
    // A panel filling the window, and in it a list at its right.
    auto* panel = new PaintCountingWindow;
    panel->setParent(main.get());
    panel->setAutoFillBackground(true);
    panel->setGeometry(main->rect());
    auto* list = new PaintCountingWindow;
    list->setParent(panel);
    list->setAttribute(Qt::WA_OpaquePaintEvent);
    list->setGeometry(200, 0, 200, 300);
    panel->show();
    list->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->paints > 0; }, 5000));

    QWidget card;
    card.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    card.setAttribute(Qt::WA_ShowWithoutActivating);
    card.setGeometry(140, 100, 200, 120);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    QTest::qWait(100);
    panel->painted = QRegion();
    list->painted = QRegion();
    card.hide();
    // The card with its shadow's band, in each part's own coordinates.
    const QRect uncovered = QRect(100, 60, 200, 120).marginsAdded(QMargins(30, 30, 30, 30));
    const QRegion underPanel = QRegion(uncovered) - QRegion(list->geometry());
    const QRegion underList = QRegion(uncovered.translated(-list->pos())) & QRegion(list->rect());
    const auto paintedAgain
        = [&] { return (underPanel - panel->painted).isEmpty() && (underList - list->painted).isEmpty(); };
    EXPECT_TRUE(QTest::qWaitFor(paintedAgain, 5000))
        << "panel painted " << panel->painted.boundingRect().width() << "x"
        << panel->painted.boundingRect().height() << ", list painted " << list->painted.boundingRect().width()
        << "x" << list->painted.boundingRect().height();
    // And again a moment later.
    panel->painted = QRegion();
    list->painted = QRegion();
    EXPECT_TRUE(QTest::qWaitFor(paintedAgain, 5000));
}

TEST_F(UncoveredRepaintOnDisplay, AWindowGoneFromBesideRepaintsNothing)
{
    QTest::qWait(200);
    auto beside = std::make_unique<PaintCountingWindow>();
    beside->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    beside->setGeometry(500, 40, 200, 200);
    beside->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(beside.get()));
    QTest::qWait(200);
    // Showing it painted it once, by the toolkit.
    EXPECT_EQ(beside->paints, 1);
    const int before = main->paints;
    beside->hide();
    QTest::qWait(300);
    EXPECT_EQ(main->paints, before);
}

// Under a window manager and a compositing manager that shadows windows (openbox and xcompmgr -c), what
// the screen shows where a card of the program was: the window beneath, not the card's shadow.
class UncoveredUnderACompositor : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
        if (!testsupport::onXDisplay() || openbox.isEmpty() || xcompmgr.isEmpty())
            return;
        windowManager = new testsupport::WindowManagerProcess(openbox, { QStringLiteral("--sm-disable") });
        compositor = start(xcompmgr, { QStringLiteral("-c") });
    }

    static void TearDownTestSuite()
    {
        if (compositor) {
            compositor->terminate();
            if (!compositor->waitForFinished(5000))
                compositor->kill();
            compositor->waitForFinished(5000);
            delete compositor;
            compositor = nullptr;
        }
        delete windowManager;
        windowManager = nullptr;
    }

    static QProcess* start(const QString& program, const QStringList& arguments)
    {
        auto* process = new QProcess;
        process->start(program, arguments);
        process->waitForStarted();
        return process;
    }

    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by UncoveredRepaint.UnderACompositor)";
        if (!compositor)
            GTEST_SKIP() << "openbox or xcompmgr is not installed: a card's shadow left unchecked";
        ASSERT_TRUE(windowManager->ready()) << "openbox did not come up";
        ASSERT_EQ(compositor->state(), QProcess::Running);
        ASSERT_TRUE(diduda::base::windowManagerRunning());
        ASSERT_TRUE(QTest::qWaitFor([] { return diduda::base::translucentWindowsAvailable(); }, 10000));
        diduda::base::repaintUncoveredWindows();
    }

    // The screen as the manager composed it.
    static QImage screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

    static testsupport::WindowManagerProcess* windowManager;
    static QProcess* compositor;
};

testsupport::WindowManagerProcess* UncoveredUnderACompositor::windowManager = nullptr;
QProcess* UncoveredUnderACompositor::compositor = nullptr;

TEST(UncoveredRepaint, UnderACompositor)
{
    if (testsupport::onXDisplay())
        GTEST_SKIP() << "this is the second run";
    testsupport::expectPassesUnderXvfb(
        { QStringLiteral("800x600x24"), QStringLiteral("UncoveredUnderACompositor.*"), 1, 60,
            QStringLiteral("a card's shadow under a compositing manager") });
}

// A white card, see-through round its body as the program's cards are.
class SeeThroughCard : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect().adjusted(10, 10, -10, -10), Qt::white);
    }
};

// xcompmgr composes the first see-through window of a session as an opaque one with a shadow round
// it, and once that window is gone it puts back only the window's own rectangle: the shadow stays on
// the window beneath until that window paints there, each of its parts, opaque ones included. (Run
// alone in its process, so the card is that first window.)
TEST_F(UncoveredUnderACompositor, ACardsShadowLeavesTheWindowBeneathOfOpaqueParts)
{
    QWidget main;
    main.setGeometry(40, 40, 500, 400);
    auto* panel = new QWidget(&main);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setGeometry(main.rect());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QTest::qWait(200);

    SeeThroughCard card;
    card.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    card.setAttribute(Qt::WA_TranslucentBackground);
    card.setAttribute(Qt::WA_ShowWithoutActivating);
    card.setGeometry(200, 150, 200, 120);
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    // Left of the card and below it, where the manager's shadow falls, on the white window.
    const QPoint left(195, 200);
    const QPoint below(300, 275);
    const auto whiteAtBoth = [&] {
        const QImage shot = screen();
        return shot.pixelColor(left) == QColor(Qt::white) && shot.pixelColor(below) == QColor(Qt::white);
    };
    const auto shadowAtBoth = [&] {
        const QImage shot = screen();
        return shot.pixelColor(left) != QColor(Qt::white) && shot.pixelColor(below) != QColor(Qt::white);
    };
    if (!QTest::qWaitFor(shadowAtBoth, 3000))
        GTEST_SKIP() << "this manager drew no shadow round the card";
    card.hide();
    EXPECT_TRUE(QTest::qWaitFor(whiteAtBoth, 3000))
        << "the shadow stayed: " << qPrintable(screen().pixelColor(left).name()) << " left of the card, "
        << qPrintable(screen().pixelColor(below).name()) << " below it";
}

} // namespace
