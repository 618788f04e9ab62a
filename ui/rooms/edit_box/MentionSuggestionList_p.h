/*
 * Declares the private state of the mention list, a widget with a drop shadow, and of its
 * scrolling view. The view keeps row rectangles, a scroll offset and slots that tie item widgets
 * to model rows, and has handlers for scrolling and model changes.
 */
#pragma once

#include "diduda/base/DropShadow.h"

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRect>
#include <QStyleOptionViewItem>
#include <QVector>

#include <memory>

class QAbstractItemModel;
class QVBoxLayout;

namespace diduda {
class Scroll;
}
namespace ui::widgets {
class BaseItemDelegate;
}

namespace ui {

class MentionSuggestionList;
class MentionSuggestionListView;

class MentionSuggestionListPrivate : public QObject
{
public:
    diduda::base::DropShadow shadow;
    QVBoxLayout* layout = nullptr;
    MentionSuggestionList* q = nullptr;
};

// Ties an item widget to its row. The persistent index follows the row when others are inserted or
// removed above it, and turns invalid when the row itself goes.
struct ItemSlot
{
    QWidget* widget = nullptr;
    QPersistentModelIndex index;
};

class MentionSuggestionListViewPrivate : public QObject
{
public:
    explicit MentionSuggestionListViewPrivate(MentionSuggestionListView* q);

    int viewHeight() const;
    bool isVisibleRow(int row) const;
    QStyleOptionViewItem viewOptions() const;
    void calculateRowRects();
    void placeScrollBar();
    void updateScrollRange();
    void updateScrollBarVisibility();
    void relayout();
    void relayoutIfVisible();
    void layoutVisibleRows();
    void updateItemSlotGeometry(const std::shared_ptr<ItemSlot>& slot);
    void createItemSlot(int row);
    void releaseItemSlot(const std::shared_ptr<ItemSlot>& slot);
    void releaseAllItems();
    std::shared_ptr<ItemSlot> slotFor(int row) const;
    void onScrollPositionChanged(int position);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onModelReset();

    QVector<std::shared_ptr<ItemSlot>> itemSlots;
    QVector<QRect> rowRects;
    int bottomPadding = 17;
    int scrollOffset = 0;
    bool layoutInProgress = false;
    int calculatedWidth = 0;
    // Model and delegate are watched, not owned, and can turn null while the view lives.
    QPointer<QAbstractItemModel> model;
    QPointer<widgets::BaseItemDelegate> delegate;
    // Plain pointers from here on: they are not reset when their object is destroyed.
    QWidget* content = nullptr;
    diduda::Scroll* scroll = nullptr;
    MentionSuggestionListView* q = nullptr;
};

} // namespace ui
