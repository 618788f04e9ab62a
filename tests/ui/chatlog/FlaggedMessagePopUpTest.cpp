// The hidden-message explanation: placement by room on the screen, height from its texts, frame lifetime.

#include "ui/chatlog/FlaggedMessagePopUp.h"
#include "ui/chatlog/FlaggedMessagePopUp_p.h"

#include "diduda/PlainText.h"
#include "diduda/Popup.h"
#include "diduda/Popup_p.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <climits>

using ui::chatlog::FlaggedMessagePopUp;
using ui::chatlog::FlaggedMessagePopUpPrivate;

namespace {

// Measures the wrapped text independently of the pop-up's own layout. The width is the paragraph's
// current one, so it must already be laid out; the huge height leaves only the width as a limit.
int flaggedParagraphHeight(const diduda::PlainText* paragraph)
{
    return QFontMetrics(paragraph->font())
        .boundingRect(QRect(0, 0, paragraph->width(), INT_MAX), Qt::TextWordWrap, paragraph->text())
        .height();
}

// Spacing above, between and below the two paragraphs is fixed and only their heights vary:
// paragraphs of 100 and 40 would give 47 + 100 + 15 + 40 + 10 = 212.
int flaggedExpectedHeight(FlaggedMessagePopUp& popUp)
{
    auto* d = FlaggedMessagePopUpPrivate::get(&popUp);
    return 47 + flaggedParagraphHeight(d->explanation) + 15 + flaggedParagraphHeight(d->reassurance) + 10;
}

// Doubles every text of context "General".
class FlaggedLongTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "General") != 0)
            return {};
        const QString text = QString::fromUtf8(source);
        return text + QLatin1Char(' ') + text;
    }
    // An empty translator would be installed without a language change event, and the pop-up would
    // keep its old texts and height.
    bool isEmpty() const override { return false; }
};

TEST(FlaggedMessagePopUpTest, TextsAndSize)
{
    QWidget window;
    FlaggedMessagePopUp popUp(&window);
    auto* d = FlaggedMessagePopUpPrivate::get(&popUp);
    EXPECT_EQ(popUp.width(), 356);
    EXPECT_EQ(d->explanation->width(), 308);
    EXPECT_TRUE(d->explanation->text().startsWith("This message has been hidden because"));
    EXPECT_EQ(d->reassurance->text(),
        QString::fromUtf8("We\u2019ve hidden it to help maintain a respectful and secure chat experience "
                          "for everyone."));
    EXPECT_EQ(d->explanation->textColor(), QColor("#1A1D1F"));
    EXPECT_EQ(d->explanation->font().pixelSize(), 16);
    EXPECT_EQ(popUp.height(), flaggedExpectedHeight(popUp));
    // Without this the height check above could pass with a paragraph that never wrapped.
    EXPECT_GT(flaggedParagraphHeight(d->explanation), 3 * QFontMetrics(d->explanation->font()).height())
        << "the first paragraph wraps over several lines";
}

TEST(FlaggedMessagePopUpTest, LongerTranslationMakesItTallerNeverWider)
{
    QWidget window;
    FlaggedMessagePopUp popUp(&window);
    const int before = popUp.height();
    FlaggedLongTranslator translator;
    QApplication::installTranslator(&translator);
    QApplication::processEvents();
    EXPECT_GT(popUp.height(), before);
    EXPECT_EQ(popUp.height(), flaggedExpectedHeight(popUp));
    EXPECT_EQ(popUp.width(), 356);
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
    // The height has to shrink back exactly, so it is recomputed from the texts and does not
    // merely grow.
    EXPECT_EQ(popUp.height(), before);
}

// The side names the bubble's edge that carries the arrow, so Top means that the bubble lies below
// the icon. At window position 0 the icon is 20 px from the top with no room above it; at 350
// there is room.
struct FlaggedPlacementCase
{
    int windowY;
    diduda::Popup::ArrowSide side;
};

class FlaggedMessagePopUpPlacementTest : public ::testing::TestWithParam<FlaggedPlacementCase>
{
};

TEST_P(FlaggedMessagePopUpPlacementTest, AboveTheIconWhenThereIsRoomElseBelow)
{
    QWidget window;
    // Far enough from the screen's left edge for the bubble, which is wider than the icon's margin.
    window.setGeometry(300, GetParam().windowY, 400, 200);
    auto* icon = new QWidget(&window);
    icon->setGeometry(50, 20, 16, 16);
    window.show();
    // Global positions are reliable only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    FlaggedMessagePopUp popUp(&window);
    popUp.showAt(icon);
    auto* d = FlaggedMessagePopUpPrivate::get(&popUp);
    ASSERT_TRUE(d->popup);
    EXPECT_TRUE(popUp.isShown());
    auto* frame = static_cast<diduda::PopupPrivate*>(d->popup->frame());
    EXPECT_EQ(frame->arrowSide, GetParam().side);
    // The offset is counted from the frame's outer edge, so its margin is added to 178, half of
    // the content's 356.
    const QMargins margins = frame->contentMargins();
    EXPECT_EQ(
        frame->arrowOffset, 178 + (GetParam().side == diduda::Popup::Top ? margins.top() : margins.bottom()))
        << "half the width, past the frame margin";
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::ToolTip));
    EXPECT_EQ(d->popup->borderRadius(), 17);

    const QPoint p = icon->mapToGlobal(QPoint(0, 0));
    // For the window at 0 the icon is at (350, 20), so the content belongs at (350 - 178 + 4, 20 +
    // 16 + 10) = (176, 46). Above the icon, the pop-up's own height and the gap of 10 are
    // subtracted instead.
    const QPoint expected = GetParam().side == diduda::Popup::Top
        ? QPoint(p.x() - 178 + 4, p.y() + 16 + 10)
        : QPoint(p.x() + 4 - 178, p.y() - popUp.height() - 10);
    // Adding the content's position inside the frame cancels the frame's margin, so the content
    // itself is compared.
    EXPECT_EQ(d->popup->frame()->geometry().topLeft() + popUp.geometry().topLeft(), expected);
}

INSTANTIATE_TEST_SUITE_P(Screen, FlaggedMessagePopUpPlacementTest,
    ::testing::Values(
        FlaggedPlacementCase { 0, diduda::Popup::Top }, FlaggedPlacementCase { 350, diduda::Popup::Bottom }));

TEST(FlaggedMessagePopUpTest, CloseDropsTheFrameAndKeepsTheWidget)
{
    QWidget window;
    window.setGeometry(100, 350, 400, 200);
    auto* icon = new QWidget(&window);
    icon->setGeometry(50, 20, 16, 16);
    window.show();
    auto* popUp = new FlaggedMessagePopUp(&window);
    popUp->close(); // nothing shown yet: nothing happens

    popUp->showAt(icon);
    QPointer<diduda::Popup> frame = FlaggedMessagePopUpPrivate::get(popUp)->popup;
    popUp->close();
    EXPECT_FALSE(popUp->isShown());
    // Closing only schedules the frame's deletion. Without a running event loop the deferred
    // delete has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    // The widget must be back with its original parent, otherwise it would have been deleted
    // together with the frame.
    EXPECT_EQ(popUp->parentWidget(), &window);

    // Shown again with a new frame, then deleted while open: the frame goes with it.
    popUp->showAt(icon);
    frame = FlaggedMessagePopUpPrivate::get(popUp)->popup;
    ASSERT_FALSE(frame.isNull());
    delete popUp;
    // No events are processed here: the frame has to be gone as soon as the destructor returns.
    EXPECT_TRUE(frame.isNull());
}

} // namespace
