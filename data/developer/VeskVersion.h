#pragma once

#include <QString>

namespace brevont::data {

// The version of the engine libraries this build loads; fixed when they are built.
QString veskVersion();

} // namespace brevont::data
