#pragma once

#include <QModelIndex>
#include <QVector>
#include <QWidget>

#include <memory>

class QAbstractItemModel;
class QItemSelectionModel;

namespace diduda {
class Scroll;
}

namespace ui::widgets {
class BaseItemDelegate;
}

namespace ui::chatlog {

class ChatlogViewPrivate;

// The scrolling list of a chat log. Rows are laid out from the bottom up as live widgets of the
// delegate, only for the rows that reach into the viewport; the view scrolls by moving an anchor
// row, so no total content height is ever computed. The scroll bar counts rows, not pixels.
class ChatlogView : public QWidget
{
    Q_OBJECT

public:
    enum ScrollMode { PinnedToTop = 0, PinnedToBottom = 1, Anchored = 2 };

    explicit ChatlogView(QWidget* parent = nullptr);
    ~ChatlogView() override;

    void setItemDelegate(ui::widgets::BaseItemDelegate* delegate);
    ui::widgets::BaseItemDelegate* itemDelegate() const;
    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const;
    QItemSelectionModel* selectionModel() const;

    void scrollToBottom();
    // The row ends with its bottom edge on the viewport's bottom edge.
    void scrollToIndex(const QModelIndex& index);
    bool isScrolledToBottom() const;
    // Freezes the picture on the current bottom row, e.g. before newer rows are appended.
    void holdScrollPosition();
    QVector<QModelIndex> visibleIndexes() const;
    // The rows end this far above the view's bottom edge, so that what floats there covers none;
    // the rows on screen stay where they are unless the view shows the newest ones.
    void setBottomMargin(int margin);
    int bottomMargin() const;

    ScrollMode scrollMode() const;
    QModelIndex anchorIndex() const;
    int anchorOffset() const;
    // The live row widget of an index; null when the row has none.
    QWidget* rowWidget(const QModelIndex& index) const;
    QWidget* viewport() const;
    diduda::Scroll* scrollBar() const;

signals:
    void scrolledToTop();
    void scrolledToBottom();
    void scrollPositionChanged();
    void indexEnteredVisibleArea(const QModelIndex& messageIndex);
    // The user moved the rows (wheel, scroll bar); the rows of the new position are placed.
    void scrolledByUser();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ChatlogViewPrivate;
    std::unique_ptr<ChatlogViewPrivate> d;
};

} // namespace ui::chatlog
