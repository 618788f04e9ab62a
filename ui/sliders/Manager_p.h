/*
 * Keeps what the slider manager owns and its two session connections, held as handles so that they
 * can be cut later.
 */
#pragma once

#include <QMetaObject>

#include <memory>

namespace duzi::toasts {
class Manager;
} // namespace duzi::toasts

namespace ui::sliders {

class CustomSliderWidgetFactory;

class ManagerPrivate
{
public:
    std::shared_ptr<CustomSliderWidgetFactory> factory;
    // Declared after the factory, so it is destroyed first, while this reference still keeps the
    // factory alive.
    std::unique_ptr<duzi::toasts::Manager> toasts;
    QMetaObject::Connection lostConnection;
    QMetaObject::Connection loggedOut;
};

} // namespace ui::sliders
