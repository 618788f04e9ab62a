#include "data/developer/VeskVersion.h"

namespace brevont::data {

QString veskVersion()
{
    return QStringLiteral("3.3.1.45");
}

} // namespace brevont::data
