#pragma once

#include "ui/widgets/BaseItemDelegate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

#include <map>
#include <vector>

namespace ui::widgets {

// A widget handed out for an item. Guarded: a view destroyed before the delegate deletes its
// widgets with the viewport without handing them back.
struct LiveItemWidget
{
    QPersistentModelIndex index;
    int kind = -1;
    QPointer<QWidget> widget;
};

struct ReleasedItemWidget
{
    qint64 releasedAt = 0;
    QPointer<QWidget> widget;
};

class BaseItemDelegatePrivate : public QObject
{
public:
    explicit BaseItemDelegatePrivate(BaseItemDelegate* q);

    qint64 now() const;
    // The first live record of the widget or the index; end() when there is none.
    std::vector<LiveItemWidget>::iterator findLive(const QWidget* widget);
    QWidget* liveWidgetOf(const QModelIndex& index);
    void dropDeadLiveRecords();

    BaseItemDelegate* q;
    std::vector<QPersistentModelIndex> selected;
    std::vector<LiveItemWidget> live;
    std::multimap<int, ReleasedItemWidget> released;
    QTimer* cleanupTimer;
    // Stamped in milliseconds and checked every two seconds: a widget goes between six and eight
    // seconds after its last use.
    const qint64 idleLimitMs = 6000;
    const int cleanupIntervalMs = 2000;
    BaseItemDelegate::Clock clock;
    QElapsedTimer steadyClock;
};

} // namespace ui::widgets
