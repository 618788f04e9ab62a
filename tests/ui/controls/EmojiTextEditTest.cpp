// The emoji text field: emoji become one-character pictures and come back as their characters.

#include "ui/controls/EmojiTextEdit.h"

#include "duzi/emojione/EmojiStorage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextCursor>

namespace {

// The small catalogue the own-status tests bundle (grinning face only).
const QString kEmojiFieldCatalogue = QStringLiteral(":/test/myuser/emoji/");

TEST(EmojiTextEditTest, EmojiArePicturesOfOneCharacterAndComeBackAsText)
{
    duzi::emojione::EmojiStorage storage(kEmojiFieldCatalogue);
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    ASSERT_NE(storage.emojiByText(grinning), nullptr) << "fixture not loaded";
    ui::controls::EmojiTextEdit field;
    field.setEmojiStorage(&storage);

    // Blocks come back joined without a separator.
    const QString text = QStringLiteral("hi ") + grinning + grinning + QStringLiteral(" <b>x</b>next");
    field.setText(QStringLiteral("hi ") + grinning + grinning + QStringLiteral(" <b>x</b>\nnext"));
    EXPECT_EQ(field.text(), text);
    EXPECT_EQ(field.document()->blockCount(), 2);
    // Each picture is one position, as the mention ranges count them.
    EXPECT_EQ(field.toPlainText().size(), text.size() - 2 + 1); // and the block separator
    EXPECT_EQ(field.toPlainText().count(QChar::ObjectReplacementCharacter), 2);

    // Inserted at the cursor; a new size keeps text and cursor.
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(2);
    field.setTextCursor(cursor);
    field.insertEmoji(storage.emojiByText(grinning));
    const QString inserted = QStringLiteral("hi") + grinning + QStringLiteral(" ") + grinning + grinning
        + QStringLiteral(" <b>x</b>next");
    EXPECT_EQ(field.text(), inserted);
    field.setEmojiSize(32);
    EXPECT_EQ(field.emojiSize(), 32);
    EXPECT_EQ(field.text(), inserted);
    EXPECT_EQ(field.textCursor().position(), 3);
}

TEST(EmojiTextEditTest, WithoutACatalogueTextStaysText)
{
    ui::controls::EmojiTextEdit field;
    const QString text = QString::fromUtf8("plain \xF0\x9F\x98\x80");
    field.setText(text);
    EXPECT_EQ(field.text(), text);
    EXPECT_EQ(field.toPlainText(), text);
}

TEST(EmojiTextEditTest, TypedEmoticonsComeBackAsTheirEmojiWhereTheyStandAlone)
{
    duzi::emojione::EmojiStorage storage(QStringLiteral(":/test/controls/emoticons/"));
    ASSERT_NE(storage.emojiByAsciiAlias(QStringLiteral(":)")), nullptr) << "fixture not loaded";
    const QString smiling = QString::fromUtf8("\xF0\x9F\x99\x82");
    const QString sweat = QString::fromUtf8("\xF0\x9F\x98\x85");
    const struct
    {
        QString typed;
        QString expected;
    } rows[] = {
        { "hello :) world", "hello " + smiling + " world" },
        { "a:) stays", "a:) stays" },
        { ":) then x:)", smiling + " then x" + smiling },
        { "':)", sweat },
        { "no emoticon", "no emoticon" },
    };
    ui::controls::EmojiTextEdit field;
    field.setEmojiStorage(&storage);
    for (const auto& row : rows) {
        field.setText(row.typed);
        EXPECT_EQ(field.text(), row.expected) << row.typed.toStdString();
        // The box itself keeps what was typed.
        EXPECT_EQ(field.toPlainText(), row.typed);
    }
}

// A run of thousands of characters without a space (pasted or held down) breaks anywhere: looking
// for a word boundary in it on every keystroke froze the room's box. Text of words wraps at words,
// again once the run is gone.
TEST(EmojiTextEditTest, ALongUnbrokenRunWrapsAnywhereAndWordsAtWords)
{
    ui::controls::EmojiTextEdit edit;
    edit.setWordWrap(true);
    const struct
    {
        const char* label;
        QString text;
        QTextOption::WrapMode expected;
    } rows[] = {
        { "words", QStringLiteral("lorem ipsum ").repeated(800), QTextOption::WrapAtWordBoundaryOrAnywhere },
        { "unbroken", QString(10000, QLatin1Char('x')), QTextOption::WrapAnywhere },
        { "a long link among words", QStringLiteral("see http://x.test/") + QString(300, QLatin1Char('a')) + QStringLiteral(" ok"),
            QTextOption::WrapAtWordBoundaryOrAnywhere },
        { "words again", QStringLiteral("short words"), QTextOption::WrapAtWordBoundaryOrAnywhere },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        edit.setPlainText(row.text);
        EXPECT_EQ(edit.wordWrapMode(), row.expected);
    }
    edit.setWordWrap(false);
    edit.setPlainText(QString(10000, QLatin1Char('x')));
    EXPECT_EQ(edit.wordWrapMode(), QTextOption::NoWrap) << "a one-line box stays one line";
}

// A tab has no use in a chat line: Tab and Shift+Tab move the focus, whoever holds the box.
TEST(EmojiTextEditTest, TabAndShiftTabMoveTheFocusAndTypeNothing)
{
    QWidget window;
    auto* before = new QWidget(&window);
    before->setFocusPolicy(Qt::StrongFocus);
    auto* box = new ui::controls::EmojiTextEdit(&window);
    auto* after = new QWidget(&window);
    after->setFocusPolicy(Qt::StrongFocus);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_TRUE(box->toPlainText().isEmpty());
}

} // namespace
