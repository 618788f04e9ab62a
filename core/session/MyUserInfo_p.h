#pragma once

#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace core {

class MyUserInfoPrivate
{
public:
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<SessionSettings> settings;
    std::function<bool(const QUrl&)> isServiceUrl;

    brevont::domain::MyUserInfoData record;
    bool loaded = false;
    int status = static_cast<int>(brevont::domain::UserOnlineStatus::Offline);
    QString statusMessage;
    bool roomBroadcast = false;
    bool autoAway = false;
    std::optional<brevont::domain::PrivacyLevel> privacyLevel;
    QStringList stickerPackOverride;

    void sendStatus(const QString& message);
};

} // namespace core
