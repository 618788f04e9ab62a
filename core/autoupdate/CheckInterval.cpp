/*
 * Turns the configured minutes into a timer interval, clamping them first and logging when that
 * changes the value.
 */
#include "core/autoupdate/CheckInterval.h"

#include "core/autoupdate/Log.h"

#include <QDebug>

#include <algorithm>

namespace core::autoupdate {

int checkIntervalMs(int minutes)
{
    const int clamped = std::clamp(minutes, kMinCheckIntervalMinutes, kMaxCheckIntervalMinutes);
    if (clamped != minutes) {
        qWarning().noquote() << kLogPrefix
                             << QStringLiteral("check interval of %1 minutes is out of range, using %2")
                                    .arg(minutes)
                                    .arg(clamped);
    }
    // 35791 minutes gives 2147460000 ms, just under the int limit; 0 minutes becomes 5, so 300000
    // ms.
    return clamped * 60000;
}

} // namespace core::autoupdate
