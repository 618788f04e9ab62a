#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>
#include <memory>
#include <vector>

namespace diduda {

class IListDragDropHandler;

class ListPrivate;

// A scrolling list of real row widgets (as a rule ListItem subclasses) that the caller creates and
// hands over; the list owns them. Rows stack along one axis under an overlay bar that fades in while
// the pointer is over the list. The list places its rows itself and keeps an internal layout for that
// purpose: do not set another.
class List : public QWidget
{
    Q_OBJECT

public:
    enum SelectionMode {
        NoSelection = 0,
        SingleSelection = 1,
        ExtendedSelection = 2, // Ctrl and Shift clicks
    };

    // Qt::Vertical stacks rows top to bottom, any other orientation left to right.
    explicit List(int orientation = Qt::Vertical, QWidget* parent = nullptr);
    ~List() override;

    void addItem(QWidget* row);
    // An index outside 0..count() is ignored and the widget left untouched.
    void insertItem(QWidget* row, int index);
    void insertItems(const QVector<QWidget*>& rows, int index);
    void removeItem(int index);
    void removeItem(QWidget* row);
    // Deletes every row; callers follow it with updateLayout().
    void clear();
    // Positions change at the next updateLayout().
    void moveItem(int from, int to);
    int count() const;
    QWidget* item(int index) const;
    int indexOf(QWidget* row) const;
    // count() where no row lies (0 for an empty list).
    int indexAt(const QPoint& point) const;
    void updateLayout();
    void scrollToItem(int index);

    void setSelectionMode(int mode);
    void setSelectedIndexes(const std::vector<int>& indexes);
    QVector<int> selectedIndexes() const;
    void clearSelection();

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const;
    // Not owned; drops are accepted only while a handler is installed.
    void setDragDropHandler(IListDragDropHandler* handler);
    void setScrollMargins(int orientation, const QMargins& margins);

signals:
    void itemClicked(int index);
    void positionChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class ListPrivate;
    std::unique_ptr<ListPrivate> d;
};

} // namespace diduda
