#pragma once

#include <QtGlobal>

namespace brevont::domain {

using UserId = qint32;

} // namespace brevont::domain
