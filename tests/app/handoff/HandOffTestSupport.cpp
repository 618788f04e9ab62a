/*
 * Numbers server names with an atomic counter, so none repeats within one process.
 */
#include "HandOffTestSupport.h"

#include <atomic>

namespace handofftest {

QString uniqueServerName()
{
    static std::atomic<int> counter { 0 };
    return QStringLiteral("handoff-test-%1").arg(++counter);
}

} // namespace handofftest
