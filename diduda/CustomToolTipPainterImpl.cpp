#include "diduda/CustomToolTipPainterImpl.h"

#include "diduda/CustomToolTipPainterImpl_p.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QWidget>

namespace diduda {

CustomToolTipPainter* CustomToolTipPainter::install(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto* existing = widget->findChild<CustomToolTipPainterImpl*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new CustomToolTipPainterImpl(widget);
}

CustomToolTipPainterImpl::CustomToolTipPainterImpl(QWidget* widget)
    : QObject(widget)
    , d(std::make_unique<CustomToolTipPainterImplPrivate>())
{
    d->q = this;
    d->widget = widget;
    widget->installEventFilter(d.get());
}

CustomToolTipPainterImpl::~CustomToolTipPainterImpl()
{
    if (d->toolTip)
        d->toolTip->hide();
}

void CustomToolTipPainterImpl::setTextFormat(Qt::TextFormat format)
{
    d->textFormat = format;
}

bool CustomToolTipPainterImplPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget)
        return false;
    switch (event->type()) {
    case QEvent::ToolTip: {
        const QString text = widget->toolTip();
        if (text.isEmpty())
            return false;
        if (toolTip)
            return true;
        const QPoint position = static_cast<QHelpEvent*>(event)->globalPos();
        // A tip that can never be shown would block every later one.
        if (!QGuiApplication::screenAt(position))
            return true;
        toolTip = new ToolTip();
        toolTip->setTextFormat(textFormat);
        toolTip->setText(text);
        toolTip->showAt(position);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Leave:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        if (toolTip)
            toolTip->hide();
        return false;
    default:
        return false;
    }
}

} // namespace diduda
