/*
 * Flushes first, so that a failed last write is seen before the old file is replaced.
 */
#include "duzi/utils/SaveFiles.h"

#include <QSaveFile>

namespace duzi::utils {

bool commitWhole(QSaveFile& file)
{
    if (!file.flush()) {
        // After cancelWriting, commit discards the temporary file and leaves the target untouched.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace duzi::utils
