#pragma once

#include <QModelIndex>
#include <QWidget>

#include <memory>

class QAbstractItemModel;

namespace ui::widgets {
class BaseItemDelegate;
} // namespace ui::widgets

namespace ui::rooms {

class RoomsTableViewPrivate;

// A room list as full-width row widgets stacked in model order. Only the rows in view have widgets,
// made and recycled through the delegate; the model is asked for more rows when its last row comes
// into view after a scroll. Reached with the keyboard, the arrows move a ringed row and Return opens
// its room as a click does.
class RoomsTableView : public QWidget
{
    Q_OBJECT

public:
    explicit RoomsTableView(QWidget* parent = nullptr);
    ~RoomsTableView() override;

    // Set once, before the model.
    void setItemDelegate(widgets::BaseItemDelegate* delegate);
    void setModel(QAbstractItemModel* model);
    // Scrolls only when the row lies wholly above the visible area.
    void scrollToRow(const QModelIndex& index);
    void setBottomMargin(int margin);
    void setScrollPosition(int position);
    int scrollPosition() const;
    // How many rows have a widget now.
    int liveRowCount() const;

signals:
    void clicked(QModelIndex index);

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class RoomsTableViewPrivate;
    RoomsTableViewPrivate* d;
};

} // namespace ui::rooms
