/*
 * Declares the handle through which a conversation binds a chat log, steers its scrolling and
 * hears about clicks on its rows. The log comes in as a shared pointer, and single messages are
 * named by ClientMessageId both in the calls and in several of the signals that answer them. The
 * working state sits behind d, so forward declarations of the log and the interactor are enough
 * here.
 */
#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVector>

#include <memory>
#include <optional>

namespace core::chatlog {
class CommonChatlog;
}

namespace ui {
class MainInteractor;
}

namespace ui::im {

class ChatlogWidgetControllerPrivate;

// The chat log of one private conversation: the shared chat-log view without a session of its
// own. The conversation decides when to bind, scroll and load; every row action goes up as a signal.
class ChatlogWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit ChatlogWidgetController(QObject* parent = nullptr);
    // The private class is incomplete in this header, so the destructor has to be defined where
    // that class is complete; unique_ptr cannot delete it otherwise.
    ~ChatlogWidgetController() override;

    QWidget* widget() const;
    void setChatlog(std::shared_ptr<core::chatlog::CommonChatlog> chatlog);
    void clearChatlog();
    void setAutoLoadEnabled(bool enabled);
    void setScrolledToBottom(bool scrolledToBottom);
    bool isScrolledToBottom() const;
    void scrollToPresent();
    QString messageText(brevont::domain::ClientMessageId messageId) const;
    QString selectedText(brevont::domain::ClientMessageId messageId) const;
    void openMessageImage(brevont::domain::ClientMessageId messageId);
    // A QPointer does not keep the interactor alive and reads as null once it is deleted.
    void setMainInteractor(QPointer<MainInteractor> mainInteractor);

signals:
    void showMessageContextMenuRequested(
        brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId);
    void showMessagesContextMenuRequested(const QVector<brevont::domain::ClientMessageId>& messageIds);
    void stickerClicked(const QString& stickerId);
    void sendGiftToUserClicked(brevont::domain::UserId userId, int giftId);
    void replyGiftClicked(brevont::domain::UserId userId, int giftId,
        std::optional<brevont::domain::UserId> receiverUserId,
        std::optional<brevont::domain::RoomId> receiverRoomId, const QString& senderOriginalMessage);
    void joinRoomButtonClicked(brevont::domain::RoomId roomId);
    void linkClicked(const QUrl& url);
    void messageRetryActionRequested(brevont::domain::ClientMessageId messageId);

private:
    std::unique_ptr<ChatlogWidgetControllerPrivate> d;
};

} // namespace ui::im
