#pragma once

#include "duzi/toasts/BaseCustomNotificationWidgetFactory.h"

namespace ui::sliders {

// Makes a new parentless CustomSliderWidget per notification.
class CustomSliderWidgetFactory : public duzi::toasts::BaseCustomNotificationWidgetFactory
{
public:
    duzi::toasts::BaseCustomNotificationWidget* create(const QString& title, const QString& text,
        const QPixmap& picture, const QPixmap& largePicture) override;
};

} // namespace ui::sliders
