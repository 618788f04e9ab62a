// The editing strip draws the edited message as the chat log does: anchors for links, marked
// ranges, emoji pictures, markup kept as typed, and it keeps the text across font level changes.

#include "ui/chatlog/MessageEditingPanel.h"

#include "core/Core.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/emojione/EmojiStorage.h"
#include "support/Shots.h"
#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/widgets/ChatFont.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

// Drives the editing strip through its public calls, then checks the text document behind its
// quoted label, its sizes and its rendered pixels. The fixture fixes the display metrics and
// publishes an emoji storage to the core before each test, and takes both back afterwards. One
// helper finds the document and another reads the character format at a position, so most checks
// need no painting. The shots suite at the end reuses the fixture and counts coloured pixels in a
// saved picture of the shown panel.
QTextDocument* editingPanelDocument(ui::widgets::MessageEditingPanel& panel)
{
    // The quoted message is the label without a text of its own: it is drawn into its document.
    for (auto* label : panel.findChildren<diduda::PlainText*>())
        if (label->text().isEmpty())
            return label->document();
    // Callers assert on the pointer before use, so a panel with no such label ends the test there.
    return nullptr;
}

QTextCharFormat editingPanelFormatAt(QTextDocument* document, int position)
{
    // charFormat() describes the character before the cursor, so position 2 reads the character at
    // index 1. Only at the start of a non-empty block does it read the one after.
    QTextCursor cursor(document);
    cursor.setPosition(position);
    return cursor.charFormat();
}

class MessageEditingPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests compare exact pixel heights and index pictures with widget coordinates, so the
        // resolution and the scale of 1.0 must be set before a panel is built.
        overrideDisplayMetrics(96, 96, 1.0);
        core::Core::init();
        core::Core::Services services;
        // The core is handed the address of a fixture member, which is why TearDown destroys the
        // core while that member still exists.
        services.emojiFileManager = &emoji;
        core::Core::instance()->publish(services);
    }
    void TearDown() override
    {
        core::Core::destroy();
        resetDisplayMetrics();
    }

    // Constructed before SetUp and destroyed after TearDown, so it outlives both the core and the
    // panels, which are locals of the test bodies.
    duzi::emojione::EmojiStorage emoji { QStringLiteral(":/test/myuser/emoji/") };
};

TEST_F(MessageEditingPanelTest, TheEditedTextIsDrawnLikeAChatMessage)
{
    ui::widgets::MessageEditingPanel panel;
    QTextDocument* document = editingPanelDocument(panel);
    ASSERT_NE(document, nullptr);
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    // Checked first, because with no emoji loaded the picture checks further down would fail for a
    // misleading reason.
    ASSERT_NE(emoji.emojiByText(grinning), nullptr) << "fixture not loaded";

    // The range covers the four characters of "@amy". As it begins at 0, the 4 reads the same as a
    // length or as an end.
    brevont::domain::ExtractedMention amy { 0, 4, {} };
    panel.setText(QStringLiteral("@amy <b>see</b> www.a.com ") + grinning, { amy });
    // The panel hands back the text it was given, with the emoji still as characters, although the
    // document below holds a picture in its place.
    EXPECT_EQ(panel.quotedText(), QStringLiteral("@amy <b>see</b> www.a.com ") + grinning);
    // Markup stays as typed, the emoji became one picture.
    EXPECT_EQ(document->toPlainText(),
        QStringLiteral("@amy <b>see</b> www.a.com ") + QString(QChar::ObjectReplacementCharacter));
    // Position 2 reads the "a" at index 1, inside the marked range. Position 8 on the next line
    // reads the ">" at index 7, which is outside it and keeps the normal colour.
    EXPECT_EQ(editingPanelFormatAt(document, 2).foreground().color(), ui::chatlog::colors::blue1895D2());
    EXPECT_EQ(editingPanelFormatAt(document, 8).foreground().color(), ui::chatlog::colors::dark90());
    // The address starts at index 16, so position 20 reads index 19, the dot after "www".
    const QTextCharFormat link = editingPanelFormatAt(document, 20);
    EXPECT_TRUE(link.isAnchor());
    EXPECT_TRUE(link.anchorHref().contains(QStringLiteral("www.a.com")));
    // characterCount() includes the closing paragraph separator. Here it is 28, so position 27
    // reads index 26, the emoji's object character.
    EXPECT_TRUE(editingPanelFormatAt(document, document->characterCount() - 1).isImageFormat());

    // Without ranges nothing is marked.
    panel.setText(QStringLiteral("@amy hi"), {});
    // The same document pointer is used as before, so setText must refill its document and not
    // swap it for another. Position 2 is the "a" of "@amy" again, now unmarked.
    EXPECT_EQ(editingPanelFormatAt(document, 2).foreground().color(), ui::chatlog::colors::dark90());

    panel.clearText();
    EXPECT_TRUE(document->toPlainText().isEmpty());
    EXPECT_TRUE(panel.quotedText().isEmpty());
}

TEST_F(MessageEditingPanelTest, AFontLevelChangeRedrawsTheTextAtTheNewSize)
{
    ui::widgets::MessageEditingPanel panel;
    QTextDocument* document = editingPanelDocument(panel);
    ASSERT_NE(document, nullptr);
    panel.setText(QStringLiteral("hello"), {});
    // Copied before the level changes, since the document's own formats are rewritten afterwards.
    const QFont before = editingPanelFormatAt(document, 2).font();

    panel.setFontSizeLevel(6);
    EXPECT_EQ(panel.fontSizeLevel(), 6);
    EXPECT_EQ(document->toPlainText(), QStringLiteral("hello"));
    EXPECT_GT(
        QFontMetricsF(editingPanelFormatAt(document, 2).font()).height(), QFontMetricsF(before).height());

    // The same level again leaves the document as it is.
    const int revision = document->revision();
    // revision() rises with each change to the document, so an equal number also rules out a
    // redraw that ends in the same text.
    panel.setFontSizeLevel(6);
    EXPECT_EQ(document->revision(), revision);
}

TEST_F(MessageEditingPanelTest, TheStripIsTallEnoughForWhatItShows)
{
    ui::widgets::MessageEditingPanel panel;
    QTextDocument* document = editingPanelDocument(panel);
    ASSERT_NE(document, nullptr);
    auto* title = panel.findChild<diduda::PlainText*>(QStringLiteral("MessageEditingPanel_Title"));
    ASSERT_NE(title, nullptr);
    // Reads the current sizes at each call. The document's height can be fractional and is rounded
    // up: 18.2 needs 19 pixels.
    const auto fits = [&] {
        return panel.height() >= 12 + title->sizeHint().height() + qCeil(document->size().height());
    };
    EXPECT_TRUE(fits());
    // Levels 0 and 6 are the two ends of the range. The two-line text follows the one-line one on
    // the same panel, so the strip has to grow after it was already sized.
    for (int level : { 0, 6 }) {
        panel.setFontSizeLevel(level);
        panel.setText(QStringLiteral("one line"), {});
        EXPECT_TRUE(fits()) << level;
        panel.setText(QStringLiteral("first\nsecond"), {});
        EXPECT_TRUE(fits()) << level;
    }
}

TEST_F(MessageEditingPanelTest, TheCloseButtonCancels)
{
    ui::widgets::MessageEditingPanel panel;
    QSignalSpy cancelled(&panel, &ui::widgets::MessageEditingPanel::cancelButtonClicked);
    // Found by object name, so renaming the button in the panel makes this null and stops the test
    // at the next line.
    auto* close = panel.findChild<diduda::IconedButton*>(QStringLiteral("MessageEditingPanel_CancelButton"));
    ASSERT_NE(close, nullptr);
    panel.show();
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(cancelled.count(), 1);
}

TEST_F(MessageEditingPanelTest, MetricsFollowTheFontSizeLevel)
{
    struct Row {
        int pixels;
        int level;
        int rowHeight;
        QSize button;
        QSize pencil;
    };
    // 13 px is no level of its own: the default one.
    const Row rows[] = {
        { 12, 0, 60, { 20, 20 }, { 21, 21 } },
        { 13, 2, 60, { 24, 24 }, { 24, 24 } },
        { 15, 2, 60, { 24, 24 }, { 24, 24 } },
        { 18, 4, 64, { 24, 24 }, { 24, 24 } },
        { 24, 6, 68, { 32, 32 }, { 24, 24 } },
    };
    // Each size is looked up by the level derived from the row's pixels: 18 px gives level 4,
    // which gives a 64 px row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pixels);
        const int level = ui::widgets::chatFontSizeLevel(row.pixels);
        EXPECT_EQ(level, row.level);
        EXPECT_EQ(ui::widgets::editingPanelRowHeight(level), row.rowHeight);
        EXPECT_EQ(ui::widgets::editingPanelCloseButtonSize(level), row.button);
        EXPECT_EQ(ui::widgets::editingPanelIconSize(level), row.pencil);
    }
    // One step past either end, 7 and -1, the size functions answer with an invalid QSize and not
    // with the nearest level's size.
    EXPECT_FALSE(ui::widgets::editingPanelCloseButtonSize(7).isValid());
    EXPECT_FALSE(ui::widgets::editingPanelIconSize(-1).isValid());

    ui::widgets::MessageEditingPanel panel;
    panel.setText(QStringLiteral("hello"), {});
    // No level was set yet: the 60 px row that levels 0 and 2 share, plus 10 px.
    EXPECT_EQ(panel.height(), 70);
    panel.setFontSizeLevel(6);
    // The row plus the 10 px shadow strip.
    EXPECT_EQ(panel.height(), 78);
    auto* close = panel.findChild<diduda::IconedButton*>(QStringLiteral("MessageEditingPanel_CancelButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->size(), QSize(32, 32));
}

TEST_F(MessageEditingPanelTest, TheShadowStripSitsAboveAWhiteBox)
{
    ui::widgets::MessageEditingPanel panel;
    panel.resize(400, panel.height());
    QImage image(panel.size(), QImage::Format_ARGB32);
    // A new QImage has undefined contents, so without the fill the alpha values compared below
    // would mean nothing.
    image.fill(Qt::transparent);
    // Without the window background, so the strip's own alpha shows.
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Darker towards the box, white inside it.
    EXPECT_LT(qAlpha(image.pixel(200, 1)), qAlpha(image.pixel(200, 9)));
    // Row 40 lies well below the 10 px strip. QColor built from a QRgb drops the alpha, so only
    // the colour is compared; an unpainted pixel would come out black.
    EXPECT_EQ(QColor(image.pixel(200, 40)), QColor(Qt::white));
}

class MessageEditingPanelShots : public MessageEditingPanelTest
{
};

TEST_F(MessageEditingPanelShots, MentionLinkAndEmojiAtTwoLevels)
{
    testsupport::registerBundledFonts();
    const QString text
        = QStringLiteral("@amy see www.example.test now ") + QString::fromUtf8("\xF0\x9F\x98\x80");
    brevont::domain::ExtractedMention amy { 0, 4, {} };
    // Written in the pass for level 2 and read in the pass for level 6, so 2 has to stay first in
    // the list.
    int lineHeightAtTwo = 0;
    for (int level : { 2, 6 }) {
        SCOPED_TRACE(level);
        ui::widgets::MessageEditingPanel panel;
        panel.resize(600, panel.height());
        panel.setFontSizeLevel(level);
        panel.setText(text, { amy });
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        testsupport::flushLayouts();
        const QImage shot
            = testsupport::loadShot(testsupport::saveShot(&panel, QStringLiteral("editing_panel_level%1").arg(level)));
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(testsupport::showsInOrder(&panel, { QStringLiteral("Edit message") }));

        // In the picture of the quoted text: the mention's highlight, its blue letters and the emoji's
        // picture, all inside the panel.
        QTextDocument* document = editingPanelDocument(panel);
        ASSERT_NE(document, nullptr);
        const QColor highlight = editingPanelFormatAt(document, 2).background().color();
        const QColor blue = ui::chatlog::colors::blue1895D2();
        const diduda::PlainText* quoted = nullptr;
        for (auto* label : panel.findChildren<diduda::PlainText*>())
            if (label->document() == document)
                quoted = label;
        ASSERT_NE(quoted, nullptr);
        // The label's rectangle in panel coordinates, which also index the picture. The assertion
        // below keeps pixelColor() from being called outside the image.
        const QRect area(quoted->mapTo(&panel, QPoint()), quoted->size());
        ASSERT_TRUE(shot.rect().contains(area));
        int highlighted = 0;
        int blueInk = 0;
        int emojiInk = 0;
        // QRect::bottom() and right() name the last pixel inside the rectangle, hence the "<=".
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The flat highlight may differ by 1 only, while the blue letters get 24 because
                // smoothed edges blend with what is behind them.
                highlighted += testsupport::sameColour(c, highlight, 1) ? 1 : 0;
                blueInk += testsupport::sameColour(c, blue, 24) ? 1 : 0;
                // Counts strong yellow: (255, 200, 50) passes, while white fails on its blue part.
                emojiInk += c.red() > 220 && c.green() > 160 && c.blue() < 80 ? 1 : 0;
            }
        }
        EXPECT_GT(highlighted, 40) << "mention highlight";
        EXPECT_GT(blueInk, 5) << "mention in blue";
        EXPECT_GT(emojiInk, 40) << "emoji picture";
        // The text grows with the level.
        const int lineHeight = qCeil(document->documentLayout()->blockBoundingRect(document->begin()).height());
        if (level == 2)
            lineHeightAtTwo = lineHeight;
        else
            EXPECT_GT(lineHeight, lineHeightAtTwo);
    }
}

} // namespace
