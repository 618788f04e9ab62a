#pragma once

#include "diduda/List.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <memory>

namespace diduda {

class ListItem;
class Scroll;
class Separator;

class ListPrivate : public QObject
{
    Q_OBJECT

public:
    // One row: owns its widget.
    class ItemInfo : public QObject
    {
    public:
        ItemInfo(QWidget* widget, ListPrivate* parent);
        ~ItemInfo() override;

        // The row as a ListItem, or null for a plain widget (which then counts as shown and selectable).
        ListItem* listItem() const;
        void setSelected(bool selected);

        QPointer<QWidget> widget;
        ListItem* row = nullptr; // the widget as a ListItem, looked up once
        bool current = false;
        bool inRange = false;
        bool selected = false;
        bool placed = false; // took space at the last placing
    };

    struct DropIndicator
    {
        ~DropIndicator();

        Separator* widget = nullptr;
        std::vector<int> draggedIndexes;
        int dropIndex = -1;
    };

    ListPrivate(List* q, int orientation);
    ~ListPrivate() override;

    static ListPrivate* get(List* list) { return list->d.get(); }

    bool vertical() const { return orientation == Qt::Vertical; }
    Scroll* bar() const;
    void placeBar();
    void layoutItems();
    // The rows' length along the list (the drop indicator not counted). Only rows inside the viewport
    // are shown: moving a hidden row costs next to nothing, so an insertion into a long list stays cheap.
    int placeItems();
    int contentLength() const;
    int extentOf(const ItemInfo* info) const;
    int indicatorExtent() const;
    // Places the rows again when the bar moved, unless the caller places them next. A content length
    // of -1 is measured.
    void updateScrollRange(bool placeIfMoved = true, int length = -1);
    // Rows placed, then the range set from the length just placed (placed again if the bar moved).
    void relayoutAfterChange();
    void insertRows(const QVector<QWidget*>& rows, int index);
    // A row widget deleted by someone else leaves the list.
    void forgetDestroyedRow(QObject* widget);

    void deselectAll();
    void clearCurrent();
    void toggleWithCtrl(int index);
    void selectRangeWithShift(int index);
    void startDrag();

    List* q;
    int orientation;
    int selectionMode = 0;
    IListDragDropHandler* dragDropHandler = nullptr;
    QList<ItemInfo*> items;
    Scroll* verticalBar = nullptr;
    Scroll* horizontalBar = nullptr;
    std::unique_ptr<DropIndicator> dropIndicator;
    QPoint pressPosition;
    bool dragging = false;
    bool doubleClicked = false;
    bool settingRange = false;
    QColor backgroundColor = Qt::transparent;
};

} // namespace diduda
