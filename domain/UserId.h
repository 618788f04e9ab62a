#pragma once

#include <QtGlobal>

namespace brevont {
namespace domain {

using UserId = qint32;

} // namespace domain
} // namespace brevont
