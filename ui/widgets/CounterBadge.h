#pragma once

#include <QPixmap>

namespace ui::widgets {

// The blue unread-count badge: 17 wide for one character, else 22; 16 high compact, else 17 (scaled).
// Counts of 100 and more read "99+".
QPixmap counterBadgePixmap(int count, bool compact);

} // namespace ui::widgets
