#include "diduda/PopupFrame_p.h"

#include "diduda/base/Presets.h"
#include "diduda/base/ScreenArea.h"
#include "diduda/base/Translucency.h"
#include "duzi/display/DisplayScale.h"

#include <QHBoxLayout>

namespace diduda {

PopupFrame::PopupFrame(QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , layout(new QHBoxLayout(this))
    , shadowMargins(dpiScaledMargins(QMargins(6, 4, 6, 8)))
    , backgroundColor(popupBackgroundColor())
    , translucent(base::applyWindowTranslucency(this))
{
    shadow.setSize(dpiScaledX(3));
    shadow.setColor(shadowColor);
    base::followWindowTranslucency(this, [this](bool now) {
        translucent = now;
        translucencyChanged();
        if (contentSize.isValid())
            updateFrameGeometry();
        update();
    });
}

void PopupFrame::setContent(QWidget* widget)
{
    // Setting the current content again must not delete it.
    if (widget == content)
        return;
    if (content) {
        layout->removeWidget(content);
        delete content;
        content = nullptr;
    }
    if (!widget)
        return;
    widget->setParent(this);
    layout->addWidget(widget);
    content = widget;
}

void PopupFrame::setContentSize(const QSize& size)
{
    if (size == contentSize)
        return;
    contentSize = size;
    updateFrameGeometry();
}

void PopupFrame::showAt(const QPoint& at)
{
    anchor = at;
    updateFrameGeometry();
    show();
}

QMargins PopupFrame::contentMargins() const
{
    return layout->contentsMargins();
}

void PopupFrame::updateFrameGeometry()
{
    const QMargins m = contentMargins();
    QRect frame(anchor - QPoint(m.left(), m.top()), contentSize + QSize(m.left() + m.right(), m.top() + m.bottom()));
    // The body stays on the anchor's screen; only the shadow's margin may run past its edge.
    const QRect body = frame.marginsRemoved(m);
    frame.translate(base::movedInside(body, base::availableAreaAt(anchor)).topLeft() - body.topLeft());
    setGeometry(frame);
}

void PopupFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    emit visibleChanged(true);
}

void PopupFrame::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit visibleChanged(false);
}

void PopupFrame::enterEvent(QEvent* event)
{
    emit mouseEntered();
    QFrame::enterEvent(event);
}

void PopupFrame::leaveEvent(QEvent* event)
{
    emit mouseLeaved();
    QFrame::leaveEvent(event);
}

} // namespace diduda
