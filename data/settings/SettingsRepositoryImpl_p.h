#pragma once

#include "data/settings/SettingsRepositoryImpl.h"

#include "data/settings/AutostartEntry.h"
#include "data/settings/PasswordStore.h"
#include "data/settings/SettingsGatewayQt.h"
#include "data/settings/SettingsKeys.h"
#include "data/settings/SettingsMigration.h"
#include "duzi/base/Reply.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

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
    QString storedText(SettingsKey id) const;

    bool write(SettingsKey id, const QVariant& value);

    bool remove(SettingsKey id);

    std::optional<bool> optionalBool(SettingsKey id) const;

    QVector<domain::UserLoginParams> accounts() const;

    QVector<domain::RecentEmote> emotes(const QString& array) const;

    void setEmotes(const QString& array, const QVector<domain::RecentEmote>& list);

    SettingsGatewayQt& h264();

    // Completes every waiting mute question: with the level, or as failed without one.
    void answerMuteQuestions(std::optional<unsigned int> level);

    std::unique_ptr<SettingsGatewayQt> gateway;
    std::unique_ptr<SettingsGatewayQt> h264Gateway;
    std::unique_ptr<PasswordStore> passwords;
    // Store operations that keep the index of written secret names. A removal drops its name
    // only when no write of that name was asked for after it.
    duzi::base::Reply<domain::SecretResult>* writeSecret(const QString& name, const QString& secret);
    duzi::base::Reply<domain::SecretResult>* removeSecret(const QString& name);
    QObject indexAnswers;
    QHash<QString, quint64> lastSecretWrite;
    quint64 secretRequests = 0;
    AutostartEntry autostart;
    int userId = -1;

    std::shared_ptr<domain::ServerGateway> serverGateway;
    QMetaObject::Connection muteAnswers;
    // Questions for the mention mute, oldest first; the next answer serves them all.
    QVector<QPointer<duzi::base::Reply<unsigned int>>> pendingMuteReplies;
    int muteAnswerTimeoutMs = 10000;

    // Last, so that it goes first: its answers from the secret store write into the gateway.
    std::unique_ptr<SettingsMigration> migration;
};

} // namespace brevont::data
