/*
 * Attaches a geometry controller to a window, gives it size limits and a way to save, then lets it
 * restore what the settings hold.
 */
#include "ui/im/DetachedImGeometry.h"

#include "diduda/WindowGeometryController.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/Dpi.h"

#include <QWidget>

namespace ui::im {

void restoreDetachedImGeometry(QWidget* window, brevont::domain::SettingsRepository* settings)
{
    if (!window)
        return;
    diduda::WindowGeometryController::Defaults defaults;
    defaults.minimumSize = helpers::dpiScaledSize(QSize(750, 570));
    // Qt's own widget limit, which means no maximum, so it is not scaled.
    defaults.maximumSize = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    defaults.size = helpers::dpiScaledSize(QSize(800, 600));
    // Stays empty without settings. Otherwise it captures the plain pointer, so the settings must
    // outlive the window.
    std::function<void(const QByteArray&)> save;
    if (settings)
        save = [settings](const QByteArray& bytes) { settings->setDetachedImGeometry(bytes); };
    // Owned by the window: it goes with it.
    auto* geometry = new diduda::WindowGeometryController(
        window, defaults, diduda::WindowGeometryController::Cascade, std::move(save));
    geometry->restoreGeometry(settings ? settings->detachedImGeometry() : QByteArray());
}

} // namespace ui::im
