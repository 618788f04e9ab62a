#pragma once

#include <QWidget>

#include <memory>

class QAbstractItemModel;
namespace ui::widgets {
class BaseItemDelegate;
} // namespace ui::widgets

namespace ui::contact_list {

class ContactListWidgetPrivate;

// A virtualised list of live row widgets: only the rows in view have widgets, placed at their heights
// and scrolled with an overlay scroll bar; the position is kept on a row, so rows added or removed
// above it do not move what is shown. Tab reaches the list as one stop; the arrows move a ringed row
// and Return or Space does what a click on it does.
class ContactListWidget : public QWidget
{
    Q_OBJECT

public:
    enum AnchorMode { Top = 0, Bottom = 1, Row = 2 };

    explicit ContactListWidget(QWidget* parent = nullptr);
    ~ContactListWidget() override;

    void setItemDelegate(std::shared_ptr<widgets::BaseItemDelegate> delegate);
    void setModel(std::shared_ptr<QAbstractItemModel> model);

    int anchorMode() const;
    // The anchor row in Row mode, else -1; and how much of it is hidden above the view.
    int anchorRow() const;
    int anchorOffset() const;
    // The rows that have a live widget, ascending.
    QVector<int> liveRows() const;
    QWidget* rowWidget(int row) const;
    QWidget* contentWidget() const;

signals:
    void languageChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<ContactListWidgetPrivate> d;
};

} // namespace ui::contact_list
