// The whisper tag's text: cut to its length, never inside an emoji.

#include "ui/widgets/WhisperLabel.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Checks how the whisper tag shortens a name and how it tells a press on its cross from one on the
// rest of the tag. The first test sets a limit and then a text and reads back what is shown; the
// second counts the two signals after real mouse clicks.
TEST(WhisperLabelTest, TextIsCutAtAGraphemeBoundaryNotBeyondTheLimit)
{
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9");
    // Limits count QString units, not visible characters: the grin takes two, so "ab" with it
    // needs 4, and at 3 the whole emoji goes. A limit of -1 means none, while 0 leaves nothing.
    const struct
    {
        QString text;
        int limit;
        QString shown;
    } rows[] = {
        { "bobby", 3, "bob" },
        { "bob", 3, "bob" },
        { "bob", -1, "bob" },
        { "bob", 0, "" },
        { "ab" + grin, 3, "ab" },
        { "ab" + grin, 4, "ab" + grin },
        { "a" + family + "z", 4, "a" },
        { "a" + family + "z", 6, "a" + family },
        { grin, 1, "" },
    };
    ui::widgets::WhisperLabel label;
    for (const auto& row : rows) {
        label.setMaxTextLength(row.limit);
        label.setText(row.text);
        EXPECT_EQ(label.text(), row.shown) << row.text.toStdString() << " / " << row.limit;
    }
}

TEST(WhisperLabelTest, TheCrossCancelsAndThePressOnTheTagIsAClick)
{
    ui::widgets::WhisperLabel label;
    label.setText(QStringLiteral("bob"));
    label.show();
    QSignalSpy clicks(&label, &ui::widgets::WhisperLabel::clicked);
    QSignalSpy cancels(&label, &ui::widgets::WhisperLabel::cancelButtonClicked);
    QWidget* cross = label.findChild<QWidget*>(QStringLiteral("WhisperLabelCancelButton"));
    ASSERT_NE(cross, nullptr);
    QTest::mouseClick(cross, Qt::LeftButton);
    EXPECT_EQ(cancels.count(), 1);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(cancels.count(), 1);
    // The name takes no press of its own, and the cross follows it without a gap.
    auto* name = label.findChild<QLabel*>();
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->testAttribute(Qt::WA_TransparentForMouseEvents));
    // childAt() skips widgets transparent to the mouse, so null means the press lands on the tag
    // itself.
    EXPECT_EQ(label.childAt(name->geometry().center()), nullptr);
    // QRect::right() is the last column inside the rectangle, hence the + 1 for touching
    // neighbours.
    EXPECT_EQ(cross->geometry().left(), name->geometry().right() + 1);
}

} // namespace
