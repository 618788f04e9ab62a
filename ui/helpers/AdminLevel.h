#pragma once

#include <QPixmap>
#include <QString>

namespace ui::helpers {

// The badge of a room admin level (1 admin, 2 super admin, 3 and 4 service staff, 10 owner), 16 × 16
// DPI-scaled on a transparent background; a null pixmap for any other level.
QPixmap adminLevelIcon(int level);

// What a room admin level means, in the current language; empty for any other level.
QString adminLevelDescription(int level);

} // namespace ui::helpers
