#pragma once

#include <QColor>
#include <QRect>

#include <memory>

class QPainter;

namespace diduda::base {

class DropShadowPrivate;

// A blurred rounded-rectangle shadow, rendered once per change into a nine-patch and then only
// stretched into the rectangles it is painted into.
class DropShadow
{
public:
    DropShadow();
    ~DropShadow();
    DropShadow(const DropShadow&) = delete;
    DropShadow& operator=(const DropShadow&) = delete;

    void setSize(int size);
    int size() const;
    void setColor(const QColor& color);
    QColor color() const;
    void setCornerRadius(qreal radius);
    qreal cornerRadius() const;

    // The rectangle grown (shrunk) by half the blur extent on every side.
    QRect outerRect(const QRect& rect) const;
    QRect innerRect(const QRect& rect) const;

    // Fills `rect` exactly with the shadow.
    void paint(QPainter* painter, const QRect& rect);

private:
    std::unique_ptr<DropShadowPrivate> d;
};

} // namespace diduda::base
