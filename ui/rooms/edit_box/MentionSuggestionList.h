#pragma once

#include <QModelIndex>
#include <QWidget>

#include <memory>

class QAbstractItemModel;

namespace ui::widgets {
class BaseItemDelegate;
}

namespace ui {

class MentionSuggestionListPrivate;
class MentionSuggestionListViewPrivate;

// The room editor's shadowed pop-up frame that holds the suggestion view.
class MentionSuggestionList : public QWidget
{
    Q_OBJECT

public:
    explicit MentionSuggestionList(QWidget* parent = nullptr);
    ~MentionSuggestionList() override;

    void addWidget(QWidget* widget);
    // Shared with the follow-to-mention pop-up.
    static QMargins shadowMargins();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<MentionSuggestionListPrivate> d;
};

// A light list of live row widgets made by an item delegate, only for the rows in view; reaching
// the last row asks the model for more.
class MentionSuggestionListView : public QWidget
{
    Q_OBJECT

public:
    explicit MentionSuggestionListView(QWidget* parent = nullptr);
    ~MentionSuggestionListView() override;

    void setBottomPadding(int padding);
    void setItemDelegate(widgets::BaseItemDelegate* delegate);
    void setModel(QAbstractItemModel* model);
    void scrollTo(const QModelIndex& index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    int scrollOffset() const;
    int liveRowCount() const;
    // The live widget of a row, or null.
    QWidget* rowWidget(int row) const;
    QWidget* scrollBar() const;

signals:
    void clicked(const QModelIndex& index);
    void calculatedWidthChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class MentionSuggestionListViewPrivate;
    std::unique_ptr<MentionSuggestionListViewPrivate> d;
};

} // namespace ui
