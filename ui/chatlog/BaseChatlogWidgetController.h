#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

class QAbstractItemView;
class QAbstractButton;

namespace core::chatlog {
class CommonChatlog;
}

namespace ui::chatlog {

class BaseChatlogWidgetControllerPrivate;

// A chat log on screen: one plain-text row per entry of a bound chat log, a button back to the newest
// messages and one to the first unread mention, and the row actions as signals.
class BaseChatlogWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit BaseChatlogWidgetController(QObject* parent = nullptr);
    ~BaseChatlogWidgetController() override;

    // The log's container; deleted with the controller wherever it has been placed.
    QWidget* widget() const;
    void setChatlog(std::shared_ptr<core::chatlog::CommonChatlog> chatlog);
    void setAutoLoadEnabled(bool enabled);
    bool isAutoLoadEnabled() const;
    void setScrolledToBottom(bool scrolledToBottom);
    void scrollToPresent();

    QString messageText(brevont::domain::ClientMessageId messageId) const;
    QString messageSenderNickname(brevont::domain::ClientMessageId messageId) const;
    QString selectedText(brevont::domain::ClientMessageId messageId) const;

    QAbstractItemView* view() const;
    QAbstractButton* newMessagesButton() const;
    QAbstractButton* mentionButton() const;
    // The row of an entry in the view; -1 when not shown.
    int rowOf(brevont::domain::ClientMessageId messageId) const;

signals:
    void showMessageContextMenuRequested(
        brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId);
    void showMessagesContextMenuRequested();
    void stickerClicked(const QString& stickerId);
    void sendGiftToUserClicked(brevont::domain::UserId userId, int giftId);
    void replyGiftClicked(brevont::domain::UserId senderUserId, int giftId,
        std::optional<brevont::domain::UserId> receiverUserId,
        std::optional<brevont::domain::RoomId> receiverRoomId, const QString& senderOriginalMessage);
    void viewWebcamButtonClicked(brevont::domain::UserId userId);
    void upgradeButtonClicked();
    void linkClicked(const QUrl& url);
    void messageRetryActionRequested(brevont::domain::ClientMessageId messageId);
    void joinRoomButtonClicked();

private:
    std::unique_ptr<BaseChatlogWidgetControllerPrivate> d;
};

} // namespace ui::chatlog
