#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"

#include <QObject>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <optional>

namespace ui::gifts {

// Answering a gift someone sent: the gift, its sender, whom it went to and the message it came with.
struct GiftReply
{
    brevont::domain::UserId senderUserId = 0;
    int giftId = 0;
    int origin = 0;
    std::optional<brevont::domain::UserId> receiverUserId;
    std::optional<brevont::domain::RoomId> receiverRoomId;
    QString senderOriginalMessage;
    QWidget* parent = nullptr;
};

// Opens the gift and sticker stores in a window of their own.
class GiftStoreController : public QObject
{
    Q_OBJECT

public:
    GiftStoreController();
    ~GiftStoreController() override;

    void openGiftStore(
        const QVector<brevont::domain::UserId>& recipients, int roomTableId, QWidget* parent, int source);
    void openGiftSubscriptionPage(QWidget* parent, int source);
    // Addressed from a room: the room is remembered until the store closes or the room does.
    void openRoomGiftWidget(
        const brevont::domain::RoomId& roomId, const QString& roomName, QWidget* parent, int source);
    void openGiftWidget(const QVector<brevont::domain::UserId>& recipients,
        const brevont::domain::RoomId& roomId, const QString& roomName, QWidget* parent, int source);
    void openGiftWidgetWithGift(const QVector<brevont::domain::UserId>& recipients,
        const brevont::domain::RoomId& roomId, const QString& roomName, int giftId, QWidget* parent,
        int source);
    void openGiftStoreForRecipient(const GiftReply& reply);
    void openStickerPack(const QString& packId, QWidget* parent, int source, int flag);
    void closeForRoom(const brevont::domain::RoomId& roomId);
    // The room the open gift store is for, with its recipients (none: the whole room).
    std::optional<brevont::domain::RoomId> roomOfGiftStore() const { return room_; }
    QVector<brevont::domain::UserId> recipients() const { return recipients_; }
    void openStickerStore(QWidget* parent, int reference);
    // Opens the credits purchase page ("buy_credits_url") in the browser.
    void buyCredits(int source);

    // The open store windows, null when closed.
    QWidget* giftStoreWindow() const { return giftStore_; }
    QWidget* stickerStoreWindow() const { return stickerStore_; }

private:
    QPointer<QWidget> giftStore_;
    QPointer<QWidget> stickerStore_;
    std::optional<brevont::domain::RoomId> room_;
    QVector<brevont::domain::UserId> recipients_;
};

} // namespace ui::gifts
