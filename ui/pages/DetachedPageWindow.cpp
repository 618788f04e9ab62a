#include "ui/pages/DetachedPageWindow.h"

#include "core/utils/EventSpy.h"
#include "ui/helpers/Dpi.h"
#include "ui/helpers/WindowFront.h"

#include <QCoreApplication>
#include <QWidget>

namespace ui::pages {

void setUpDetachedPageWindow(
    QWidget* container, const DetachedPageWindow& window, QWidget* page, std::function<void()> onClose)
{
    if (!container)
        return;
    retitleDetachedPageWindow(container, window.title);
    const diduda::WindowGeometryController::Defaults sizes { ui::helpers::dpiScaledSize(window.minimumSize),
        QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), ui::helpers::dpiScaledSize(window.defaultSize) };
    auto* geometry = new diduda::WindowGeometryController(container, sizes, window.placement, window.save);
    geometry->restoreGeometry(window.savedGeometry);
    auto* spy = new brevont::utils::EventSpy(container, QEvent::Close, container);
    if (page && onClose)
        QObject::connect(spy, &brevont::utils::EventSpy::received, page, [onClose](QEvent*) { onClose(); });
}

void retitleDetachedPageWindow(QWidget* container, const char* title)
{
    if (container && title)
        container->setWindowTitle(QCoreApplication::translate("General", title));
}

void bringDetachedPageWindowToFront(QWidget* container)
{
    if (container)
        helpers::bringWindowToFront(container);
}

} // namespace ui::pages
