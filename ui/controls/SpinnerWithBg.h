#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

namespace ui::controls {

class SpinnerWithBgPrivate;

// The busy indicator: a faint ring with a short bright arc turning clockwise over it. Driven by
// the shared animation tick, and only while visible.
class SpinnerWithBg : public QWidget
{
    Q_OBJECT

public:
    explicit SpinnerWithBg(QWidget* parent = nullptr);
    ~SpinnerWithBg() override;

    void setBackgroundColor(const QColor& color);
    void setArcColor(const QColor& color);
    void setArcLength(int degrees);
    void setArcWidth(int width);
    // Also the inset of the drawing rectangle.
    void setBackgroundWidth(int width);

    // Where the arc starts, in degrees (0, 360].
    double angle() const;
    void setAngle(double degrees);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<SpinnerWithBgPrivate> d;
};

} // namespace ui::controls
