// The room's edit box on its own: keys, whisper mode, heights, the Save button, disabling and the
// colours drawn over the text.

#include "ui/rooms/edit_box/RoomEditMessageWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/widgets/WhisperLabel.h"

#include "support/LogCapture.h"
#include "support/OthersText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>
#include <memory>

namespace {

using ui::rooms::RoomEditMessageWidget;

// Each test gets a fresh window holding one box, with focus already in the edit field. Most input
// goes in as key events sent to the field, so it takes the widget's own key handling. The results
// are read back through the box's public methods, its signals and its child widgets found by type
// or object name.
class RoomEditMessageWidgetTest : public ::testing::Test
{
protected:
    RoomEditMessageWidgetTest()
    {
        window.resize(500, 200);
        box = new RoomEditMessageWidget(&window);
        // The window has no layout, so the geometry is set by hand. The 40 pixels equal the
        // minimum height in normal mode, so a box that grows shows a larger height.
        box->setGeometry(0, 100, 500, 40);
        window.show();
        // A widget has keyboard focus only inside the active window. Without this call the
        // hasFocus() checks in the tests could fail even though the box had set the focus
        // properly.
        QApplication::setActiveWindow(&window);
        box->editField()->setFocus();
    }

    ui::controls::EmojiTextEdit* field() const
    {
        // The cast is unchecked, so editField() has to return an EmojiTextEdit for any test here
        // to be valid.
        return static_cast<ui::controls::EmojiTextEdit*>(box->editField());
    }
    ui::widgets::WhisperLabel* label() const { return box->findChild<ui::widgets::WhisperLabel*>(); }
    // The text goes in key by key, not through setText(). A text starting with '/' typed into an
    // empty normal box would therefore start a whisper instead of appearing.
    void type(const QString& text) { QTest::keyClicks(field(), text); }

    QWidget window;
    RoomEditMessageWidget* box = nullptr;
};

// One row of the key table: the state before the key, the key itself, and the state expected after
// it.
struct EditBoxKeyCase
{
    const char* name;
    const char* before; // text in the box before the key
    bool whispering; // in whisper mode (without addressee) before the key
    // A function rather than a key code, so that a row can press several keys or use modifiers.
    std::function<void(QWidget*)> press;
    const char* after;
    bool whisperingAfter;
    // Counts startedWhisperEdit signals sent during the press alone; entering whisper mode while
    // the row is set up is not included.
    int whisperEditsStarted;
};

TEST_F(RoomEditMessageWidgetTest, KeysOfTheEditField)
{
    // The inner lambda outlives the call that makes it, so it takes k by value.
    const auto key = [](Qt::Key k) { return [k](QWidget* w) { QTest::keyClick(w, k); }; };
    const auto slash = [](QWidget* w) { QTest::keyClick(w, '/'); };
    const std::vector<EditBoxKeyCase> cases = {
        { "slash in an empty box starts a whisper, typing nothing", "", false, slash, "", true, 1 },
        { "slash after text is typed", "a", false, slash, "a/", false, 0 },
        { "slash in an empty whisper box is typed", "", true, slash, "/", true, 0 },
        { "escape clears the normal box", "hello", false, key(Qt::Key_Escape), "", false, 0 },
        { "escape leaves whisper mode and keeps the text", "hello", true, key(Qt::Key_Escape), "hello", false,
            0 },
        { "backspace at the start leaves whisper mode", "hi", true,
            [](QWidget* w) {
                // After typing "hi" the caret stands at 2. Home moves it to 0, where Backspace has
                // nothing to delete and leaves whisper mode instead.
                QTest::keyClick(w, Qt::Key_Home);
                QTest::keyClick(w, Qt::Key_Backspace);
            },
            "hi", false, 0 },
        { "backspace with a selection deletes only the selection", "hi", true,
            [](QWidget* w) {
                // Select All also makes the selection start at 0. The row shows that a selection
                // takes precedence: "hi" is deleted and whisper mode stays on.
                QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(w, Qt::Key_Backspace);
            },
            "", true, 0 },
    };
    for (const EditBoxKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one box, so mode and text are both reset here. Clearing alone would not
        // do, since a row may leave the box in whisper mode with no text in it.
        box->cancelWhisper();
        box->clear();
        if (c.whispering)
            box->startWhisperPattern(QString());
        field()->setFocus();
        // The mode is set before the text is typed. None of the starting texts begins with a
        // slash, so this typing cannot itself switch the mode.
        type(QString::fromUtf8(c.before));
        // Created after the setup so that it hears nothing but the key under test.
        QSignalSpy started(box, &RoomEditMessageWidget::startedWhisperEdit);
        c.press(field());
        EXPECT_EQ(box->text(), QString::fromUtf8(c.after));
        // Edit mode 1 is whisper mode and 0 is normal mode.
        EXPECT_EQ(box->editMode() == 1, c.whisperingAfter);
        EXPECT_EQ(started.count(), c.whisperEditsStarted);
        // isVisibleTo() leaves the visibility of the box and its ancestors out of account, so the
        // result does not depend on the window really being on screen.
        EXPECT_EQ(label()->isVisibleTo(box), c.whisperingAfter);
    }
}

// Escape clears the line as one edit: the undo key brings it back, caret and all, and typing goes on.
TEST_F(RoomEditMessageWidgetTest, AnEscapedLineComesBackWithUndo)
{
    type(QStringLiteral("a half-written line"));
    QTest::keyClick(field(), Qt::Key_Escape);
    // An assertion that ends the test: if Escape had left the text in place, the undo below would
    // prove nothing.
    ASSERT_EQ(box->text(), QString());
    EXPECT_TRUE(field()->hasFocus());
    // A single undo has to restore all 19 characters. Emptying the field with setPlainText() would
    // fail here, as that drops the document's undo history.
    QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("a half-written line"));
    // Shows where the caret came back: at the start of the line the result would be "!a
    // half-written line".
    type(QStringLiteral("!"));
    EXPECT_EQ(box->text(), QStringLiteral("a half-written line!"));
}

TEST_F(RoomEditMessageWidgetTest, WhisperModeChangesHeightsAndLabel)
{
    EXPECT_EQ(box->minimumHeight(), 40);
    EXPECT_EQ(box->maximumHeight(), 120);
    box->startWhisperTo(7, QStringLiteral("bob"));
    EXPECT_EQ(box->whisperTarget(), 7);
    EXPECT_EQ(label()->text(), QStringLiteral("/whisper to bob:"));
    // Whisper mode raises the minimum by 30 (40 to 70) and the maximum by 33 (120 to 153), which
    // makes room for the label.
    EXPECT_EQ(box->minimumHeight(), 70);
    EXPECT_EQ(box->maximumHeight(), 153);
    // The box was 40 high, below the new minimum, so it must have grown with the mode change
    // itself.
    EXPECT_GE(box->height(), 70);

    // A pattern forgets the addressee.
    box->startWhisperPattern(QStringLiteral("bo"));
    EXPECT_EQ(box->whisperTarget(), std::nullopt);
    EXPECT_EQ(label()->text(), QStringLiteral("/bo"));

    box->cancelWhisper();
    EXPECT_EQ(box->editMode(), 0);
    EXPECT_EQ(box->minimumHeight(), 40);
    // The label's text is emptied as well as hidden, so no earlier addressee stays behind in it.
    EXPECT_TRUE(label()->text().isEmpty());
    EXPECT_FALSE(label()->isVisibleTo(box));

    // In normal mode nothing but the label and the focus changes.
    QLayout* layout = box->layout();
    // A second cancel, now with no whisper to end. Comparing the layout pointer shows that the
    // layout is not rebuilt for it.
    box->cancelWhisper();
    EXPECT_EQ(box->layout(), layout);
    EXPECT_EQ(box->maximumHeight(), 120);
    EXPECT_TRUE(field()->hasFocus());
}

TEST_F(RoomEditMessageWidgetTest, TheWhisperLabelShowsNoControlsAndKeepsTheOverrideInTheName)
{
    // The id goes up with each text, so every call names a new addressee and none repeats the one
    // before.
    int uid = 7;
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        SCOPED_TRACE(hostile.label);
        box->startWhisperTo(uid++, hostile.text);
        // Reads the QLabel inside the whisper label, which is what the user sees, rather than the
        // wrapper's text(). The %1 marks the place where the name is expected.
        EXPECT_TRUE(testsupport::shownAsOthersText(
            label()->findChild<QLabel*>()->text(), QStringLiteral("/whisper to %1:"), hostile.visible));
    }
}

TEST_F(RoomEditMessageWidgetTest, TheWhisperLabelShowsNamesAsTextCutAt31)
{
    const QString longName(30, QLatin1Char('n'));
    box->startWhisperTo(7, longName);
    // The prefix "/whisper to " has 12 characters, so the cut at 31 leaves room for 19 of the 30
    // letters. The closing colon is lost with the rest.
    EXPECT_EQ(label()->text(), (QStringLiteral("/whisper to ") + longName).left(31));
    box->startWhisperTo(8, QStringLiteral("<b>x</b>"));
    auto* text = label()->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    // With Qt's default automatic format the name would be taken for rich text and drawn as a bold
    // x. Plain text keeps the tags readable. The whole label has 21 characters here, so it is not
    // cut and keeps its colon.
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->text(), QStringLiteral("/whisper to <b>x</b>:"));
}

TEST_F(RoomEditMessageWidgetTest, UntargetedWhisperCancelsOnlyWithoutAddressee)
{
    box->startWhisperTo(7, QStringLiteral("bob"));
    type(QStringLiteral("psst"));
    // With addressee 7 set this call must change nothing, neither the mode nor the text already
    // typed.
    box->cancelUntargetedWhisper();
    EXPECT_EQ(box->editMode(), 1);
    EXPECT_EQ(box->text(), QStringLiteral("psst"));
    // Starting a pattern drops the addressee, so the same call now ends whisper mode. The box is
    // also empty afterwards, unlike after Escape, which keeps the text.
    box->startWhisperPattern(QStringLiteral("b"));
    box->cancelUntargetedWhisper();
    EXPECT_EQ(box->editMode(), 0);
    EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(RoomEditMessageWidgetTest, DisablingTheBoxDropsTheDraftButADisabledAncestorKeepsIt)
{
    type(QStringLiteral("draft"));
    // A marker that is neither empty nor the draft, so a signal that never came can be told from
    // one that came with an empty box.
    QString textWhenDisabled = QStringLiteral("unset");
    // The lambda runs during the emission and so records what the box held at that very moment.
    QObject::connect(box, &RoomEditMessageWidget::disabled, [&] { textWhenDisabled = box->text(); });
    // Qt disables children along with their parent, so the box reports disabled here too, though
    // nobody disabled the box itself. The draft has to survive this.
    window.setEnabled(false);
    EXPECT_EQ(textWhenDisabled, QStringLiteral("draft"));
    window.setEnabled(true);
    EXPECT_EQ(box->text(), QStringLiteral("draft"));

    box->setEnabled(false);
    // The variable still held "draft" from the first round. Being empty now shows that the signal
    // came again, and that the text was cleared before it was sent.
    EXPECT_TRUE(textWhenDisabled.isEmpty());
    EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(RoomEditMessageWidgetTest, SaveButtonIsMadeOnFirstUseAndOnlyShownOrHidden)
{
    EXPECT_EQ(box->findChild<diduda::FlatButton*>(QStringLiteral("RoomEditSaveButton")), nullptr);
    // Asking for the button to be hidden is already a first use: it is created, but stays hidden.
    box->setSaveButtonVisible(false);
    auto* save = box->findChild<diduda::FlatButton*>(QStringLiteral("RoomEditSaveButton"));
    ASSERT_NE(save, nullptr);
    // isHidden() reads the button's own flag, not whether its ancestors are on screen.
    EXPECT_TRUE(save->isHidden());
    box->setSaveButtonVisible(true);
    // Counting by object name shows that the second call reused the button instead of adding
    // another with the same name.
    EXPECT_EQ(box->findChildren<diduda::FlatButton*>(QStringLiteral("RoomEditSaveButton")).size(), 1);
    EXPECT_FALSE(save->isHidden());
    EXPECT_EQ(save->text(), QStringLiteral("Save"));
    QSignalSpy saved(box, &RoomEditMessageWidget::saveButtonClicked);
    save->click();
    EXPECT_EQ(saved.count(), 1);
}

// Rows and columns of the field's picture that differ from its background.
QRect placeholderInk(QWidget* viewport)
{
    const QImage image = viewport->grab().toImage();
    // The bottom right pixel stands for the background. This holds as long as nothing is drawn in
    // that corner; otherwise nearly every pixel would count as ink.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    // Starts as a null rectangle, and uniting with one gives the other operand. With no ink at all
    // the result therefore stays empty, which the caller can test.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each differing pixel adds a 1 by 1 rectangle, so right() and bottom() of the result
            // are the coordinates of the last inked column and row.
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

TEST_F(RoomEditMessageWidgetTest, APlaceholderTooWideForTheFieldIsCutOnItsOneLine)
{
    // A focused field draws a blinking caret, which would be counted as ink.
    field()->clearFocus();
    const QFontMetrics metrics(field()->font());
    const QString text = field()->placeholderText();
    // Box width minus viewport width is what buttons and margins take up. Adding two thirds of the
    // text width to that gives the viewport for the cut: a text of 120 pixels gets about 80.
    const int full = metrics.horizontalAdvance(text);
    // Two thirds of the text fit.
    box->setGeometry(0, 100, box->width() - field()->viewport()->width() + full * 2 / 3, 40);
    QApplication::processEvents();
    QWidget* viewport = field()->viewport();
    // Guards the setup: if the layout gave the field more room, the whole text would fit and there
    // would be no cut to check.
    ASSERT_LT(viewport->width(), full);
    const QRect ink = placeholderInk(viewport);
    ASSERT_FALSE(ink.isEmpty());
    // The document insets its text by this margin, so the expected ink positions count from it.
    const int margin = int(field()->document()->documentMargin());
    EXPECT_LE(ink.bottom(), margin + metrics.height()) << "one line, not the first words of two";
    // Cut where the field ends, with the ellipsis, not after the last whole word that fits.
    EXPECT_GE(ink.right(), viewport->width() - margin - metrics.horizontalAdvance(QStringLiteral("m\u2026")));

    // Wide enough: the whole text, which ends well inside the field.
    box->setGeometry(0, 100, 500, 40);
    QApplication::processEvents();
    const QRect whole = placeholderInk(field()->viewport());
    EXPECT_LE(whole.right(), margin + full + 1);
    // The text ends in dots, whose ink stops short of their advance width. The lower bound
    // therefore allows the width of one dot and two pixels for rounding.
    EXPECT_GE(whole.right(), margin + full - metrics.horizontalAdvance(QLatin1Char('.')) - 2);

    // Text typed: no placeholder at all.
    type(QStringLiteral("x"));
    QApplication::processEvents();
    // The ink may be about as wide as one x; any placeholder left behind it would be much wider.
    EXPECT_LE(placeholderInk(field()->viewport()).width(), metrics.horizontalAdvance(QLatin1Char('x')) + 2);
}

TEST_F(RoomEditMessageWidgetTest, InputOffLeavesTheGiftButton)
{
    auto* gift = box->findChild<diduda::IconedButton*>(QStringLiteral("RoomEditSendGiftButton"));
    auto* emoji = box->findChild<diduda::IconedButton*>(QStringLiteral("RoomEditEmojiButton"));
    ASSERT_TRUE(gift && emoji);
    EXPECT_EQ(gift->accessibleName(), QStringLiteral("Send Gift (edit widget)"));
    EXPECT_EQ(emoji->accessibleName(), QStringLiteral("Send Emoji/Sticker"));
    EXPECT_EQ(field()->accessibleName(), QStringLiteral("Send message"));
    EXPECT_EQ(field()->placeholderText(), QStringLiteral("Write a message..."));
    // Turns off the field and the emoji button one by one. Disabling the box as a whole would take
    // the gift button with it.
    box->setInputEnabled(false);
    EXPECT_FALSE(emoji->isEnabled());
    EXPECT_FALSE(field()->isEnabled());
    EXPECT_TRUE(gift->isEnabled());
    QSignalSpy gifts(box, &RoomEditMessageWidget::sendGiftButtonClicked);
    // A real mouse click rather than click() on the object, so the button has to accept input for
    // the signal to come.
    QTest::mouseClick(gift, Qt::LeftButton);
    EXPECT_EQ(gifts.count(), 1);
}

TEST_F(RoomEditMessageWidgetTest, ReturnIsReportedAndNotTyped)
{
    QSignalSpy returns(box, &RoomEditMessageWidget::returnPressed);
    type(QStringLiteral("hi"));
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
    // The field must not insert a line break for the key; the text stays as it was for whoever
    // handles returnPressed.
    EXPECT_EQ(box->text(), QStringLiteral("hi"));
}

TEST_F(RoomEditMessageWidgetTest, ReplacingBeforeTheCursorKeepsWhatFollows)
{
    box->setText(QStringLiteral("hi @bo and more"));
    QTextCursor c = field()->textCursor();
    // Position 6 lies just after "@bo", which covers 3 to 5 in "hi @bo and more".
    c.setPosition(6);
    // textCursor() returns a copy, so moving it has no effect on the field until it is set back.
    field()->setTextCursor(c);
    // Removes 3 characters and inserts 5, so the caret goes from 6 to 6 - 3 + 5 = 8. The inserted
    // space and the one already there give the double space.
    box->replaceBeforeCursor(3, QStringLiteral("@bob "));
    EXPECT_EQ(box->text(), QStringLiteral("hi @bob  and more"));
    EXPECT_EQ(box->cursorPosition(), 8);
}

TEST_F(RoomEditMessageWidgetTest, ColoursStayOffTheDocumentAndStaleRangesAreClamped)
{
    type(QStringLiteral("hello @bob"));
    // Qt logs a warning when a text cursor is set outside the document. An empty log is how the
    // test knows that the ranges were clamped first.
    testsupport::LogCapture log;
    // The text has 10 characters, so the end at 200 lies far beyond it.
    box->highlightRange(0, 200, Qt::black, Qt::white);
    box->highlightRange(6, 10, QColor(0x18, 0x95, 0xD2), QColor(0xE9, 0xF5, 0xFB));
    // Shortens the text to 2 characters while the range 6 to 10 is still set. The next call then
    // passes a range that starts after the end of the text.
    field()->setPlainText(QStringLiteral("he"));
    box->highlightRange(6, 10, QColor(0x18, 0x95, 0xD2), QColor(0xE9, 0xF5, 0xFB));
    EXPECT_TRUE(log.isEmpty()) << log.text().toStdString();
    box->clear();
    type(QStringLiteral("hello @bob"));
    // Formatting the document itself would add undo steps, and the undo key would then take back
    // colours instead of typing. The count taken here must not change.
    const int typed = field()->document()->availableUndoSteps();
    box->highlightRange(0, 10, Qt::black, Qt::white);
    box->highlightRange(6, 10, QColor(0x18, 0x95, 0xD2), QColor(0xE9, 0xF5, 0xFB));
    QApplication::processEvents();
    EXPECT_EQ(field()->document()->availableUndoSteps(), typed);
    // The whole text takes the colour as the field's own; the mention is drawn over it.
    EXPECT_EQ(field()->extraSelections().size(), 1);
    // Colouring the whole text again replaces everything set before, including the extra selection
    // for the mention.
    box->highlightRange(0, 10, Qt::red, Qt::white);
    QApplication::processEvents();
    EXPECT_EQ(field()->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_TRUE(field()->extraSelections().isEmpty());
    // Copied text carries no colour: the document has none.
    const QTextCharFormat stored = field()->document()->begin().begin().fragment().charFormat();
    EXPECT_FALSE(stored.hasProperty(QTextFormat::BackgroundBrush));
}

TEST_F(RoomEditMessageWidgetTest, WhisperMenuGoesAboveTheLabel)
{
    box->startWhisperPattern(QString());
    // The expected point uses the label's x, which is settled once the layout has run.
    QApplication::processEvents();
    // The argument is subtracted from the height: 6 - 100 = -94 in the box's coordinates, so
    // something 100 high placed there ends at y 6.
    const QPoint p = box->whisperMenuPosition(100);
    EXPECT_EQ(p, box->mapToGlobal(QPoint(label()->x() - 28, 6 - 100)));
}

} // namespace

namespace {

TEST_F(RoomEditMessageWidgetTest, PointerEnteringAndLeavingIsReported)
{
    auto* emoji = box->findChild<diduda::IconedButton*>(QStringLiteral("RoomEditEmojiButton"));
    QSignalSpy fieldIn(box, &RoomEditMessageWidget::innerEditFieldMouseEntered);
    QSignalSpy fieldOut(box, &RoomEditMessageWidget::innerEditFieldMouseLeave);
    QSignalSpy emojiIn(box, &RoomEditMessageWidget::emojiButtonMouseEntered);
    QSignalSpy emojiOut(box, &RoomEditMessageWidget::emojiButtonMouseLeave);
    // The events are made by hand and sent straight to each widget, so the real pointer's position
    // plays no part.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(field(), &enter);
    QApplication::sendEvent(field(), &leave);
    QApplication::sendEvent(emoji, &enter);
    EXPECT_EQ(fieldIn.count(), 1);
    EXPECT_EQ(fieldOut.count(), 1);
    EXPECT_EQ(emojiIn.count(), 1);
    // Entering the button must not count as leaving it, and the field's leave must not be reported
    // as the button's.
    EXPECT_EQ(emojiOut.count(), 0);
    QApplication::sendEvent(emoji, &leave);
    EXPECT_EQ(emojiOut.count(), 1);
}

} // namespace

namespace {

TEST_F(RoomEditMessageWidgetTest, TheBoxGrowsWithItsTextUpToItsMaximum)
{
    const int oneLine = box->height();
    box->setText(QStringLiteral("one\ntwo\nthree"));
    // Lets pending layout work run before the height is read.
    QApplication::processEvents();
    const int threeLines = box->height();
    EXPECT_GT(threeLines, oneLine);
    // Thirty line ends make 31 lines, far more than fit, so the field has to stop at its limit and
    // scroll.
    box->setText(QStringLiteral("line\n").repeated(30));
    QApplication::processEvents();
    // The text box's hint stops at its maximum content height; the box adds its margins.
    EXPECT_EQ(field()->height(), 112);
    // The field's 112 plus 6 for margins gives 118 as the lower bound, with the box's own maximum
    // of 120 above it.
    EXPECT_GE(box->height(), 112 + 6);
    EXPECT_LE(box->height(), 120);
    box->clear();
    QApplication::processEvents();
    EXPECT_EQ(box->height(), oneLine);
}

TEST_F(RoomEditMessageWidgetTest, ALanguageChangeSetsTheTextsAgain)
{
    auto* gift = box->findChild<diduda::IconedButton*>(QStringLiteral("RoomEditSendGiftButton"));
    // The Save button exists only after first use, so it has to be created before its text can be
    // checked.
    box->setSaveButtonVisible(true);
    auto* save = box->findChild<diduda::FlatButton*>(QStringLiteral("RoomEditSaveButton"));
    // The texts are blanked first. Finding them filled in afterwards then proves that the event
    // set them, not that they were left from construction.
    gift->setToolTip(QString());
    field()->setPlaceholderText(QString());
    save->setText(QString());
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(box, &change);
    EXPECT_EQ(gift->toolTip(), QStringLiteral("Send the room, or members a Virtual Gift"));
    EXPECT_EQ(field()->placeholderText(), QStringLiteral("Write a message..."));
    EXPECT_EQ(save->text(), QStringLiteral("Save"));
}

} // namespace
