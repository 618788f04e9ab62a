#pragma once

#include "ui/contact_list/ContactListWidget.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSize>
#include <QStyleOptionViewItem>
#include <QVector>

#include <optional>

namespace diduda {
class Scroll;
} // namespace diduda

namespace ui::contact_list {

struct RowWidgetEntry
{
    QPointer<QWidget> widget;
    QPersistentModelIndex index;
};

struct SizeHintEntry
{
    QPersistentModelIndex index;
    QSize size;
};

class ContactListWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ContactListWidgetPrivate(ContactListWidget* owner)
        : q(owner)
    {
    }

    QModelIndex rowIndex(int row) const;
    int rowCount() const;
    QStyleOptionViewItem viewOptions() const;
    int rowHeight(int row);
    QSize rowSizeHint(const QModelIndex& index);
    // The size cache is looked up by hash; persistent indexes change their hash when rows move, so the
    // table is rebuilt after every structural change.
    void rekeySizeHints();
    int viewportHeight() const;
    int firstVisibleRow() const;
    void scrollDownBy(int pixels);
    void scrollUpBy(int pixels);
    void layoutRows();
    void placeRow(int row, int y);
    void scheduleLayout();
    void updateScrollBar();
    void updateHandleVisibility();
    void onScrollPositionChanged(int position);
    void onSizeHintChanged(const QModelIndex& index);
    void clearRows();
    void releaseRow(const RowWidgetEntry& entry);

    ContactListWidget* q;
    std::shared_ptr<QAbstractItemModel> model;
    std::shared_ptr<widgets::BaseItemDelegate> delegate;
    QVector<RowWidgetEntry> rowWidgets;
    QHash<QPersistentModelIndex, SizeHintEntry> sizeHints;
    QWidget* content = nullptr;
    diduda::Scroll* scrollBar = nullptr;
    int anchorMode = ContactListWidget::Top;
    QPersistentModelIndex anchorIndex;
    int anchorOffset = 0;
    int pendingScroll = 0;
    std::optional<int> contentHeight;
    bool hovered = false;
    bool layoutScheduled = false;
    bool syncingScrollBar = false;
    QVector<QMetaObject::Connection> modelConnections;
    QMetaObject::Connection delegateConnection;
};

} // namespace ui::contact_list
