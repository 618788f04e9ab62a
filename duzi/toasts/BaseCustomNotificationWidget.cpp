/*
 * Turns a card's raw Qt events into two signals and still passes each event on to QWidget.
 */
#include "duzi/toasts/BaseCustomNotificationWidget.h"

#include <QEvent>

namespace duzi::toasts {

BaseCustomNotificationWidget::BaseCustomNotificationWidget()
    : QWidget(nullptr)
{
}

BaseCustomNotificationWidget::~BaseCustomNotificationWidget() = default;

bool BaseCustomNotificationWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit clicked();
        break;
    case QEvent::Hide:
    case QEvent::Close:
        if (!dismissed_) {
            // Set before the signal goes out, so the Hide that follows a Close stays silent.
            dismissed_ = true;
            emit dismissed();
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace duzi::toasts
