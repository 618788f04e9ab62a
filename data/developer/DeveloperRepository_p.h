#pragma once

#include "data/developer/DeveloperRepository.h"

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

    QJsonObject result() const;

    QJsonValue resultValue(const QString& section, const QString& key) const;

    void storeRuntimeOverride();

    void applyRuntimeOverride(const QJsonObject& contents);

    ExitAction restart(const QStringList& arguments) const;

    void leave(ExitAction action);

    bool ask(const QString& text) const;
};

} // namespace brevont::data
