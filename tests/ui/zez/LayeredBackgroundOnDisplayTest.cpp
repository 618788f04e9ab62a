// The layer over a window on a real display: where windows can be see-through it is a tool window of
// its own over the window; when the compositing manager stops it goes on as a child of the window, so
// its tint does not turn the whole window black.

#include "diduda/AnimationClock.h"
#include "diduda/base/Translucency.h"
#include "tests/support/XvfbRerun.h"
#include "ui/zez/LayeredBackground.h"
#include "ui/zez/LayeredPresenter.h"
#include "ui/zez/LayeredWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QWindow>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <memory>
#include <vector>

namespace {

class OnDisplayCard : public ui::zez::LayeredWidget
{
public:
    QSize sizeHint() const override { return QSize(200, 120); }
};

// A card with a field, as the report details card.
class OnDisplayFieldCard : public ui::zez::LayeredWidget
{
public:
    OnDisplayFieldCard()
        : field(new QLineEdit(this))
    {
        field->setGeometry(20, 40, 160, 30);
    }
    QSize sizeHint() const override { return QSize(200, 120); }
    QLineEdit* field;
};

class LayeredBackgroundOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by LayeredBackground.UnderXvfb)";
        host = std::make_unique<QWidget>();
        QPalette palette = host->palette();
        palette.setColor(QPalette::Window, Qt::white);
        host->setPalette(palette);
        host->setAutoFillBackground(true);
        host->setGeometry(40, 40, 600, 400);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    void TearDown() override { diduda::base::overrideTranslucentWindows(std::nullopt); }

    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            clock.advance(200);
            QCoreApplication::processEvents();
        }
        QTest::qWait(50);
    }

    // What the screen shows in the host's corner, beside the card.
    QColor besideTheCard() const
    {
        const QPoint at = host->mapToGlobal(QPoint(10, 10));
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
    }

    testdiduda::ManualAnimationClock clock;
    std::unique_ptr<QWidget> host;
};

TEST(LayeredBackground, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("800x600x24"), QStringLiteral("LayeredBackgroundOnDisplay.*"), 3, 60,
        QStringLiteral("the layer over a window") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(LayeredBackgroundOnDisplay, AToolWindowLayerWhoseCompositorStopsGoesOnInsideTheWindow)
{
    diduda::base::overrideTranslucentWindows(true);
    auto* card = new OnDisplayCard;
    card->showOver(host.get());
    settle();
    QPointer<ui::zez::LayeredBackground> layer = ui::zez::LayeredBackground::existingFor(host.get());
    ASSERT_TRUE(layer);
    ASSERT_TRUE(layer->isWindow()) << "a tool window of its own where windows can be see-through";
    ASSERT_EQ(layer->presenter()->currentWidget(), card);

    diduda::base::overrideTranslucentWindows(false);
    settle();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->isWindow());
    EXPECT_EQ(layer->parentWidget(), host.get());
    EXPECT_FALSE(layer->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->geometry(), host->rect());
    EXPECT_EQ(layer->presenter()->currentWidget(), card) << "the card is still presented";
    EXPECT_TRUE(card->isVisible());
    EXPECT_GT(besideTheCard().lightness(), 128) << "the white window shows through the tint";

    card->reject();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(layer.isNull()) << "the layer still goes with its last card";
}

// A card over a window with windows of its own over it (detached videos, a dialog), on an X server
// without a window manager: after the card shows, and after it goes, each of them is still in front
// of the window, as the screen shows it. Once as a layer inside the window, once as a layer window
// of its own.
TEST_F(LayeredBackgroundOnDisplay, ACardBuriesNoneOfItsWindowsWindows)
{
    host->setGeometry(40, 40, 700, 500);
    const QColor colours[] = { Qt::green, Qt::blue };
    std::vector<std::unique_ptr<QWidget>> own;
    for (int i = 0; i < 2; ++i) {
        own.push_back(std::make_unique<QWidget>(host.get(), Qt::Dialog | Qt::FramelessWindowHint));
        QWidget* window = own.back().get();
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, colours[i]);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
        // Over the host's corners, clear of the card in its middle.
        window->setGeometry(i == 0 ? QRect(50, 50, 120, 90) : QRect(560, 390, 120, 90));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    const auto shownAt = [](const QWidget* window) {
        const QPoint at = window->geometry().center();
        return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    for (const bool ownWindow : { false, true }) {
        SCOPED_TRACE(ownWindow ? "layer window" : "layer in the window");
        diduda::base::overrideTranslucentWindows(ownWindow);
        auto* card = new OnDisplayCard;
        card->showOver(host.get());
        settle();
        QPointer<ui::zez::LayeredBackground> layer = ui::zez::LayeredBackground::existingFor(host.get());
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->isWindow(), ownWindow);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(QApplication::topLevelAt(own[i]->geometry().center()), own[i].get()) << "window " << i;
            EXPECT_EQ(shownAt(own[i].get()), colours[i]) << "window " << i;
        }
        card->reject();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(shownAt(own[i].get()), colours[i]) << "window " << i << " after the card";
    }
}

// The display sends keys to the window that holds its keyboard. A layer window of its own gets it a
// moment after the card shows: a key the covered window gets until then is the card's, not the
// message box's; the box has the keyboard again once the card goes. Once as a layer inside the
// window, once as a layer window of its own.
TEST_F(LayeredBackgroundOnDisplay, TheKeysTypedAsACardShowsAreTheCards)
{
    auto* box = new QLineEdit(host.get());
    box->setGeometry(20, 340, 300, 30);
    box->show();
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("hi"));
    for (const bool ownWindow : { false, true }) {
        SCOPED_TRACE(ownWindow ? "layer window" : "layer in the window");
        diduda::base::overrideTranslucentWindows(ownWindow);
        auto* card = new OnDisplayFieldCard;
        QPointer<QLineEdit> field = card->field;
        card->showOver(host.get());
        QTest::keyClick(host->windowHandle(), Qt::Key_X);
        settle();
        QPointer<ui::zez::LayeredBackground> layer = ui::zez::LayeredBackground::existingFor(host.get());
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->isWindow(), ownWindow);
        QWindow* keyboard = QGuiApplication::focusWindow();
        QTest::keyClick(keyboard ? keyboard : host->windowHandle(), Qt::Key_Y);
        EXPECT_EQ(field->text(), QStringLiteral("xy"));
        EXPECT_EQ(box->text(), QStringLiteral("hi"));
        card->reject();
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(QApplication::focusWidget(), box);
    }
}

} // namespace
