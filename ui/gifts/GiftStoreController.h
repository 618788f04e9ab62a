#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

class QWidget;

namespace ui::gifts {

class GiftStoreControllerPrivate;

// Where an opening comes from; the store address names it in "ref", the analytics report by code.
using GiftStoreSource = int;

// Answering a gift someone sent: to the room when a room is given, else to the user.
struct GiftReplyRequest
{
    brevont::domain::UserId senderUserId = 0;
    int giftId = 0;
    GiftStoreSource source = 0;
    std::optional<brevont::domain::UserId> userId;
    std::optional<brevont::domain::RoomId> roomId;
    QWidget* parent = nullptr;
    QString message;
};

// The one way the client opens the gift and sticker stores: builds each address, shows it over the
// parent window, in the store window of multi-window mode or as the web application store, keeps
// one window of each kind and closes them on sign-out, a change of the multi-window setting or
// when the room they were opened for is left. Buy-credits and gift-subscription pages go to the
// browser. GUI thread only.
class GiftStoreController : public QObject
{
    Q_OBJECT

public:
    GiftStoreController();
    ~GiftStoreController() override;

    void openRoomGiftStore(const brevont::domain::RoomId& roomId, const QString& roomName, QWidget* parent,
        GiftStoreSource source);
    void openGiftWidget(const QVector<brevont::domain::UserId>& userIds, const brevont::domain::RoomId& roomId,
        const QString& roomName, QWidget* parent, GiftStoreSource source);
    void openGiftWidgetForGift(const QVector<brevont::domain::UserId>& userIds,
        const brevont::domain::RoomId& roomId, const QString& roomName, int giftId, QWidget* parent,
        GiftStoreSource source);
    // Gift id -1: none.
    void openGiftStoreForUsers(
        const QVector<brevont::domain::UserId>& userIds, int giftId, QWidget* parent, GiftStoreSource source);
    void openGiftStoreForRecipient(const GiftReplyRequest& request);
    void openStickerStore(QWidget* parent, GiftStoreSource source);
    void openStickerPack(const QString& packId, QWidget* parent, GiftStoreSource source, int analyticsKind);
    void openBuyCredits(GiftStoreSource source);
    void openGiftSubscription(GiftStoreSource source);

    void closeForRoom(const brevont::domain::RoomId& roomId);
    void closeAll(bool alsoStoreWindow);
    // Brings the store window to the front when the user was among the last opening's recipients.
    void raiseForRecipient(brevont::domain::UserId userId);

    // What the last opening was for: its room (none when all zero) and its recipients.
    std::optional<brevont::domain::RoomId> roomOfGiftStore() const;
    QVector<brevont::domain::UserId> recipients() const;
    // The open windows, null when closed: the page over a window, the multi-window store window and
    // the web application store's widget.
    QWidget* pageWindow() const;
    QWidget* storeWindow() const;
    QWidget* webAppStore() const;

private:
    friend class GiftStoreControllerPrivate;
    std::unique_ptr<GiftStoreControllerPrivate> d;
};

} // namespace ui::gifts
