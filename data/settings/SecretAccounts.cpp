#include "data/settings/SecretAccounts.h"

namespace brevont::data {

QString savedAccountSecretName(const QString& nickname)
{
    return QStringLiteral("account:") + nickname.toCaseFolded();
}

QString roomPasswordSecretName(int userId, const QString& roomText)
{
    return QStringLiteral("room:%1:").arg(userId) + roomText;
}

QString roomIdText(const domain::RoomId& room)
{
    const auto number = [](bool present, int value) {
        return present ? QString::number(value) : QStringLiteral("nullopt");
    };
    return QStringLiteral("Id (tableId:%1; groupId:%2; privateId:%3; isTransientPrivate:%4)")
        .arg(number(room.hasTableId(), room.tableId()), number(room.hasGroupId(), room.groupId()),
            number(room.hasPrivateId(), room.privateId()),
            room.isTransientPrivate() ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace brevont::data
