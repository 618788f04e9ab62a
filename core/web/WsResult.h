#pragma once

#include "domain/UserGeneralInfo.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::web {

// The legacy web service's status envelope of one answer.
struct WsResult
{
    WsResult() = default;
    explicit WsResult(const QJsonObject& answer);

    bool ok = false;
    // "error"."code" or "result"."retCode" (-1 when missing); 0 when the answer has neither.
    int code = 0;
    QString message;
};

// Every id but the service's own accounts (1, 2, 10, 11, 28) and non-positive ones.
bool isOrdinaryUserId(int userId);

// "icon_" and the file name of the first URL cut before its last "_"; empty for no URL.
QString flairIconNameFromIcons(const QJsonArray& icons);

// One user of a user-information answer, appended to `list`; colour names are looked up with
// `colorOf` (the gateway's colour legend in the client).
void parseUserGeneralInfo(const std::function<QColor(const QString&)>& colorOf, const QJsonValue& element,
    std::vector<brevont::domain::UserGeneralInfo>& list);
void parseUserGeneralInfo(const std::shared_ptr<brevont::domain::ServerGateway>& gateway,
    const QJsonValue& element, std::vector<brevont::domain::UserGeneralInfo>& list);

} // namespace core::web
