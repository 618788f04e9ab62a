// The chat log's three floating buttons: texts, counts, the cross, sizes by scale.

#include "ui/chatlog/OverlayButtons.h"
#include "ui/chatlog/OverlayButtons_p.h"

#include "support/Shots.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/widgets/PixmapWidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using ui::chatlog::ChatlogScrollToNewMessagesButton;
using ui::chatlog::ChatlogScrollToNewMessagesButtonPrivate;
using ui::chatlog::ChatlogScrollToPresentButton;
using ui::chatlog::ChatlogScrollToPresentButtonPrivate;
using ui::chatlog::FontScale;
using ui::chatlog::NavigateToNextMentionButton;
using ui::chatlog::NavigateToNextMentionButtonPrivate;

namespace {

class OverlayGermanTranslator : public QTranslator
{
public:
    // Answers for two source texts in the "General" context. The null string returned for anything
    // else makes Qt go on to the source text, so other strings stay English.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "General") != 0)
            return {};
        if (qstrcmp(source, "%1 new messages") == 0)
            return "%1 neue Nachrichten";
        if (qstrcmp(source, "Jump to present") == 0)
            return "Zur Gegenwart";
        return {};
    }
    // A QTranslator with no file loaded counts as empty, and Qt sends no LanguageChange when an
    // empty one is installed. Without this override the buttons would never be told to
    // retranslate.
    bool isEmpty() const override { return false; }
};

TEST(OverlayButtonsTest, NewMessagesCountCapsAtNinetyNine)
{
    ChatlogScrollToNewMessagesButton button;
    EXPECT_EQ(button.text(), "0 new messages");
    // 99 is the last count shown exactly and 100 the first one capped, so the pair fixes the
    // boundary; 5000 shows that the capped text no longer grows.
    const struct
    {
        int count;
        const char* text;
    } cases[] = { { 0, "0 new messages" }, { 99, "99 new messages" }, { 100, "99+ new messages" },
        { 5000, "99+ new messages" } };
    for (const auto& row : cases) {
        button.setCount(row.count);
        EXPECT_EQ(button.text(), row.text);
    }
}

TEST(OverlayButtonsTest, MentionButtonFitsItsCount)
{
    QWidget container;
    auto* button = new NavigateToNextMentionButton(&container);
    container.show();
    // Before its first count this button has no text, unlike the new-messages button, which starts
    // at "0 new messages".
    EXPECT_TRUE(button->text().isEmpty());
    button->setCount(3);
    EXPECT_EQ(button->text(), "@3");
    const int narrow = button->width();
    button->setCount(12345);
    EXPECT_EQ(button->text(), "@12345");
    // Nothing calls adjustSize() here: setCount() itself has to widen the button, and to exactly
    // its size hint. This button also has no cap, so 12345 is written out.
    EXPECT_GT(button->width(), narrow);
    EXPECT_EQ(button->width(), button->sizeHint().width());
    auto* d = NavigateToNextMentionButtonPrivate::get(button);
    // The cross keeps 12 pixels to the right edge, so its place follows the width: in a button 100
    // wide, a cross 20 wide starts at 100 - 12 - 20 = 68.
    EXPECT_EQ(d->closeIcon->x(), button->width() - 12 - d->closeIcon->width());
    EXPECT_EQ(d->closeIcon->height(), 20);
}

TEST(OverlayButtonsTest, CrossClickEmitsCloseOnly)
{
    QWidget container;
    auto* newMessages = new ChatlogScrollToNewMessagesButton(&container);
    auto* mention = new NavigateToNextMentionButton(&container);
    mention->setCount(2);
    // Both buttons start at the container's origin; moving one down keeps them from overlapping
    // when the mouse clicks are sent.
    mention->move(0, 60);
    container.resize(400, 200);
    container.show();
    const QList<std::pair<diduda::FlatButton*, ui::widgets::PixmapWidget*>> buttons
        = { { newMessages, ChatlogScrollToNewMessagesButtonPrivate::get(newMessages)->closeIcon },
              { mention, NavigateToNextMentionButtonPrivate::get(mention)->closeIcon } };
    for (const auto& [button, cross] : buttons) {
        QSignalSpy clicked(button, &diduda::FlatButton::clicked);
        // The loop holds the buttons as FlatButton, the type they share, so the signal is given by
        // name and looked up on the real class at run time.
        QSignalSpy closed(button, SIGNAL(closeButtonClicked()));
        // The click goes to the cross itself. Its button must report the close and no ordinary
        // click, or dismissing the button would also trigger its action.
        QTest::mouseClick(cross, Qt::LeftButton, {}, cross->rect().center());
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(clicked.count(), 0);
        // Six pixels from the left edge is well away from the cross at the right. The spies keep
        // adding up, so closed staying at 1 means that this click added nothing to it.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_EQ(closed.count(), 1);
    }
}

TEST(OverlayButtonsTest, ScaleChangesHeightFontAndIconsThenResizesNextTurn)
{
    QWidget container;
    auto* present = new ChatlogScrollToPresentButton(&container);
    present->adjustSize();
    EXPECT_EQ(present->height(), 36);
    EXPECT_EQ(present->text(), "Jump to present");
    const int width = present->width();
    present->setFontScale(FontScale(6));
    EXPECT_EQ(present->height(), 48);
    EXPECT_EQ(present->font(), ui::chatlog::chatFont(34, FontScale(6)));
    EXPECT_EQ(ChatlogScrollToPresentButtonPrivate::get(present)->pixmap.height(), 32);
    // Height, font and icon change inside setFontScale(), but the width waits for the event loop.
    // Code that places a button straight after a scale change still sees the old width.
    EXPECT_EQ(present->width(), width) << "resized on the next turn";
    QApplication::processEvents();
    EXPECT_GT(present->width(), width);
    EXPECT_EQ(present->width(), present->sizeHint().width());

    const QFont font = present->font();
    // Setting the scale it already has must leave the font as it was.
    present->setFontScale(FontScale(6));
    EXPECT_EQ(present->font(), font);

    auto* newMessages = new ChatlogScrollToNewMessagesButton(&container);
    newMessages->setFontScale(FontScale(0));
    EXPECT_EQ(newMessages->height(), 34);
    EXPECT_EQ(ChatlogScrollToNewMessagesButtonPrivate::get(newMessages)->closeIcon->height(), 18);
}

TEST(OverlayButtonsTest, LanguageChangeRetranslates)
{
    QWidget container;
    auto* newMessages = new ChatlogScrollToNewMessagesButton(&container);
    // The count is set before the language changes, so retranslating has to rebuild the text from
    // the kept count, cap included: 150 gives "99+" in German too.
    newMessages->setCount(150);
    auto* present = new ChatlogScrollToPresentButton(&container);
    OverlayGermanTranslator translator;
    QApplication::installTranslator(&translator);
    // QApplication posts the language change to the top-level widgets instead of delivering it at
    // once, so the texts are still the old ones until events are processed. The same holds after
    // the removal below.
    QApplication::processEvents();
    EXPECT_EQ(newMessages->text(), "99+ neue Nachrichten");
    EXPECT_EQ(present->text(), "Zur Gegenwart");
    // The translator is a local, so it is taken out before the end of the test; the removal also
    // sends a language change, which brings the English text back.
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
    EXPECT_EQ(present->text(), "Jump to present");
}

// Empty, but it gives the picture test a suite name of its own, so it can be filtered apart from
// the plain checks.
class OverlayButtonsShots : public ::testing::Test
{
};

TEST_F(OverlayButtonsShots, ThreeButtonsAtScales)
{
    testsupport::registerBundledFonts();
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, QColor("#EEF1F3"));
    sheet.setPalette(palette);
    int y = 10;
    int right = 0;
    std::vector<std::array<diduda::FlatButton*, 3>> rows;
    for (int level : { 0, 2, 6 }) {
        auto* newMessages = new ChatlogScrollToNewMessagesButton(&sheet);
        newMessages->setFontScale(FontScale(level));
        newMessages->setCount(150);
        auto* mention = new NavigateToNextMentionButton(&sheet);
        mention->setFontScale(FontScale(level));
        mention->setCount(3);
        auto* present = new ChatlogScrollToPresentButton(&sheet);
        present->setFontScale(FontScale(level));
        // Runs the resize that setFontScale() put off, so the widths used for placing the next
        // button in the row are final.
        QApplication::processEvents();
        newMessages->adjustSize();
        present->adjustSize();
        newMessages->move(10, y);
        // right() is the last pixel column inside the button, so adding 10 leaves a gap of 9
        // pixels.
        mention->move(newMessages->geometry().right() + 10, y);
        present->move(mention->geometry().right() + 10, y);
        // The first row is 34 high at scale 0, so the second one starts at 10 + 34 + 12 = 56.
        y += newMessages->height() + 12;
        right = std::max(right, present->geometry().right() + 10);
        rows.push_back({ newMessages, mention, present });
    }
    sheet.resize(right, y);
    sheet.show();
    QApplication::processEvents();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, "overlay_buttons_scales_0_2_6"));
    ASSERT_FALSE(shot.isNull());

    // Blue pills (#1895D2, border #1883B8) with white text for the new messages and the mention,
    // a white one with grey text for the present; round ends; each wholly in the picture.
    const QColor ground("#EEF1F3");
    // These two arrays follow the order in which a row was pushed: new messages, mention, present.
    // Index b picks the button, its text and its fill together.
    const QString texts[] = { QStringLiteral("99+ new messages"), QStringLiteral("@3"), QStringLiteral("Jump to present") };
    const QColor fills[] = { QColor("#1895D2"), QColor("#1895D2"), QColor(Qt::white) };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int b = 0; b < 3; ++b) {
            const diduda::FlatButton* button = rows[r][b];
            SCOPED_TRACE(texts[b].toStdString() + " row " + std::to_string(r));
            const int h = button->height();
            EXPECT_EQ(button->text(), texts[b]);
            EXPECT_EQ(h, rows[r][0]->height());
            EXPECT_LE(button->geometry().right(), sheet.width() - 1);
            // Half the height is where the round left end stops, so this point lies on the
            // straight part, just under the top border and clear of the text. For a height of 34
            // it is (17, 2).
            EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, button, { h / 2, 2 }), fills[b]));
            // With a radius of half the height the corner lies outside the curve: at 34 high, (1,
            // 1) is about 22.6 from the centre (17, 17) of a radius of 17, so the sheet shows
            // through.
            EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, button, { 1, 1 }), ground))
                << "a round end";
        }
        // The top pixel row at mid-width is the border. Just the two blue buttons are checked for
        // it.
        for (const diduda::FlatButton* blue : { rows[r][0], rows[r][1] })
            EXPECT_TRUE(testsupport::sameColour(
                testsupport::shotPixel(shot, &sheet, blue, { blue->width() / 2, 0 }), QColor("#1883B8"), 8))
                << "border, row " << r;
    }
}

} // namespace
