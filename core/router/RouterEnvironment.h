#pragma once

#include "core/router/InstallerOptions.h"

#include <QString>

namespace core {

// What the configuration takes from the running program rather than from its sources.
struct RouterEnvironment
{
    QString defaultsPath = QStringLiteral(":/resources/config/default.json");
    InstallerOptions installerOptions;
    QString appVersion; // four numbers, "%1.%2.%3.%4"
    QString osName; // product type and version joined by one space
    QString cpuArchitecture;

    // installer.opt next to the executable, the application's version (padded to four
    // numbers) and the system's name and processor.
    static RouterEnvironment current();
};

} // namespace core
