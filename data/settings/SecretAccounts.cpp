/*
 * Builds the names under which passwords go into the secret store, and keeps a list of such names
 * in the settings file. A room's name is the user id followed by the text of roomIdText(). The
 * list is read whole, changed and set again, then sync() is asked to write it.
 */
#include "data/settings/SecretAccounts.h"

#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsKeys.h"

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
    // The presence flag decides, so a number of 0 gives "0", not "nullopt". Stored names contain
    // this text: another spelling would no longer find them.
    const auto number = [](bool present, int value) {
        return present ? QString::number(value) : QStringLiteral("nullopt");
    };
    return QStringLiteral("Id (tableId:%1; groupId:%2; privateId:%3; isTransientPrivate:%4)")
        .arg(number(room.hasTableId(), room.tableId()), number(room.hasGroupId(), room.groupId()),
            number(room.hasPrivateId(), room.privateId()),
            room.isTransientPrivate() ? QStringLiteral("true") : QStringLiteral("false"));
}

namespace {
QString secretIndexKey()
{
    return settingsKeyInfo(SettingsKey::WrittenSecretNames).key;
}
} // namespace

QStringList indexedSecretNames(const SettingsGatewayQt& settings)
{
    return settings.value(secretIndexKey(), QStringList()).toStringList();
}

void addIndexedSecretName(SettingsGatewayQt& settings, const QString& name)
{
    QStringList names = indexedSecretNames(settings);
    if (name.isEmpty() || names.contains(name))
        return;
    names.append(name);
    settings.setValue(secretIndexKey(), names);
    settings.sync();
}

void removeIndexedSecretName(SettingsGatewayQt& settings, const QString& name)
{
    QStringList names = indexedSecretNames(settings);
    if (names.removeAll(name) == 0)
        return;
    // With the key gone, indexedSecretNames() falls back to its empty default.
    if (names.isEmpty())
        settings.remove(secretIndexKey());
    else
        settings.setValue(secretIndexKey(), names);
    settings.sync();
}

} // namespace brevont::data
