#pragma once

#include <QListView>

#include <memory>

namespace ui::widgets {

class BaseItemDelegate;
class ListViewDelegatablePrivate;

// A one-row horizontal list whose visible rows are live widgets from a BaseItemDelegate (opened
// as persistent editors), so only about one viewport of widgets exists however long the list is.
// Clicks select through the shared selection model; a selection made elsewhere scrolls the
// matching row into view.
class ListViewDelegatable : public QListView
{
    Q_OBJECT

public:
    explicit ListViewDelegatable(QWidget* parent = nullptr);
    ~ListViewDelegatable() override;

    // Use instead of setItemDelegate: data changes are forwarded to this delegate.
    void setDelegate(BaseItemDelegate* delegate);

    void setSelectionModel(QItemSelectionModel* selectionModel) override;
    void reset() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void dataChanged(
        const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) override;
    void updateGeometries() override;

private:
    friend class ListViewDelegatablePrivate;
    std::unique_ptr<ListViewDelegatablePrivate> d;
};

} // namespace ui::widgets
