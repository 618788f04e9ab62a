#pragma once

#include <QPixmap>
#include <QRect>
#include <QVector>

#include <memory>

class QPainter;

namespace diduda::base {

class BorderedPixmapPrivate;

// Nine rectangles of `rect` cut by the borders, row by row, left to right. Borders wider (higher)
// than the rectangle share its width (height) in proportion.
QVector<QRect> ninePatchSlices(const QRect& rect, int left, int top, int right, int bottom);

// A nine-patch: corners drawn unscaled, edges and centre stretched into any target.
class BorderedPixmap
{
public:
    explicit BorderedPixmap(const QPixmap& pixmap = QPixmap());
    BorderedPixmap(const BorderedPixmap& other);
    BorderedPixmap& operator=(const BorderedPixmap& other);
    BorderedPixmap& operator=(BorderedPixmap&& other) noexcept;
    ~BorderedPixmap();

    void setBorders(int left, int top, int right, int bottom);
    void getBorders(int* left, int* top, int* right, int* bottom) const;
    void draw(QPainter* painter, const QRect& target) const;

    QPixmap pixmap() const;
    QVector<QRect> sourceSlices() const;

private:
    std::unique_ptr<BorderedPixmapPrivate> d;
};

} // namespace diduda::base
