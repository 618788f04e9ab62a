#pragma once

#include <QtGlobal>

namespace duzi::cache {

// One key of a disk cache index. The entry file's path is always derived from its number inside the
// cache directory, never taken from the index file, so a damaged index cannot point outside the folder.
struct DiskCacheRecord
{
    quint64 fileNumber = 0;
    quint64 storeTime = 0;
    quint64 lifetime = 0;
};

} // namespace duzi::cache
