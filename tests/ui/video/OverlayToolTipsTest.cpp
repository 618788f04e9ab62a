// Instant tool tips of the video overlays' buttons: shown at once above the button, one at a time,
// gone with the pointer or the button.

#include "ui/video/OverlayToolTips.h"

#include "diduda/PlainText.h"
#include "diduda/Popup.h"
#include "support/Shots.h"
#include "ui/helpers/Dpi.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

using ui::video::OverlayInstantToolTipPainter;

// A shown window with one button that has an instant tool tip painter. The button sits 120 px
// down, which leaves room for a bubble above it, and belongs to the window, so no test has to
// delete it.
class OverlayToolTipsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        button = new QPushButton(&window);
        button->setGeometry(100, 120, 40, 40);
        button->setToolTip(QStringLiteral("Bounce User"));
        painter = new OverlayInstantToolTipPainter(button);
        // Shown before the events are sent, so the button has a real place on the screen to map
        // to.
        window.show();
    }

    // Delivers the event before returning, so its effect can be checked on the next line. The
    // result tells whether the event was consumed. It is a bare QEvent even for Enter and ToolTip,
    // so code that handles it must not cast it to a subclass to read a position.
    bool send(QEvent::Type type)
    {
        QEvent event(type);
        return QCoreApplication::sendEvent(button, &event);
    }

    QWidget window;
    QPushButton* button = nullptr;
    OverlayInstantToolTipPainter* painter = nullptr;
};

TEST_F(OverlayToolTipsTest, ShowsAtOnceCentredAboveTheButton)
{
    send(QEvent::Enter);
    // A QPointer turns null when the tip is deleted, which is how the end of its life is seen
    // further down.
    QPointer<ui::video::OverlayToolTip> tip = painter->toolTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->text(), "Bounce User");
    ASSERT_TRUE(tip->popup()->isVisible());
    const QWidget* content = tip->popup()->widget();
    const QRect bubble(content->mapToGlobal(QPoint(0, 0)), content->size());
    const QRect target(button->mapToGlobal(QPoint(0, 0)), button->size());
    // One pixel of slack, since QRect::center() rounds to whole pixels when a size is even.
    EXPECT_LE(std::abs(bubble.center().x() - target.center().x()), 1);
    // QRect::bottom() is the last row inside, hence the + 1. Unscaled, with the button's top at
    // 500, the bubble's body ends at 489, its arrow takes 10 and one pixel stays free.
    EXPECT_EQ(bubble.bottom() + 1 + ui::helpers::dpiScaledY(10), target.top() - ui::helpers::dpiScaledY(1));

    // A second Enter while it lives changes nothing, not even the text.
    button->setToolTip(QStringLiteral("Other"));
    send(QEvent::Enter);
    EXPECT_EQ(painter->toolTip(), tip.data());
    EXPECT_EQ(tip->text(), "Bounce User");

    // Leave hides the bubble at once but deletes it later, so the tip can still be asked on the
    // next line and its end has to be waited for.
    send(QEvent::Leave);
    EXPECT_FALSE(tip->popup()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
    EXPECT_EQ(painter->toolTip(), nullptr);
    // A fresh Enter makes a new bubble, which reads the text the button has by now.
    send(QEvent::Enter);
    ASSERT_NE(painter->toolTip(), nullptr);
    EXPECT_EQ(painter->toolTip()->text(), "Other");
}

TEST_F(OverlayToolTipsTest, TheToolkitsToolTipIsAlwaysConsumed)
{
    // A true result keeps the toolkit from showing its own tool tip as well. The event also brings
    // up the bubble, with no Enter before it.
    EXPECT_TRUE(send(QEvent::ToolTip));
    EXPECT_NE(painter->toolTip(), nullptr);
    // Only the event is sent, the button itself stays visible; that is enough to end the bubble.
    send(QEvent::Hide);
    QTRY_VERIFY_WITH_TIMEOUT(painter->toolTip() == nullptr, 5000);

    // With an empty text the event is still consumed, but neither ToolTip nor Enter makes a
    // bubble.
    button->setToolTip(QString());
    EXPECT_TRUE(send(QEvent::ToolTip));
    send(QEvent::Enter);
    EXPECT_EQ(painter->toolTip(), nullptr);
}

TEST_F(OverlayToolTipsTest, ALongTextStaysOneBoundedLine)
{
    button->setToolTip(QString(200, QLatin1Char('w')));
    send(QEvent::Enter);
    ASSERT_NE(painter->toolTip(), nullptr);
    const QSize content = painter->toolTip()->popup()->widget()->size();
    // The text is far wider than 300, so this is the bound at work.
    EXPECT_LE(content.width(), ui::helpers::dpiScaledX(300));
    // One line of 16 with 8 above and below, 32 unscaled; a text wrapped to a second line would be
    // taller.
    EXPECT_EQ(content.height(), ui::helpers::dpiScaledY(16) + ui::helpers::dpiScaledY(8) * 2);
}

TEST_F(OverlayToolTipsTest, TheBubbleGoesWithItsButton)
{
    send(QEvent::Enter);
    QPointer<ui::video::OverlayToolTip> tip = painter->toolTip();
    ASSERT_TRUE(tip);
    // Deleted with the bubble still open. The button leaves its parent's list of children as it
    // dies, so the window does not delete it twice.
    delete button;
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
}

TEST(OverlayToolTipShots, Bubble)
{
    // Registered before the tip is made, so its text is not measured with another font.
    testsupport::registerBundledFonts();
    // It deletes itself once hidden.
    QPointer<ui::video::OverlayToolTip> tip = new ui::video::OverlayToolTip;
    tip->setText(QStringLiteral("Make this video larger"));
    tip->showAt(QPoint(400, 300));
    QWidget* frame = tip->popup()->frame();
    // A picture taken before the window is exposed and has stopped changing could catch it half
    // drawn.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_TRUE(testsupport::waitUntilStill(frame));
    const QImage shot = testsupport::loadShot(testsupport::saveShot(frame, QStringLiteral("tool_tip")));
    ASSERT_FALSE(shot.isNull());

    // One white line of 16 px inside margins 10/8 on the dark fill, centred above the anchor.
    const QWidget* content = tip->popup()->widget();
    const auto* label = content->findChild<diduda::PlainText*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Make this video larger"));
    EXPECT_EQ(label->height(), 16);
    // Twice the margins of 10 and 8: a label 16 high gives a content height of 32.
    EXPECT_EQ(content->size(), label->size() + QSize(20, 16));
    EXPECT_EQ(label->geometry().topLeft(), QPoint(10, 8));
    const QPoint topLeft = content->mapToGlobal(QPoint(0, 0));
    EXPECT_LE(std::abs(topLeft.x() + content->width() / 2 - 400), 1);
    // With that height the content starts at 300 - 10 - 32 = 258.
    EXPECT_EQ(topLeft.y() + content->height() + 10, 300);

    const QColor fill(57, 63, 65);
    const int w = content->width();
    const int h = content->height();
    // This point and the next two lie in the margins at the left, top and right, where no letter
    // can cover the fill.
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, frame, content, { 4, h / 2 }), fill));
    EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, frame, content, { w / 2, 3 }), fill));
    EXPECT_TRUE(
        testsupport::sameColour(testsupport::shotPixel(shot, frame, content, { w - 4, h / 2 }), fill));
    int whiteInk = 0;
    for (int y = 0; y < label->height(); ++y)
        for (int x = 0; x < label->width(); ++x)
            whiteInk
                += testsupport::sameColour(testsupport::shotPixel(shot, frame, label, { x, y }), Qt::white, 8)
                ? 1
                : 0;
    // Smoothed letter edges are grey and are not counted, so the check asks for a fair amount of
    // white and not for an exact number.
    EXPECT_GT(whiteInk, 20);
    // Curved corners: the corner pixel itself is not filled. (What shows there instead depends on
    // the platform: transparent offscreen, opaque on a display without a compositor.)
    const auto unfilled = [&](QPoint at) {
        return !testsupport::sameColour(testsupport::shotPixel(shot, frame, content, at), fill, 12);
    };
    EXPECT_TRUE(unfilled({ 0, 0 }));
    // The arrow below the middle, nothing below the sides.
    EXPECT_TRUE(
        testsupport::sameColour(testsupport::shotPixel(shot, frame, content, { w / 2, h + 2 }), fill));
    // Positions are relative to the content, so h + 2 is a row below it that still lies in the
    // frame, beside the arrow.
    EXPECT_TRUE(unfilled({ 16, h + 2 }));
    EXPECT_TRUE(unfilled({ w - 16, h + 2 }));

    // Hiding is what makes the tip delete itself; waiting for it keeps the bubble from living on
    // into other tests.
    tip->hide();
    QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 5000);
}

} // namespace
