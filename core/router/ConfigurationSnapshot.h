#pragma once

#include <QJsonObject>

namespace core {

// The configuration's sources and the result, for the developer console.
struct ConfigurationSnapshot
{
    QJsonObject defaults;
    QJsonObject serverBootstrap;
    QJsonObject localFile;
    QJsonObject runtimeOverride;
    QJsonObject result; // {"bootstrap": ..., "client": ...}
};

} // namespace core
