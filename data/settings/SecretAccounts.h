#pragma once

#include "domain/RoomId.h"

#include <QString>
#include <QStringList>

namespace brevont::data {

// Names under which the settings keep secrets in the system secret store.

// A saved account's password; nicknames differing only in letter case are one account.
QString savedAccountSecretName(const QString& nickname);
// A protected room's password, per signed-in user; roomText is roomIdText() of the room.
QString roomPasswordSecretName(int userId, const QString& roomText);
// "Id (tableId:%1; groupId:%2; privateId:%3; isTransientPrivate:%4)", absent numbers "nullopt".
QString roomIdText(const domain::RoomId& room);

class SettingsGatewayQt;

// The names of the secrets the client asked the secret store to keep, in the settings file
// (names only), so that clearing the settings can remove the secrets as well. Listed in the order
// first asked for, each once.
QStringList indexedSecretNames(const SettingsGatewayQt& settings);
void addIndexedSecretName(SettingsGatewayQt& settings, const QString& name);
void removeIndexedSecretName(SettingsGatewayQt& settings, const QString& name);

} // namespace brevont::data
