#pragma once

#include "app/handoff/HandOffConstants.h"

#include <QString>
#include <QStringList>

namespace handoff {

// The second start's side: passes the whole argument list (program path first) to the running
// instance. The running instance may still be starting, so its server is probed again until
// timeoutMs has passed. False, with a log line, when nothing could be handed over; the caller
// then ends with handOffFailedExitCode.
bool handOffToRunningInstance(const QStringList& arguments);
bool handOffToRunningInstance(const QStringList& arguments, const QString& serverName, int timeoutMs);

} // namespace handoff
