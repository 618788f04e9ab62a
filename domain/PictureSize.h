#pragma once

#include <QSize>

namespace brevont::domain {

// The picture-size class (1-4) in which the service serves a picture drawn at that width.
int pictureSizeForWidth(const QSize& size);

} // namespace brevont::domain
