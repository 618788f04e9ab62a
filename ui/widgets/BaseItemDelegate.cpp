/*
 * Shows model rows as real widgets, handed to the view through the delegate's editor calls, and
 * reuses them where it can. createEditor() takes a cached widget of the row's kind or has a new
 * one made, then connects it, fills it, sets its selected state and records it as live.
 * destroyEditor() disconnects the widget and moves it to the cache with a time stamp, and a
 * repeating timer deletes those left idle too long. Changes to data and selection reach live
 * widgets through itemDataChanged() and updateSelection().
 */
#include "ui/widgets/BaseItemDelegate.h"

#include "ui/widgets/BaseItemDelegate_p.h"

#include <QStyleOptionViewItem>
#include <QWidget>

#include <algorithm>

namespace ui::widgets {

BaseItemDelegatePrivate::BaseItemDelegatePrivate(BaseItemDelegate* q)
    : q(q)
    , cleanupTimer(new QTimer(q))
{
    cleanupTimer->setSingleShot(false);
    steadyClock.start();
}

// A clock set through setClock() replaces the built-in one. It has to count in milliseconds,
// because the result is compared with idleLimitMs.
qint64 BaseItemDelegatePrivate::now() const
{
    return clock ? clock() : steadyClock.elapsed();
}

std::vector<LiveItemWidget>::iterator BaseItemDelegatePrivate::findLive(const QWidget* widget)
{
    return std::find_if(
        live.begin(), live.end(), [widget](const LiveItemWidget& r) { return r.widget == widget; });
}

// Records whose widget has been deleted are passed over, so the result is a live widget or null.
QWidget* BaseItemDelegatePrivate::liveWidgetOf(const QModelIndex& index)
{
    for (const LiveItemWidget& record : live) {
        if (record.widget && record.index == index)
            return record.widget;
    }
    return nullptr;
}

void BaseItemDelegatePrivate::dropDeadLiveRecords()
{
    live.erase(std::remove_if(live.begin(), live.end(), [](const LiveItemWidget& r) { return !r.widget; }),
        live.end());
}

BaseItemDelegate::BaseItemDelegate(QObject* parent)
    : QAbstractItemDelegate(parent)
    , d(std::make_unique<BaseItemDelegatePrivate>(this))
{
    connect(d->cleanupTimer, &QTimer::timeout, this, &BaseItemDelegate::purgeIdleItemWidgets);
}

BaseItemDelegate::~BaseItemDelegate()
{
    // Live widgets belong to their parents; only the cache is ours.
    for (auto& entry : d->released)
        delete entry.second.widget.data();
    d->released.clear();
}

// Draws nothing, since the item widgets show the rows.
void BaseItemDelegate::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const { }

QSize BaseItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return itemSizeHint(option, index);
}

QWidget* BaseItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int kind = itemWidgetKind(index);
    QWidget* widget = nullptr;
    // Cached widgets deleted behind our back are skipped.
    for (auto it = d->released.find(kind); it != d->released.end() && it->first == kind;) {
        QWidget* candidate = it->second.widget;
        // Each candidate leaves the cache, usable or not, so dead entries are cleared on the way;
        // erase() returns the next valid iterator.
        it = d->released.erase(it);
        if (candidate) {
            widget = candidate;
            break;
        }
    }
    if (widget) {
        widget->setParent(parent);
        // setParent() hides a widget, so a reused one has to be shown again.
        widget->show();
    } else {
        widget = createItemWidget(index, parent);
    }
    connectItemWidget(widget, index);
    // The empty role list follows the convention of Qt's dataChanged, where it means that any role
    // may have changed. A reused widget still shows its former row and needs this full refresh.
    updateItemWidget(widget, index, {});
    const bool selected = std::find(d->selected.begin(), d->selected.end(), index) != d->selected.end();
    setItemWidgetSelected(widget, index, selected);
    // The persistent index follows its row when others are inserted or removed, so later lookups
    // still match.
    d->live.push_back(LiveItemWidget { QPersistentModelIndex(index), kind, widget });
    return widget;
}

void BaseItemDelegate::destroyEditor(QWidget* editor, const QModelIndex&) const
{
    if (!editor)
        return;
    disconnectItemWidget(editor);
    // Stays -1 when no live record matches the editor, which is then cached under that key.
    int kind = -1;
    auto record = d->findLive(editor);
    if (record != d->live.end()) {
        kind = record->kind;
        d->live.erase(record);
    }
    editor->hide();
    // Without a parent the cached widget outlives the view it was in, and the delegate becomes
    // responsible for deleting it.
    editor->setParent(nullptr);
    // The hint puts the entry in front of others of its kind, so the widget released last tends to
    // be reused first while older ones reach the idle limit.
    d->released.emplace_hint(d->released.lower_bound(kind), kind, ReleasedItemWidget { d->now(), editor });
    if (!d->cleanupTimer->isActive())
        d->cleanupTimer->start(d->cleanupIntervalMs);
}

void BaseItemDelegate::setEditorData(QWidget*, const QModelIndex&) const { }

void BaseItemDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    if (editor)
        editor->setGeometry(option.rect);
}

void BaseItemDelegate::itemDataChanged(const QModelIndex& index, const QVector<int>& roles)
{
    // The widget is null when the row has no live one, so updateItemWidget() has to accept null.
    updateItemWidget(d->liveWidgetOf(index), index, roles);
}

void BaseItemDelegate::updateSelection(const QItemSelection& selected, const QItemSelection& deselected)
{
    const QModelIndexList selectedIndexes = selected.indexes();
    for (const QModelIndex& index : selectedIndexes) {
        // Kept for rows without a widget too, so that createEditor() can set the selected state
        // when such a row gets one.
        d->selected.emplace_back(index);
        if (QWidget* widget = d->liveWidgetOf(index))
            setItemWidgetSelected(widget, index, true);
    }
    const QModelIndexList deselectedIndexes = deselected.indexes();
    for (const QModelIndex& index : deselectedIndexes) {
        auto it = std::find(d->selected.begin(), d->selected.end(), index);
        if (it != d->selected.end())
            d->selected.erase(it);
        if (QWidget* widget = d->liveWidgetOf(index))
            setItemWidgetSelected(widget, index, false);
    }
}

void BaseItemDelegate::clearItemWidgets()
{
    // A widget may be the sender of the signal that led here (a row's button that switches the model):
    // it goes on the next turn of the event loop, out of sight and out of its view at once.
    const auto dropLater = [](QWidget* widget) {
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    };
    for (auto& entry : d->released) {
        if (entry.second.widget)
            dropLater(entry.second.widget.data());
    }
    d->released.clear();
    // Nothing is left to purge; destroyEditor() starts the timer again with the next released
    // widget.
    d->cleanupTimer->stop();
    // A widget may already be gone with its view.
    std::vector<LiveItemWidget> live;
    // Swapped out before the loop, so a call back into the delegate from the steps below meets an
    // empty list, not one being walked through.
    live.swap(d->live);
    for (LiveItemWidget& record : live) {
        if (!record.widget)
            continue;
        disconnectItemWidget(record.widget);
        dropLater(record.widget.data());
    }
}

void BaseItemDelegate::purgeIdleItemWidgets()
{
    // With a time of 50000 and a limit of, say, 30000, the cutoff is 20000: a widget released at
    // 19999 is deleted, one released at 20000 stays for now.
    const qint64 cutoff = d->now() - d->idleLimitMs;
    for (auto it = d->released.begin(); it != d->released.end();) {
        if (!it->second.widget || it->second.releasedAt < cutoff) {
            // Deleting null has no effect, so entries whose widget is already gone can share this
            // path.
            delete it->second.widget.data();
            it = d->released.erase(it);
        } else {
            ++it;
        }
    }
    d->dropDeadLiveRecords();
    if (d->released.empty())
        d->cleanupTimer->stop();
}

void BaseItemDelegate::setClock(Clock clock)
{
    d->clock = std::move(clock);
}

int BaseItemDelegate::liveItemWidgetCount() const
{
    // Widgets deleted along with their parent leave empty records behind, which must not be
    // counted.
    d->dropDeadLiveRecords();
    return int(d->live.size());
}

int BaseItemDelegate::cachedItemWidgetCount() const
{
    // Entries whose widget was deleted elsewhere still count until createEditor(), a purge or
    // clearItemWidgets() removes them.
    return int(d->released.size());
}

bool BaseItemDelegate::isCleanupTimerActive() const
{
    return d->cleanupTimer->isActive();
}

} // namespace ui::widgets
