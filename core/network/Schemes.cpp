#include "core/network/Schemes.h"

#include <QUrl>
#include <QUrlQuery>

namespace core::network::schemes {

namespace {

QString schemeUrl(const QString& scheme, const QString& host, const QList<QPair<QString, QString>>& items)
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    if (!items.isEmpty()) {
        QUrlQuery query;
        query.setQueryItems(items);
        url.setQuery(query);
    }
    return url.toString();
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

QString achievementLevelUrl(int level)
{
    if (level == 0)
        return {};
    return schemeUrl(QStringLiteral("achievements"), QStringLiteral("achievement"),
        { { QStringLiteral("level"), number(level) } });
}

QString giftUrl(int giftId, int sizeCode)
{
    return schemeUrl(QStringLiteral("resources"), QStringLiteral("gift"),
        { { QStringLiteral("giftId"), number(giftId) }, { QStringLiteral("size"), number(sizeCode) } });
}

QString giftAnimationUrl(int giftId)
{
    return schemeUrl(QStringLiteral("resources"), QStringLiteral("gift_animation"),
        { { QStringLiteral("giftId"), number(giftId) } });
}

QString roomMemberFlairUrl(const QString& flairIconName)
{
    return schemeUrl(QStringLiteral("resources"), QStringLiteral("room_member_flair"),
        { { QStringLiteral("flairIconName"), flairIconName } });
}

QString roomMemberProfileUrl(const rooms::Id& roomId, int userId, const QSize& size)
{
    return schemeUrl(QStringLiteral("resources"), QStringLiteral("room_member_profile"),
        { { QStringLiteral("groupId"), number(roomId.hasGroupId() ? roomId.groupId() : 0) },
            { QStringLiteral("tableId"), number(roomId.hasTableId() ? roomId.tableId() : 0) },
            { QStringLiteral("roomMemberId"), number(userId) },
            { QStringLiteral("width"), number(size.width()) },
            { QStringLiteral("height"), number(size.height()) } });
}

} // namespace core::network::schemes
