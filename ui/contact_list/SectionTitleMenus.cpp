/*
 * Builds and runs the popup menus of two section titles. Each menu object creates its entries once
 * and keeps them, while the visible menu is created for a single popup and deleted afterwards. A
 * popup first sets the check marks from the state passed by the caller, then fills and runs the
 * menu. Choosing an entry only emits a signal; the classes here store no setting, so the caller
 * has to pass the new state next time.
 */
#include "ui/contact_list/SectionTitleMenus.h"

#include "diduda/menu/Menu.h"
#include "diduda/menu/TextAction.h"
#include "ui/helpers/Dpi.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace ui::contact_list {

namespace {

// The text is looked up in the "ContactList" context, so callers mark their literals with
// QT_TRANSLATE_NOOP in that same context for the translation tools to find them. The new entry is
// also appended to the given list, which runTitleMenu later walks.
diduda::menu::TextAction* titleMenuEntry(
    QObject* owner, const char* text, const char* objectName, QVector<diduda::menu::TextAction*>& all)
{
    auto* action = new diduda::menu::TextAction(
        QCoreApplication::translate("ContactList", text), helpers::dpiScaledX(14), owner);
    action->setObjectName(QLatin1String(objectName));
    action->setCheckable(true);
    all.append(action);
    return action;
}

// Checks one entry of an exclusive group, or none.
void checkOnly(QActionGroup* group, QAction* checked)
{
    // Exclusivity is off during the loop so that the group does not adjust checks itself while
    // each action is set. A null argument matches no action and leaves the whole group unchecked.
    // setChecked emits toggled but not triggered, so syncing the marks does not fire the signals
    // connected in the constructors.
    group->setExclusive(false);
    for (QAction* action : group->actions())
        action->setChecked(action == checked);
    group->setExclusive(true);
}

void runTitleMenu(const QVector<diduda::menu::TextAction*>& entries,
    const std::function<void(diduda::menu::Menu*)>& fill, const QPoint& position)
{
    // Entries are reused from one popup to the next, so each is told the pointer has left before
    // it appears in a new menu.
    for (auto* entry : entries)
        entry->hoverLeave();
    // Not owned by the list widget: it may go while the menu runs.
    QPointer<diduda::menu::Menu> menu = new diduda::menu::Menu(static_cast<QObject*>(nullptr));
    // Called before exec, and nothing reads the entries or the callback once exec returns; both
    // can refer to an object that was destroyed while the menu ran.
    fill(menu);
    menu->exec(position);
    // If the menu was already destroyed during exec, the QPointer is null and this delete does
    // nothing.
    delete menu.data();
}

} // namespace

class OnlineNodeContextMenuPrivate
{
public:
    QPointer<QWidget> parent;
    diduda::menu::TextAction* allZuls = nullptr;
    diduda::menu::TextAction* onlineOnly = nullptr;
    diduda::menu::TextAction* recently = nullptr;
    diduda::menu::TextAction* alphabetically = nullptr;
    QVector<diduda::menu::TextAction*> all;
    QActionGroup* showGroup = nullptr;
    QActionGroup* sortGroup = nullptr;
};

// The QObject base gets no parent here; the widget is only remembered through a QPointer.
// Destroying that widget therefore does not destroy this object, and its creator has to.
OnlineNodeContextMenu::OnlineNodeContextMenu(QWidget* parent)
    : d(std::make_unique<OnlineNodeContextMenuPrivate>())
{
    d->parent = parent;
    d->allZuls = titleMenuEntry(this, QT_TRANSLATE_NOOP("ContactList", "All Zuls"), "ContactListWidget_OnlineContextMenu_AllZulsItem", d->all);
    d->onlineOnly
        = titleMenuEntry(this, QT_TRANSLATE_NOOP("ContactList", "Online Only"), "ContactListWidget_OnlineContextMenu_OnlineOnlyItem", d->all);
    d->recently = titleMenuEntry(
        this, QT_TRANSLATE_NOOP("ContactList", "Recently Online"), "ContactListWidget_OnlineContextMenu_RecentlyOnlineItem", d->all);
    d->alphabetically = titleMenuEntry(
        this, QT_TRANSLATE_NOOP("ContactList", "Alphabetically"), "ContactListWidget_OnlineContextMenu_AlphabeticallyItem", d->all);
    for (auto* entry : d->all)
        entry->setContentsMargins(helpers::dpiScaledMargins(QMargins(20, 5, 22, 5)));
    // Two separate groups, because the show choice and the sort choice are independent; in a
    // single exclusive group, picking a sort order would clear the show mark.
    d->showGroup = new QActionGroup(this);
    d->showGroup->addAction(d->allZuls);
    d->showGroup->addAction(d->onlineOnly);
    d->sortGroup = new QActionGroup(this);
    d->sortGroup->addAction(d->recently);
    d->sortGroup->addAction(d->alphabetically);
    connect(d->allZuls, &QAction::triggered, this, &OnlineNodeContextMenu::allZulsShowActionTriggered);
    connect(d->onlineOnly, &QAction::triggered, this, &OnlineNodeContextMenu::onlineOnlyShowActionTriggered);
    connect(d->recently, &QAction::triggered, this, &OnlineNodeContextMenu::recentlySortingActionTriggered);
    connect(d->alphabetically, &QAction::triggered, this,
        &OnlineNodeContextMenu::alphabeticalSortingActionTriggered);
}

// Defaulted here rather than in the header because the private class is complete only from this
// file on.
OnlineNodeContextMenu::~OnlineNodeContextMenu() = default;

void OnlineNodeContextMenu::popup(bool allShown, int sortCriteria, const QPoint& globalPosition)
{
    // For example, allShown true with sortCriteria 1 checks "All Zuls" and "Alphabetically". A
    // sortCriteria other than 0 or 1 leaves both sort entries unchecked.
    checkOnly(d->showGroup, allShown ? d->allZuls : d->onlineOnly);
    checkOnly(d->sortGroup,
        sortCriteria == 0       ? d->recently
            : sortCriteria == 1 ? d->alphabetically
                                : nullptr);
    runTitleMenu(
        d->all,
        [this](diduda::menu::Menu* menu) {
            // The titles are translated at each popup, whereas the entry texts were translated
            // once in the constructor.
            menu->addSeparatorTitle(QCoreApplication::translate("ContactList", "Show"));
            menu->addAction(d->allZuls);
            menu->addAction(d->onlineOnly);
            menu->addSeparator();
            menu->addSeparatorTitle(QCoreApplication::translate("ContactList", "Sort by"));
            menu->addAction(d->recently);
            menu->addAction(d->alphabetically);
        },
        globalPosition);
}

class RecentNodeContextMenuPrivate
{
public:
    QPointer<QWidget> parent;
    diduda::menu::TextAction* unread = nullptr;
    diduda::menu::TextAction* day = nullptr;
    diduda::menu::TextAction* week = nullptr;
    diduda::menu::TextAction* month = nullptr;
    // A single entry here, unlike the member of the same name in OnlineNodeContextMenuPrivate,
    // which is the list of entries; the list is called entries in this class.
    diduda::menu::TextAction* all = nullptr;
    diduda::menu::TextAction* clear = nullptr;
    QVector<diduda::menu::TextAction*> entries;
    QActionGroup* group = nullptr;
};

RecentNodeContextMenu::RecentNodeContextMenu(QWidget* parent)
    : d(std::make_unique<RecentNodeContextMenuPrivate>())
{
    d->parent = parent;
    d->unread = titleMenuEntry(
        this, QT_TRANSLATE_NOOP("ContactList", "Unread Only"), "ContactListWidget_RecentsContextMenu_UnreadOnlyItem", d->entries);
    d->day = titleMenuEntry(this, QT_TRANSLATE_NOOP("ContactList", "Today"), "ContactListWidget_RecentsContextMenu_DayItem", d->entries);
    d->week
        = titleMenuEntry(this, QT_TRANSLATE_NOOP("ContactList", "Last 7 Days"), "ContactListWidget_RecentsContextMenu_WeekItem", d->entries);
    d->month
        = titleMenuEntry(this, QT_TRANSLATE_NOOP("ContactList", "Last 30 Days"), "ContactListWidget_RecentsContextMenu_MonthItem", d->entries);
    d->all = titleMenuEntry(this, QT_TRANSLATE_NOOP("ContactList", "All"), "ContactListWidget_RecentsContextMenu_AllItem", d->entries);
    d->clear
        = titleMenuEntry(this, QT_TRANSLATE_NOOP("ContactList", "Clear Recents"), "ContactListWidget_RecentsContextMenu_ClearItem", d->entries);
    // Clearing is a command, not a state, so it loses the checkable flag set by titleMenuEntry and
    // stays out of the group below. It remains in the entries list and so still gets its hover
    // reset.
    d->clear->setCheckable(false);
    d->group = new QActionGroup(this);
    for (auto* entry : { d->unread, d->day, d->week, d->month, d->all })
        d->group->addAction(entry);
    connect(d->unread, &QAction::triggered, this, &RecentNodeContextMenu::recentUnreadActionTriggered);
    connect(d->day, &QAction::triggered, this, &RecentNodeContextMenu::recentDayActionTriggered);
    connect(d->week, &QAction::triggered, this, &RecentNodeContextMenu::recentWeekActionTriggered);
    connect(d->month, &QAction::triggered, this, &RecentNodeContextMenu::recentMonthActionTriggered);
    connect(d->all, &QAction::triggered, this, &RecentNodeContextMenu::recentAllActionTriggered);
    connect(d->clear, &QAction::triggered, this, &RecentNodeContextMenu::clearRecentsActionTriggered);
}

RecentNodeContextMenu::~RecentNodeContextMenu() = default;

void RecentNodeContextMenu::popup(int recentWindow, const QPoint& globalPosition)
{
    QAction* checked = nullptr;
    // The numbers do not follow the menu order: 3 checks "Unread Only", which is listed first,
    // while 0 checks "Today", listed second. A new window needs a case here as well as a place in
    // the group and in the fill callback; an unknown number checks nothing.
    switch (recentWindow) {
    case 0:
        checked = d->day;
        break;
    case 1:
        checked = d->week;
        break;
    case 2:
        checked = d->month;
        break;
    case 3:
        checked = d->unread;
        break;
    case 4:
        checked = d->all;
        break;
    default:
        break;
    }
    checkOnly(d->group, checked);
    runTitleMenu(
        d->entries,
        [this](diduda::menu::Menu* menu) {
            // Sets the display order of the window choices; the separator keeps the clear command
            // apart from them.
            for (auto* entry : { d->unread, d->day, d->week, d->month, d->all })
                menu->addAction(entry);
            menu->addSeparator();
            menu->addAction(d->clear);
        },
        globalPosition);
}

} // namespace ui::contact_list
