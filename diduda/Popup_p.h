#pragma once

#include "diduda/Popup.h"
#include "diduda/PopupFrame_p.h"

namespace diduda {

class PopupPrivate : public PopupFrame
{
public:
    explicit PopupPrivate(QWidget* parent);

    void applyMarginRule();

    // Stays off where translucent windows show black, and so does the arrow.
    bool shadowVisible = true;
    int shadowSize = 0;
    qreal borderRadius = 0;
    bool arrowVisible = false;
    Popup::ArrowSide arrowSide = Popup::Top;
    int arrowOffset = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintArrow(QPainter& painter);
};

} // namespace diduda
