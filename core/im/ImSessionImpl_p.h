#pragma once

#include "core/im/ImSessionImpl.h"

#include <QObject>
#include <QSet>
#include <QVector>

namespace core::chatlog {
class ExplicitlyTriggeredLastReadMessageSender;
class MessageActionStorage;
} // namespace core::chatlog

namespace core::im {

class ImSessionImplPrivate : public QObject
{
    Q_OBJECT

public:
    ImSessionImplPrivate(ImSessionImpl* q);

    std::optional<bool> computeAcceptanceStatus() const;
    bool historyAvailable() const;
    bool hasToken() const;
    void loadHistoryWhenNeeded();
    brevont::domain::UserId peerId() const;
    void afterSend();
    void refreshRecentStranger();
    // Own rows the service does not hold yet: a picture still uploading, a text or sticker without
    // its confirmation (or waiting for its retry).
    QVector<QSharedPointer<core::chatlog::messages::Message>> unsentOwnMessages() const;
    // Empties the chat log for a reload of its history, keeping the unsent own rows.
    void restartChatlog();
    // A carried-over row whose message the reloaded history already shows goes.
    void dropCarriedOverDuplicates();

    void onHistoryLoaded();
    void onPeerChanged();
    void onUserUnblocked(brevont::domain::UserId userId);

    ImSessionImpl* q;
    QSharedPointer<core::IZul> peer;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<brevont::domain::ChatHistoryGateway> historyGateway;
    std::shared_ptr<ChatlogUserInfoRepository> userInfoRepository;
    std::shared_ptr<core::BlockedUsers> blockedUsers;
    std::shared_ptr<const ImSessionServices> services;
    bool historyLoaded = false;
    std::unique_ptr<core::chatlog::MessageActionStorage> pendingActions;
    std::shared_ptr<core::chatlog::CommonChatlogImpl> chatlog;
    std::unique_ptr<core::chatlog::ExplicitlyTriggeredLastReadMessageSender> lastReadSender;
    bool opened = false;
    bool active = false;
    std::optional<bool> notAcceptedFlag;
    bool acceptedExplicitly = false;
    std::optional<bool> acceptanceStatus;
    // Rows kept across a chat-log restart, until the service holds their message.
    QSet<brevont::domain::ClientMessageId> carriedOver;
};

} // namespace core::im
