#pragma once

#include <QLayout>
#include <QPair>
#include <QVector>

#include <memory>

namespace ui::widgets {

class SmartLayoutPrivate;

// One line of parts laid out from the left, right-aligned parts packed against the right edge.
// When the line is too narrow, the listed parts give way in list order: a part of mode 1 is
// hidden, one of mode 0 narrowed (not below 33 scaled pixels) until the line fits; a part of any
// other mode is listed but left as it is.
class SmartLayout : public QLayout
{
    Q_OBJECT

public:
    explicit SmartLayout(QWidget* parent = nullptr);
    ~SmartLayout() override;

    void insertWidget(int index, QWidget* widget, Qt::Alignment alignment = Qt::Alignment());
    enum ItemMode : int { Narrowed = 0, Hidden = 1 };
    // Parts in give-way order, each with whether it may be hidden (mode 1, else mode 0).
    void setItems(const QVector<QPair<QWidget*, bool>>& items);
    // Parts in give-way order, each with its mode.
    void setItemModes(const QVector<QPair<QWidget*, int>>& items);
    // Lays out at once in the owner's rectangle. A new geometry or new parts are laid out on the
    // next turn of the event loop, once however often they changed.
    void relayout();
    // Whether the layout hid the part for lack of room.
    bool isGivenWay(QWidget* widget) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override;

signals:
    // After every relayout that ran.
    void changed();

private:
    friend class SmartLayoutPrivate;
    void layOut(const QRect& rect);
    std::unique_ptr<SmartLayoutPrivate> d;
};

} // namespace ui::widgets
