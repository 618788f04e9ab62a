// The video-area walkthrough: paging by arrows, keys and wheel (with the movement carried between
// walkthroughs), the last page's Get Started, Tab, and the close cross only over a big enough window.

#include "ui/rooms/howto/HowToWidget.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "support/Shots.h"
#include "ui/rooms/howto/HowToPage.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMovie>
#include <QElapsedTimer>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

using ui::rooms::HowToWidget;

void howToKey(HowToWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void howToWheel(HowToWidget* widget, int pixels)
{
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(0, pixels), QPoint(0, pixels), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

diduda::IconedButton* howToArrowButton(HowToWidget* widget, int index)
{
    QList<diduda::IconedButton*> arrows;
    for (auto* button : widget->findChildren<diduda::IconedButton*>())
        if (button->height() == 350)
            arrows << button;
    return arrows.value(index);
}

TEST(HowToWidget, PagesArrowsAndKeys)
{
    QPointer<HowToWidget> widget = new HowToWidget;
    EXPECT_EQ(widget->size(), QSize(590, 458));
    widget->show();
    diduda::IconedButton* previous = howToArrowButton(widget, 0);
    diduda::IconedButton* next = howToArrowButton(widget, 1);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(previous->isHidden());
    EXPECT_TRUE(previous->sizePolicy().retainSizeWhenHidden());
    howToKey(widget, Qt::Key_Left);
    EXPECT_EQ(widget->currentPage(), 0);

    next->click();
    EXPECT_EQ(widget->currentPage(), 1);
    EXPECT_FALSE(previous->isHidden());
    howToKey(widget, Qt::Key_Return);
    EXPECT_EQ(widget->currentPage(), 1) << "Return only closes on the last page";
    ASSERT_FALSE(widget.isNull());
    howToKey(widget, Qt::Key_Tab);
    howToKey(widget, Qt::Key_Right);
    howToKey(widget, Qt::Key_Right);
    EXPECT_EQ(widget->currentPage(), 3);
    auto* stack = widget->findChild<QStackedWidget*>();
    ASSERT_NE(stack, nullptr);
    QTRY_COMPARE(stack->currentIndex(), 3); // quick presses still land on the last page
    EXPECT_TRUE(next->isHidden());
    howToKey(widget, Qt::Key_Right);
    EXPECT_EQ(widget->currentPage(), 3);
    diduda::FlatButton* getStarted = widget->findChild<diduda::FlatButton*>();
    ASSERT_NE(getStarted, nullptr);
    EXPECT_EQ(getStarted->text(), QStringLiteral("Get Started"));
    EXPECT_TRUE(getStarted->isVisible());
    howToKey(widget, Qt::Key_Space);
    QTRY_VERIFY(widget.isNull());
}

TEST(HowToWidget, WheelMovementIsSharedAcrossWalkthroughs)
{
    auto* first = new HowToWidget;
    QPointer<HowToWidget> firstGuard = first;
    first->show();
    howToWheel(first, -100); // past -80: next page, the sum starts again
    EXPECT_EQ(first->currentPage(), 1);
    howToWheel(first, 40);
    howToWheel(first, 40);
    EXPECT_EQ(first->currentPage(), 1) << "80 is not above 80";
    howToWheel(first, 40);
    EXPECT_EQ(first->currentPage(), 0);
    howToWheel(first, -50);
    first->close();
    QTRY_VERIFY(firstGuard.isNull());

    auto* second = new HowToWidget;
    second->show();
    howToWheel(second, -40); // -50 carried over: -90
    EXPECT_EQ(second->currentPage(), 1);
    second->close();
}

TEST(HowToWidget, CloseCrossOnlyOverABigEnoughWindowAndEscapeCloses)
{
    QWidget small;
    small.resize(400, 300);
    small.show();
    auto* inOwnWindow = new HowToWidget;
    QPointer<HowToWidget> guard = inOwnWindow;
    inOwnWindow->showOver(&small);
    EXPECT_FALSE(inOwnWindow->isCloseButtonShown());
    howToKey(inOwnWindow, Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());

    QWidget big;
    big.resize(900, 700);
    big.show();
    auto* over = new HowToWidget;
    over->showOver(&big);
    EXPECT_TRUE(over->isCloseButtonShown());
    over->close();
}

// Over a window where the user was typing, the walkthrough takes the keys typed to the window:
// none reach the message box beneath; Escape closes it and the keyboard goes back to the box, the
// text kept.
TEST(HowToWidget, TakesTheKeysOverTheWindowAndGivesThemBackOnEscape)
{
    QWidget big;
    big.resize(900, 700);
    auto* box = new QLineEdit(&big);
    big.show();
    big.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&big));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("hi"));
    auto* over = new HowToWidget;
    QPointer<HowToWidget> guard = over;
    over->showOver(&big);
    QTRY_VERIFY(over->isArmed());
    // Where the display sends keys: the window that holds the keyboard (the layer's own one where
    // a compositor runs).
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_A);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Right);
    EXPECT_EQ(box->text(), QStringLiteral("hi"));
    EXPECT_EQ(over->currentPage(), 1);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
    EXPECT_EQ(box->text(), QStringLiteral("hi"));
    EXPECT_TRUE(box->hasFocus());
}

// A click on its way to the room as the walkthrough opens under the pointer is not the
// walkthrough's, also when it is delivered late: its own time stamp says when it happened.
TEST(HowToWidget, AClickThatHappenedAsItOpenedIsNotTakenButALaterOneIs)
{
    QWidget big;
    big.resize(900, 700);
    big.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&big));
    auto* howTo = new HowToWidget;
    QPointer<HowToWidget> guard = howTo;
    howTo->showOver(&big);
    ASSERT_TRUE(howTo->isCloseButtonShown());
    diduda::IconedButton* cross = nullptr;
    for (auto* button : howTo->findChildren<diduda::IconedButton*>())
        if (button->accessibleName() == QStringLiteral("Close button (x Symbol)"))
            cross = button;
    ASSERT_NE(cross, nullptr);
    // Through the window the cross lies in (the layer's own one where a compositor runs), as a
    // real press is delivered.
    const QPoint at = cross->mapTo(cross->window(), cross->rect().center());
    const auto clickCross = [&] { QTest::mouseClick(cross->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, at); };
    ui::zez::LayeredBackground* layer = ui::zez::LayeredBackground::existingFor(&big);
    ASSERT_TRUE(layer);
    ui::zez::LayeredPresenter* presenter = layer->presenter();
    QTRY_VERIFY(presenter->isIdle());
    ASSERT_FALSE(howTo->isArmed());
    clickCross();
    QCoreApplication::processEvents();
    ASSERT_FALSE(guard.isNull()) << "a press that was meant for the room closed the walkthrough";

    // Stamped on the monotonic clock as the X server does, at the moment the walkthrough came up,
    // and delivered only now (the program was busy).
    QElapsedTimer clock;
    clock.start();
    const ulong stampAtShow = ulong(quint32(clock.msecsSinceReference()));
    QTRY_VERIFY(howTo->isArmed());
    for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent late(type, at, cross->window()->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        late.setTimestamp(stampAtShow);
        QApplication::sendEvent(cross->window()->windowHandle(), &late);
    }
    QCoreApplication::processEvents();
    ASSERT_FALSE(guard.isNull()) << "a press from the moment it opened, delivered late, closed it";

    clickCross();
    QTRY_VERIFY(guard.isNull());
}

TEST(HowToWidget, PagesPlayTheirAnimationsOnlyWhileShown)
{
    ui::rooms::HowToPage page;
    page.setMovieFileName(QStringLiteral(":/resources/images/common/how_to/how_to_page_resize_video.gif"));
    ASSERT_TRUE(page.movie()->isValid()) << "the build draws the animations";
    EXPECT_EQ(page.movie()->frameRect().size(), QSize(365, 227));
    EXPECT_GT(page.movie()->frameCount(), 1);
    EXPECT_NE(page.movie()->state(), QMovie::Running);
    page.show();
    EXPECT_EQ(page.movie()->state(), QMovie::Running);
    page.hide();
    EXPECT_NE(page.movie()->state(), QMovie::Running);
}

TEST(HowToWidgetShots, FirstAndLastPage)
{
    testsupport::registerBundledFonts();
    auto* widget = new HowToWidget;
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    widget->show();
    QTest::qWait(300);
    EXPECT_EQ(widget->currentPage(), 0);
    const QImage first(testsupport::saveShot(widget, QStringLiteral("how_to_first_page")));
    for (int i = 0; i < 3; ++i)
        howToKey(widget, Qt::Key_Right);
    QTest::qWait(400);
    EXPECT_EQ(widget->currentPage(), 3);
    const QImage last(testsupport::saveShot(widget, QStringLiteral("how_to_last_page")));
    ASSERT_FALSE(first.isNull() || last.isNull());
    EXPECT_NE(first, last) << "the last page shows something else";
    delete widget;
}

} // namespace

namespace {

// The dots move only for another index among the four; the same or an outside one repaints nothing.
TEST(HowToPaginator, MovesOnlyToAnotherOfItsDots)
{
    ui::rooms::HowToPaginator paginator;
    paginator.resize(120, 10);
    paginator.show();
    const QImage start = paginator.grab().toImage();
    for (int index : { 0, -1, 4, 9 }) {
        paginator.setCurrentIndex(index);
        EXPECT_EQ(paginator.currentIndex(), 0) << index;
    }
    EXPECT_EQ(paginator.grab().toImage(), start);
    paginator.setCurrentIndex(2);
    EXPECT_EQ(paginator.currentIndex(), 2);
    EXPECT_NE(paginator.grab().toImage(), start);
}

} // namespace
