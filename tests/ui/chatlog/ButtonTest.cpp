// The chat-log action button: sized from its text and scale, limited in width.

#include "ui/chatlog/Button.h"

#include "support/Shots.h"
#include "ui/chatlog/ChatFont.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ui::chatlog::Button;
using ui::chatlog::FontScale;

namespace {

// The expected width is measured with the button's own font, so it holds whatever fonts are
// installed. The rectangle is so large that it never limits the text. A text 30 px wide gives a
// button of 30 + 28 = 58.
int buttonTextWidth(const QString& text, int kind, FontScale scale)
{
    return QFontMetrics(ui::chatlog::chatFont(kind, scale))
               .boundingRect(QRect(0, 0, 16777215, 16777215), 0, text)
               .width()
        + 28;
}

TEST(ChatlogButtonTest, SizeFollowsTextScaleAndLimit)
{
    // One height for each scale level, the level being the index. Levels 2 and 3 share 20, so the
    // height does not grow at every step.
    const int heights[] = { 15, 17, 20, 20, 21, 25, 31 };
    for (int level = 0; level < 7; ++level) {
        const FontScale scale = FontScale(level);
        Button button(23, scale);
        // Setting the text is enough to size the button; no layout or show is involved.
        button.setText("Send");
        const QSize expected(buttonTextWidth("Send", 23, scale), heights[level]);
        EXPECT_EQ(button.size(), expected) << level;
        EXPECT_EQ(Button::sizeForText("Send", 0, 23, scale), expected);
        EXPECT_EQ(Button::sizeForText("Send", -5, 23, scale), expected) << "no limit";
        // The limit wins even where it is smaller than the 28 px around the text, and it leaves
        // the height alone.
        EXPECT_EQ(Button::sizeForText("Send", 10, 23, scale), QSize(10, heights[level]));
    }
    // A scale beyond the seven levels has no height of its own and yields 0.
    EXPECT_EQ(Button::sizeForText("Send", 0, 23, FontScale(9)).height(), 0);
}

TEST(ChatlogButtonTest, WidthLimitLowersTheMaximumAndAppliesOnTheNextFit)
{
    QWidget row;
    auto* button = new Button(13, FontScale(2), &row);
    button->setText("A rather long button text");
    // The width without a limit, kept to show further down that 60 really cuts the text short.
    const int full = button->width();
    button->setWidthLimit(60);
    EXPECT_EQ(button->maximumWidth(), 60);
    // The same text is set again to make the button fit itself anew, now under the limit.
    button->setText("A rather long button text");
    EXPECT_EQ(button->width(), 60);
    EXPECT_LT(60, full);

    // The font kind stays with a new scale.
    button->setWidthLimit(0);
    button->setFontScale(FontScale(6));
    EXPECT_EQ(button->font(), ui::chatlog::chatFont(13, FontScale(6)));
    EXPECT_EQ(button->size(), Button::sizeForText("A rather long button text", 0, 13, FontScale(6)));
}

// Adds nothing to the plain fixture but a suite name of its own, by which the picture tests can be
// run or left out separately.
class ChatlogButtonShots : public ::testing::Test
{
};

TEST_F(ChatlogButtonShots, ButtonsAtScales)
{
    // Registered before any button exists, so the texts are measured and drawn with the same
    // fonts.
    testsupport::registerBundledFonts();
    QWidget sheet;
    sheet.setAutoFillBackground(true);
    // The white is set explicitly, so the picture does not depend on the desktop's colours.
    QPalette palette = sheet.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sheet.setPalette(palette);
    auto* layout = new QHBoxLayout(&sheet);
    // Keeps the kind and level each button was made with, since the expected size is worked out
    // from them later.
    struct Shown
    {
        Button* button;
        int kind;
        int level;
    };
    std::vector<Shown> shown;
    for (int level : { 0, 2, 6 }) {
        auto* button = new Button(23, FontScale(level));
        button->setText("Send");
        layout->addWidget(button);
        auto* other = new Button(18, FontScale(level));
        other->setText("Send a sticker");
        layout->addWidget(other);
        shown.push_back({ button, 23, level });
        shown.push_back({ other, 18, level });
    }
    sheet.resize(520, 60);
    sheet.show();
    const QImage shot = testsupport::loadShot(testsupport::saveShot(&sheet, "chatlog_buttons_scales_0_2_6"));
    ASSERT_FALSE(shot.isNull());

    // A white button with a #98D5F1 line and its text in #59BAFF, as wide as the text and
    // 9 + 9 + 10 px, as high as the scale's button height.
    const int heights[] = { 15, 17, 20, 20, 21, 25, 31 };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.button->text().toStdString() + " at scale " + std::to_string(s.level));
        // Also shows that the layout left the buttons at their own size and did not stretch them
        // to the sheet.
        EXPECT_EQ(s.button->size(),
            QSize(buttonTextWidth(s.button->text(), s.kind, FontScale(s.level)), heights[s.level]));
        const int w = s.button->width();
        const int h = s.button->height();
        // The middle of the top edge, well away from the corners.
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, s.button, { w / 2, 0 }),
            QColor("#98D5F1"), 6));
        // Four pixels in lies between the outline and the text, which starts further right, so
        // only the fill is seen here.
        EXPECT_TRUE(testsupport::sameColour(testsupport::shotPixel(shot, &sheet, s.button, { 4, h / 2 }), Qt::white));
        int textPixels = 0;
        // Counts text-coloured pixels inside the outline and the side padding. The tolerance is
        // wider than for the line because the edges of letters are blended with the white, and a
        // handful of matches is enough to prove that text was drawn.
        for (int y = 1; y < h - 1; ++y)
            for (int x = 9; x < w - 9; ++x)
                textPixels += testsupport::sameColour(
                    testsupport::shotPixel(shot, &sheet, s.button, { x, y }), QColor("#59BAFF"), 24);
        EXPECT_GT(textPixels, 4);
    }
}

} // namespace
