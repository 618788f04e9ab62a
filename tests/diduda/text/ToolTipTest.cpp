/*
 * Checks where a tool tip appears, what it shows, when it closes and which links it may open. Most
 * tests send a help event to a label and then search the program's top-level windows for visible
 * tips, since the request hands nothing back. A visible tip makes later requests void and a closed
 * one goes by deferred deletion, so a test that wants a second tip closes the first and flushes
 * the deletions, as the teardown does. The link test drives the tip class directly and catches
 * opened addresses with URL handlers.
 */
#include "diduda/ToolTip.h"
#include "diduda/CustomToolTipPainter.h"
#include "diduda/PlainText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

using diduda::PlainText;

namespace {

// The shown tool-tip windows of the program (the toolkit's own are never made here).
QList<QWidget*> shownToolTips()
{
    QList<QWidget*> tips;
    // The list also holds hidden windows, such as a tip that is closed but not yet deleted; the
    // visibility check leaves those out.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::ToolTip)
            tips << w;
    }
    return tips;
}

void requestToolTip(QWidget* widget, const QPoint& global)
{
    // The position inside the widget is a fixed filler; the tests vary the global one, which the
    // tip's place is measured from.
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), global);
    QApplication::sendEvent(widget, &event);
}

class ToolTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        available = QGuiApplication::primaryScreen()->availableGeometry();
        label.setToolTip("short tip");
        label.resize(50, 20);
    }
    void TearDown() override
    {
        // Hiding comes first, so that deletions it posts are carried out by the next call. No
        // event loop runs between tests to do it, and a tip left visible would spoil the next
        // test's first request.
        for (QWidget* tip : shownToolTips())
            tip->hide();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ASSERT cannot be used in a function that returns a value, so this only records a wrong
    // count. With no tip, value(0) gives a null pointer, which callers check before use.
    QWidget* onlyTip()
    {
        const QList<QWidget*> tips = shownToolTips();
        EXPECT_EQ(tips.size(), 1);
        return tips.value(0);
    }

    QRect available;
    PlainText label { "host" };
};

TEST_F(ToolTipTest, ShowsADarkTip22PixelsBelowThePointer)
{
    requestToolTip(&label, QPoint(100, 100));
    QWidget* tip = onlyTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->geometry().topLeft(), QPoint(100, 122));
    const QImage picture = tip->grab().toImage();
    // The pixel at (1, 1) lies in the margin around the text and so shows the background.
    EXPECT_EQ(picture.pixelColor(1, 1), QColor("#393f41"));
    auto* text = tip->findChild<PlainText*>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "short tip");
    EXPECT_EQ(text->textColor(), QColor(Qt::white));
    // Margins 8 + 8 around the text, 6 above and 5 below.
    EXPECT_EQ(tip->width(), text->sizeHint().width() + 16);
    EXPECT_EQ(tip->height(), text->sizeHint().height() + 11);
}

TEST_F(ToolTipTest, LongTextWrapsWithinThreeHundredPixels)
{
    label.setToolTip(QString("a long explanation ").repeated(20));
    requestToolTip(&label, QPoint(10, 10));
    QWidget* tip = onlyTip();
    ASSERT_TRUE(tip);
    // The text has 20 * 19 = 380 characters. The lower bound on the width shows that the tip fills
    // the room it has before wrapping, and the height that it takes several lines.
    EXPECT_LE(tip->width(), 300);
    EXPECT_GT(tip->width(), 250);
    EXPECT_GT(tip->height(), 60);
}

TEST_F(ToolTipTest, NearTheRightEdgeTheTipMovesLeft)
{
    const QPoint pointer(available.right() - 10, 100);
    requestToolTip(&label, pointer);
    QWidget* tip = onlyTip();
    ASSERT_TRUE(tip);
    // The tip moves left by as much as it sticks out, which comes down to right - width. With
    // right = 1279, the pointer at 1269 and a tip 60 wide: 1269 + 1279 - 1329 = 1219.
    EXPECT_EQ(tip->x(), pointer.x() + available.right() - (pointer.x() + tip->width()));
    EXPECT_EQ(tip->y(), 122);
}

TEST_F(ToolTipTest, ASecondRequestNeitherMovesNorChangesTheTip)
{
    requestToolTip(&label, QPoint(100, 100));
    label.setToolTip("another text");
    // While a tip is visible, a new request is dropped whole, both its place and its text.
    requestToolTip(&label, QPoint(300, 300));
    QWidget* tip = onlyTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->pos(), QPoint(100, 122));
    EXPECT_EQ(tip->findChild<PlainText*>()->text(), "short tip");
}

TEST_F(ToolTipTest, APressClosesTheTipAndStillReachesTheWidget)
{
    // A clickable label reports a left press, so the counter proves that the press got through.
    label.setClickable(true);
    int clicks = 0;
    QObject::connect(&label, &PlainText::clicked, [&clicks] { ++clicks; });
    requestToolTip(&label, QPoint(100, 100));
    ASSERT_EQ(shownToolTips().size(), 1);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(shownToolTips().isEmpty());
    EXPECT_EQ(clicks, 1);

    // The closed tip is gone; the next request makes a new one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    requestToolTip(&label, QPoint(200, 200));
    QWidget* tip = onlyTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->pos(), QPoint(200, 222));
}

TEST_F(ToolTipTest, APointOutsideEveryScreenDoesNotBlockLaterTips)
{
    // The failed request must leave nothing behind that counts as a tip on show, or the next one
    // would be dropped.
    requestToolTip(&label, QPoint(-5000, -5000));
    EXPECT_TRUE(shownToolTips().isEmpty());
    requestToolTip(&label, QPoint(50, 50));
    EXPECT_EQ(shownToolTips().size(), 1);
}

TEST_F(ToolTipTest, EmptyTextShowsNothing)
{
    label.setToolTip(QString());
    requestToolTip(&label, QPoint(50, 50));
    EXPECT_TRUE(shownToolTips().isEmpty());
}

TEST_F(ToolTipTest, MarkupIsShownAsTextUnlessTheWidgetAsksForRichText)
{
    label.setToolTip("<b>bold</b>");
    requestToolTip(&label, QPoint(50, 50));
    ASSERT_TRUE(onlyTip());
    EXPECT_EQ(onlyTip()->findChild<PlainText*>()->document()->toPlainText(), "<b>bold</b>");
    // The first tip has to go before the second request, which would otherwise be ignored.
    onlyTip()->hide();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The label has shown a tip before this call, and the painter returned here is the one that
    // decides the format of its next tip.
    diduda::CustomToolTipPainter::install(&label)->setTextFormat(Qt::RichText);
    requestToolTip(&label, QPoint(50, 50));
    ASSERT_TRUE(onlyTip());
    EXPECT_EQ(onlyTip()->findChild<PlainText*>()->document()->toPlainText(), "bold");
}

// A URL handler is called by the name of its slot, so this class needs Q_OBJECT and a slot taking
// a QUrl. Being defined in a source file, it also needs the moc include at the end.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST(ToolTipLinks, OnlyWebAndOwnSchemesAreOpened)
{
    // The scheme decides, whatever its case, because QUrl turns it to lower case. An empty link
    // has no scheme and is refused.
    const struct
    {
        const char* link;
        bool openable;
    } rows[] = { { "http://example.com", true }, { "https://example.com/x", true },
        { "HTTPS://EXAMPLE.COM", true }, { "brevont://room/1", true }, { "file:///etc/passwd", false },
        { "javascript:alert(1)", false }, { "qrc:/resources/config/default.json", false }, { "", false } };
    for (const auto& row : rows)
        EXPECT_EQ(diduda::ToolTip::isOpenableLink(QUrl(row.link, QUrl::TolerantMode)), row.openable)
            << row.link;

    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    // The file scheme is caught as well, so a file link that was let through would be recorded and
    // not opened on the machine.
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    for (const char* link : { "file:///etc/passwd", "https://example.com/ok" }) {
        diduda::ToolTip* tip = new diduda::ToolTip();
        tip->setTextFormat(Qt::RichText);
        tip->setText(QStringLiteral("<a href=\"%1\">link</a>").arg(link));
        tip->showAt(QPoint(10, 10));
        auto* text = tip->window()->findChild<PlainText*>();
        ASSERT_TRUE(text);
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(5, text->height() / 2));
        tip->hide();
    }
    // Handlers are registered for the whole program, so they are removed while the recorder, a
    // local object, still exists.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Two links were clicked and one arrived: the file link was refused before it got to a
    // handler.
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.first(), QUrl("https://example.com/ok"));
}

} // namespace

#include "ToolTipTest.moc"
