/*
 * Emits clicked on the press, for whichever mouse button, before QLabel handles the event.
 */
#include "diduda/ClickableLabel.h"

#include "diduda/CustomToolTipPainter.h"

namespace diduda {

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
    CustomToolTipPainter::install(this);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    emit clicked();
    QLabel::mousePressEvent(event);
}

} // namespace diduda
