#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QUrl>
#include <QVector>

#include <memory>
#include <optional>

namespace core::chatlog {
class CommonChatlog;
}

namespace ui::chatlog {

class BaseChatlogWidgetControllerPrivate;
class ChatlogModel;
class ChatlogView;
class ChatlogItemDelegate;
class ImageViewController;

// What a room or private-message window shows of a chat log: builds the model, the view, the
// delegate, the overlay buttons and the load-error strip, binds them to one chat log, loads history
// at the ends, follows the chat-log settings and turns the rows' actions into its signals.
class BaseChatlogWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit BaseChatlogWidgetController(QObject* parent = nullptr);
    ~BaseChatlogWidgetController() override;

    // The load-error strip over the list. The embedding window owns it; one never placed in a
    // window goes with the controller.
    QWidget* widget() const;
    void setChatlog(std::shared_ptr<core::chatlog::CommonChatlog> chatlog);
    void resetChatlog();
    void scrollToPresent();

    QString messageText(brevont::domain::ClientMessageId messageId) const;
    QString selectedText(brevont::domain::ClientMessageId messageId) const;
    QString senderName(brevont::domain::ClientMessageId messageId) const;
    void saveMessageImage(brevont::domain::ClientMessageId messageId);
    // Shows an image message's picture in the viewer; nothing for other ids.
    void openMessageImage(brevont::domain::ClientMessageId messageId);

    void setAutoLoadEnabled(bool enabled);
    bool isAutoLoadEnabled() const;
    void setScrolledToBottom(bool scrolledToBottom);
    bool isScrolledToBottom() const;
    // Marks sticker keywords in text rows; on for every new controller.
    void setHighlightWords(bool highlight);

    ChatlogView* view() const;
    ChatlogModel* model() const;
    ChatlogItemDelegate* delegate() const;
    ImageViewController* imageViewController() const;
    QWidget* loadErrorWidget() const;
    QWidget* newMessagesButton() const;
    QWidget* mentionButton() const;
    QWidget* scrollToPresentButton() const;
    // The model row of an entry; -1 when it has none.
    int rowOf(brevont::domain::ClientMessageId messageId) const;
    QVector<brevont::domain::ClientMessageId> selectedMessageIds() const;

signals:
    void showMessageContextMenuRequested(
        brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId);
    // A menu asked while two or more rows are selected: it is for all of them.
    void showMessagesContextMenuRequested(const QVector<brevont::domain::ClientMessageId>& messageIds);
    void stickerClicked(const QString& stickerId);
    void sendGiftToUserClicked(brevont::domain::UserId userId, int giftId);
    void replyGiftClicked(brevont::domain::UserId senderUserId, int giftId,
        std::optional<brevont::domain::UserId> receiverUserId,
        std::optional<brevont::domain::RoomId> receiverRoomId, const QString& senderOriginalMessage);
    void viewWebcamButtonClicked(brevont::domain::UserId userId);
    void upgradeButtonClicked();
    void joinRoomButtonClicked(brevont::domain::RoomId roomId);
    void linkClicked(const QUrl& url);
    void messageRetryActionRequested(brevont::domain::ClientMessageId messageId);

private:
    friend class BaseChatlogWidgetControllerPrivate;
    std::unique_ptr<BaseChatlogWidgetControllerPrivate> d;
};

} // namespace ui::chatlog
