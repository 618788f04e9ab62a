/*
 * Gives the factory interface its virtual destructor, the one function with a body.
 */
#include "duzi/toasts/BaseCustomNotificationWidgetFactory.h"

namespace duzi::toasts {

BaseCustomNotificationWidgetFactory::~BaseCustomNotificationWidgetFactory() = default;

} // namespace duzi::toasts
