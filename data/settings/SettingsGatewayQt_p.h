#pragma once

#include "data/settings/SettingsGatewayQt.h"

#include <QSettings>

#include <memory>

namespace brevont::data {

class SettingsGatewayQtPrivate
{
public:
    SettingsGatewayQtPrivate(
        const QString& organization, const QString& application, const SettingsKeyFilter& known);

    // Made anew when a damaged file is set aside: a settings object keeps its first error.
    std::unique_ptr<QSettings> settings;
    QString brokenFileCopy;
    bool writeFailureLogged = false;
    bool syncsHeld = false;
};

} // namespace brevont::data
