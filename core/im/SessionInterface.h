#pragma once

#include "core/IZul.h"
#include "domain/UserId.h"

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <memory>
#include <optional>

namespace core::chatlog {
class CommonChatlog;
} // namespace core::chatlog

namespace core::im {

// One conversation of the signed-in user with one partner, as the windows drive it.
class SessionInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~SessionInterface() override = default;

    virtual void open() = 0;
    virtual void close() = 0;
    virtual void setActive(bool active) = 0;
    virtual QSharedPointer<core::IZul> peer() const = 0;
    virtual bool isOpened() const = 0;

signals:
    void closed(brevont::domain::UserId userId);
    void activated(brevont::domain::UserId userId);
    void deactivated(brevont::domain::UserId userId);
};

// A private conversation with its chat log.
class ImSession : public SessionInterface
{
    Q_OBJECT

public:
    using SessionInterface::SessionInterface;

    virtual bool isChatHistoryAvailable() const = 0;
    virtual bool isChatHistoryLoaded() const = 0;
    virtual bool hasMessages() const = 0;
    virtual void accept() = 0;
    virtual void updateAcceptanceStatus() = 0;
    // True accepted, false waiting for the user's consent, empty not decided yet.
    virtual std::optional<bool> acceptanceStatus() const = 0;
    virtual void sendTextMessage(const QString& text) = 0;
    virtual void sendSticker(const QString& packId, const QString& stickerName) = 0;
    virtual void sendImage(const QString& filePath) = 0;
    virtual void editMessage(brevont::domain::ClientMessageId id, const QString& text) = 0;
    virtual void deleteMessage(brevont::domain::ClientMessageId id) = 0;
    virtual void clearChatHistoryForMe() = 0;
    virtual void clearChatHistoryForBoth() = 0;
    virtual void resendMessage(brevont::domain::ClientMessageId id) = 0;
    virtual std::shared_ptr<core::chatlog::CommonChatlog> chatlog() const = 0;

signals:
    void chatHistoryLoaded();
    void acceptanceStatusChanged();
    void messageSent();
};

// A conversation with an admin console: display lines and a recall history of commands.
class ImAdminConsoleSession : public SessionInterface
{
    Q_OBJECT

public:
    using SessionInterface::SessionInterface;

    virtual void sendCommand(const QString& text) = 0;
    virtual QStringList messages() const = 0;
    virtual QString previousCommand() = 0;
    virtual QString nextCommand() = 0;
    virtual void clearMessages() = 0;

signals:
    void addedIncomingTextMessage(const QString& text);
    void addedOutgoingTextMessage(const QString& text);
    void allMessagesRemoved();
};

} // namespace core::im
