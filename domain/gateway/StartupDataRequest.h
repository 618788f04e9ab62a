#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace brevont::domain {

// What the chat engine needs to fetch the bootstrap document: client identity, the bootstrap
// endpoints and the protocol lists. The gateway turns it into CliStartupData.
struct StartupDataRequest
{
    int platform = 0; // 0 = this desktop client (sent as client type 43)
    QString appVersion;
    QStringList bootstrapEndpoints;
    QString buildNumber; // an int as text; 0 when it is not a number
    QString installId;
    QDateTime buildTime;
    bool protoLogging = false;
    QStringList protos;
    QStringList secureProtos;
    QString osName;
    QString cpuArchitecture;
    std::optional<QString> advc;
    std::optional<QString> refc;
    std::optional<int> serverPingerIntervalMs;
    std::optional<QString> roomHistoryWs;
};

} // namespace brevont::domain
