/*
 * Gives the toast manager its slider cards: whatever asks for a toast widget gets a newly
 * allocated CustomSliderWidget.
 */
#include "ui/sliders/CustomSliderWidgetFactory.h"

#include "ui/sliders/CustomSliderWidget.h"

namespace ui::sliders {

duzi::toasts::BaseCustomNotificationWidget* CustomSliderWidgetFactory::create(
    const QString& title, const QString& text, const QPixmap& picture, const QPixmap& largePicture)
{
    return new CustomSliderWidget(title, text, picture, largePicture);
}

} // namespace ui::sliders
