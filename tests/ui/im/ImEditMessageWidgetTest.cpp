// The private-message composer: Enter sends or saves, pasted picture files are offered instead of
// pasted, the box grows to its maximum, the frame follows the text box's state.

#include "ui/im/ImEditMessageWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "duzi/emojione/EmojiStorage.h"
#include "ui/controls/EmojiTextEdit.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/MessageEditWidgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

class ImEditMessageWidgetTest : public ::testing::Test
{
public:
    // Builds a shown, active window with the composer in it and asks for focus there, so tests can
    // type straight away. The white background gives the half-transparent frame a known colour to
    // blend with.
    ImEditMessageWidgetTest()
    {
        window.resize(500, 200);
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, Qt::white);
        window.setPalette(p);
        editor = new ui::im::ImEditMessageWidget(&window);
        editor->setGeometry(0, 40, 500, 140);
        editor->editField()->setEmojiStorage(&storage);
        // A plain QWidget takes no focus by default, hence the StrongFocus policy. Created after
        // the editor, it comes after the editor's controls in the tab order.
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        other->setGeometry(0, 0, 10, 10);
        window.show();
        QApplication::setActiveWindow(&window);
        editor->setFocus();
    }

    // The clipboard belongs to the whole process, so anything a paste test left there would reach
    // later tests.
    ~ImEditMessageWidgetTest() override { QApplication::clipboard()->clear(); }

    ui::controls::EmojiTextEdit* box() const { return editor->editField(); }

    // Declared before the window so that it is destroyed after it: the text box inside the window
    // has been given a pointer to this storage.
    duzi::emojione::EmojiStorage storage { QStringLiteral(":/test/controls/emoji_box/") };
    QWidget window;
    ui::im::ImEditMessageWidget* editor = nullptr;
    QWidget* other = nullptr;
};

TEST_F(ImEditMessageWidgetTest, EnterSendsWhatWasTypedAndEmptiesTheBox)
{
    QSignalSpy sent(editor, &ui::im::ImEditMessageWidget::sendingMessage);
    // Enter in an empty box must send nothing, so the count below stays at zero.
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(sent.count(), 0);

    QTest::keyClicks(box(), QStringLiteral("hi "));
    box()->insertEmoji(storage.emojiByUnicode(QStringLiteral("1f600")));
    QTest::keyClick(box(), Qt::Key_Return);
    ASSERT_EQ(sent.count(), 1);
    // The emoji was inserted as an object but leaves as its Unicode character, and the space typed
    // before it is kept.
    EXPECT_EQ(sent.at(0).at(0).toString(), QString::fromUtf8("hi \xF0\x9F\x98\x80"));
    EXPECT_TRUE(box()->document()->isEmpty());
    EXPECT_TRUE(box()->isPlaceholderVisible());
    EXPECT_EQ(box()->placeholderText(), QStringLiteral("Write a message..."));

    // Only emoji: their characters.
    box()->insertEmoji(storage.emojiByUnicode(QStringLiteral("2764")));
    // Key_Enter is the key on the number pad and Key_Return the main one; both have to send.
    QTest::keyClick(box(), Qt::Key_Enter);
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent.at(1).at(0).toString(), QString::fromUtf8("\xE2\x9D\xA4"));
}

TEST_F(ImEditMessageWidgetTest, WhileEditingEnterSavesAndKeepsTheText)
{
    QSignalSpy sent(editor, &ui::im::ImEditMessageWidget::sendingMessage);
    QSignalSpy saved(editor, &ui::im::ImEditMessageWidget::saveButtonClicked);
    // Showing the Save button is also what switches Enter from sending to saving.
    editor->setSaveButtonVisible(true);
    auto* save = editor->findChild<diduda::FlatButton*>(QStringLiteral("ImEditSaveButton"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("Save"));
    editor->setText(QStringLiteral("fixed text"));
    // "fixed text" has 10 characters, so position 10 is the end: the user goes on typing after the
    // loaded text.
    EXPECT_EQ(box()->textCursor().position(), 10);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(sent.count(), 0);
    EXPECT_EQ(editor->text(), QStringLiteral("fixed text"));
    // The button and Enter report through the same signal, so the click makes the count two.
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(saved.count(), 2);

    // Hiding the button gives Enter its sending role back. The saved text was never cleared, so
    // there is something to send.
    editor->setSaveButtonVisible(false);
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(saved.count(), 2);
    EXPECT_EQ(sent.count(), 1);
}

TEST_F(ImEditMessageWidgetTest, APastedPictureFileIsOfferedOnceAndTextIsPasted)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("shot.png"));
    // A real picture is written to disk so that the pasted path leads to an existing, readable
    // image. Its pixels are never looked at.
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    // Both usual paste shortcuts run through the same checks, and the label tells in a failure
    // message which one broke.
    const struct
    {
        const char* road;
        std::function<void(QWidget*)> paste;
    } roads[] = {
        { "Ctrl+V", [](QWidget* w) { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); } },
        { "Shift+Insert", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier); } },
    };
    for (const auto& road : roads) {
        // A new spy for each shortcut, so the expected count starts from zero again.
        QSignalSpy pasted(editor, &ui::im::ImEditMessageWidget::imagePasted);
        // The clipboard takes ownership in setMimeData(), so a new object is made for each paste
        // and never deleted here.
        auto* data = new QMimeData;
        data->setUrls({ QUrl::fromLocalFile(picture) });
        QApplication::clipboard()->setMimeData(data);
        road.paste(box());
        ASSERT_EQ(pasted.count(), 1) << road.road;
        EXPECT_EQ(pasted.at(0).at(0).toString(), picture) << road.road;
        EXPECT_TRUE(box()->document()->isEmpty()) << road.road;

        // Ordinary text goes into the box, and the offer count stays at the one from the picture.
        QApplication::clipboard()->setText(QStringLiteral("plain"));
        road.paste(box());
        EXPECT_EQ(pasted.count(), 1) << road.road;
        EXPECT_EQ(editor->text(), QStringLiteral("plain")) << road.road;
        // The next shortcut expects an empty document after its picture paste, so the text must
        // not stay behind.
        editor->clear();
    }

    // Two files, or a file that is not a picture, go in as text.
    QSignalSpy pasted(editor, &ui::im::ImEditMessageWidget::imagePasted);
    auto* two = new QMimeData;
    // The same picture twice is enough: what matters is that the clipboard holds two files, since
    // an offer is made for a single one.
    two->setUrls({ QUrl::fromLocalFile(picture), QUrl::fromLocalFile(picture) });
    QApplication::clipboard()->setMimeData(two);
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pasted.count(), 0);
}

TEST_F(ImEditMessageWidgetTest, TheBoxGrowsToItsMaximumAndTheEditorWithIt)
{
    // The height of the empty box, kept to check that clearing brings the box back to exactly this
    // size.
    const int oneLine = box()->height();
    EXPECT_GE(oneLine, ui::helpers::dpiScaledY(26));
    QString longText;
    // Sixty words, "word0 " to "word59 ", make 410 characters, far more than the box can show
    // within its maximum height.
    for (int i = 0; i < 60; ++i)
        longText += QStringLiteral("word%1 ").arg(i);
    editor->setText(longText);
    // The height is polled because it may settle only after the event loop has run.
    QTRY_COMPARE(box()->height(), ui::helpers::dpiScaledY(112));
    EXPECT_FALSE(box()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(box()->verticalScrollBar()->isVisible());
    EXPECT_LE(editor->sizeHint().height(), ui::helpers::dpiScaledY(140));
    // Before scaling, the editor's wish must lie between 112 + 20 = 132 and 140: it grows with the
    // box and keeps room around it.
    EXPECT_GE(editor->sizeHint().height(), ui::helpers::dpiScaledY(112) + ui::helpers::dpiScaledY(20));
    editor->clear();
    QTRY_COMPARE(box()->height(), oneLine);
}

// The frame's fixed colours over white: black at alpha 127 with focus, 51 without, 25 disabled.
TEST_F(ImEditMessageWidgetTest, FrameAlphaFollowsTheTextBoxState)
{
    // Takes a fresh picture of the editor at each call, so every reading shows the state at that
    // moment. One channel is enough because black over white gives a grey.
    auto frameRed = [this] {
        const QImage image = editor->grab().toImage();
        // The middle of the top edge, inside the 2-pixel pen.
        const QRect contents = editor->contentsRect();
        // The second pixel row from the top still lies within the border, away from its outer
        // edge.
        return qRed(image.pixel(contents.center().x(), contents.top() + 1));
    };
    QTRY_VERIFY(box()->hasFocus());
    // Black at alpha a over white leaves about 255 - a: 128 with focus, 204 without and 230 when
    // disabled. The tolerance of 2 absorbs rounding in the blend.
    EXPECT_NEAR(frameRed(), 255 - 127, 2);
    other->setFocus();
    QTRY_VERIFY(!box()->hasFocus());
    EXPECT_NEAR(frameRed(), 255 - 51, 2);
    box()->setEnabled(false);
    EXPECT_NEAR(frameRed(), 255 - 25, 2);
    // The shared colour function must agree with what was painted, so the disabled state is
    // checked on both sides.
    EXPECT_EQ(ui::widgets::messageEditFrameColor(box()), QColor(0, 0, 0, 25));
}

TEST_F(ImEditMessageWidgetTest, ButtonsReportTheirClicksAndTheNameStaysText)
{
    auto* gift = editor->findChild<diduda::IconedButton*>(QStringLiteral("ImEditSendGiftButton"));
    auto* emoji = editor->findChild<diduda::IconedButton*>(QStringLiteral("ImEditEmojiButton"));
    auto* image = editor->findChild<diduda::IconedButton*>(QStringLiteral("ImEditImageButton"));
    // All three must be found before the clicks, since the lines below dereference them.
    ASSERT_TRUE(gift && emoji && image);
    QSignalSpy gifts(editor, &ui::im::ImEditMessageWidget::sendGiftButtonClicked);
    QSignalSpy emojis(editor, &ui::im::ImEditMessageWidget::emojiButtonClicked);
    QSignalSpy images(editor, &ui::im::ImEditMessageWidget::imageButtonClicked);
    QTest::mouseClick(gift, Qt::LeftButton);
    QTest::mouseClick(emoji, Qt::LeftButton);
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_EQ(gifts.count(), 1);
    EXPECT_EQ(emojis.count(), 1);
    EXPECT_EQ(images.count(), 1);
    EXPECT_EQ(gift->accessibleName(), QStringLiteral("Send Gift (edit widget)"));
    EXPECT_EQ(emoji->toolTip(), QStringLiteral("Insert emoji or sticker"));
    EXPECT_EQ(image->toolTip(), QStringLiteral("Send a picture"));

    // Markup and entities in a peer's name must reach the tooltip unchanged, neither stripped nor
    // escaped.
    editor->setPeerName(QStringLiteral("<b>x</b>&amp;"));
    EXPECT_EQ(gift->toolTip(), QStringLiteral("Send <b>x</b>&amp; a Virtual Gift"));
    editor->setPeerName(QString());
    // An empty name simply leaves its place empty, which is where the two spaces come from.
    EXPECT_EQ(gift->toolTip(), QStringLiteral("Send  a Virtual Gift"));
}

// Tab leaves the conversation's box through its gift, emoji and image buttons for the window's next
// control and Shift+Tab comes back the same way; neither types a tab.
TEST_F(ImEditMessageWidgetTest, TabLeavesTheBoxAndTypesNothing)
{
    // Qt moves keyboard focus in the active window, so without this wait the Tab steps could fail
    // for reasons of timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(box()->hasFocus());
    QTest::keyClicks(box(), QStringLiteral("hi"));
    const QStringList buttons { QStringLiteral("ImEditSendGiftButton"), QStringLiteral("ImEditEmojiButton"),
        QStringLiteral("ImEditImageButton") };
    for (const QString& name : buttons) {
        // Each key goes to whichever widget has focus now, so the loop walks the chain one step at
        // a time as a user would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
    // The fourth Tab leaves the composer for the window's next control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), other);
    for (int i = buttons.size() - 1; i >= 0; --i) {
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), buttons[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), box());
    // Compared as plain text after the whole round trip, so a tab character typed on the way out
    // or back would show.
    EXPECT_EQ(box()->toPlainText(), QStringLiteral("hi"));
}

} // namespace

#include "diduda/PlainText.h"
#include "ui/im/BlockedScreen.h"
#include "ui/widgets/PixmapWidget.h"

namespace {

TEST(BlockedScreenTest, IconTextsAndTheUnblockButton)
{
    ui::im::BlockedScreen screen;
    screen.resize(500, 400);
    screen.show();
    auto* icon = screen.findChild<ui::widgets::PixmapWidget*>(QStringLiteral("BlockedScreen_Icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    // Dividing by the pixel ratio gives the logical size: at a ratio of 2 the pixmap must be 100
    // by 100 pixels to pass as 50 by 50.
    EXPECT_EQ(icon->pixmap().size() / icon->pixmap().devicePixelRatio(), QSize(50, 50));
    auto* title = screen.findChild<diduda::PlainText*>(QStringLiteral("BlockedScreen_Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("YOU BLOCKED THIS USER."));
    EXPECT_LE(title->maximumWidth(), 300);
    auto* button = screen.findChild<diduda::FlatButton*>(QStringLiteral("BlockedScreen_Unblock"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("CLICK TO UNBLOCK"));
    QSignalSpy unblock(&screen, &ui::im::BlockedScreen::unblockButtonClicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(unblock.count(), 1);
    // The icon sits 13 above the title.
    EXPECT_EQ(title->geometry().top() - icon->geometry().bottom() - 1, 13);
}

} // namespace
