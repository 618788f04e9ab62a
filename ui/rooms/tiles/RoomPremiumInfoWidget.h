#pragma once

#include <QColor>
#include <QWidget>

namespace ui::rooms {

// The upgraded room's mark before its name: a thin vertical bar with round ends.
class RoomPremiumInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RoomPremiumInfoWidget(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};

} // namespace ui::rooms
