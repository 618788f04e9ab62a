#pragma once

#include "data/config/LocalConfigFileDetector.h"

namespace brevont::data {

class LocalConfigFileDetectorPrivate
{
public:
    std::optional<QString> path;
    QJsonObject contents;
};

} // namespace brevont::data
