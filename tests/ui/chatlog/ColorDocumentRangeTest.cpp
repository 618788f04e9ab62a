// Colouring a range of a document: clamped to the text, and undone together with the paste before.

#include "ui/chatlog/ColorDocumentRange.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QColor colorRangeBackgroundAt(QTextDocument& doc, int position)
{
    QTextCursor c(&doc);
    c.setPosition(position + 1);
    return c.charFormat().background().color();
}

TEST(ColorDocumentRangeTest, RangesAreClampedAndJoinTheLastUndoStep)
{
    QTextDocument doc;
    QTextCursor pasting(&doc);
    pasting.beginEditBlock();
    pasting.insertText(QStringLiteral("hello @bob"));
    pasting.endEditBlock();
    testsupport::LogCapture log;
    ui::chatlog::colorDocumentRange(
        &doc, 6, 400, ui::chatlog::colors::blue1895D2(), ui::chatlog::colors::lightBlueE9F5FB());
    ui::chatlog::colorDocumentRange(&doc, 50, 60, Qt::red, Qt::red); // entirely past the end: nothing
    ui::chatlog::colorDocumentRange(nullptr, 0, 1, Qt::red, Qt::red);
    EXPECT_TRUE(log.isEmpty()) << log.text().toStdString();
    EXPECT_EQ(colorRangeBackgroundAt(doc, 7), ui::chatlog::colors::lightBlueE9F5FB());
    EXPECT_NE(colorRangeBackgroundAt(doc, 2), ui::chatlog::colors::lightBlueE9F5FB());
    // One undo takes the paste and its colours.
    doc.undo();
    EXPECT_TRUE(doc.toPlainText().isEmpty());
}

} // namespace
