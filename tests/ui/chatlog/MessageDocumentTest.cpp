// Message documents and the message label: links as anchors, colours, emoji pictures, the final
// extra text, and copying by document position.

#include "ui/chatlog/MessageDocument.h"
#include "ui/chatlog/ChatFont.h"
#include "ui/chatlog/ChatlogMessageLabel.h"
#include "ui/chatlog/ChatlogMetrics.h"

#include "diduda/FlatButton.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/emojione/EmojiStorage.h"
#include "duzi/parser/EmojiImageHtml.h"
#include "duzi/parser/ParserFactory.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {

using namespace ui::chatlog;

// "text" for plain pieces, "text>href" for anchors.
QStringList documentPieces(const QTextDocument& document)
{
    // A fragment is a run of characters with one format, so a link and the plain text beside it
    // give separate pieces. The border between two paragraphs leaves no mark in the list.
    QStringList pieces;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            pieces << (format.isAnchor() ? it.fragment().text() + '>' + format.anchorHref()
                                         : it.fragment().text());
        }
    }
    return pieces;
}

// Fixes the display metrics, so that line heights and picture sizes can be compared as plain pixel
// numbers.
class MessageDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { overrideDisplayMetrics(96, 96, 1.0); }
    void TearDown() override { resetDisplayMetrics(); }
};

TEST_F(MessageDocumentTest, LinksBecomeAnchorsAndTheRestStaysPlainText)
{
    struct LinkRow
    {
        QString text;
        QStringList pieces;
    };
    const std::vector<LinkRow> table = {
        { "see www.a.com now", { "see ", "www.a.com>http://www.a.com", " now" } },
        { "HTTPS://a.com/x", { "HTTPS://a.com/x>HTTPS://a.com/x" } },
        { "go https://a.com", { "go ", "https://a.com>https://a.com" } },
        { "mail bob@a.com", { "mail ", "bob@a.com>mailto:bob@a.com" } },
        { "<b>bold</b>", { "<b>bold</b>" } },
    };
    for (const LinkRow& row : table) {
        std::unique_ptr<QTextDocument> document(createMessageDocument(nullptr));
        resetDocument(document.get(), FontScale::Level2);
        fillMessageDocument(
            document.get(), row.text, ui::chatlog::MessageText, colors::dark90(), FontScale::Level2);
        EXPECT_EQ(documentPieces(*document), row.pieces) << row.text.toStdString();
        EXPECT_EQ(document->begin().blockFormat().lineHeight(), 20);
    }
}

// Each paragraph's direction and where its line starts, for a row of each direction, set before the
// text is built and after it.
TEST_F(MessageDocumentTest, ParagraphsFollowTheRowsDirection)
{
    using ui::chatlog::ParagraphDirection;
    const QString english = QStringLiteral("bob is live");
    const QString arabic = QString::fromUtf16(u"\u0645\u0628\u0627\u0634\u0631 bob");
    // Starts with a Latin letter and goes on in Arabic, so in a right-to-left row the two kinds of
    // direction give different results for it.
    const QString startsWithName = QStringLiteral("bob ") + QString::fromUtf16(u"\u0645\u0628\u0627\u0634\u0631");
    // In a left-to-right row each paragraph stays left-to-right, even an Arabic one. In a
    // right-to-left row OwnFirstLetter goes by the first letter of the text, while Row ignores the
    // text and takes over the direction of the row.
    const struct
    {
        Qt::LayoutDirection row;
        ParagraphDirection kind;
        QString text;
        Qt::LayoutDirection expected;
    } cases[] = {
        { Qt::LeftToRight, ParagraphDirection::OwnFirstLetter, english, Qt::LeftToRight },
        { Qt::LeftToRight, ParagraphDirection::OwnFirstLetter, arabic, Qt::LeftToRight },
        { Qt::LeftToRight, ParagraphDirection::Row, startsWithName, Qt::LeftToRight },
        { Qt::RightToLeft, ParagraphDirection::OwnFirstLetter, english, Qt::LeftToRight },
        { Qt::RightToLeft, ParagraphDirection::OwnFirstLetter, arabic, Qt::RightToLeft },
        { Qt::RightToLeft, ParagraphDirection::OwnFirstLetter, startsWithName, Qt::LeftToRight },
        { Qt::RightToLeft, ParagraphDirection::Row, startsWithName, Qt::RightToLeft },
        { Qt::RightToLeft, ParagraphDirection::Row, english, Qt::RightToLeft },
    };
    for (const auto& c : cases) {
        // Set before the text, the direction has to survive resetDocument and the filling; set
        // afterwards, it has to reach the paragraph that is already there.
        for (const bool afterFill : { false, true }) {
            SCOPED_TRACE(testing::Message() << c.text.toStdString() << ", row " << c.row << ", kind "
                                            << int(c.kind) << (afterFill ? ", set after" : ""));
            std::unique_ptr<QTextDocument> document(createMessageDocument(nullptr));
            // Without a width there would be no right edge to measure against; the check below
            // expects the line to end at 400.
            document->setTextWidth(400);
            if (!afterFill)
                ui::chatlog::setDocumentLayoutDirection(document.get(), c.row, c.kind);
            resetDocument(document.get(), FontScale::Level2);
            fillMessageDocument(
                document.get(), c.text, ui::chatlog::MessageText, colors::dark90(), FontScale::Level2);
            if (afterFill)
                ui::chatlog::setDocumentLayoutDirection(document.get(), c.row, c.kind);
            const QTextBlock block = document->firstBlock();
            EXPECT_EQ(block.textDirection(), c.expected);
            document->documentLayout(); // lays the block out
            document->size();
            // The natural rectangle covers only the text itself, not the full width offered to the
            // line, so its edges show on which side the text lies.
            const QRectF line = block.layout()->lineAt(0).naturalTextRect();
            // The side follows the row and not the paragraph: English text in a right-to-left row
            // keeps its left-to-right direction but still ends at the right edge.
            if (c.row == Qt::RightToLeft)
                EXPECT_NEAR(line.right(), 400, 1) << "from the right edge";
            else
                EXPECT_NEAR(line.left(), 0, 1) << "from the left edge";
        }
    }
}

TEST_F(MessageDocumentTest, RangesAreColouredKeepingAnchorsAndTheFinalTextStaysLast)
{
    std::unique_ptr<QTextDocument> document(createMessageDocument(nullptr));
    resetDocument(document.get(), FontScale::Level6);
    fillMessageDocument(
        document.get(), "hi @amy www.a.com", ui::chatlog::MessageText, colors::dark90(), FontScale::Level6);
    // Positions count characters from 0: "@amy" takes 3 to 6 and the address 8 to 16. The second
    // range ends beyond the 17 characters of the text, and the address is coloured all the same.
    brevont::domain::ExtractedMention own { 3, 7, {} };
    brevont::domain::ExtractedMention other { 8, 18, {} };
    // This flag selects the blue background; the first mention leaves it unset and gets the yellow
    // one.
    other.mention.addressesOthers = true;
    highlightDocumentRanges(document.get(), { own, other });
    QTextCursor cursor(document.get());
    // A cursor reports the format of the character before it, so position 4 reads the "@" at 3 and
    // position 10 reads the second letter of the address.
    cursor.setPosition(4);
    EXPECT_EQ(cursor.charFormat().background().color(), colors::lightYellowFDF4CC());
    cursor.setPosition(10);
    EXPECT_EQ(cursor.charFormat().background().color(), colors::lightBlueE9F5FB());
    // The background is added to the format that is there. Replacing the whole format would lose
    // the link.
    EXPECT_TRUE(cursor.charFormat().isAnchor());
    highlightRange(document.get(), 100, 200, Qt::red, Qt::red); // past the end: nothing

    removeFinalExtraText(document.get()); // none yet
    appendFinalExtraText(document.get(), "(edited)", ui::chatlog::MessageTime, FontScale::Level6);
    // Removing and appending again has to leave a single object at the end, as when a row is
    // filled a second time; the count below would be 2 if the first one stayed.
    removeFinalExtraText(document.get());
    appendFinalExtraText(document.get(), "(edited)", ui::chatlog::MessageTime, FontScale::Level6);
    EXPECT_EQ(document->toPlainText().count(QChar::ObjectReplacementCharacter), 1);
    // At the end the cursor stands right behind the object, so its format is that of the object,
    // and the object's own position is one less than the cursor's.
    cursor.movePosition(QTextCursor::End);
    const QTextFormat object = cursor.charFormat();
    ASSERT_EQ(object.objectType(), finalExtraTextObjectType);
    MessageFinalExtraTextObject handler;
    const QSizeF size = handler.intrinsicSize(document.get(), cursor.position() - 1, object);
    EXPECT_EQ(size.height(), 27);
    // The object is wider than its text, which keeps it apart from the end of the message.
    EXPECT_GT(size.width(), QFontMetrics(object.toCharFormat().font()).horizontalAdvance("(edited)"));
    // The final text is no part of the copied text.
    EXPECT_EQ(documentPlainText(document.get(), 0, document->characterCount()), "hi @amy www.a.com");
}

TEST_F(MessageDocumentTest, EmojiBecomePicturesOfTheLineHeightAndAreCopiedBack)
{
    duzi::emojione::EmojiStorage storage(QStringLiteral(":/test/myuser/emoji/"));
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The emoji come from a resource of the test program. Without it each check below would fail
    // for a reason unrelated to documents, so the test stops here.
    ASSERT_NE(storage.emojiByText(grinning), nullptr) << "fixture not loaded";
    std::unique_ptr<QTextDocument> document(createMessageDocument(nullptr));
    insertEmojiImages(document.get(), &storage); // empty: nothing to do
    resetDocument(document.get(), FontScale::Level2);
    insertPlainText(document.get(), "a" + grinning + grinning, ui::chatlog::MessageText, colors::dark90(),
        FontScale::Level2);
    insertEmojiImages(document.get(), &storage);
    // A grinning face takes two UTF-16 units as text but a single position as a picture, so the
    // five units of the input become three characters.
    EXPECT_EQ(document->toPlainText(), "a" + QString(2, QChar::ObjectReplacementCharacter));
    QTextCursor cursor(document.get());
    // Reads the character at 1, which is the first of the two pictures. The copy below goes from 1
    // to 3 and so covers both, giving the original characters back.
    cursor.setPosition(2);
    const QTextImageFormat image = cursor.charFormat().toImageFormat();
    EXPECT_EQ(image.width(), 20);
    EXPECT_TRUE(image.name().startsWith("emoji-"));
    EXPECT_EQ(documentPlainText(document.get(), 1, 3), grinning + grinning);
}

// A typed emoticon shows as the emoji it is copied as, by the same rule, keeping its characters' format.
TEST_F(MessageDocumentTest, TypedEmoticonsStandingAloneBecomePictures)
{
    duzi::emojione::EmojiStorage storage(QStringLiteral(":/test/myuser/emoji/"));
    ASSERT_NE(storage.emojiByAsciiAlias(":D"), nullptr) << "fixture not loaded";
    const QString picture(QChar::ObjectReplacementCharacter);
    // The start of a line counts as standing alone. The first place where an emoticon occurs
    // decides for the later ones: in ":D and x:D" both become pictures, in "x:D then :D" neither
    // does.
    const struct
    {
        QString text;
        QString shown;
    } rows[] = {
        { ":D", picture },
        { "see :D now", "see " + picture + " now" },
        { "first\n:D", "first\n" + picture },
        { ":D and x:D", picture + " and x" + picture },
        { "a:D", "a:D" },
        { "x:D then :D", "x:D then :D" },
    };
    for (const auto& row : rows) {
        std::unique_ptr<QTextDocument> document(createMessageDocument(nullptr));
        resetDocument(document.get(), FontScale::Level2);
        fillMessageDocument(
            document.get(), row.text, ui::chatlog::MessageText, colors::dark90(), FontScale::Level2);
        // Works on the finished document, so it comes after the filling; until then the emoticons
        // are ordinary characters.
        insertEmojiImages(document.get(), &storage);
        EXPECT_EQ(document->toPlainText(), row.shown) << row.text.toStdString();
    }
}

TEST_F(MessageDocumentTest, LabelCopiesTypedEmoticonsAsTheirEmoji)
{
    duzi::emojione::EmojiStorage storage(QStringLiteral(":/test/myuser/emoji/"));
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    ASSERT_NE(storage.emojiByAsciiAlias(":D"), nullptr) << "fixture not loaded";
    // The label is handed no storage of its own, so the factory has to be in place before copy is
    // called.
    duzi::parser::createParserFactory(&storage, duzi::parser::emojiImageHtml);
    const struct
    {
        QString text;
        QString copied;
    } rows[] = {
        { "see :D now", "see " + grinning + " now" },
        { "a:D", "a:D" },
    };
    for (const auto& row : rows) {
        ChatlogMessageLabel label;
        // The text goes in without any pictures, so the emoji on the clipboard can come only from
        // the copying itself.
        label.document()->setPlainText(row.text);
        label.selectAll();
        label.copy();
        EXPECT_EQ(QApplication::clipboard()->text(), row.copied) << row.text.toStdString();
    }
    // The factory was given a pointer to the local storage and has to go before it. The checks in
    // the loop are not fatal, so a failing row does not skip this line.
    duzi::parser::destroyParserFactory();
}

TEST_F(MessageDocumentTest, LabelCopiesBySelectionPositionAndKeepsTheListScrolling)
{
    ChatlogMessageLabel label;
    resetDocument(label.document(), FontScale::Level2);
    fillMessageDocument(
        label.document(), "line1\nline2", ui::chatlog::MessageText, colors::dark90(), FontScale::Level2);
    QTextCursor cursor = label.textCursor();
    // The paragraph break takes position 5, so the second line starts at 6, and 7 to 11 selects it
    // without its first letter.
    cursor.setPosition(7);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    label.setTextCursor(cursor);
    // Puts other text on the clipboard, so that a copy that does nothing cannot pass on what an
    // earlier test left there.
    QApplication::clipboard()->setText("kept");
    label.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "ine2");

    cursor.setPosition(3);
    // This selection runs across the break: "e1" at 3 and 4, the break at 5, "lin" at 6 to 8. The
    // break is copied as a line feed, whereas a QTextCursor would give a paragraph separator for
    // it.
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    label.setTextCursor(cursor);
    label.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "e1\nlin");

    // An empty selection copies nothing.
    cursor.clearSelection();
    label.setTextCursor(cursor);
    label.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "e1\nlin");

    // Once armed, the label drops the selection that follows, so even selectAll leaves nothing
    // selected.
    label.clearSelectionAndArm();
    label.selectAll();
    EXPECT_TRUE(label.selectedText().isEmpty());

    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    // The event starts out accepted, so finding it ignored afterwards shows that the label refused
    // it. Qt offers an ignored wheel event to the parent widget, which lets the list scroll while
    // the pointer is over a message.
    wheel.accept();
    QApplication::sendEvent(&label, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    // An invalid minimum puts no lower limit on the label in a layout. The preferred size is that
    // of the whole document, so the text fits without scrolling inside the label.
    EXPECT_FALSE(label.minimumSizeHint().isValid());
    EXPECT_EQ(label.sizeHint(), label.document()->size().toSize());
}

TEST_F(MessageDocumentTest, MenuButtonIsASmallSquare)
{
    QWidget parent;
    auto* button = createShowMenuButton(&parent);
    EXPECT_EQ(button->size(), QSize(24, 24));
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace
