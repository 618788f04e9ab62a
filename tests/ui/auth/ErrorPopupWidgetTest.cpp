// The error bubble: its text and accessible name, where it is placed, how it ends, and its life
// when the page goes first.

#include "ui/auth/ErrorPopupWidget.h"

#include "diduda/IconedButton.h"
#include "ui/auth/helpers/AuthStyle.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using ui::auth::ErrorPopupWidget;

// Tests the error bubble on a shown 710 by 500 page. The ErrorPopupWidget is a handle, while the
// visible bubble is a separate frame found under the page by object name, so the tests can follow
// the two lives apart. The handle is held in a QPointer because closing the bubble deletes it
// through a deferred delete, which flushDeletes carries out. Every test starts with a fresh page
// and handle, and the table tests build a new handle for each row.
class ErrorPopupWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        page_ = std::make_unique<QWidget>();
        page_->resize(710, 500);
        page_->show();
        popup_ = new ErrorPopupWidget(page_.get());
    }
    // A test may already have ended the handle or the page; deleting null and resetting an empty
    // pointer do nothing. The handle goes before the page, and the flush then clears deletes that
    // are still pending.
    void TearDown() override
    {
        delete popup_.data();
        page_.reset();
        flushDeletes();
    }

    // No event loop runs in these tests, so deferred deletes wait until they are flushed here.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Needs a living page_: after page_.reset() neither this nor label() may be called. Returns
    // null once the bubble is gone.
    QFrame* bubble() const { return page_->findChild<QFrame*>(QStringLiteral("ErrorPopupFrame2")); }
    QLabel* label() const { return page_->findChild<QLabel*>(QStringLiteral("ErrorPopupTextLabel")); }

    std::unique_ptr<QWidget> page_;
    QPointer<ErrorPopupWidget> popup_;
};

TEST_F(ErrorPopupWidgetTest, ShowsTheDefaultMessageUntilATextIsSet)
{
    ASSERT_NE(bubble(), nullptr);
    EXPECT_FALSE(bubble()->isVisible()) << "hidden until shown";
    EXPECT_EQ(label()->text(),
        QStringLiteral("Oops, we didn't recognise those login details.\nPlease review them and try again."));
    // NoFocus keeps Tab and clicks from moving the focus to the bubble.
    EXPECT_EQ(bubble()->focusPolicy(), Qt::NoFocus);
}

TEST_F(ErrorPopupWidgetTest, TextGrowsTheBubbleAndNamesItForScreenReaders)
{
    popup_->setText(QStringLiteral("Short."));
    const QSize small = bubble()->size();
    const QString text = QStringLiteral("This nickname is not known here. Check its spelling, or sign up to "
                                        "create an account with it, then try again in a moment.");
    popup_->setText(text);
    // The areas are compared because a longer text may wrap, adding height, width or both.
    EXPECT_GT(bubble()->height() * bubble()->width(), small.height() * small.width());
    EXPECT_EQ(bubble()->accessibleName(), text + QStringLiteral(" (Error Message)"));
    EXPECT_EQ(bubble()->accessibleDescription(), text + QStringLiteral(" (Error Message)"));
}

TEST_F(ErrorPopupWidgetTest, ServerTextIsShownAsPlainText)
{
    popup_->setText(QStringLiteral("X"));
    const int plainWidth = label()->sizeHint().width();
    popup_->setText(QStringLiteral("<b>X</b>"));
    EXPECT_EQ(label()->text(), QStringLiteral("<b>X</b>"));
    // The label returns the same text whether or not it interprets the tags, so the width decides:
    // seven more visible characters widen it clearly, a bold X hardly at all.
    EXPECT_GT(label()->sizeHint().width(), plainWidth + 20) << "the tags are shown, not obeyed";
}

TEST_F(ErrorPopupWidgetTest, TheArrowTipLiesOnThePointAndOnlyTopOrLeftFitsTheText)
{
    struct Row
    {
        const char* where;
        QPoint point;
        bool refitted;
        bool defaultText = false;
    };
    const Row rows[] = {
        { "middle", QPoint(355, 300), false },
        { "middle, default message", QPoint(355, 300), false, true },
        { "near the top", QPoint(355, 40), true },
        { "near the left", QPoint(30, 300), true },
        // Nothing keeps the bubble inside on the right or at the bottom.
        { "near the right", QPoint(700, 300), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        // A refitted bubble keeps a fixed size, so each row starts with a new handle and not with
        // the size left by the row before.
        delete popup_.data();
        flushDeletes();
        popup_ = new ErrorPopupWidget(page_.get());
        if (!row.defaultText)
            popup_->setText(
                QStringLiteral("Oops, we didn't recognise those login details. Please review them."));
        popup_->showAt(row.point);
        QFrame* b = bubble();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        // Equal minimum and maximum sizes mark a bubble that was given a fixed size to fit the
        // page; this is how the test recognises refitting.
        const bool fixed = b->minimumSize() == b->maximumSize();
        EXPECT_EQ(fixed, row.refitted);
        if (!row.refitted) {
            // For the point (355, 300) a bubble 200 by 80 would stand at (255, 220): centred over
            // the point with its lower edge on it.
            EXPECT_EQ(b->x() + b->width() / 2, row.point.x());
            EXPECT_EQ(b->y() + b->height(), row.point.y());
            continue;
        }
        // Near the top or left: fitted across the page and pushed 10 px inside it, so all of the text
        // shows; the arrow still stands under the point.
        EXPECT_LE(b->width(), page_->width() - 20) << "fitted across the page's width";
        EXPECT_GE(b->x(), 10);
        EXPECT_GE(b->y(), 10);
        // With a point at y 40, a bubble 80 high is pushed down to y 10 and ends at 90, below the
        // point. With a point at y 300 there is room above, so it still ends at 300.
        EXPECT_EQ(b->y() + b->height(), std::max(row.point.y(), 10 + b->height()));
        const QImage picture = b->grab().toImage();
        const QColor fill = ui::auth::helpers::authErrorPopupColor();
        // The point's x is converted to the bubble's own coordinates: a point at 30 and a bubble
        // at 10 give column 20. Three rows above the lower edge the arrow is narrow and its edges
        // blend, so the channel differences may add up to 24.
        const QColor tip = picture.pixelColor(row.point.x() - b->x(), b->height() - 3);
        EXPECT_LE(std::abs(tip.red() - fill.red()) + std::abs(tip.green() - fill.green())
                + std::abs(tip.blue() - fill.blue()),
            24)
            << "arrow under the point";
    }
}

// Beside the field: on the trailing side, else the other one, narrowed to the room there; where
// neither side has room, above the field as showAt places it.
TEST_F(ErrorPopupWidgetTest, BesideAFieldTheArrowPointsAtItsSideAndNothingAboveIsCovered)
{
    struct Row
    {
        const char* where;
        QRect field;
        Qt::LayoutDirection direction;
        ErrorPopupWidget::ArrowSide side;
    };
    // The side names where the arrow sits on the bubble, so ArrowLeft means the bubble is to the
    // right of the field. The centred field leaves 204 px on both sides, and the layout direction
    // decides. The field ending at 700 leaves 10 px on the right and 420 on the left. The wide one
    // leaves 40 px on either side, too little for the bubble.
    const Row rows[] = {
        { "centred field", QRect(204, 250, 302, 36), Qt::LeftToRight, ErrorPopupWidget::ArrowLeft },
        { "centred field, right to left", QRect(204, 250, 302, 36), Qt::RightToLeft,
            ErrorPopupWidget::ArrowRight },
        { "field at the right edge", QRect(420, 250, 280, 36), Qt::LeftToRight, ErrorPopupWidget::ArrowRight },
        { "field across the page", QRect(40, 250, 630, 36), Qt::LeftToRight, ErrorPopupWidget::ArrowBelow },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        delete popup_.data();
        flushDeletes();
        // The direction is set before the handle is created and shown, so the placement already
        // sees it.
        page_->setLayoutDirection(row.direction);
        popup_ = new ErrorPopupWidget(page_.get());
        popup_->setText(QStringLiteral("Oops, we didn't recognise those login details.\nPlease review them and "
                                       "try again."));
        popup_->showBeside(row.field);
        QFrame* b = bubble();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(popup_->arrowSide(), row.side);
        const QRect box = b->geometry();
        EXPECT_FALSE(box.intersects(row.field));
        switch (row.side) {
        case ErrorPopupWidget::ArrowLeft:
            // QRect::right() is the last column inside the field, so the centred field gives 505 +
            // 1 + 4 = 510, a gap of 4 px.
            EXPECT_EQ(box.left(), row.field.right() + 1 + 4);
            break;
        case ErrorPopupWidget::ArrowRight:
            // Both edges are inclusive here: a field starting at 420 puts the bubble's last column
            // at 415, leaving columns 416 to 419 free.
            EXPECT_EQ(box.right(), row.field.left() - 4 - 1);
            break;
        case ErrorPopupWidget::ArrowBelow:
            EXPECT_EQ(box.bottom() + 1, row.field.top() - 4);
            EXPECT_EQ(box.x() + box.width() / 2, row.field.center().x());
            break;
        }
        if (row.side != ErrorPopupWidget::ArrowBelow) {
            // Heights of different parity can't share an exact integer centre, so one pixel of
            // difference is allowed.
            EXPECT_LE(qAbs(box.center().y() - row.field.center().y()), 1);
            EXPECT_TRUE(page_->rect().adjusted(10, 0, -10, 0).contains(box)) << "inside the side margins";
            // The whole text stays readable at the narrowed width.
            QLabel* text = label();
            EXPECT_GE(text->height(), text->heightForWidth(text->width()));
        }
    }
}

TEST_F(ErrorPopupWidgetTest, CloseButtonAndKeysEndTheBubbleButHideDoesNot)
{
    popup_->showAt(QPoint(355, 300));
    popup_->hide();
    // Flushed so that a delete wrongly scheduled by hide() would show up in the next check.
    flushDeletes();
    ASSERT_FALSE(popup_.isNull());
    EXPECT_FALSE(bubble()->isVisible());
    popup_->showAt(QPoint(355, 300));
    EXPECT_TRUE(bubble()->isVisible()) << "shown again after hide()";

    // The close button, an ordinary letter and Escape must all end the bubble in the same way.
    const std::function<void(QFrame*)> enders[] = {
        [](QFrame* b) { QTest::mouseClick(b->findChild<diduda::IconedButton*>(), Qt::LeftButton); },
        [](QFrame* b) { QTest::keyClick(b, Qt::Key_A); },
        [](QFrame* b) { QTest::keyClick(b, Qt::Key_Escape); },
    };
    for (const auto& end : enders) {
        // The first pass uses the bubble still open from above; each later pass needs a new one
        // because the pass before deleted its handle.
        if (!popup_) {
            popup_ = new ErrorPopupWidget(page_.get());
            popup_->showAt(QPoint(355, 300));
        }
        QPointer<QFrame> b = bubble();
        end(b);
        // Ending has two stages: the bubble is hidden at once, while handle and frame are
        // destroyed only at the flush.
        EXPECT_FALSE(b->isVisible());
        EXPECT_FALSE(popup_.isNull()) << "deleted on the next pass, not inside the click";
        flushDeletes();
        EXPECT_TRUE(popup_.isNull());
        EXPECT_TRUE(b.isNull()) << "the bubble goes with its handle";
    }
}

TEST_F(ErrorPopupWidgetTest, ThePageGoingFirstTakesTheHandleWithIt)
{
    popup_->showAt(QPoint(355, 300));
    page_.reset();
    // The page takes the bubble with it, but the handle remains until the flush. Calls made in
    // between must do nothing and not reach for the destroyed frame.
    EXPECT_FALSE(popup_.isNull());
    popup_->setText(QStringLiteral("ignored")); // no bubble left to touch
    popup_->showAt(QPoint(10, 10));
    flushDeletes();
    EXPECT_TRUE(popup_.isNull());
}

TEST_F(ErrorPopupWidgetTest, BodyIsPaleYellow)
{
    popup_->setRadius(4);
    popup_->showAt(QPoint(355, 300));
    // Grabbing the bubble alone gives a picture in its own coordinates, so the sample doesn't
    // depend on where showAt placed it.
    const QImage picture = bubble()->grab().toImage();
    // Left of the centred text, below the close button.
    EXPECT_EQ(picture.pixelColor(12, picture.height() / 2), QColor(QStringLiteral("#FBF1AC")));
}

} // namespace
