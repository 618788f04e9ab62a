#pragma once

#include "diduda/Popup.h"
#include "diduda/PopupFrame_p.h"

namespace diduda {

class PopupPrivate : public PopupFrame
{
public:
    explicit PopupPrivate(QWidget* parent);

    void applyMarginRule();
    // Where windows are opaque, the window takes the body's rounded shape and the arrow's.
    void updateShape();
    void translucencyChanged() override;
    // The line round the body where no shadow keeps it apart, above the content, which would
    // otherwise paint over it.
    void updateEdgeLine();

    // What the owner asked for; shown only where translucent windows work.
    bool shadowWanted = true;
    bool shadowVisible = true;
    int shadowSize = 0;
    qreal borderRadius = 0;
    bool arrowVisible = false;
    Popup::ArrowSide arrowSide = Popup::Top;
    int arrowOffset = 0;
    QWidget* edgeLine = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintArrow(QPainter& painter);
};

} // namespace diduda
