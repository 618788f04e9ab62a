#pragma once

#include <QLayout>

#include <memory>

namespace ui::rooms {

class RoomHeaderLayoutPrivate;

// Stacks the top panel's title and info rows at fixed steps from the top instead of sharing the
// height, so the rows keep their distance whatever the panel's height; a row that would cross the
// bottom edge is pulled up. Every row gets the full width.
class RoomHeaderLayout : public QLayout
{
    Q_OBJECT

public:
    explicit RoomHeaderLayout(QWidget* parent = nullptr);
    ~RoomHeaderLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    std::unique_ptr<RoomHeaderLayoutPrivate> d;
};

} // namespace ui::rooms
