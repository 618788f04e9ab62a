#pragma once

#include "data/config/LocalConfigFileDetector.h"

namespace brevont::data {

class LocalConfigFileDetectorPrivate
{
public:
    std::optional<QString> path;
    QJsonObject contents;
    QString failure;
};

} // namespace brevont::data
