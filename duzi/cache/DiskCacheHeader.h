#pragma once

#include <QtGlobal>

namespace duzi::cache {

// First record of a disk cache index.
struct DiskCacheHeader
{
    qint32 version = 0;
    quint64 lastFileNumber = 0;
};

} // namespace duzi::cache
