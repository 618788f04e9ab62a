/*
 * Holds the state and helpers behind ChatlogView: the live rows, the size cache, the scroll
 * position and the mouse drag. The scroll position is scrollMode, anchor and anchorOffset
 * together, and these must change as one, which anchorOn, pinToTop and pinToBottom do. Being a
 * QObject, the class serves as context for connections and timers and as event filter for the row
 * widgets.
 */
#pragma once

#include "ui/chatlog/ChatlogView.h"

#include <QItemSelection>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSize>
#include <QStyleOptionViewItem>

#include <memory>

namespace ui::chatlog {

// Ties a widget to its row. The index follows the row through insertions and turns invalid when
// the row is removed; the pointer turns null if the widget is deleted elsewhere.
struct ChatlogLiveRow
{
    QPointer<QWidget> widget;
    QPersistentModelIndex index;
};

struct ChatlogSizeEntry
{
    QPersistentModelIndex index;
    QSize size;
    // The layout pass that last used the entry; old entries go when the cache grows.
    quint64 pass = 0;
};

class ChatlogViewPrivate : public QObject
{
public:
    explicit ChatlogViewPrivate(ChatlogView* q);

    int rowCount() const;
    QModelIndex indexOfRow(int row) const;
    QStyleOptionViewItem viewOptions() const;
    QSize rowSizeHint(const QModelIndex& index);
    int rowHeight(int row);
    int fullyVisibleRowsFromTop();
    int bottomOverflowFromTop();
    int bottomRow();

    void layoutRows();
    // Tells the rows that moved under a pointer standing still that it came or went.
    void syncHoverWithPointer();
    void placeRows(int& top, int& bottom, bool& restart);
    void placeRow(int row, const QRect& rect);
    void resetRows();
    void releaseRow(const std::shared_ptr<ChatlogLiveRow>& live);
    void releaseRowsOutside(int top, int bottom);
    void applyPendingScroll();
    void anchorOn(int row, int offset);
    void pinToTop();
    void pinToBottom();
    void updateScrollBar();
    void fadeHandle();
    void scheduleLayout();
    void trimSizeCache();
    void dropSizeEntry(const QModelIndex& index);

    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onScrollBarMoved(int position);
    void installSelectionModel(QItemSelectionModel* selection);

    QModelIndex indexAt(const QPoint& viewPos) const;
    void pressAt(const QPoint& viewPos);
    void dragTo(const QPoint& viewPos, Qt::MouseButtons buttons);
    void release();
    void watchRowWidget(QWidget* widget);
    bool eventFilter(QObject* watched, QEvent* event) override;

    ChatlogView* q;
    QPointer<QAbstractItemModel> model;
    QPointer<ui::widgets::BaseItemDelegate> delegate;
    QPointer<QItemSelectionModel> selectionModel;
    // In order of creation, not of rows.
    QVector<std::shared_ptr<ChatlogLiveRow>> visibleRows;
    QVector<std::shared_ptr<ChatlogSizeEntry>> sizeCache;
    ChatlogView::ScrollMode scrollMode = ChatlogView::PinnedToBottom;
    QPersistentModelIndex anchor;
    // Pixels from the viewport's bottom edge down to the anchor's bottom edge: 20 means the last
    // 20 pixels of the row are cut off.
    int anchorOffset = 0;
    // Pixels still to scroll, positive towards newer rows; the next layout of a log with rows
    // takes them.
    int pendingScrollDelta = 0;
    // Room kept free below the rows for what floats over the view's bottom edge.
    int bottomMargin = 0;
    bool hovered = false;
    QWidget* viewport = nullptr;
    diduda::Scroll* scrollBar = nullptr;
    QPersistentModelIndex pressedIndex;
    // True between grabMouse and releaseMouse, so the two stay paired.
    bool mouseGrabbed = false;
    bool layoutScheduled = false;
    bool updatingScrollBar = false;
    bool layingOut = false;
    quint64 pass = 0;
    QVector<QMetaObject::Connection> modelConnections;
    QMetaObject::Connection delegateConnection;
};

} // namespace ui::chatlog
