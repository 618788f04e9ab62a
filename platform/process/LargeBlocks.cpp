#include "platform/process/LargeBlocks.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace brevont::platform {

void keepLargeBlocksMapped()
{
#ifdef __GLIBC__
    if (qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_")
        || qgetenv("GLIBC_TUNABLES").contains("glibc.malloc.mmap_threshold"))
        return;
    // Setting the threshold also keeps the library from moving it.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(ownMappingThreshold));
#endif
}

void shareArenas()
{
#ifdef __GLIBC__
    if (qEnvironmentVariableIsSet("MALLOC_ARENA_MAX") || qgetenv("GLIBC_TUNABLES").contains("glibc.malloc.arena_max"))
        return;
    mallopt(M_ARENA_MAX, sharedArenaLimit);
#endif
}

} // namespace brevont::platform
