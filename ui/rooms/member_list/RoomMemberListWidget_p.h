#pragma once

#include "ui/rooms/member_list/RoomMemberListWidget.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <limits>

class QAbstractItemModel;

namespace diduda {
class Scroll;
}

namespace ui::rooms::member_list {

class SearchWidget;

class RoomMemberListWidgetPrivate : public QObject
{
public:
    // Widgets are reused within one kind.
    enum Kind { TitleKind, QueueTitleKind, ButtonKind, MemberKind, PlaceholderKind, NoResultsKind };

    struct Row
    {
        RoomMemberListWidget::RowRecord record;
        Kind kind = TitleKind;
        QWidget* widget = nullptr;
    };

    explicit RoomMemberListWidgetPrivate(RoomMemberListWidget* q);

    bool eventFilter(QObject* watched, QEvent* event) override;

    Row makeRow(int row) const;
    int heightOf(const Row& row, int modelRow) const;
    QWidget* acquire(Kind kind);
    void release(Row& row);
    QWidget* createWidget(Kind kind);
    void apply(int row, const QVector<int>& roles);
    void applyToWidget(int row, QWidget* widget, const QVector<int>& roles);
    void onRowsInserted(int first, int last);
    void onRowsRemoved(int first, int last);
    void onRowsMoved(int start, int destination);
    void onDataChanged(int first, int last, const QVector<int>& roles);
    bool offsetsUpToDate() const;
    static int shownHeight(const Row& row);
    // Adds `by` to the offsets from row `from` on and to the content height.
    void shiftOffsets(int from, int by);
    void scheduleLayout(int changedFrom);
    // Rows in [changedFrom, changedTo) changed places among themselves.
    void scheduleMoveLayout(int changedFrom, int changedTo);
    void layoutRows();
    void placeSearchWidget();
    void onClicked(int row);
    void onContextMenu(const QPoint& point);
    int rowAtContentY(int y) const;
    void computeOffsets();

    RoomMemberListWidget* q;
    QPointer<QAbstractItemModel> model;
    SearchWidget* searchWidget = nullptr;
    QWidget* viewport = nullptr;
    diduda::Scroll* scrollBar = nullptr;
    QVector<Row> rows;
    QVector<int> offsets;
    int contentHeight = 0;
    // Offsets of the rows in [dirtyFrom, dirtyTo) are to be recomputed.
    int dirtyFrom = 0;
    int dirtyTo = std::numeric_limits<int>::max();
    bool layoutPending = false;
    QHash<int, QVector<QWidget*>> idle;
    QHash<QWidget*, int> widgetUsers;
    int contextMenuUserId = 0;
    // Rows that may hold live widgets lie in [liveFirst, liveEnd); kept in step with row changes so
    // that a layout looks at the rows in view, not at every row.
    int liveFirst = 0;
    int liveEnd = 0;
    int pressedRow = -1;
};

} // namespace ui::rooms::member_list
