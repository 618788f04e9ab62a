#pragma once

#include <QColor>
#include <QWidget>
#include <memory>

namespace diduda {

class ScrollPrivate;

// The library's scroll bar: a rounded handle floating over the content it scrolls, with a real-number
// position. Its owner sets the range, feeds it wheel steps and moves the content on positionChanged.
class Scroll : public QWidget
{
    Q_OBJECT

public:
    // Qt::Vertical moves the handle along y, any other orientation along x.
    explicit Scroll(int orientation, QWidget* parent = nullptr);
    ~Scroll() override;

    int position() const;
    int minimum() const;
    int maximum() const;

    void setPosition(int value);
    void setRange(int minimum, int pageSize, int contentSize);

    void setHandleHidden(bool hidden);
    void fadeIn(int milliseconds);
    void fadeOut(int milliseconds);
    void setHandleColor(const QColor& color);
    QColor handleColor() const;
    // Takes effect at the next setRange.
    void setMinimumHandleLength(int pixels);
    // A bar whose content fits follows the end as soon as the content grows.
    void setStickToEnd(bool stick);

signals:
    void positionChanged(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ScrollPrivate;
    std::unique_ptr<ScrollPrivate> d;
};

} // namespace diduda
