/*
 * Exercises the line and text edits through real Qt events, a shared clipboard and rendered
 * pixels. The menu tests put the clipboard in a known state first, then let contextMenuOf open the
 * menu and hand back its entries split by enablement. The placement and colour tests draw a widget
 * into an image and compare positions or single pixels, with a hand-driven clock where a change
 * may be animated. The remaining tests send commands through the listener broadcast and look at
 * what the edits and listeners did with them. The clipboard outlives each test, so tests that read
 * it write to it first.
 */
#include "diduda/AnimationClock.h"

#include "diduda/EditEventListener.h"
#include "diduda/LineEdit.h"
#include "diduda/TextEdit.h"
#include "diduda/base/Presets.h"
#include "support/TypedTextSpan.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using diduda::EditCommand;
using diduda::EditEventListener;
using diduda::LineEdit;
using diduda::TextEdit;

namespace {

struct MenuEntries
{
    // Texts in menu order; the tests compare this list as a whole, so a reordered menu fails too.
    QStringList enabled;
    QStringList disabled;
};

// Opens the widget's context menu, reads its entries, runs `whileOpen` on the open menu, closes it.
MenuEntries contextMenuOf(QWidget* widget, const std::function<void(QMenu*)>& whileOpen = {})
{
    MenuEntries entries;
    // Queued before the event is sent, because a menu that runs its own event loop holds sendEvent
    // until it closes. The reading has to happen inside that loop, while `entries` is still alive.
    QTimer::singleShot(0, [&entries, whileOpen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open both lists stay empty, which a caller can tell from a menu whose
        // entries are all disabled.
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            (action->isEnabled() ? entries.enabled : entries.disabled) << action->text();
        }
        // Runs after the entries are recorded, so an action triggered here cannot change what the
        // caller gets back.
        if (whileOpen)
            whileOpen(menu);
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    return entries;
}

// Cleared and EmptyText are separate states because the edits treat them differently: the line
// edit offers Paste for EmptyText but not for Cleared, and the text edit does not offer it for
// EmptyText.
enum class Clipboard { Cleared, EmptyText, Text };

void setClipboard(Clipboard state)
{
    QClipboard* clipboard = QApplication::clipboard();
    // Removes what an earlier test left behind; for Cleared this is the whole job.
    clipboard->clear();
    if (state == Clipboard::EmptyText)
        clipboard->setText(QLatin1String(""));
    else if (state == Clipboard::Text)
        clipboard->setText(QStringLiteral("pasted"));
}

struct LineEditMenuCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters googletest accepts there.
    const char* name;
    bool password;
    bool selected;
    Clipboard clipboard;
    QString text;
    QStringList enabled;
};

class LineEditMenus : public ::testing::TestWithParam<LineEditMenuCase>
{
};

TEST_P(LineEditMenus, EntriesFollowSelectionEchoModeClipboardAndText)
{
    const LineEditMenuCase& c = GetParam();
    LineEdit edit(c.text);
    if (c.password)
        edit.setEchoMode(QLineEdit::Password);
    if (c.selected)
        edit.selectAll();
    // Must come before the menu is opened, since the Paste entry is judged by the clipboard of
    // that moment.
    setClipboard(c.clipboard);
    const MenuEntries entries = contextMenuOf(&edit);
    EXPECT_EQ(entries.enabled, c.enabled);
    // Cut, Copy, Paste, Delete and Select All, enabled or not. The NothingAtAll row needs this
    // check: its empty expected list would also match a menu that never opened.
    EXPECT_EQ(entries.enabled.size() + entries.disabled.size(), 5);
}

// PasswordSelection has both a selection and clipboard text, yet Cut and Copy stay disabled, so
// the masked text cannot leave through the clipboard. Selection shows the reverse: everything but
// Paste, as the clipboard is cleared.
INSTANTIATE_TEST_SUITE_P(Table, LineEditMenus,
    ::testing::Values(LineEditMenuCase { "PasswordSelection", true, true, Clipboard::Text, "secret",
                          { "Paste", "Delete", "Select All" } },
        LineEditMenuCase { "Selection", false, true, Clipboard::Cleared, "words",
            { "Cut", "Copy", "Delete", "Select All" } },
        LineEditMenuCase { "NoSelectionEmptyClipboardText", false, false, Clipboard::EmptyText, "words",
            { "Paste", "Select All" } },
        LineEditMenuCase { "NothingAtAll", false, false, Clipboard::Cleared, "", {} }),
    [](const auto& info) { return std::string(info.param.name); });

// Where a field draws what is typed, by the direction it reads and the way its text is shown.
struct TypedTextPlaceCase
{
    const char* name;
    QLineEdit::EchoMode echo;
    Qt::LayoutDirection reads;
    bool madeInside; // made inside a window of that direction, rather than turned to it later
    bool maskFirst; // masked before it reads that way
    // True when the gap right of the drawn text is the smaller one.
    bool atTheRight;
};

class LineEditTypedTextPlace : public ::testing::TestWithParam<TypedTextPlaceCase>
{
};

// The two flags vary the order of three steps: making the field, turning the window and masking.
// MaskedAfterTurning, for example, makes the field, turns the window right to left, and only then
// sets the echo mode. Each order must end with the text on the same side.
TEST_P(LineEditTypedTextPlace, DotsStartWhereTheFieldReadsFromAndWordsWhereTheirLettersDo)
{
    const TypedTextPlaceCase& c = GetParam();
    QWidget window;
    window.resize(300, 40);
    if (c.madeInside)
        window.setLayoutDirection(c.reads);
    auto* edit = new LineEdit(&window);
    edit->setGeometry(0, 0, 300, 40);
    // Focused and unfocused backgrounds get the same white, so the contrast with the black text
    // does not depend on whether the field has focus.
    edit->setBackgroundColors(diduda::StateColors(Qt::white));
    edit->setFocusedBackgroundColors(diduda::StateColors(Qt::white));
    edit->setTextColors(diduda::StateColors(Qt::black));
    if (c.maskFirst)
        edit->setEchoMode(c.echo);
    if (!c.madeInside)
        window.setLayoutDirection(c.reads);
    if (!c.maskFirst)
        edit->setEchoMode(c.echo);
    QTest::keyClicks(edit, QStringLiteral("secret"));
    window.show();
    QCoreApplication::processEvents();
    const TypedTextSpan drawn = typedTextSpan(edit);
    // Stops here when nothing was drawn, because the gaps compared below would mean nothing.
    ASSERT_TRUE(drawn.drawn());
    EXPECT_EQ(drawn.gapAtTheRight() < drawn.gapAtTheLeft(), c.atTheRight)
        << "drawn " << drawn.left << ".." << drawn.right << " of " << drawn.width;
    // Back the other way, it follows.
    window.setLayoutDirection(c.reads == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    QCoreApplication::processEvents();
    const TypedTextSpan back = typedTextSpan(edit);
    // PasswordEchoOnEdit counts as masked too. Masked text changes sides with the window, while
    // the Latin word stays on the left in both directions.
    const bool masked = c.echo != QLineEdit::Normal;
    EXPECT_EQ(back.gapAtTheRight() < back.gapAtTheLeft(), masked ? !c.atTheRight : c.atTheRight);
}

INSTANTIATE_TEST_SUITE_P(Table, LineEditTypedTextPlace,
    ::testing::Values(
        TypedTextPlaceCase { "PasswordLeftToRight", QLineEdit::Password, Qt::LeftToRight, false, true, false },
        TypedTextPlaceCase { "PasswordTurnedRightToLeft", QLineEdit::Password, Qt::RightToLeft, false, true, true },
        TypedTextPlaceCase { "PasswordMadeRightToLeft", QLineEdit::Password, Qt::RightToLeft, true, false, true },
        TypedTextPlaceCase { "MaskedAfterTurning", QLineEdit::Password, Qt::RightToLeft, false, false, true },
        TypedTextPlaceCase { "MaskedWhileEditing", QLineEdit::PasswordEchoOnEdit, Qt::RightToLeft, true, true, true },
        // A Latin word reads left to right whatever the window.
        TypedTextPlaceCase { "LatinWordRightToLeft", QLineEdit::Normal, Qt::RightToLeft, false, true, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextEditMenu, EntriesAndDeleteLeavesTheClipboardAlone)
{
    TextEdit edit;
    edit.setPlainText(QStringLiteral("some text"));
    setClipboard(Clipboard::EmptyText);
    // A scroll area takes mouse context-menu events through its viewport.
    MenuEntries entries = contextMenuOf(edit.viewport());
    EXPECT_EQ(entries.enabled, QStringList({ "Select All" }));

    setClipboard(Clipboard::Text);
    edit.selectAll();
    // Delete is triggered from inside the open menu, the way a user would choose it.
    entries = contextMenuOf(edit.viewport(), [](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->text() == "Delete")
                action->trigger();
        }
    });
    EXPECT_EQ(entries.enabled, QStringList({ "Cut", "Copy", "Paste", "Delete", "Select All" }));
    EXPECT_TRUE(edit.toPlainText().isEmpty());
    // Tells Delete from Cut: a Cut would have replaced "pasted" with "some text".
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("pasted"));
}

// Makes the protected paste handler callable, so a test can pass in its own mime data without
// going through the clipboard.
class PastingTextEdit : public TextEdit
{
public:
    using TextEdit::insertFromMimeData;
};

TEST(TextEdit, PastesPlainTextOnly)
{
    PastingTextEdit edit;
    QMimeData html;
    html.setHtml(QStringLiteral("<b>bold</b> <img src=\"x.png\">"));
    html.setText(QStringLiteral("bold"));
    edit.insertFromMimeData(&html);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("bold"));
    QTextCursor cursor(edit.document());
    // A cursor's charFormat describes the character before it, so position 2 reads the format of
    // the "o" in "bold".
    cursor.setPosition(2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    // Data with an image and no text must leave the document as it was.
    QMimeData image;
    image.setImageData(QImage(4, 4, QImage::Format_ARGB32));
    edit.insertFromMimeData(&image);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("bold"));
}

// Shows two edits in an active window with the focus on the second, so a test can tell the focused
// edit from its neighbour.
class FocusWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installing the layout on the window makes the window the parent of both edits, which
        // then deletes them.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        // A widget only reports focus while its window is active, so this comes before setFocus.
        // The assertion below keeps the test body from running without it.
        QApplication::setActiveWindow(&window);
        second->setFocus();
        ASSERT_TRUE(second->hasFocus());
    }

    QWidget window;
    LineEdit* first = new LineEdit(QStringLiteral("first"));
    LineEdit* second = new LineEdit(QStringLiteral("second"));
};

TEST_F(FocusWindow, BroadcastReachesOnlyTheFocusedEdit)
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Both edits are selected, so a Delete that reached the first one would show as lost text.
    first->selectAll();
    second->selectAll();
    EditEventListener::broadcast(EditCommand::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("second"));
    EditEventListener::broadcast(EditCommand::Delete);
    EXPECT_EQ(second->text(), QString());
    EXPECT_EQ(first->text(), QStringLiteral("first"));
    // Puts back what Copy took: the clipboard still holds "second" because Delete did not touch
    // it.
    EditEventListener::broadcast(EditCommand::Paste);
    EXPECT_EQ(second->text(), QStringLiteral("second"));
    // A value outside the commands used here; the test asks only that the call returns.
    EditEventListener::broadcast(static_cast<EditCommand>(9));
}

TEST_F(FocusWindow, NewFocusedBorderColoursShowAtOnce)
{
    // Never advanced in this test, so a colour that faded in would still show its old value.
    testdiduda::ManualAnimationClock clock;
    second->resize(120, 30);
    second->setFocusedBorderColors(diduda::StateColors(Qt::red));
    QImage image(second->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    second->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // The middle of the top edge, away from the corners. The second edit has focus from SetUp, so
    // the focused colours apply.
    EXPECT_EQ(image.pixelColor(60, 0), QColor(Qt::red));

    second->setBorderVisible(false);
    second->setFocusedBackgroundColors(diduda::StateColors(Qt::blue));
    image.fill(Qt::transparent);
    second->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Without a border the background has to reach the outermost pixels, checked at the top and at
    // the left edge.
    EXPECT_EQ(image.pixelColor(60, 0), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(0, 15), QColor(Qt::blue));
}

TEST(LineEdit, HoverMovesTheBorderOver100Milliseconds)
{
    testdiduda::ManualAnimationClock clock;
    LineEdit edit;
    edit.resize(120, 30);
    edit.setBorderColors(diduda::inputBorderColors());
    // Leaves the border as the only paint on the sampled pixel, so its alpha can be compared
    // exactly.
    edit.setBackgroundColors(diduda::StateColors(Qt::transparent));
    // Draws into a fresh transparent image at each call; reusing one would add the translucent
    // border on top of itself.
    const auto borderPixel = [&edit] {
        QImage image(edit.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        edit.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image.pixelColor(60, 0);
    };
    EXPECT_EQ(borderPixel(), QColor(0, 0, 0, 39));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&edit, &enter);
    // Covers the whole transition in one step: alpha goes from 39 to 76.
    clock.advance(100);
    EXPECT_EQ(borderPixel(), QColor(0, 0, 0, 76));
    edit.setEnabled(false);
    clock.advance(100);
    EXPECT_EQ(borderPixel(), QColor(0, 0, 0, 18));
    edit.setEnabled(true);
    clock.advance(100);
    EXPECT_EQ(borderPixel(), QColor(0, 0, 0, 39)); // mode 0 until the pointer enters again
}

// The mode stays 2 for an invalid edit while the visual part goes from Normal to Hover to
// Disabled. No leave event is sent, so the last step shows that disabled outranks hover.
TEST(TextEdit, StateFromFocusInvalidHoverAndEnablement)
{
    testdiduda::ManualAnimationClock clock;
    TextEdit edit;
    edit.setInvalid(true);
    EXPECT_EQ(edit.colorState(), diduda::ButtonState(2, diduda::base::VisualState::Normal));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&edit, &enter);
    EXPECT_EQ(edit.colorState(), diduda::ButtonState(2, diduda::base::VisualState::Hover));
    edit.setEnabled(false);
    EXPECT_EQ(edit.colorState(), diduda::ButtonState(2, diduda::base::VisualState::Disabled));
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A listener that destroys another listener while the command goes round.
struct DeletingListener : EditEventListener
{
    void onEditCommand(const EditCommand&) override
    {
        ++calls;
        delete victim;
        // The listener is called again by the second broadcast, where deleting a null pointer does
        // nothing.
        victim = nullptr;
    }
    EditEventListener* victim = nullptr;
    int calls = 0;
};

struct CountingListener : EditEventListener
{
    // Keeps the commands as numbers in order of arrival, so missed and repeated deliveries both
    // show.
    void onEditCommand(const EditCommand& command) override { commands << static_cast<int>(command); }
    QList<int> commands;
};

TEST(EditEventListener, BroadcastSurvivesAListenerDeletingAnother)
{
    DeletingListener killer;
    // On the heap because the killer deletes it during the first broadcast; the test must not
    // delete it again.
    auto* victim = new CountingListener();
    killer.victim = victim;
    CountingListener after;
    EditEventListener::registerListener(&after); // registered twice: still once in the list
    EditEventListener::broadcast(EditCommand::SelectAll);
    EXPECT_EQ(killer.calls, 1);
    EXPECT_EQ(after.commands, QList<int>({ 4 }));
    // A second round after the deletion: the destroyed listener must be gone from the list, and
    // `after` gets this command once as well.
    EditEventListener::broadcast(EditCommand::Cut);
    EXPECT_EQ(after.commands, QList<int>({ 4, 2 }));
}

} // namespace
