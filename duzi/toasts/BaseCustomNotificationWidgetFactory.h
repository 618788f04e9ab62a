#pragma once

#include <QPixmap>
#include <QString>

namespace duzi::toasts {

class BaseCustomNotificationWidget;

// Makes the widgets of custom notification cards; the caller owns what it returns.
class BaseCustomNotificationWidgetFactory
{
public:
    virtual ~BaseCustomNotificationWidgetFactory();
    virtual BaseCustomNotificationWidget* create(
        const QString& title, const QString& text, const QPixmap& picture, const QPixmap& largePicture)
        = 0;
};

} // namespace duzi::toasts
