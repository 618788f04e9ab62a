/*
 * Opens the context menus of the online and recent section titles and checks which entries are
 * ticked for given settings and which signal a choice emits. A helper queues a callback, opens the
 * menu through the function it is given, and lets the callback collect the ticked entries and act
 * while the menu's loop runs. Entries are matched by object name, so those names are part of what
 * is tested, not the visible texts.
 */
#include "ui/contact_list/SectionTitleMenus.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ui::contact_list;

namespace {

// Inside the menu's loop: the checked entries' object names, then a choice by object name (or Escape).
QStringList titleMenuChecked(const std::function<void()>& popup, const QString& choose = {})
{
    QStringList checked;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isChecked())
                checked << action->objectName();
            // The empty check matters: an entry without an object name, such as a separator, would
            // otherwise match an empty choice and be triggered instead of the Escape press.
            if (!choose.isEmpty() && action->objectName() == choose)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
        else
            QTest::keyClick(menu, Qt::Key_Escape);
        // Closes the menu in case the trigger left it open; a call on a closed menu does no harm.
        menu->close();
    });
    popup();
    return checked;
}

TEST(SectionTitleMenusTest, OnlineMenuChecksTheStateAndEmitsTheChoice)
{
    QWidget parent;
    OnlineNodeContextMenu menu(&parent);
    QSignalSpy recently(&menu, &OnlineNodeContextMenu::recentlySortingActionTriggered);
    QSignalSpy all(&menu, &OnlineNodeContextMenu::allZulsShowActionTriggered);
    // The first argument picks between all and online only, the second the sorting. True and 1
    // tick two entries, one from each group, and the ticks are read before the choice is
    // triggered.
    EXPECT_EQ(titleMenuChecked([&] { menu.popup(true, 1, QPoint(5, 5)); },
                  QStringLiteral("ContactListWidget_OnlineContextMenu_RecentlyOnlineItem")),
        QStringList({ "ContactListWidget_OnlineContextMenu_AllZulsItem",
            "ContactListWidget_OnlineContextMenu_AlphabeticallyItem" }));
    EXPECT_EQ(recently.count(), 1);
    // A sorting value of 7 belongs to no entry, so only the online-only entry is ticked.
    EXPECT_EQ(titleMenuChecked([&] { menu.popup(false, 7, QPoint(5, 5)); },
                  QStringLiteral("ContactListWidget_OnlineContextMenu_AllZulsItem")),
        QStringList({ "ContactListWidget_OnlineContextMenu_OnlineOnlyItem" }));
    EXPECT_EQ(all.count(), 1);
    // An entry already checked emits again; Escape emits nothing.
    titleMenuChecked([&] { menu.popup(true, 0, QPoint(5, 5)); },
        QStringLiteral("ContactListWidget_OnlineContextMenu_AllZulsItem"));
    EXPECT_EQ(all.count(), 2);
    titleMenuChecked([&] { menu.popup(true, 0, QPoint(5, 5)); });
    // Two choices of all plus one of recently make 3; the Escape just before must not raise the
    // sum.
    EXPECT_EQ(all.count() + recently.count(), 3);
}

TEST(SectionTitleMenusTest, RecentMenuChecksTheWindowAndClearIsNeverChecked)
{
    QWidget parent;
    RecentNodeContextMenu menu(&parent);
    QSignalSpy clear(&menu, &RecentNodeContextMenu::clearRecentsActionTriggered);
    QSignalSpy unread(&menu, &RecentNodeContextMenu::recentUnreadActionTriggered);
    // Window values are not in menu order: 3 is unread only, 0 to 2 are day, week and month, and 4
    // is all. The 9 has no entry, so its null name stands for no tick at all.
    const QVector<QPair<int, QString>> table { { 3, "ContactListWidget_RecentsContextMenu_UnreadOnlyItem" },
        { 0, "ContactListWidget_RecentsContextMenu_DayItem" },
        { 1, "ContactListWidget_RecentsContextMenu_WeekItem" },
        { 2, "ContactListWidget_RecentsContextMenu_MonthItem" },
        { 4, "ContactListWidget_RecentsContextMenu_AllItem" }, { 9, QString() } };
    for (const auto& [window, name] : table) {
        const QStringList checked = titleMenuChecked([&] { menu.popup(window, QPoint(5, 5)); });
        EXPECT_EQ(checked, name.isEmpty() ? QStringList() : QStringList({ name })) << window;
    }
    // Clear is an action and not a window: it emits its own signal once and leaves the unread one
    // silent, here with the week window ticked.
    titleMenuChecked([&] { menu.popup(1, QPoint(5, 5)); },
        QStringLiteral("ContactListWidget_RecentsContextMenu_ClearItem"));
    EXPECT_EQ(clear.count(), 1);
    EXPECT_EQ(unread.count(), 0);
}

} // namespace
