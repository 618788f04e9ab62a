#include "core/router/RouterEnvironment.h"

#include <QCoreApplication>
#include <QStringList>
#include <QSysInfo>

namespace core {

RouterEnvironment RouterEnvironment::current()
{
    RouterEnvironment env;
    env.installerOptions = InstallerOptions::readFromDirectory(QCoreApplication::applicationDirPath());

    QStringList parts = QCoreApplication::applicationVersion().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    env.appVersion = parts.mid(0, 4).join(QLatin1Char('.'));

    // The pretty name already ends in the version; the type names the system once.
    env.osName = QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion();
    env.cpuArchitecture = QSysInfo::currentCpuArchitecture();
    return env;
}

} // namespace core
