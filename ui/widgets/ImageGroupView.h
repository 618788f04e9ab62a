#pragma once

#include <QAbstractItemView>

#include <memory>

namespace ui::widgets {

class BaseItemDelegate;
class ImageGroupViewPrivate;

// The picker's grid over a two-level model: per group a full-width title and its items in rows of
// a fixed column count (grouped), or all items as one grid without titles (flat, while searching).
// Visible titles and items are live widgets from a BaseItemDelegate; the view only computes their
// rectangles. Scrolling selects the group at the top; a group selected elsewhere is scrolled to.
class ImageGroupView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit ImageGroupView(QWidget* parent = nullptr);
    ~ImageGroupView() override;

    void setColumnCount(int count);
    void setLeftMargin(int margin);
    void setHorizontalSpacing(int spacing);
    void setVerticalSpacing(int spacing);
    void setGrouped(bool grouped);
    bool isGrouped() const;
    // Use instead of setItemDelegate: sizes and data changes go to this delegate.
    void setDelegate(BaseItemDelegate* delegate);

    void setModel(QAbstractItemModel* model) override;
    void setSelectionModel(QItemSelectionModel* selectionModel) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;

    // Pixel height of a group (title, rows, spacings); 0 for a group without items.
    int groupHeight(const QModelIndex& group) const;
    // Items that have a widget now.
    int openItemCount() const;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(
        const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    friend class ImageGroupViewPrivate;
    std::unique_ptr<ImageGroupViewPrivate> d;
};

} // namespace ui::widgets
