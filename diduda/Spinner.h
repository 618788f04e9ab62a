#pragma once

#include <QColor>
#include <QWidget>
#include <memory>

namespace diduda {

class SpinnerPrivate;

// Busy indicator: three dots in a row or a column that grow and shrink one after the other
// while the widget is shown.
class Spinner : public QWidget
{
    Q_OBJECT

public:
    explicit Spinner(QWidget* parent = nullptr);
    Spinner(int orientation, const QColor& color, const QColor& backgroundColor, QWidget* parent = nullptr);
    ~Spinner() override;

    void setColor(const QColor& color);
    void setSizes(int largeDiameter, int smallDiameter, int spacing);
    void setLargeDiameter(int diameter);
    void setSmallDiameter(int diameter);
    void setSpacing(int spacing);
    // Qt::Horizontal (1) or Qt::Vertical (2).
    void setOrientation(int orientation);
    // Milliseconds between steps; 0 keeps the current interval.
    void setInterval(int milliseconds);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class SpinnerPrivate;
    std::unique_ptr<SpinnerPrivate> d;
};

} // namespace diduda
