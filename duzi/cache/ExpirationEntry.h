#pragma once

#include "duzi/cache/ExpirationInfo.h"

#include <QString>

namespace duzi::cache {

struct ExpirationEntry
{
    QString key;
    ExpirationInfo info;
};

} // namespace duzi::cache
