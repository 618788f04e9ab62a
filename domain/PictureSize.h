#pragma once

#include <QSize>

namespace brevont::domain {

// The service's picture size code for a wanted width: 1 (81 px), 2 (150), 3 (220) or 4 (500).
int pictureSizeForWidth(const QSize& size);

} // namespace brevont::domain
