// The chat text box over a small catalogue: what goes in (typed, set, pasted, dropped), what comes
// out (text(), copies), the paste roads, the edit commands, the menu, the size hint and the look.

#include "ui/controls/EmojiTextEdit.h"

#include "diduda/EditEventListener.h"
#include "duzi/emojione/EmojiStorage.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

// A Qt resource prefix with a reduced set of emoji. Which sequences count as known or unknown
// below depends on its contents.
const QString kBoxCatalogue = QStringLiteral(":/test/controls/emoji_box/");

// Spells emoji as UTF-8 bytes. Where a letter such as b follows an escape, the literal is split in
// two, because a hex escape would otherwise swallow it as a further digit.
QString boxText(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Counts the document's picture requests, by URL and size.
class CountingEmojiTextEdit : public ui::controls::EmojiTextEdit
{
public:
    using EmojiTextEdit::canInsertFromMimeData;
    using EmojiTextEdit::insertFromMimeData;
    // Passes the request on to the real box and notes what was asked for and the size of the
    // result; a result without a pixmap is noted as an empty size. The document keeps resources it
    // has been given, so the number of entries shows whether that cache works.
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QVariant v = EmojiTextEdit::loadResource(type, name);
        requests << name.toString();
        sizes << v.value<QPixmap>().size();
        return v;
    }
    QStringList requests;
    QList<QSize> sizes;
};

// Counts pictures, not fragments: neighbouring pictures of the same format are merged into one
// fragment, whose length is the number of pictures, so three equal hearts count as 3.
int boxImageCount(const QTextDocument* document)
{
    int n = 0;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                n += it.fragment().length();
    return n;
}

class EmojiTextBoxTest : public ::testing::Test
{
public:
    EmojiTextBoxTest()
    {
        window.resize(400, 200);
        // The box is owned by the window through its parent, so the fixture does not delete it.
        box = new CountingEmojiTextEdit;
        box->setParent(&window);
        box->setGeometry(10, 10, 300, 60);
        box->setEmojiStorage(&storage);
        window.show();
        // Edit commands and the focused colours work only with the focus, so the window is shown
        // and made active before the box asks for it.
        QApplication::setActiveWindow(&window);
        box->setFocus();
    }

    // The clipboard is shared by the whole process; clearing it keeps one test's content out of
    // the next.
    ~EmojiTextBoxTest() override { QApplication::clipboard()->clear(); }

    // Runs `inMenu` on the context menu while it is open, then closes it.
    void withContextMenu(const std::function<void(QMenu*)>& inMenu)
    {
        // Tells an opened menu from one that never came up. Without it the checks inside the
        // callback could be skipped and the test would still pass.
        bool ran = false;
        // Queued before the event is sent, because the open menu may hold up sendEvent() in its
        // own loop until it is closed.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu) {
                inMenu(menu);
                ran = true;
                menu->close();
            }
        });
        // A mouse's context menu request reaches the text box through its viewport.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box->viewport(), &event);
        // ASSERT leaves only this helper, not the calling test; the failure is still recorded.
        ASSERT_TRUE(ran) << "the context menu did not open";
    }

    // Finds an entry by its exact visible text; null if the menu has none like it.
    static QAction* action(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // Declared before the window on purpose: members are destroyed in reverse order, so the box, a
    // child of the window, goes while the catalogue it points to still exists.
    duzi::emojione::EmojiStorage storage { kBoxCatalogue };
    QWidget window;
    CountingEmojiTextEdit* box = nullptr;
};

TEST_F(EmojiTextBoxTest, GraphemesOfTheCatalogueBecomeOnePictureEach)
{
    // Without the catalogue each emoji would stay text and the rows below would fail in a
    // confusing way, so the test stops here.
    ASSERT_NE(storage.emojiByUnicode(QStringLiteral("1f600")), nullptr) << "fixture not loaded";
    // Positions are counted in UTF-16 units, with a picture taking exactly one. So "a", grin, "b"
    // gives 3, and the joiner sequence left as text gives 2 + 1 + 2 = 5.
    const struct
    {
        QString in;
        int positions;
        int pictures;
        QString out;
    } rows[] = {
        { boxText("a\xF0\x9F\x98\x80" "b"), 3, 1, boxText("a\xF0\x9F\x98\x80" "b") },
        // Skin tone and joiner sequences of the catalogue are one picture each.
        { boxText("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), 1, 1, boxText("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD") },
        { boxText("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"), 1, 1,
            boxText("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7") },
        // A joiner sequence the catalogue lacks stays text, whole.
        { boxText("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"), 5, 0,
            boxText("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB") },
        // Equal pictures in a row share one fragment and still come back one by one.
        { boxText("\xE2\x9D\xA4\xE2\x9D\xA4\xE2\x9D\xA4"), 3, 3, boxText("\xE2\x9D\xA4\xE2\x9D\xA4\xE2\x9D\xA4") },
        // Typed shortcuts stay in the box and leave as their emoji.
        { QStringLiteral("ok :)"), 5, 0, boxText("ok \xF0\x9F\x99\x82") },
        { QString(), 0, 0, QString() },
    };
    for (const auto& row : rows) {
        box->setText(row.in);
        // characterCount() includes the closing paragraph separator that even an empty document
        // has, hence the minus one.
        EXPECT_EQ(box->document()->characterCount() - 1, row.positions) << row.in.toStdString();
        EXPECT_EQ(boxImageCount(box->document()), row.pictures) << row.in.toStdString();
        EXPECT_EQ(box->document()->blockCount(), 1) << row.in.toStdString();
        EXPECT_EQ(box->text(), row.out) << row.in.toStdString();
    }
}

TEST_F(EmojiTextBoxTest, TypedEmojiBecomePicturesAndOtherTypingStaysText)
{
    // One key press carrying the whole text, with no key code, so the box can only go by the text.
    const auto key = [this](const QString& text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
    };
    // The committed text is final while the preedit is still being composed; an event may carry
    // either, and the preedit is not part of the document.
    const auto commit = [this](const QString& text, const QString& preedit = QString()) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    };
    // Each row types into an empty box. An emoji the catalogue lacks stays as its two UTF-16
    // units, so it takes 2 positions and 0 pictures.
    const struct
    {
        const char* how;
        std::function<void()> type;
        int positions;
        int pictures;
        QString out;
    } rows[] = {
        // A keyboard delivers a character beyond the BMP as one key's text.
        { "key", [&] { key(boxText("\xF0\x9F\x98\x80")); }, 1, 1, boxText("\xF0\x9F\x98\x80") },
        { "input method, skin tone", [&] { commit(boxText("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD")); }, 1, 1,
            boxText("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD") },
        { "input method, text around", [&] { commit(boxText("a\xE2\x9D\xA4" "b")); }, 3, 1, boxText("a\xE2\x9D\xA4" "b") },
        { "letters", [&] { QTest::keyClicks(box, QStringLiteral("hi")); key(boxText("\xC3\xA9")); }, 3, 0,
            boxText("hi\xC3\xA9") },
        // A composition under way is the input method's own.
        { "preedit", [&] { commit(QString(), boxText("\xF0\x9F\x98\x80")); }, 0, 0, QString() },
        { "emoji unknown to the catalogue", [&] { key(boxText("\xF0\x9F\x92\xBB")); }, 2, 0,
            boxText("\xF0\x9F\x92\xBB") },
    };
    for (const auto& row : rows) {
        box->clear();
        // Drops what the earlier row could leave to undo, so that rows do not depend on each
        // other.
        box->document()->clearUndoRedoStacks();
        row.type();
        EXPECT_EQ(box->document()->characterCount() - 1, row.positions) << row.how;
        EXPECT_EQ(boxImageCount(box->document()), row.pictures) << row.how;
        EXPECT_EQ(box->text(), row.out) << row.how;
    }

    // After the picture the cursor goes on typing; the picture is one undo step.
    box->clear();
    box->document()->clearUndoRedoStacks();
    QTest::keyClicks(box, QStringLiteral("hi "));
    key(boxText("\xF0\x9F\x98\x80"));
    QTest::keyClicks(box, QStringLiteral("!"));
    EXPECT_EQ(box->text(), boxText("hi \xF0\x9F\x98\x80!"));
    // "hi " takes 3 positions, the picture 1 and the "!" 1, so the cursor stands at 5, behind what
    // was typed last.
    EXPECT_EQ(box->textCursor().position(), 5);
    // The first undo takes back the "!", the second the picture as a whole. A picture made of
    // several steps would leave a remainder here.
    box->undo();
    box->undo();
    EXPECT_EQ(box->text(), QStringLiteral("hi "));
    // Typing over a selection replaces it.
    box->selectAll();
    key(boxText("\xF0\x9F\x98\x80"));
    EXPECT_EQ(box->text(), boxText("\xF0\x9F\x98\x80"));
}

TEST_F(EmojiTextBoxTest, TextOfADocumentWithTwoBlocksHasNoLineBreak)
{
    QTextCursor cursor(box->document());
    cursor.insertText(QStringLiteral("ab"));
    // Builds a second block by way of the cursor, as typing Return does not. text() joins the
    // blocks without a separator.
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("cd"));
    EXPECT_EQ(box->text(), QStringLiteral("abcd"));
}

TEST_F(EmojiTextBoxTest, ReturnAndEnterAreReportedAndNeverBreakTheLine)
{
    QSignalSpy returns(box, &ui::controls::EmojiTextEdit::returnPressed);
    box->setText(QStringLiteral("x"));
    box->moveCursor(QTextCursor::End);
    // Two keys with and without Shift make the 4 reports. In a plain QTextEdit, Shift+Return puts
    // a line separator inside the block, which a block count alone would not reveal, so the text
    // is compared as well.
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter })
        for (Qt::KeyboardModifiers mods : { Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier) })
            QTest::keyClick(box, key, mods);
    EXPECT_EQ(returns.count(), 4);
    EXPECT_EQ(box->document()->blockCount(), 1);
    EXPECT_EQ(box->text(), QStringLiteral("x"));
}

TEST_F(EmojiTextBoxTest, OnlyPlainTextMayBeDroppedAndPastedHtmlGoesInAsItsText)
{
    struct Row
    {
        const char* what;
        std::function<void(QMimeData*)> fill;
        bool accepted;
    };
    // All rows but the last carry the same plain text, so a refusal can only come from the
    // additional format; the last has no text at all and is refused for that.
    const Row rows[] = {
        { "text", [](QMimeData* m) { m->setText(QStringLiteral("t")); }, true },
        { "html", [](QMimeData* m) { m->setText(QStringLiteral("t")); m->setHtml(QStringLiteral("<b>t</b>")); }, false },
        { "image", [](QMimeData* m) { m->setText(QStringLiteral("t")); m->setImageData(QImage(2, 2, QImage::Format_RGB32)); }, false },
        { "file", [](QMimeData* m) { m->setText(QStringLiteral("t")); m->setUrls({ QUrl::fromLocalFile(QStringLiteral("/tmp/x.png")) }); }, false },
        { "colour", [](QMimeData* m) { m->setText(QStringLiteral("t")); m->setColorData(QColor(Qt::red)); }, false },
        { "nothing", [](QMimeData*) {}, false },
    };
    CountingEmojiTextEdit* probe = box;
    for (const Row& row : rows) {
        QMimeData data;
        row.fill(&data);
        EXPECT_EQ(probe->canInsertFromMimeData(&data), row.accepted) << row.what;
    }

    QMimeData html;
    html.setHtml(QStringLiteral("<b>bold</b> and <i>x</i>"));
    html.setText(boxText("bold \xF0\x9F\x98\x80 and x"));
    // The insert itself takes data that the check above would refuse, but uses only its plain
    // text. The emoji exists only in that text, so finding its picture proves the HTML was not
    // used.
    probe->insertFromMimeData(&html);
    EXPECT_EQ(box->text(), boxText("bold \xF0\x9F\x98\x80 and x"));
    EXPECT_EQ(boxImageCount(box->document()), 1);
    // Looks at each fragment of each block, as a single bold piece would show that formatting got
    // through.
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            EXPECT_NE(it.fragment().charFormat().fontWeight(), QFont::Bold);

    // A picker's emoji URL as text becomes its picture; an unknown code inserts nothing.
    box->clear();
    QMimeData url;
    url.setText(QStringLiteral("emote://emoji?codepoint=1f642"));
    probe->insertFromMimeData(&url);
    url.setText(QStringLiteral("emote://emoji?codepoint=1f999"));
    probe->insertFromMimeData(&url);
    EXPECT_EQ(box->text(), boxText("\xF0\x9F\x99\x82"));
    // Two inserts, but only the known code left something: one picture in one position, and no
    // trace of the other URL as text.
    EXPECT_EQ(box->document()->characterCount() - 1, 1);
}

// Every paste road checks for a picture file first: Ctrl+V, Shift+Insert, the program-wide
// command, the menu.
TEST_F(EmojiTextBoxTest, EveryPasteRoadOffersAPictureFileAndPastesText)
{
    // The file has to exist for it to count as a picture, so it is really written; the directory
    // and its content are removed at the end of the test.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("x.png"));
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    // Lambdas without captures that get the fixture as an argument. The broadcast road names no
    // box: it reaches the one with the focus.
    const struct
    {
        const char* road;
        std::function<void(EmojiTextBoxTest*)> paste;
    } roads[] = {
        { "Ctrl+V", [](EmojiTextBoxTest* t) { QTest::keyClick(t->box, Qt::Key_V, Qt::ControlModifier); } },
        { "Shift+Insert", [](EmojiTextBoxTest* t) { QTest::keyClick(t->box, Qt::Key_Insert, Qt::ShiftModifier); } },
        { "edit command", [](EmojiTextBoxTest*) { diduda::EditEventListener::broadcast(diduda::EditCommand::Paste); } },
        { "menu", [](EmojiTextBoxTest* t) {
             t->withContextMenu([](QMenu* menu) { EmojiTextBoxTest::action(menu, QStringLiteral("Paste"))->trigger(); });
         } },
    };
    for (const auto& road : roads) {
        box->clear();
        QSignalSpy pictures(box, &ui::controls::EmojiTextEdit::imagePasted);
        // Allocated anew for each road, since the clipboard takes ownership and deletes the data
        // when it is replaced.
        auto* file = new QMimeData;
        file->setUrls({ QUrl::fromLocalFile(picture) });
        QApplication::clipboard()->setMimeData(file);
        road.paste(this);
        EXPECT_EQ(pictures.count(), 1) << road.road;
        // The file must be offered through the signal only; its path must not end up in the box as
        // text.
        EXPECT_TRUE(box->document()->isEmpty()) << road.road << ": " << box->toPlainText().toStdString();

        QApplication::clipboard()->setText(boxText("two\nlines \xF0\x9F\x98\x80"));
        road.paste(this);
        // Still 1 from the file before: pasting text must not report a picture.
        EXPECT_EQ(pictures.count(), 1) << road.road;
        // The box holds a single line, so the pasted line break becomes a space while the emoji
        // becomes a picture.
        EXPECT_EQ(box->text(), boxText("two lines \xF0\x9F\x98\x80")) << road.road;
        EXPECT_EQ(boxImageCount(box->document()), 1) << road.road;
    }
}

// Copying has to translate document positions into text. A letter outside the BMP takes 2
// positions and a picture 1, though both are two UTF-16 units in the text, so counting in the
// wrong unit shifts the selection.
TEST_F(EmojiTextBoxTest, CopyTakesTheSelectedGraphemesWhateverCameBefore)
{
    const QString script = boxText("\xF0\x9D\x92\x9C"); // a letter outside the BMP
    const QString grin = boxText("\xF0\x9F\x98\x80");
    // In "a", script letter, "b" the b lies at 3 to 4, but with the grin in place of the letter 1
    // to 3 already covers the picture and the b. The last row selects just the typed shortcut,
    // which is copied as its emoji.
    const struct
    {
        QString text;
        int from;
        int to;
        QString copied;
    } rows[] = {
        { "a" + script + "b", 3, 4, "b" },
        { "a" + script + "b", 1, 3, script },
        { "a" + grin + "b", 1, 3, grin + "b" },
        { grin + grin + "xy", 1, 3, grin + "x" },
        { "say :) now", 4, 6, boxText("\xF0\x9F\x99\x82") },
    };
    for (const auto& row : rows) {
        box->setText(row.text);
        QTextCursor cursor(box->document());
        cursor.setPosition(row.from);
        cursor.setPosition(row.to, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        box->copy();
        EXPECT_EQ(QApplication::clipboard()->text(), row.copied) << row.text.toStdString();
    }

    // After a second block the positions move on by the block separator.
    QTextCursor cursor(box->document());
    box->setText(QStringLiteral("ab"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("cd"));
    // "ab" fills 0 and 1, the block separator 2, and "cd" 3 and 4, so 4 to 5 is the d. Leaving out
    // the separator would copy the wrong part.
    cursor.setPosition(4);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("d"));
}

TEST_F(EmojiTextBoxTest, EditCommandsActOnlyWithFocusAndDeleteKeepsTheClipboard)
{
    box->setText(QStringLiteral("hello world"));
    // Something else is put on the clipboard first, so that the next check can only pass if the
    // copy really took place.
    QApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
    box->selectAll();
    diduda::EditEventListener::broadcast(diduda::EditCommand::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello world"));

    QApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
    QTextCursor cursor(box->document());
    cursor.setPosition(5);
    // Selects 5 to 11, the space and "world", which leaves "hello" without a trailing space.
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    diduda::EditEventListener::broadcast(diduda::EditCommand::Delete);
    EXPECT_EQ(box->text(), QStringLiteral("hello"));
    // Delete differs from Cut in just this: the removed text must not replace what the user copied
    // before.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("copied elsewhere"));

    diduda::EditEventListener::broadcast(diduda::EditCommand::SelectAll);
    diduda::EditEventListener::broadcast(diduda::EditCommand::Cut);
    EXPECT_TRUE(box->document()->isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello"));

    // Without the focus another widget's command is not this box's business.
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    other->setFocus();
    // Focus changes may need the event loop, so this waits for it instead of assuming it.
    QTRY_VERIFY(!box->hasFocus());
    box->setText(QStringLiteral("kept"));
    diduda::EditEventListener::broadcast(diduda::EditCommand::SelectAll);
    // Had the box obeyed the two commands, its text would be gone.
    diduda::EditEventListener::broadcast(diduda::EditCommand::Cut);
    EXPECT_EQ(box->text(), QStringLiteral("kept"));
}

TEST_F(EmojiTextBoxTest, TheMenuOffersWhatCanBeDoneAndKeepsTheFocusedLook)
{
    // With an empty clipboard and an empty box there is nothing to cut, copy, delete, select or
    // paste, so all five entries have to be disabled.
    QApplication::clipboard()->clear();
    QTRY_VERIFY(box->hasFocus());
    const QColor focusedPlaceholder = box->palette().color(QPalette::PlaceholderText);
    withContextMenu([&](QMenu* menu) {
        for (const char* text : { "Cut", "Copy", "Delete", "Select All", "Paste" })
            EXPECT_FALSE(action(menu, QString::fromLatin1(text))->isEnabled()) << text;
        // The open menu takes the keyboard away from the box, yet the box must not switch to the
        // unfocused colour while its own menu is up.
        EXPECT_EQ(box->palette().color(QPalette::PlaceholderText), focusedPlaceholder);
    });
    EXPECT_EQ(focusedPlaceholder, QColor(QStringLiteral("#808080")));

    box->setText(QStringLiteral("some text"));
    QApplication::clipboard()->setText(QStringLiteral("c"));
    // Text, a selection and clipboard content together are the condition for all five entries to
    // be enabled.
    box->selectAll();
    withContextMenu([&](QMenu* menu) {
        for (const char* text : { "Cut", "Copy", "Delete", "Select All", "Paste" })
            EXPECT_TRUE(action(menu, QString::fromLatin1(text))->isEnabled()) << text;
        action(menu, QStringLiteral("Delete"))->trigger();
    });
    EXPECT_TRUE(box->document()->isEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("c"));
}

TEST_F(EmojiTextBoxTest, OneInsertIsOneChangeAndOneUndoStep)
{
    QString many;
    for (int i = 0; i < 100; ++i)
        many += boxText("a\xF0\x9F\x98\x80");
    box->setText(QStringLiteral("draft"));
    // Attached after the draft was set, so only the following setText() is counted.
    QSignalSpy changes(box, &QTextEdit::textChanged);
    box->setText(many);
    // A hundred pictures among letters and still one signal: the text has to go in as one edit, or
    // listeners would run for each piece.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(boxImageCount(box->document()), 100);
    // A text set from outside (a draft, a message to edit) is not undone into the one before.
    box->undo();
    EXPECT_EQ(boxImageCount(box->document()), 100);

    box->clear();
    QApplication::clipboard()->setText(many);
    // Clearing the box may itself have reported a change, which must not count towards the paste.
    changes.clear();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(changes.count(), 1);
    // Unlike setText(), a paste is the user's own edit and can be undone, but whole and in one
    // step.
    box->undo();
    EXPECT_TRUE(box->document()->isEmpty());
}

TEST_F(EmojiTextBoxTest, SizeHintGrowsToTheMaximumAndIsReportedOnlyWhenItChanges)
{
    // Wrapping makes the height depend on the text; without it the long line below would not need
    // more height.
    box->setWordWrap(true);
    box->setMaximumContentHeight(60);
    QSignalSpy hints(box, &ui::controls::EmojiTextEdit::sizeHintChanged);
    // Taken from the empty box as the base: one line of text must need no more, so the two short
    // texts report nothing.
    const int oneLine = box->sizeHint().height();
    box->setText(QStringLiteral("a"));
    box->setText(QStringLiteral("b"));
    EXPECT_EQ(hints.count(), 0);
    EXPECT_EQ(box->sizeHint().height(), oneLine);
    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("word%1 ").arg(i);
    box->setText(longText);
    // Forty words need more than 60 pixels, so the hint stops at the maximum set above.
    EXPECT_EQ(box->sizeHint().height(), 60);
    EXPECT_GE(hints.count(), 1);
    const int after = hints.count();
    box->setText(longText + QStringLiteral("more more more"));
    // The text has grown, but the hint was already at its maximum, so a layout has nothing new to
    // learn and no signal may come.
    EXPECT_EQ(hints.count(), after);
    box->clear();
    EXPECT_EQ(box->sizeHint().height(), oneLine);
}

TEST_F(EmojiTextBoxTest, PlaceholderShowsExactlyWhileEmpty)
{
    box->setPlaceholderText(QStringLiteral("Write a message..."));
    EXPECT_TRUE(box->isPlaceholderVisible());
    QTest::keyClicks(box, QStringLiteral("h"));
    EXPECT_FALSE(box->isPlaceholderVisible());
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(box->isPlaceholderVisible());
    // A text of one picture and no letters still counts as content and hides the placeholder.
    box->setText(boxText("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(box->isPlaceholderVisible());
    box->clear();
    EXPECT_TRUE(box->isPlaceholderVisible());
}

TEST_F(EmojiTextBoxTest, ColoursFollowFocusAndEnabledState)
{
    diduda::StateColors text;
    // The index is the state: 0 without focus, 1 with focus, 2 disabled. Three different colours
    // let the palette tell which one is in use.
    text.setColors(0, Qt::red, Qt::red, Qt::red, Qt::red);
    text.setColors(1, Qt::green, Qt::green, Qt::green, Qt::green);
    text.setColors(2, Qt::blue, Qt::blue, Qt::blue, Qt::blue);
    box->setTextColors(text);
    QTRY_VERIFY(box->hasFocus());
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::green));
    QSignalSpy states(box, &ui::controls::EmojiTextEdit::stateChanged);
    box->clearFocus();
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::red));
    // The box has already lost the focus, so this is the second state change and disabled takes
    // the place of unfocused.
    box->setEnabled(false);
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(states.count(), 2);
    // The placeholder's defaults: grey with focus, black without, pale when disabled.
    EXPECT_EQ(box->palette().color(QPalette::PlaceholderText), QColor(QStringLiteral("#9a9a9a")));
}

TEST_F(EmojiTextBoxTest, EachPictureIsAskedForOncePerDocumentAndAgainAtANewSize)
{
    box->setText(boxText("\xF0\x9F\x98\x80 \xF0\x9F\x98\x80 \xE2\x9D\xA4 \xF0\x9F\x98\x80"));
    // Painted twice: three grins in the text and two rounds of painting must still lead to one
    // request for that picture.
    box->grab();
    box->grab();
    EXPECT_EQ(box->requests.count(QStringLiteral("emote://emoji?codepoint=1f600")), 1);
    EXPECT_EQ(box->requests.count(QStringLiteral("emote://emoji?codepoint=2764")), 1);
    box->requests.clear();
    box->sizes.clear();
    // A new size makes the pictures kept by the document useless, so they have to be dropped and
    // asked for again, without touching the text.
    box->setEmojiSize(24);
    box->grab();
    EXPECT_EQ(box->requests.count(QStringLiteral("emote://emoji?codepoint=1f600")), 1);
    ASSERT_FALSE(box->sizes.isEmpty());
    // Pictures are made in device pixels: at a ratio of 2 a size of 24 gives a height of 48, so
    // they stay sharp on dense screens.
    EXPECT_EQ(box->sizes.first().height(), qRound(24 * box->devicePixelRatioF()));
    EXPECT_EQ(box->text(), boxText("\xF0\x9F\x98\x80 \xF0\x9F\x98\x80 \xE2\x9D\xA4 \xF0\x9F\x98\x80"));
    // A URL of another kind or code gives nothing.
    CountingEmojiTextEdit* probe = box;
    // The result has to be an invalid QVariant, not a null pixmap wrapped in a valid one.
    EXPECT_FALSE(probe->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("emote://emoji?codepoint=1f999"))).isValid());
    EXPECT_FALSE(probe->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/passwd"))).isValid());
}

} // namespace
