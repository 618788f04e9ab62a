#pragma once

#include <QObject>
#include <QPoint>

#include <memory>

class QWidget;

namespace ui::contact_list {

class OnlineNodeContextMenuPrivate;
class RecentNodeContextMenuPrivate;

// The Online title's menu: show all contacts or the online ones, sort by recency or by name.
class OnlineNodeContextMenu : public QObject
{
    Q_OBJECT

public:
    explicit OnlineNodeContextMenu(QWidget* parent);
    ~OnlineNodeContextMenu() override;

    void popup(bool allShown, int sortCriteria, const QPoint& globalPosition);

signals:
    void allZulsShowActionTriggered();
    void onlineOnlyShowActionTriggered();
    void alphabeticalSortingActionTriggered();
    void recentlySortingActionTriggered();

private:
    std::unique_ptr<OnlineNodeContextMenuPrivate> d;
};

// The Recent title's menu: the time window of the section, and clearing the recent list.
class RecentNodeContextMenu : public QObject
{
    Q_OBJECT

public:
    explicit RecentNodeContextMenu(QWidget* parent);
    ~RecentNodeContextMenu() override;

    // 0 today, 1 last 7 days, 2 last 30 days, 3 unread only, 4 all.
    void popup(int recentWindow, const QPoint& globalPosition);

signals:
    void recentUnreadActionTriggered();
    void recentDayActionTriggered();
    void recentWeekActionTriggered();
    void recentMonthActionTriggered();
    void recentAllActionTriggered();
    void clearRecentsActionTriggered();

private:
    std::unique_ptr<RecentNodeContextMenuPrivate> d;
};

} // namespace ui::contact_list
