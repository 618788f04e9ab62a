#pragma once

#include <QModelIndex>
#include <QWidget>

class QAbstractItemModel;
class QItemSelectionModel;

namespace ui::widgets {
class BaseItemDelegate;
} // namespace ui::widgets

namespace ui::rooms {

class RoomsTreeViewPrivate;

// A two-level model as a stack of row widgets: top rows, and the child rows of the expanded ones.
// One Tab stop: the keys walk the shown rows with Up and Down under a ring and act on one as a
// click does.
// Only rows within 300 px of the visible area have widgets; scrolling moves the widgets at once and
// brings the set up to date at most 10 ms later.
class RoomsTreeView : public QWidget
{
    Q_OBJECT

public:
    explicit RoomsTreeView(QWidget* parent = nullptr);
    ~RoomsTreeView() override;

    // Must be given before the model.
    void setItemDelegate(widgets::BaseItemDelegate* delegate);
    void setModel(QAbstractItemModel* model);
    QItemSelectionModel* selectionModel() const;
    void setSelectionModel(QItemSelectionModel* selectionModel);
    void expand(const QModelIndex& index);
    void collapse(const QModelIndex& index);
    bool isExpanded(const QModelIndex& index) const;
    void scrollTo(const QModelIndex& index);
    void scrollToTop();
    void reset();
    int liveRowCount() const;
    int scrollPosition() const;
    // Rows whose height is kept, and rows kept expanded (diagnostics: neither outlives its row).
    int measuredRowCount() const;
    int expandedRowCount() const;

signals:
    void clicked(QModelIndex index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class RoomsTreeViewPrivate;
    RoomsTreeViewPrivate* d;
};

} // namespace ui::rooms
