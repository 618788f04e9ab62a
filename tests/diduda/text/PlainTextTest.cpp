/*
 * Checks how text labels fade, align, wrap, treat markup and answer the mouse, mostly by painting
 * them into an image and measuring alpha. The fade is tested twice: as the stops of a gradient
 * computed by a static helper, and as the opacity of the edge columns of a painted label. The
 * painting helper renders over transparency, so alpha above zero is ink of the label itself, and
 * the column and rectangle helpers read its image. Link and click tests send synthetic mouse
 * events and count signals with spies. The last two tests cover a clickable label and a separator
 * line.
 */
#include "diduda/PlainText.h"
#include "diduda/ClickableLabel.h"
#include "diduda/PlainText_p.h"
#include "diduda/Separator.h"
#include "support/OthersText.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QtMath>
#include <gtest/gtest.h>

using diduda::PlainText;
using diduda::PlainTextPrivate;

namespace {

// Keeps the position and alpha of each stop and drops the colour, since a fade is a matter of
// opacity.
QVector<QPair<double, int>> stopsOf(const QLinearGradient& gradient)
{
    QVector<QPair<double, int>> stops;
    for (const auto& stop : gradient.stops())
        stops.append({ stop.first, stop.second.alpha() });
    return stops;
}

// A fade of 20 pixels over a width of 100 ends at 20 / 100 = 0.2 on the start side and begins at 1
// - 0.2 = 0.8 on the end side.
struct FadeCase
{
    const char* name;
    int width;
    bool start;
    bool end;
    QVector<QPair<double, int>> stops;
};

class FadeGradient : public ::testing::TestWithParam<FadeCase>
{
};

TEST_P(FadeGradient, StopsOverTheFadeLength)
{
    // The positions and alphas in the table are worked out for this length, so a row means nothing
    // with another one.
    ASSERT_EQ(PlainTextPrivate::fadeLength(), 20);
    const FadeCase& c = GetParam();
    EXPECT_EQ(stopsOf(PlainTextPrivate::fadeGradient(c.width, c.start, c.end)), c.stops);
}

// When the width is too small for the whole fade, the slope stays and the peak drops: 10 pixels of
// 20 reach 255 * 10 / 20 = 127, and two fades sharing 30 pixels get 15 each and reach 255 * 15 /
// 20 = 191. From 40 pixels on, two fades fit and reach 255.
INSTANTIATE_TEST_SUITE_P(Table, FadeGradient,
    ::testing::Values(FadeCase { "EndWide", 100, false, true, { { 0.8, 255 }, { 1.0, 0 } } },
        FadeCase { "StartWide", 100, true, false, { { 0.0, 0 }, { 0.2, 255 } } },
        FadeCase { "BothWide", 100, true, true, { { 0.0, 0 }, { 0.2, 255 }, { 0.8, 255 }, { 1.0, 0 } } },
        FadeCase { "EndNarrow", 10, false, true, { { 0.0, 127 }, { 1.0, 0 } } },
        FadeCase { "StartAtLength", 20, true, false, { { 0.0, 0 }, { 1.0, 255 } } },
        // The two middle stops meet at 0.5; the gradient keeps one of them.
        FadeCase { "BothNarrow", 30, true, true, { { 0.0, 0 }, { 0.5, 191 }, { 1.0, 0 } } },
        FadeCase { "BothAtTwiceLength", 40, true, true, { { 0.0, 0 }, { 0.5, 255 }, { 1.0, 0 } } },
        // No stops of our own: the toolkit's implicit ones are opaque and change nothing.
        FadeCase { "ZeroWidth", 0, true, true, { { 0.0, 255 }, { 1.0, 255 } } },
        FadeCase { "Neither", 100, false, false, { { 0.0, 255 }, { 1.0, 255 } } }),
    [](const auto& info) { return std::string(info.param.name); });

void sendMouseMove(QWidget* widget, const QPoint& position)
{
    // No button is held, so the label sees a hover and not a drag.
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// What the widget itself paints, over transparency (grab() would add the window background).
QImage paintedImage(QWidget* widget)
{
    // One image pixel stands for one logical pixel, so columns and rows in the image are the
    // widget's own coordinates.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill, the alpha checks would read
    // leftovers.
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Highest alpha of the painted label over a band of columns.
int columnsAlpha(const QImage& image, int from, int to)
{
    // Both ends of the band are included and must lie inside the image, because pixel() gives no
    // defined value outside it. A band without ink gives 0.
    int best = 0;
    for (int x = from; x <= to; ++x)
        for (int y = 0; y < image.height(); ++y)
            best = qMax(best, qAlpha(image.pixel(x, y)));
    return best;
}

// The start is the left edge of the label and the end is the right edge.
struct EdgeCase
{
    const char* name;
    Qt::Alignment alignment;
    bool startFaded;
    bool endFaded;
};

class PlainTextEdges : public ::testing::TestWithParam<EdgeCase>
{
};

TEST_P(PlainTextEdges, TruncatedTextFadesOnTheSidesItOverflows)
{
    PlainText label(QString(40, QLatin1Char('M')));
    label.setTextColor(Qt::black);
    label.setAlignment(GetParam().alignment);
    label.resize(120, 20);
    // Without overflow there is nothing to fade, and the rows would test the wrong thing.
    ASSERT_TRUE(label.isTruncated());
    const QImage image = paintedImage(&label);
    // Four columns and not one, as a single column may fall between two strokes. In a fade of 20
    // pixels they reach at most 255 * 4 / 20 = 51, hence the limit of 60.
    const int start = columnsAlpha(image, 0, 3);
    const int end = columnsAlpha(image, 116, 119);
    if (GetParam().startFaded)
        EXPECT_LT(start, 60);
    else
        EXPECT_GT(start, 200);
    if (GetParam().endFaded)
        EXPECT_LT(end, 60);
    else
        EXPECT_GT(end, 200);
    // Columns 40 to 80 lie clear of both fades, which cover 0 to 19 and 100 to 119, so the text
    // must be solid there.
    EXPECT_GT(columnsAlpha(image, 40, 80), 200);
}

// The fade follows the horizontal flag: text held at one side fades at the other, and centred text
// fades at both. With no horizontal flag, neither edge fades, although the text is cut off.
INSTANTIATE_TEST_SUITE_P(Table, PlainTextEdges,
    ::testing::Values(EdgeCase { "Left", Qt::AlignLeft, false, true },
        EdgeCase { "Right", Qt::AlignRight, true, false },
        EdgeCase { "Centre", Qt::AlignHCenter, true, true },
        EdgeCase { "NoHorizontalFlag", Qt::AlignVCenter, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

// Where the painted text sits: the rectangle of pixels that are not transparent.
QRect inkRect(const QImage& image)
{
    // Uniting a null rectangle with another gives the other one, so the first inked pixel starts
    // the result. An image without ink returns an empty rectangle, which the caller has to rule
    // out.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(PlainText, ShortTextSitsWhereItsAlignmentPutsItAlsoAfterAResize)
{
    PlainText label(QStringLiteral("Ab"));
    label.setTextColor(Qt::black);
    label.resize(200, 40);
    // The document's size can be fractional; it is rounded up so that the free space and the
    // shifts below are whole pixels.
    const QSize text(qCeil(label.document()->size().width()), qCeil(label.document()->size().height()));
    ASSERT_LT(text.width(), 100);
    ASSERT_LT(text.height(), 40);
    // The reference is taken before an alignment is set, so it relies on the label starting at the
    // top left. The other positions are this rectangle moved, which keeps the test independent of
    // the font.
    const QRect topLeft = inkRect(paintedImage(&label));
    ASSERT_FALSE(topLeft.isEmpty());
    EXPECT_LT(topLeft.right(), text.width());
    const struct
    {
        const char* name;
        Qt::Alignment alignment;
        int xShare; // of the free width, in halves
        int yShare;
    } cases[] = {
        { "right bottom", Qt::AlignRight | Qt::AlignBottom, 2, 2 },
        { "centre", Qt::AlignCenter, 1, 1 },
        { "left bottom", Qt::AlignLeft | Qt::AlignBottom, 0, 2 },
    };
    for (const QSize size : { QSize(200, 40), QSize(260, 50) }) {
        label.resize(size);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            label.setAlignment(c.alignment);
            // A text of 20 x 18 in a label of 200 x 40 leaves 180 x 22 free; centred, with a share
            // of 1 each, it moves by (90, 11). The integer division drops a half pixel.
            const QPoint shift(
                (size.width() - text.width()) * c.xShare / 2, (size.height() - text.height()) * c.yShare / 2);
            EXPECT_EQ(inkRect(paintedImage(&label)), topLeft.translated(shift)) << size.width();
        }
        // The next size then begins from the alignment of the reference picture.
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // A resize alone (nothing laid out again) moves the text too.
    label.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    label.resize(200, 40);
    // Painted once at the old size, so a text position kept from this picture would show up after
    // the resize.
    paintedImage(&label);
    label.resize(300, 60);
    EXPECT_EQ(inkRect(paintedImage(&label)), topLeft.translated(300 - text.width(), 60 - text.height()));
}

TEST(PlainText, WrappingLabelNeverFadesAndFollowsHeightForWidth)
{
    PlainText label(QString("word ").repeated(30));
    label.setWordWrap(true);
    EXPECT_TRUE(label.sizePolicy().hasHeightForWidth());
    label.resize(100, 200);
    EXPECT_FALSE(label.isTruncated());
    // A narrower label needs more lines, so its height must grow.
    EXPECT_GT(label.heightForWidth(100), label.heightForWidth(400));

    // Taken with wrapping on but no maximum width set; its width must equal that of the label with
    // wrapping off.
    const QSize natural = label.sizeHint();
    label.setMaximumWidth(150);
    // A maximum width caps the hint, and the height is then the one the wrapped text needs at that
    // width.
    EXPECT_EQ(label.sizeHint(), QSize(150, label.heightForWidth(150)));
    label.setWordWrap(false);
    EXPECT_GT(label.sizeHint().width(), 150);
    EXPECT_EQ(label.sizeHint().width(), natural.width());
}

TEST(PlainText, ObjectNamesCountOnlyParentOnlyLabels)
{
    PlainText first;
    PlainText withText("x");
    PlainText second;
    // Labels made earlier in the same program have used up numbers, so the test reads the first
    // one and expects the next: PlainText7 is followed by PlainText8, although a label with text
    // was made in between.
    const int number = first.objectName().mid(QStringLiteral("PlainText").size()).toInt();
    EXPECT_TRUE(first.objectName().startsWith("PlainText"));
    EXPECT_GT(number, 0);
    EXPECT_TRUE(withText.objectName().isEmpty());
    EXPECT_EQ(second.objectName(), QStringLiteral("PlainText%1").arg(number + 1));
}

TEST(PlainText, SameFontSkipsTheRelayoutButSameTextDoesNot)
{
    PlainText label("original");
    // Changes the document behind the label's back. Laying the label's text out again would bring
    // "original" back, so this text shows whether that happened.
    label.document()->setPlainText("changed by hand");
    QFont font = label.font();
    // The qualified call runs QWidget's own version, so the widget's font differs while the label
    // is later given the font it reported before.
    label.QWidget::setFont(QFont("Serif", 30));
    label.setFont(font);
    EXPECT_EQ(label.document()->toPlainText(), "changed by hand");
    EXPECT_EQ(label.QWidget::font().family(), font.family()); // the widget font is set in every case
    // The label already has this text, yet the document is filled again: an equal text is no
    // reason to skip the work.
    label.setText("original");
    EXPECT_EQ(label.document()->toPlainText(), "original");
}

TEST(PlainText, MarkupIsPlainTextUnlessTheCallerAsksForRichText)
{
    // The image would make the label 30000 pixels high if the tags were read, which the check on
    // the size hint would catch.
    const QString name = "<b>X</b><a href=\"brevont://exit\">y</a><img width=30000 height=30000>";
    PlainText label(name);
    EXPECT_EQ(label.document()->toPlainText(), name);
    EXPECT_FALSE(label.hasMouseTracking());
    EXPECT_LT(label.sizeHint().height(), 100);

    // No new text is set here, so the change of format alone must read the old text again and find
    // its link.
    label.setTextFormat(Qt::AutoText);
    EXPECT_TRUE(label.hasMouseTracking());
    label.setTextFormat(Qt::RichText);
    label.setText("<p>a <a href=\"https://example.com\">link</a></p>");
    EXPECT_EQ(label.document()->toPlainText(), "a link");
    EXPECT_TRUE(label.hasMouseTracking());
}

// A rich label holds others' names escaped into our own markup: the characters that draw as boxes
// (or that the document reads as its own paragraph marks) never reach the page, the markup stays.
TEST(PlainText, RichTextShowsNoControlsOfThePlacedText)
{
    PlainText label;
    label.setTextFormat(Qt::RichText);
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        label.setText(QStringLiteral("<b>%1</b> wrote <a href=\"https://example.com/\">this</a>")
                          .arg(hostile.text.toHtmlEscaped()));
        const QString shown = label.document()->toPlainText();
        // Goes by whole code points, so a character stored as a surrogate pair is judged as one.
        for (const uint c : shown.toUcs4())
            EXPECT_FALSE(testsupport::othersTextDetail::mustNotShow(c, true))
                << "U+" << QString::number(c, 16).toStdString() << " in " << shown.toStdString();
        // A single block means that no character of the placed text opened a paragraph of its own.
        EXPECT_EQ(label.document()->blockCount(), 1);
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" wrote this"))) << shown.toStdString();
        EXPECT_TRUE(label.hasMouseTracking()) << "the link is kept";
    }
}

// Qt hands a mouse press that a child ignores on to its parent, so the count tells which presses
// the label did not take.
class PressRecorder : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(PlainText, LeftPressOnAClickableLabelIsConsumedOthersReachTheParent)
{
    PressRecorder parent;
    auto* label = new PlainText("click", &parent);
    label->resize(60, 20);
    label->setClickable(true);
    QSignalSpy clicked(label, &PlainText::clicked);
    // Only the left button counts as a click on the label; the right press is left to the parent
    // and raises its count to 1.
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(parent.presses, 1);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    // Still 1, because the label kept the left press for itself.
    EXPECT_EQ(parent.presses, 1);
    EXPECT_EQ(clicked.count(), 1);
    label->setClickable(false);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(parent.presses, 2);
}

TEST(PlainText, CentredLinkIsFoundWhereItIsDrawn)
{
    PlainText label;
    label.setTextFormat(Qt::RichText);
    label.setAlignment(Qt::AlignCenter);
    label.setText("<a href=\"https://example.com/a\">link</a>");
    label.resize(300, 40);
    label.setClickable(true);
    QSignalSpy links(&label, &PlainText::linkActivated);
    QSignalSpy clicked(&label, &PlainText::clicked);
    // The link is centred in 300 x 40, so its middle is near (150, 20) and x = 5 is empty space. A
    // search that ignored the alignment would look for the link at the left edge.
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 20));
    EXPECT_EQ(links.count(), 0);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(150, 20));
    ASSERT_EQ(links.count(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), "https://example.com/a");
    EXPECT_EQ(clicked.count(), 2); // a clickable label reports the press as well

    sendMouseMove(&label, QPoint(150, 20));
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    sendMouseMove(&label, QPoint(5, 20));
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
}

// A table is a frame nested in the document, so the search for links has to go into cells as well.
// Tracking is decided anew with each text and goes off when the link is gone.
TEST(PlainText, LinkInATableCellTurnsMouseTrackingOn)
{
    PlainText label;
    label.setTextFormat(Qt::RichText);
    label.setText("<table><tr><td>cell <a href=\"https://x.test\">x</a></td></tr></table>");
    EXPECT_TRUE(label.hasMouseTracking());
    label.setText("<table><tr><td>cell</td></tr></table>");
    EXPECT_FALSE(label.hasMouseTracking());
}

TEST(PlainText, VeryWideLabelPaintsOnlyItsFirst4040Pixels)
{
    // The text passes column 4040 if an M is wider than about 4.5 pixels (4040 / 900), so the
    // blank columns come from the limit and not from the end of the text.
    PlainText label(QString(900, QLatin1Char('M')));
    label.setTextColor(Qt::black);
    label.resize(5000, 20);
    const QImage image = paintedImage(&label);
    EXPECT_GT(columnsAlpha(image, 3900, 3950), 200);
    EXPECT_EQ(columnsAlpha(image, 4040, 4999), 0);
}

TEST(PlainText, ZeroSizedOrEmptyLabelsPaintNothing)
{
    // The label has room to paint but no text, so the image keeps its transparent fill.
    PlainText empty;
    empty.resize(50, 20);
    EXPECT_EQ(columnsAlpha(paintedImage(&empty), 0, 49), 0);
}

TEST(ClickableLabel, EveryButtonPressIsReported)
{
    diduda::ClickableLabel label;
    QSignalSpy clicked(&label, &diduda::ClickableLabel::clicked);
    // Presses without a release are enough, and the middle button counts too, unlike with a
    // clickable PlainText.
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mousePress(&label, Qt::MiddleButton);
    EXPECT_EQ(clicked.count(), 2);
}

TEST(Separator, PaintsTheLineInsideItsContentsRectangle)
{
    diduda::Separator separator;
    separator.resize(40, 5);
    // The margins leave 40 - 20 = 20 columns and 5 - 4 = 1 row, so the line is row 2 from x = 10
    // to 29. The other two probes lie left of it and above it.
    separator.setContentsMargins(10, 2, 10, 2);
    separator.setBackgroundColor(Qt::white);
    const QImage image = separator.grab().toImage();
    EXPECT_EQ(image.pixelColor(20, 2), QColor("#E4E4E4"));
    EXPECT_EQ(image.pixelColor(5, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, 0), QColor(Qt::white));
}

} // namespace
