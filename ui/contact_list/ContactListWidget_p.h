#pragma once

#include "diduda/FocusFrame.h"
#include "ui/contact_list/ContactListWidget.h"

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

// A row whose size differs from most rows', followed through a re-sort of the model.
struct SizeHintEntry
{
    QPersistentModelIndex index;
    QSize size;
};

class ContactListWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ContactListWidgetPrivate(ContactListWidget* q)
        : q(q)
    {
    }

    QModelIndex rowIndex(int row) const;
    int rowCount() const;
    QStyleOptionViewItem viewOptions() const;
    int rowHeight(int row);
    QSize rowSizeHint(int row);
    // The size cache is kept in row order and follows the model's inserts, removals and moves. A re-sort
    // only says where rows went through persistent indexes: most rows share one size, so only the others
    // are followed that way.
    void holdSizeHintsForLayoutChange();
    void restoreSizeHintsAfterLayoutChange();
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
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsMoved(const QModelIndex& parent, int start, int end, int destination);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void clearRows();
    void releaseRow(const RowWidgetEntry& entry);
    // The keyboard's row: moved by the arrows, ringed while the list has the focus, acted on by Return.
    void moveCurrent(int step);
    void scrollToCurrent();
    void updateFocusRing();
    void activateCurrent();
    // The row the pointer rests on stays where it is through a change of the model above it
    // (counts, new conversations, sections coming): a click meant for it must not land on another.
    void holdRowUnderPointer();
    void keepRowUnderPointer();
    void syncHoverWithPointer();

    ContactListWidget* q;
    std::shared_ptr<QAbstractItemModel> model;
    std::shared_ptr<widgets::BaseItemDelegate> delegate;
    QVector<RowWidgetEntry> rowWidgets;
    // Row r's size, invalid until measured.
    QVector<QSize> sizeHints;
    QSize heldCommonSize;
    int heldRowCount = -1;
    QVector<SizeHintEntry> heldSizeHints;
    QVector<QPersistentModelIndex> heldAnchorFallbacks;
    QWidget* content = nullptr;
    diduda::Scroll* scrollBar = nullptr;
    diduda::FocusFrame* focusRing = nullptr;
    QPersistentModelIndex current;
    // While a row's button hands the focus to the list as its row goes.
    bool handingFocus = false;
    // Set as the list goes: a row taken away may hand the focus back to it, which lays out nothing.
    bool goingAway = false;
    diduda::FocusRingState ringState { [this] { updateFocusRing(); } };
    int anchorMode = ContactListWidget::Top;
    QPersistentModelIndex anchorIndex;
    int anchorOffset = 0;
    int pendingScroll = 0;
    std::optional<int> contentHeight;
    bool hovered = false;
    QPersistentModelIndex pointerRow;
    int pointerRowY = 0;
    bool pointerRowHeld = false;
    // Kept on the pointer's row, the list may end above the view's bottom until the pointer leaves.
    bool keptForPointer = false;
    bool layoutScheduled = false;
    bool syncingScrollBar = false;
    QVector<QMetaObject::Connection> modelConnections;
    QMetaObject::Connection delegateConnection;
};

} // namespace ui::contact_list
