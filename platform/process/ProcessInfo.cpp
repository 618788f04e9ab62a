#include "platform/process/ProcessInfo.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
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
    return majorMinor(QSysInfo::productVersion(), QSysInfo::kernelVersion());
}

QString OsInfo::majorMinor(const QString& productVersion, const QString& kernelVersion)
{
    // Distributions give "12", "22.04" or "rolling"; kernels "6.1.0-13-amd64".
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?"));
    for (const QString& text : { productVersion, kernelVersion }) {
        const QRegularExpressionMatch match = numbers.match(text.trimmed());
        if (match.hasMatch()) {
            const QString minor = match.captured(2);
            return match.captured(1) + QLatin1Char('.') + (minor.isEmpty() ? QStringLiteral("0") : minor);
        }
    }
    return QStringLiteral("0.0");
}

} // namespace brevont::platform
