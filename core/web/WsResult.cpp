#include "core/web/WsResult.h"

#include "domain/ServerGateway.h"

#include <QUrl>

namespace core::web {

WsResult::WsResult(const QJsonObject& answer)
{
    if (answer.contains(QStringLiteral("error"))) {
        const QJsonObject error = answer.value(QStringLiteral("error")).toObject();
        code = error.value(QStringLiteral("code")).toInt(-1);
        message = error.value(QStringLiteral("error")).toString();
        return;
    }
    if (answer.contains(QStringLiteral("result"))) {
        const QJsonObject result = answer.value(QStringLiteral("result")).toObject();
        code = result.value(QStringLiteral("retCode")).toInt(-1);
        message = result.value(QStringLiteral("retMsg")).toString();
        ok = code == 0 || code == 1 || answer.value(QStringLiteral("status")).toString() == QLatin1String("OK");
    }
}

bool isOrdinaryUserId(int userId)
{
    return userId > 0 && userId != 1 && userId != 2 && userId != 10 && userId != 11 && userId != 28;
}

QString flairIconNameFromIcons(const QJsonArray& icons)
{
    if (icons.isEmpty())
        return QString();
    const QString fileName = QUrl(icons.first().toString(), QUrl::TolerantMode).fileName();
    const int cut = fileName.lastIndexOf(QLatin1Char('_'));
    const QString name = cut < 0 ? fileName : fileName.left(cut);
    return name.startsWith(QLatin1String("icon_")) ? name : QStringLiteral("icon_") + name;
}

void parseUserGeneralInfo(const std::function<QColor(const QString&)>& colorOf, const QJsonValue& element,
    std::vector<brevont::domain::UserGeneralInfo>& list)
{
    using brevont::domain::UserOnlineStatus;
    const QJsonObject user = element.toObject();
    brevont::domain::UserGeneralInfo info;
    info.userId = user.value(QStringLiteral("uid")).toInt();
    info.nickname = user.value(QStringLiteral("nickname")).toString();
    switch (user.value(QStringLiteral("status")).toInt()) {
    case 30:
        info.onlineStatus = UserOnlineStatus::Online;
        break;
    case 50:
    case 90:
        info.onlineStatus = UserOnlineStatus::Busy;
        break;
    case 70:
    case 80:
    case 120:
        info.onlineStatus = UserOnlineStatus::Away;
        break;
    case 110:
        info.onlineStatus = UserOnlineStatus::Invisible;
        break;
    default:
        info.onlineStatus = UserOnlineStatus::Offline;
        break;
    }
    info.value3 = user.value(QStringLiteral("crown_level")).toInt();
    if (colorOf)
        info.color = colorOf(user.value(QStringLiteral("rgb")).toString());
    info.iconName
        = flairIconNameFromIcons(user.value(QStringLiteral("icons")).toObject().value(QStringLiteral("list")).toArray());
    if (user.value(QStringLiteral("profile_banned")).toInt() == 0)
        info.detailText = user.value(QStringLiteral("primary_image")).toString();
    info.value12 = user.value(QStringLiteral("big_spender_level")).toInt();
    info.alwaysAcceptMessages = user.value(QStringLiteral("always_accept_messages_from")).toBool();
    list.push_back(std::move(info));
}

void parseUserGeneralInfo(const std::shared_ptr<brevont::domain::ServerGateway>& gateway,
    const QJsonValue& element, std::vector<brevont::domain::UserGeneralInfo>& list)
{
    parseUserGeneralInfo(
        [gateway](const QString& name) { return gateway ? gateway->colorLegendColor(name) : QColor(); }, element,
        list);
}

} // namespace core::web
