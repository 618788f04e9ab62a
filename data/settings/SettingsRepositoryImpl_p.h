#pragma once

#include "data/settings/SettingsRepositoryImpl.h"

#include "data/settings/AutostartEntry.h"
#include "data/settings/PasswordStore.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsKeys.h"
#include "data/settings/SettingsMigration.h"

#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>

namespace brevont::data {

class SettingsRepositoryImplPrivate
{
public:
    explicit SettingsRepositoryImplPrivate(std::unique_ptr<SettingsGatewayQt> g);

    bool hasUser() const;

    bool available(SettingsKey id) const;

    QString key(SettingsKey id) const;

    QVariant read(SettingsKey id) const;

    bool has(SettingsKey id) const;

    bool write(SettingsKey id, const QVariant& value);

    bool remove(SettingsKey id);

    std::optional<bool> optionalBool(SettingsKey id) const;

    QVector<domain::UserLoginParams> accounts() const;

    QVector<domain::RecentEmote> emotes(const QString& array) const;

    void setEmotes(const QString& array, const QVector<domain::RecentEmote>& list);

    SettingsGatewayQt& h264();

    std::unique_ptr<SettingsGatewayQt> gateway;
    std::unique_ptr<SettingsGatewayQt> h264Gateway;
    PasswordStore passwords;
    AutostartEntry autostart;
    int userId = -1;

    // Last, so that it goes first: its answers from the secret store write into the gateway.
    std::unique_ptr<SettingsMigration> migration;
};

} // namespace brevont::data
