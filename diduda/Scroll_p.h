/*
 * Holds the state and axis arithmetic of a scroll bar, which Scroll's event handlers and setters
 * work on.
 */
#pragma once

#include "diduda/Scroll.h"
#include "diduda/animation/Color.h"

#include <QObject>

namespace diduda {

class ScrollPrivate : public QObject
{
    Q_OBJECT

public:
    ScrollPrivate(Scroll* q, int orientation);

    static ScrollPrivate* get(Scroll* bar) { return bar->d.get(); }

    // Start, end and length of the contents rectangle along the bar's axis, and a point's coordinate.
    int start() const;
    int end() const;
    int length() const;
    int coordinate(const QPoint& point) const;
    QRect handleRect() const;

    void updateHandleFromPosition();
    void updatePositionFromHandle();
    void moveHandleTo(const QPoint& point);

    Scroll* q;
    // Compared with Qt::Vertical; other values mean horizontal.
    int orientation;
    QColor handleColor;
    QColor hiddenColor;
    bool dragging = false;
    int handleLength = 0;
    int grabOffset = 0;
    // In widget coordinates along the axis, whereas position is in units of the range.
    int handlePosition = 0;
    double minimum = 0;
    double maximum = 0;
    double pageSize = 0;
    double totalSize = 0;
    double position = 0;
    bool stickToEnd = false;
    // Declared after handleColor because it is constructed from it, and members are built in
    // declaration order.
    animation::Color colorAnimation;
    int minimumHandleLength;
};

} // namespace diduda
