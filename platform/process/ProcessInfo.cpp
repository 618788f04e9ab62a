#include "platform/process/ProcessInfo.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSysInfo>

namespace brevont::platform {

bool tracerPidIsSet(const QByteArray& statusText)
{
    const QList<QByteArray> lines = statusText.split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("TracerPid:"))
            continue;
        bool ok = false;
        const int pid = line.mid(int(sizeof("TracerPid:") - 1)).trimmed().toInt(&ok);
        return ok && pid != 0;
    }
    return false;
}

bool isDebuggerPresent()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    return tracerPidIsSet(status.readAll());
}

QString OsInfo::productName()
{
    return QSysInfo::prettyProductName();
}

QString OsInfo::version()
{
    return QSysInfo::productVersion();
}

} // namespace brevont::platform
