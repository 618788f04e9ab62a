#pragma once

#include "data/developer/DeveloperRepository.h"
#include "data/settings/PasswordStore.h"

#include <QTemporaryDir>

namespace brevont::data {

class DeveloperRepositoryPrivate
{
public:
    DeveloperRepository* q;
    core::Router* router;
    core::MyUserInfo* myUserInfo;
    core::SessionState* sessionState;
    std::shared_ptr<domain::SettingsRepository> settings;
    std::shared_ptr<domain::LocalConfigSource> localConfig;
    std::shared_ptr<LocalWebsocketLogger> websocketLogger;
    std::shared_ptr<BvlibProtocolAdjuster> adjuster;
    DeveloperRepository::Environment env;
    QDateTime createdAt;
    QTemporaryDir tempDir;
    bool debugPanelVisible = false;
    std::shared_ptr<const domain::UrlProcessor> urlProcessor;
    // Fetches the bootstrap of a newly chosen endpoint set once the sign-out it asked for is done.
    QMetaObject::Connection bootstrapAfterLogout;
    // The default secret store for removals, made on first use.
    std::unique_ptr<PasswordStore> passwords;
    // Set while a clearing of the settings waits for the secret store.
    bool clearingSettings = false;

    QJsonObject result() const;

    QJsonValue resultValue(const QString& section, const QString& key) const;

    void storeRuntimeOverride();

    void applyRuntimeOverride(const QJsonObject& contents);

    ExitAction restart(const QStringList& arguments) const;

    void leave(ExitAction action);

    bool ask(const QString& text) const;

    // Asks the store to remove each name and runs `then` once every removal has answered or the
    // time-out has passed; at once when there is nothing to remove.
    void removeSecretsThen(const QStringList& names, std::function<void()> then);
};

} // namespace brevont::data
