// Nicknames and room names are the service's text: wherever a conversation window shows one
// (the header's tool tips, status line and room button, the editor's gift tool tip, the menu's
// name entries, the slider's title) it must read exactly as typed, never as markup or as a menu
// shortcut.

#include "ui/im/ImEditMessageWidget.h"
#include "ui/im/ImWidgetContextMenu.h"
#include "ui/im/ImWidgetTopPanel.h"
#include "ui/sliders/CustomSliderWidget.h"

#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "diduda/menu/TextAction.h"
#include "ui/widgets/Avatar.h"
#include "ui/widgets/StatusMessageWidget.h"

#include "support/OthersText.h"
#include "support/ShownToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>

namespace {

using testsupport::shownLabelText;
using testsupport::shownToolTip;

// Sends names that look like markup, entities or menu shortcuts through the header, the editor,
// the slider and the menu, and compares what is displayed, not just what was set. Tool tips are
// read as shown, labels through their document's plain text, and menu entries through the widget
// found at each entry's place. menu.show() returns only once the menu has closed, so the menu
// tests queue a timer beforehand that reads and closes it from inside. These names must come back
// exactly as typed; the texts of hostileTexts() are compared with their visible form.
const char* const hostileNames[] = { "<b>x</b>", "a&b", "<img src=x>", "&lt;i&gt;y", "Tom & Jerry &amp; co" };

// Plain text is what tells the two readings apart: "<b>x</b>" taken as markup would come back as
// "x". A missing label gives a text that none of the expected names match, so the comparison fails
// instead of crashing.
QString shownPlainText(const diduda::PlainText* text)
{
    return text ? text->document()->toPlainText() : QStringLiteral("<no label>");
}

TEST(ImPlainNames, HeaderAndEditorShowNamesAsTyped)
{
    QWidget window;
    window.move(0, 0);
    window.resize(700, 200);
    auto* header = new ui::im::ImWidgetTopPanel(&window);
    header->setGeometry(0, 0, 700, 53);
    // Switched on by hand because the call button's tool tip is among those read below.
    header->setCallButtonVisible(true);
    auto* editor = new ui::im::ImEditMessageWidget(&window);
    // Placed below the header's 53 px, so neither widget covers the other when its tool tips are
    // asked for.
    editor->setGeometry(0, 60, 700, 140);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* picture = header->findChild<ui::widgets::Avatar*>(QStringLiteral("IM_AvatarIcon"));
    auto* room = header->findChild<diduda::FlatButton*>(QStringLiteral("IM_StatusRoomMessageLabel"));
    auto* status
        = header->findChild<ui::widgets::StatusMessageWidget*>(QStringLiteral("IM_StatusMessageLabel"));
    auto* gift = editor->findChild<diduda::IconedButton*>(QStringLiteral("ImEditSendGiftButton"));
    ASSERT_TRUE(picture && room && status && gift);
    const auto button = [header](const char* name) {
        return header->findChild<diduda::IconedButton*>(QString::fromLatin1(name));
    };
    // The same widgets serve all the names, so each round also checks that the new name replaces
    // the previous one.
    for (const char* hostile : hostileNames) {
        const QString name = QString::fromUtf8(hostile);
        header->setDisplayName(name);
        // A peer in a room shows the room's name on the status line.
        header->setStatusMessage(1, name);
        header->setRoomStatus(name);
        editor->setPeerName(name);
        // Builds the expected sentence by plain substitution, with no escaping: "Call %1" and
        // "a&b" give "Call a&b", and "%1" alone gives the name itself. std::string makes a failure
        // print readably.
        const auto expect
            = [name](const char* text) { return QString::fromUtf8(text).arg(name).toStdString(); };
        EXPECT_EQ(shownToolTip(picture), expect("View %1's profile and pictures"));
        EXPECT_EQ(shownToolTip(button("IM_AudioButton")), expect("Call %1"));
        EXPECT_EQ(shownToolTip(button("IM_AddZulButton")), expect("Add %1 to your Zul list"));
        EXPECT_EQ(shownToolTip(button("IM_GiftButton")), expect("Send %1 a Virtual Gift"));
        EXPECT_EQ(shownToolTip(gift), expect("Send %1 a Virtual Gift"));
        EXPECT_EQ(room->text().toStdString(), expect("%1"));
        // The button's text and the label that draws it are checked apart, as the text can be
        // right while the label still reads it as markup.
        EXPECT_EQ(shownPlainText(room->findChild<diduda::PlainText*>()).toStdString(), expect("%1"));
        EXPECT_EQ(shownPlainText(status->findChild<diduda::PlainText*>()).toStdString(), expect("%1"));
    }
}

// Control characters and a direction override in the peer's name: gone from every tool tip, and
// the override kept inside the name, so the words of the tip around it read as written.
TEST(ImPlainNames, HeaderAndEditorToolTipsKeepControlsAndOverridesInTheName)
{
    QWidget window;
    window.move(0, 0);
    window.resize(700, 200);
    auto* header = new ui::im::ImWidgetTopPanel(&window);
    header->setGeometry(0, 0, 700, 53);
    header->setCallButtonVisible(true);
    auto* editor = new ui::im::ImEditMessageWidget(&window);
    editor->setGeometry(0, 60, 700, 140);
    window.show();
    // Tool tips are read from widgets on screen, so the window has to be exposed first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* picture = header->findChild<ui::widgets::Avatar*>(QStringLiteral("IM_AvatarIcon"));
    auto* gift = editor->findChild<diduda::IconedButton*>(QStringLiteral("ImEditSendGiftButton"));
    ASSERT_TRUE(picture && gift);
    const auto button = [header](const char* name) {
        return header->findChild<diduda::IconedButton*>(QString::fromLatin1(name));
    };
    for (const testsupport::HostileText& hostile : testsupport::hostileTexts()) {
        // Names the row in each failure below, where the text itself might not print legibly.
        SCOPED_TRACE(hostile.label);
        header->setDisplayName(hostile.text);
        editor->setPeerName(hostile.text);
        // Passes the sentence with its %1 still in place, so that the words around the name can be
        // told from the name when the tip is judged.
        const auto shows = [&hostile](QWidget* widget, const char* sentence) {
            return testsupport::shownAsOthersText(
                QString::fromStdString(shownToolTip(widget)), QString::fromUtf8(sentence), hostile.visible);
        };
        EXPECT_TRUE(shows(picture, "View %1's profile and pictures"));
        EXPECT_TRUE(shows(button("IM_AudioButton"), "Call %1"));
        EXPECT_TRUE(shows(button("IM_AddZulButton"), "Add %1 to your Zul list"));
        EXPECT_TRUE(shows(button("IM_GiftButton"), "Send %1 a Virtual Gift"));
        EXPECT_TRUE(shows(gift, "Send %1 a Virtual Gift"));
    }
}

TEST(ImPlainNames, SliderTitlesShowNamesAsTyped)
{
    for (const char* hostile : hostileNames) {
        const QString name = QString::fromUtf8(hostile);
        // A new card for each name, since the title is handed over at construction.
        ui::sliders::CustomSliderWidget card(name, QStringLiteral("hi"), QPixmap(), QPixmap());
        auto* title = card.findChild<QLabel*>(QStringLiteral("CustomSliderWidget_Title"));
        ASSERT_NE(title, nullptr) << hostile;
        EXPECT_EQ(shownLabelText(title).toStdString(), name.toStdString());
    }
}

// What one showing of the menu gave: the label text of each text entry, with separators left out,
// and how many of the block, unblock and report signals were raised.
struct ShownMenu
{
    QStringList texts;
    int choices = 0;
};

// Shows the menu with the peer's name, reads what each entry's label shows, then types the key that
// the name's "&" would make a shortcut of; the menu must not take it as a choice.
// With one name entry only, since the toolkit triggers a shortcut at once only when no other entry
// shares its key.
ShownMenu showImMenuNaming(const QString& name, const QString& key)
{
    ui::im::ImWidgetContextMenu menu;
    ui::im::ImWidgetContextMenu::Options options;
    options.displayName = name;
    // With a key to type, both block entries are left out, so that Report is the only entry with
    // the name in it. Without one, all three name entries are shown and read.
    options.blockVisible = key.isEmpty();
    options.unblockVisible = key.isEmpty();
    options.reportVisible = true;
    ShownMenu shown;
    QSignalSpy blocks(&menu, &ui::im::ImWidgetContextMenu::blockUserActionTriggered);
    QSignalSpy unblocks(&menu, &ui::im::ImWidgetContextMenu::unblockUserActionTriggered);
    QSignalSpy reports(&menu, &ui::im::ImWidgetContextMenu::reportActionTriggered);
    // Queued before the menu opens, so it runs in the menu's own event loop. Capturing `shown` by
    // reference holds because show() does not return before the menu is closed.
    QTimer::singleShot(0, [&shown, key] {
        auto* window = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a popup the texts stay empty, and the caller's comparison fails.
        if (!window)
            return;
        for (QAction* action : window->actions()) {
            if (!qobject_cast<diduda::menu::TextAction*>(action))
                continue;
            // Looks up the widget drawn at the entry's centre, since the action's own text does
            // not tell how its row displays it.
            QWidget* frame = window->childAt(window->actionGeometry(action).center());
            shown.texts << shownPlainText(frame ? frame->findChild<diduda::PlainText*>() : nullptr);
        }
        if (!key.isEmpty())
            QTest::keyClick(window, key.at(0).toLatin1());
        // A key taken as a shortcut would already have closed the menu, so it is closed here only
        // while it is still the active popup. Left open, it would keep show() from returning.
        if (QApplication::activePopupWidget() == window)
            window->close();
    });
    QWidget parent;
    parent.show();
    menu.show(options, QPoint(600, 100), &parent);
    // Counted after show() has returned, so a choice made by the key is included.
    shown.choices = blocks.count() + unblocks.count() + reports.count();
    return shown;
}

TEST(ImPlainNames, MenuEntriesShowNamesAsTypedAndMakeNoShortcut)
{
    struct Row
    {
        const char* name;
        const char* key;
    };
    // The key is the letter behind the first single "&": "b" for "a&b", "l" for "&lt;i&gt;y". "Tom
    // & Jerry" has a space there, and "Q&&A" tests that a doubled "&" is not folded into one.
    const Row rows[] = { { "<b>x</b>", "" }, { "a&b", "b" }, { "<img src=x>", "" }, { "&lt;i&gt;y", "l" },
        { "Tom & Jerry &amp; co", "" }, { "Q&&A", "" } };
    for (const Row& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        // "Clear history" is expected too, because the menu offers it whatever the options are.
        EXPECT_EQ(showImMenuNaming(name, QString()).texts.join(QLatin1Char('|')).toStdString(),
            QStringLiteral("Clear history|Block %1|Unblock %1|Report %1").arg(name).toStdString());
        // A second showing with a single name entry, to type the key that must choose nothing.
        if (*row.key) {
            const ShownMenu typed = showImMenuNaming(name, QString::fromLatin1(row.key));
            EXPECT_EQ(typed.texts.join(QLatin1Char('|')).toStdString(),
                QStringLiteral("Clear history|Report %1").arg(name).toStdString());
            EXPECT_EQ(typed.choices, 0) << row.name;
        }
    }
}

// The menu's name entries hold one line each: no control, line break or override that reaches
// past the name, in the entry's text and in what its row shows.
TEST(ImPlainNames, MenuEntriesKeepControlsAndOverridesInTheName)
{
    auto rows = testsupport::hostileTexts();
    // Added to the local list only. A line break must become one space, so that the entry stays on
    // one line.
    rows.append({ "line break", QStringLiteral("one\ntwo"), QStringLiteral("one two") });
    for (const testsupport::HostileText& hostile : rows) {
        SCOPED_TRACE(hostile.label);
        ui::im::ImWidgetContextMenu menu;
        ui::im::ImWidgetContextMenu::Options options;
        options.displayName = hostile.text;
        // Unblock is left out, which makes three entries, matching the sentences below in number
        // and order.
        options.blockVisible = true;
        options.reportVisible = true;
        QStringList actionTexts;
        QStringList shownTexts;
        // The lists, like the menu, outlive the callback, because menu.show() below waits for the
        // popup to close.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!window)
                return;
            for (QAction* action : window->actions()) {
                if (!qobject_cast<diduda::menu::TextAction*>(action))
                    continue;
                QWidget* frame = window->childAt(window->actionGeometry(action).center());
                // "&&" is how a menu entry's text holds a shown "&".
                actionTexts << action->text().replace(QLatin1String("&&"), QLatin1String("&"));
                shownTexts << shownPlainText(frame ? frame->findChild<diduda::PlainText*>() : nullptr);
            }
            window->close();
        });
        QWidget parent;
        parent.show();
        menu.show(options, QPoint(600, 100), &parent);
        const QStringList sentences
            = { QStringLiteral("Clear history"), QStringLiteral("Block %1"), QStringLiteral("Report %1") };
        // Guards the at(i) calls below, and also catches a menu that never opened, where both
        // lists are empty. The two lists grow together, so one check covers both.
        ASSERT_EQ(actionTexts.size(), sentences.size()) << actionTexts.join(QLatin1Char('|')).toStdString();
        // Starts at 1 because "Clear history" has no name in it.
        for (int i = 1; i < sentences.size(); ++i) {
            EXPECT_TRUE(
                testsupport::shownAsOthersText(actionTexts.at(i), sentences.at(i), hostile.visible, true));
            // The text stored in the entry and the text its row displays are held to the same
            // rule, as either could be cleaned without the other.
            EXPECT_TRUE(
                testsupport::shownAsOthersText(shownTexts.at(i), sentences.at(i), hostile.visible, true));
        }
    }
}

} // namespace
