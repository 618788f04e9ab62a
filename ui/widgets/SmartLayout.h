#pragma once

#include <QBoxLayout>
#include <QPair>
#include <QSet>
#include <QVector>

namespace ui::widgets {

// One left-to-right row of widgets that gives way when it is too narrow: the listed widgets are
// treated in list order, flag 1 hides a widget, flag 0 narrows it (not below 33 pixels).
class SmartLayout : public QBoxLayout
{
    Q_OBJECT

public:
    explicit SmartLayout(QWidget* parent = nullptr);
    ~SmartLayout() override;

    void insertWidget(int index, QWidget* widget, Qt::Alignment alignment = Qt::Alignment());
    // Lays the row out again on the next turn of the event loop.
    void setItems(const QVector<QPair<QWidget*, int>>& items);
    QVector<QPair<QWidget*, int>> items() const;

    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    void arrange(const QRect& rect);

    QVector<QPair<QWidget*, int>> items_;
    QSet<QWidget*> hiddenByLayout_;
};

} // namespace ui::widgets
