#pragma once

#include <QWidget>

#include <memory>

namespace ui::widgets {

class FixedPointsSliderPrivate;

// The slider's knob: a white face in a light border over a soft shadow.
class Handle : public QWidget
{
    Q_OBJECT

public:
    explicit Handle(QWidget* slider);
    ~Handle() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shadow;
    std::unique_ptr<Shadow> shadow_;
};

// A horizontal slider whose handle jumps between labelled points (a value each): the mouse picks
// the nearest point, the arrow keys the next one. Only the user's choices are signalled.
class FixedPointsSlider : public QWidget
{
    Q_OBJECT

public:
    struct Point;

    explicit FixedPointsSlider(QWidget* parent = nullptr);
    ~FixedPointsSlider() override;

    // Position 0 is the left end of the track, 1 the right.
    void addPoint(float position, int value);
    void setSuffix(const QString& suffix);
    // Emits nothing; a value without a point puts the handle at the left end.
    void setValue(int value);
    int value() const;
    // The value as its point's label shows it, with the suffix.
    QString valueText() const;
    // The point's label turns green, for good.
    void highlightPoint(int value);
    // Where a point of that position stands, for the current width.
    int pointX(float position) const;
    Handle* handle() const;

signals:
    void valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class FixedPointsSliderPrivate;
    std::unique_ptr<FixedPointsSliderPrivate> d;
};

} // namespace ui::widgets
