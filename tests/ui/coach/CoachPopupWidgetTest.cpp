// The coach card: placement for each beak position, its height rules, the links, the language, the
// main window being minimised, and the card staying above its window when a message raises it.

#include "ui/coach/CoachPopupWidget.h"
#include "ui/coach/CoachPopupPresenter.h"

#include "diduda/AnimationClock.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "support/Shots.h"
#include "tests/support/XvfbRerun.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"
#include "ui/zez/LayeredWidget.h"
#include "ui/zez/UserAttention.h"
#include "ui/zez/ZezInfoMessage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTranslator>

namespace {

using Arrow = ui::widgets::CoachPopupWidget::ArrowPosition;

const QString coachWidgetLongMessage = QStringLiteral(
    "Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.");

class CoachWidgetMarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "General") != 0)
            return {};
        return QStringLiteral("DE ") + QString::fromUtf8(sourceText);
    }
};

class CoachPopupWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        overrideDisplayMetrics(96, 96, 1.0);
        testsupport::registerBundledFonts();
    }
    void TearDown() override { resetDisplayMetrics(); }

    static int filledHeight(ui::widgets::CoachPopupWidget& card, const QString& title, const QString& icon)
    {
        card.setTitle(title);
        card.setMessage(coachWidgetLongMessage);
        card.setIcon(icon);
        card.adjustHeight();
        return card.height();
    }
};

TEST_F(CoachPopupWidgetTest, PlacesTheCardSoThatTheBeakTouchesTheAnchor)
{
    struct Case
    {
        Arrow arrow;
        QPoint topLeft;
    };
    // Anchor (500, 400), card 350 x 180.
    const Case cases[] = {
        { Arrow::LeftBottom, { 498, 252 } },
        { Arrow::LeftTop, { 498, 367 } },
        { Arrow::TopLeft, { 467, 398 } },
        { Arrow::TopRight, { 182, 398 } },
        { Arrow::RightTop, { 153, 367 } },
        { Arrow::RightBottom, { 153, 252 } },
        { Arrow::BottomRight, { 182, 223 } },
        { Arrow::BottomLeft, { 467, 223 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.arrow));
        ui::widgets::CoachPopupWidget card;
        card.setArrowPosition(c.arrow);
        card.setFixedHeight(180);
        ASSERT_EQ(card.width(), 350);
        card.showAt(QPoint(500, 400));
        EXPECT_TRUE(card.isVisible());
        EXPECT_TRUE(card.windowFlags() & Qt::Tool);
        EXPECT_TRUE(card.testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(card.pos(), c.topLeft);
    }
}

TEST_F(CoachPopupWidgetTest, PaintsHeaderBodyAndBeakOnATransparentBorder)
{
    ui::widgets::CoachPopupWidget card;
    card.setArrowPosition(Arrow::TopRight);
    card.setTitle(QStringLiteral("Mute Audio"));
    card.setMessage(QStringLiteral("Click this button to toggle the chat room audio on and off."));
    card.adjustHeight();
    card.showAt(QPoint(400, 300));
    const QImage image = card.grab().toImage();
    const int w = card.width();
    EXPECT_EQ(qAlpha(image.pixel(1, card.height() / 2)), 0);
    EXPECT_EQ(QColor(image.pixel(14, 14)), QColor(QStringLiteral("#16C881")));
    EXPECT_EQ(QColor(image.pixel(14, card.height() - 14)), QColor(Qt::white));
    // The beak stands on the top edge 38 px from the right, in the header's colour.
    const QColor beak = image.pixelColor(w - 38 + 4, 8);
    EXPECT_GT(beak.alpha(), 200);
    EXPECT_GT(beak.green(), beak.red() + 100);
    // Nothing above the far side of the top edge.
    EXPECT_EQ(qAlpha(image.pixel(60, 5)), 0);
}

// The logo sits in the header's trailing corner, so a title read right to left starts clear of it.
TEST_F(CoachPopupWidgetTest, TheLogoSitsAtTheEndTheTitleReadsTowards)
{
    for (const Qt::LayoutDirection reads : { Qt::LeftToRight, Qt::RightToLeft }) {
        SCOPED_TRACE(reads == Qt::RightToLeft ? "right to left" : "left to right");
        ui::widgets::CoachPopupWidget card;
        card.setLayoutDirection(reads);
        card.setArrowPosition(Arrow::TopRight);
        card.setTitle(QStringLiteral("Main Area"));
        card.setMessage(coachWidgetLongMessage);
        card.adjustHeight();
        card.showAt(QPoint(400, 300));
        const QImage image = card.grab().toImage();
        const QColor accent(QStringLiteral("#16C881"));
        // The header's last rows, below the title: only the logo breaks the accent there.
        int headerEnd = 14;
        while (headerEnd < image.height() && image.pixelColor(image.width() / 2, headerEnd) == accent)
            ++headerEnd;
        ASSERT_LT(headerEnd, image.height());
        qint64 sum = 0;
        int count = 0;
        for (int y = headerEnd - 6; y < headerEnd; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 255 && c != accent) {
                    sum += x;
                    ++count;
                }
            }
        }
        ASSERT_GT(count, 0) << "the logo is drawn";
        const bool logoAtTheRight = sum / count > image.width() / 2;
        EXPECT_EQ(logoAtTheRight, reads == Qt::LeftToRight);
        // The title's text keeps clear of it.
        const auto* title = card.findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_Title"));
        ASSERT_TRUE(title);
        const int textWidth = QFontMetrics(title->font()).horizontalAdvance(title->text());
        const int textLeft = reads == Qt::RightToLeft ? title->geometry().right() + 1 - textWidth : title->x();
        const QRect text(textLeft, title->y(), textWidth, title->height());
        const int logoWidth = ui::helpers::dpiScaledX(68);
        const int logoLeft = logoAtTheRight ? title->geometry().right() + 1 + ui::helpers::dpiScaledX(28) - logoWidth
                                            : title->x() - ui::helpers::dpiScaledX(28);
        EXPECT_FALSE(text.intersects(QRect(logoLeft, 0, logoWidth, headerEnd)));
    }
}

TEST_F(CoachPopupWidgetTest, HeightFollowsTitleLinesAndIcon)
{
    ui::widgets::CoachPopupWidget oneLine;
    const int oneLineHeight = filledHeight(oneLine, QStringLiteral("Text Chat Area"), QString());
    ui::widgets::CoachPopupWidget twoLines;
    const int twoLinesHeight = filledHeight(twoLines,
        QStringLiteral("Talk using your Microphone, and then talk some more with everyone"), QString());
    QFont titleFont(QStringLiteral("Roboto Medium"));
    titleFont.setPointSize(13);
    const int line = QFontMetrics(titleFont).lineSpacing();
    EXPECT_NEAR(twoLinesHeight - oneLineHeight, line, 1);
    EXPECT_EQ(twoLines.headerHeight() - oneLine.headerHeight(), twoLinesHeight - oneLineHeight);
    EXPECT_EQ(oneLine.headerHeight(),
        QFontMetrics(titleFont).boundingRect(QStringLiteral("Text Chat Area")).height() + 36);

    // An icon narrows the message; taking it away gives the full width back.
    ui::widgets::CoachPopupWidget iconed;
    const QString icon
        = QStringLiteral(":/resources/images/common/coach-popup-icon-rearrange-videos-by-dnd.svg");
    const int withIcon = filledHeight(iconed, QStringLiteral("Text Chat Area"), icon);
    auto* image = iconed.findChild<ui::widgets::SvgImage*>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisibleTo(&iconed));
    EXPECT_GE(withIcon, oneLineHeight);
    EXPECT_EQ(filledHeight(iconed, QStringLiteral("Text Chat Area"), QString()), oneLineHeight);
    EXPECT_FALSE(image->isVisibleTo(&iconed));
}

TEST_F(CoachPopupWidgetTest, LinksSignalAndSkipAllDropsTheHandCursorFirst)
{
    ui::widgets::CoachPopupWidget card;
    card.setTitle(QStringLiteral("Home Area"));
    card.adjustHeight();
    card.show();
    auto* skip = card.findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_SkipAllButton"));
    auto* gotIt = card.findChild<diduda::FlatButton*>(QStringLiteral("CoachPopupWidget_GotItButton"));
    auto* title = card.findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_Title"));
    ASSERT_TRUE(skip && gotIt && title);
    EXPECT_EQ(title->accessibleName(), QStringLiteral("Home Area (Header)"));
    EXPECT_EQ(gotIt->text(), QStringLiteral("Got it!"));
    EXPECT_EQ(skip->text(), QStringLiteral("Skip All"));
    EXPECT_EQ(skip->cursor().shape(), Qt::PointingHandCursor);

    Qt::CursorShape shapeWhenEmitted = Qt::PointingHandCursor;
    int gotItCount = 0;
    QObject::connect(&card, &ui::widgets::CoachPopupWidget::skipAllButtonClicked, &card,
        [&] { shapeWhenEmitted = skip->cursor().shape(); });
    QObject::connect(&card, &ui::widgets::CoachPopupWidget::gotItButtonClicked, &card, [&] { ++gotItCount; });
    QTest::mouseClick(skip, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(shapeWhenEmitted, Qt::ArrowCursor);
    gotIt->click();
    EXPECT_EQ(gotItCount, 1);
}

TEST_F(CoachPopupWidgetTest, LanguageChangeRetranslatesTheShownCard)
{
    ui::widgets::CoachPopupWidget card;
    card.adjustHeight();
    card.showAt(QPoint(300, 300));
    CoachWidgetMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    const QString gotItText = card.findChild<diduda::FlatButton*>()->text();
    const QString skipText
        = card.findChild<diduda::PlainText*>(QStringLiteral("CoachPopupWidget_SkipAllButton"))->text();
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(gotItText, QStringLiteral("DE Got it!"));
    EXPECT_EQ(skipText, QStringLiteral("DE Skip All"));
}

// The card lies inside the window it explains: placed by screen points, it moves, hides and comes
// back with that window and is never a window of its own.
TEST_F(CoachPopupWidgetTest, LiesInsideItsWindowAndGoesWithIt)
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 600, 400);
    mainWindow.show();
    ui::CoachPopupPresenter presenter(&mainWindow);
    ui::widgets::CoachPopupWidget card;
    card.setArrowPosition(Arrow::TopLeft);
    card.adjustHeight();

    presenter.show(nullptr, QPoint(1, 1));
    EXPECT_EQ(presenter.current(), nullptr);
    presenter.show(&card, QPoint(300, 200));
    EXPECT_EQ(card.parentWidget(), &mainWindow);
    EXPECT_FALSE(card.isWindow());
    QTRY_COMPARE(card.mapToGlobal(QPoint()), QPoint(267, 198));
    presenter.move(QPoint(310, 220));
    EXPECT_EQ(card.mapToGlobal(QPoint()), QPoint(277, 218));

    // The window moving takes the card along.
    const QPoint inWindow = card.mapTo(&mainWindow, QPoint());
    const QPoint windowBefore = mainWindow.mapToGlobal(QPoint());
    mainWindow.move(mainWindow.x() + 50, mainWindow.y() + 20);
    QTRY_COMPARE(mainWindow.mapToGlobal(QPoint()), windowBefore + QPoint(50, 20));
    EXPECT_EQ(card.mapTo(&mainWindow, QPoint()), inWindow);

    mainWindow.hide();
    EXPECT_FALSE(card.isVisible());
    mainWindow.show();
    EXPECT_TRUE(card.isVisible());

    presenter.hide();
    EXPECT_EQ(presenter.current(), nullptr);
    EXPECT_FALSE(card.isVisible());
    // Hiding with nothing shown is harmless.
    presenter.hide();
}

// A card on the window's layer (the report card, an error page's card) lies inside the window: the
// first Escape is that card's, not the coach card's beside it.
TEST_F(CoachPopupWidgetTest, EscapeGoesToACardOverItsWindowFirst)
{
    QWidget mainWindow;
    mainWindow.setGeometry(100, 100, 600, 400);
    mainWindow.show();
    ui::CoachPopupPresenter presenter(&mainWindow);
    ui::widgets::CoachPopupWidget card;
    int gotIt = 0;
    QObject::connect(&card, &ui::widgets::CoachPopupWidget::gotItButtonClicked, [&gotIt] { ++gotIt; });
    card.adjustHeight();
    presenter.show(&card, QPoint(300, 200));
    // The offscreen platform activates every window shown, the card too.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));

    auto* message = new ui::zez::ZezInfoMessage;
    message->setText(QStringLiteral("Your report was sent."));
    QPointer<ui::zez::LayeredWidget> shown = message;
    message->showOver(&mainWindow);
    QTRY_VERIFY(shown && shown->isVisible() && shown->isArmed());
    QTest::keyClick(mainWindow.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!shown || shown->isFinished());
    EXPECT_EQ(gotIt, 0);
    EXPECT_TRUE(card.isVisible());

    // The card answered, the next Escape is the coach card's.
    QTRY_VERIFY(!ui::zez::UserAttention::cardOrMenuOpen());
    QTest::keyClick(mainWindow.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(gotIt, 1);
    presenter.hide();
}

class OnDisplayMessage : public ui::zez::LayeredWidget
{
public:
    QSize sizeHint() const override { return QSize(200, 120); }
};

// On a display with no window manager, as on a bare X server: nothing else keeps a tool window
// above its window there.
class CoachPopupOnDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::onXDisplay())
            GTEST_SKIP() << "needs a display (run again under Xvfb by CoachPopupWidget.UnderXvfb)";
        testsupport::registerBundledFonts();
    }

    // The share of the card's screen area in its green header colour, as the screen shows it.
    static double greenShown(const QRect& area)
    {
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                 .toImage();
        int green = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                green += c.green() > c.red() + 60 && c.green() > c.blue() + 30;
            }
        }
        return double(green) / (shown.width() * shown.height());
    }

    testdiduda::ManualAnimationClock clock;
};

TEST(CoachPopupWidget, UnderXvfb)
{
    testsupport::XvfbRerun rerun { QStringLiteral("1280x800x24"), QStringLiteral("CoachPopupOnDisplay.*"), 2,
        60, QStringLiteral("a hint card over its window") };
    testsupport::expectPassesUnderXvfb(rerun);
}

TEST_F(CoachPopupOnDisplay, AMessageOverItsWindowLiesOverTheCard)
{
    QWidget mainWindow;
    QPalette palette = mainWindow.palette();
    palette.setColor(QPalette::Window, Qt::black);
    mainWindow.setPalette(palette);
    mainWindow.setAutoFillBackground(true);
    mainWindow.setGeometry(40, 40, 1000, 700);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    ui::CoachPopupPresenter presenter(&mainWindow);
    ui::widgets::CoachPopupWidget card;
    card.setArrowPosition(Arrow::TopLeft);
    card.setTitle(QStringLiteral("Home Area"));
    card.setMessage(coachWidgetLongMessage);
    card.adjustHeight();
    presenter.show(&card, QPoint(120, 120));
    const auto onScreen = [&card] { return QRect(card.mapToGlobal(QPoint()), card.size()); };
    QTRY_VERIFY(greenShown(onScreen()) > 0.1);

    auto* message = new OnDisplayMessage;
    message->showOver(&mainWindow);
    for (int i = 0; i < 5; ++i) {
        clock.advance(200);
        QCoreApplication::processEvents();
    }
    ASSERT_FALSE(onScreen().intersects(message->geometry().translated(mainWindow.geometry().topLeft())))
        << "the message is beside the card";
    // The X server takes requests in order: the screen grab comes after the raise.
    EXPECT_LT(greenShown(onScreen()), 0.1) << "the message's layer lies over the card in its window";

    message->reject();
    for (int i = 0; i < 5; ++i) {
        clock.advance(200);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(greenShown(onScreen()) > 0.1);
    presenter.hide();
}

// Another window over the card's spot (a call window, a second program) stays over it, also when
// the card's own window is told to redraw or has the focus back; raised, the window brings its card.
TEST_F(CoachPopupOnDisplay, NeverComesOverAnotherWindow)
{
    QWidget mainWindow;
    QPalette palette = mainWindow.palette();
    palette.setColor(QPalette::Window, Qt::black);
    mainWindow.setPalette(palette);
    mainWindow.setAutoFillBackground(true);
    mainWindow.setGeometry(40, 40, 1000, 700);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    ui::CoachPopupPresenter presenter(&mainWindow);
    ui::widgets::CoachPopupWidget card;
    card.setArrowPosition(Arrow::TopLeft);
    card.setTitle(QStringLiteral("Search by keyword"));
    card.setMessage(coachWidgetLongMessage);
    card.adjustHeight();
    presenter.show(&card, QPoint(120, 120));
    const auto onScreen = [&card] { return QRect(card.mapToGlobal(QPoint()), card.size()); };
    QTRY_VERIFY(greenShown(onScreen()) > 0.1);

    QWidget other;
    QPalette grey = other.palette();
    grey.setColor(QPalette::Window, Qt::gray);
    other.setPalette(grey);
    other.setAutoFillBackground(true);
    other.setGeometry(onScreen().adjusted(-20, -20, 20, 20));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QTRY_VERIFY(greenShown(onScreen()) < 0.01);
    // What used to bring a card of its own back on top: its window shown again, its state changed,
    // the card moved.
    mainWindow.show();
    mainWindow.setWindowState(Qt::WindowNoState);
    presenter.move(QPoint(121, 121));
    QCoreApplication::processEvents();
    EXPECT_LT(greenShown(onScreen()), 0.01) << "the other window stays over the card";

    mainWindow.raise();
    QTRY_VERIFY(greenShown(onScreen()) > 0.1);
    presenter.hide();
}

} // namespace
