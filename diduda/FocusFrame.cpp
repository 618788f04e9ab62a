#include "diduda/FocusFrame.h"

#include "diduda/base/Presets.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace diduda {

bool focusRingAfterFocusIn(Qt::FocusReason reason, bool shown)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return shown;
    default:
        return false;
    }
}

bool focusRingAfterFocusOut(Qt::FocusReason reason, bool shown)
{
    return (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) && shown;
}

FocusFrame::FocusFrame(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    parent->installEventFilter(this);
    ringParent();
}

FocusFrame::~FocusFrame() = default;

void FocusFrame::setRadius(qreal radius)
{
    radius_ = radius;
    update();
}

qreal FocusFrame::radius() const
{
    return radius_;
}

void FocusFrame::ring(const QRect& area)
{
    followsParent_ = false;
    setGeometry(area);
    raise();
}

void FocusFrame::ringParent()
{
    followsParent_ = true;
    setGeometry(parentWidget()->rect());
    raise();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && followsParent_ && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // Rows and pieces added later would be stacked above the ring.
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && isVisible())
        raise();
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pixels of accent at the edge, then one of white inside: strokes are centred on the path.
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(focusFrameColor(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(outer, radius_, radius_);
    const QRectF inner = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    const qreal innerRadius = qMax<qreal>(0, radius_ - 1.5);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRoundedRect(inner, innerRadius, innerRadius);
}

} // namespace diduda
