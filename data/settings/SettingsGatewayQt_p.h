#pragma once

#include "data/settings/SettingsGatewayQt.h"

#include <QSettings>

namespace brevont::data {

class SettingsGatewayQtPrivate
{
public:
    SettingsGatewayQtPrivate(const QString& organization, const QString& application);

    QSettings settings;
};

} // namespace brevont::data
