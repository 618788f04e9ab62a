#pragma once

class QWidget;

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain

namespace ui::im {

// Sizes a detached conversation or console window and restores it from the geometry all of them
// share ("ui/detached_im_geometry"), which it also keeps up to date.
void restoreDetachedImGeometry(QWidget* window, brevont::domain::SettingsRepository* settings);

} // namespace ui::im
