#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/MessageIds.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <memory>
#include <optional>

class QPoint;
class QWidget;

namespace core::rooms {
class Session;
}

namespace core::video {
class RoomVideoViewerSlot;
}

namespace ui::gifts {
class GiftStoreController;
struct GiftReplyRequest;
}

namespace ui::rooms {

class ChatlogAreaWidgetController;
class ChatlogWidgetController;
class RoomHost;
class RoomInteractorPrivate;
class RoomMemberContextMenuController;
class SendGiftRoomWidgetController;
class PublicAdminConsoleController;
class PrivateAdminConsoleController;

// Where a room window's controllers turn what the user wants into an action on the room: moderation,
// message actions with their questions, members as people, the own microphone, gifts and stickers,
// copies and pages. It looks the room, member or message up afresh every time.
class RoomInteractor : public QObject
{
    Q_OBJECT

public:
    RoomInteractor(QSharedPointer<core::rooms::Session> session, QPointer<RoomHost> mainInteractor,
        std::shared_ptr<ui::gifts::GiftStoreController> giftStore,
        std::shared_ptr<SendGiftRoomWidgetController> sendGiftPanel, ChatlogWidgetController* chatlog,
        ChatlogAreaWidgetController* chatArea, RoomMemberContextMenuController* memberMenu);
    ~RoomInteractor() override;

    // Moderation, through the room's admin console (nothing without one).
    void restrictMember(brevont::domain::UserId userId);
    void unrestrictMember(brevont::domain::UserId userId);
    void muteMember(brevont::domain::UserId userId);
    void bounceMember(brevont::domain::UserId userId, const QString& reason);
    void removeFromMicQueue(brevont::domain::UserId userId);
    void moveUpInMicQueue(brevont::domain::UserId userId);
    void moveDownInMicQueue(brevont::domain::UserId userId);
    void moveToTopOfMicQueue(brevont::domain::UserId userId);
    void moveToBottomOfMicQueue(brevont::domain::UserId userId);
    void setPresenter(brevont::domain::UserId userId);
    void deleteAllMessagesFromUser(brevont::domain::ClientMessageId messageId, QWidget* parent);

    // Messages.
    void requestMessageEditing(brevont::domain::ClientMessageId messageId, QWidget* parent);
    void editMessage(brevont::domain::ClientMessageId messageId, const QString& text, QWidget* parent);
    void deleteMessage(brevont::domain::ClientMessageId messageId, QWidget* parent);
    void reportMessage(brevont::domain::ClientMessageId messageId, QWidget* parent);

    // Members as people; nothing for a user who is not in the room.
    void ignoreMember(brevont::domain::UserId userId, QWidget* parent);
    void unignoreMember(brevont::domain::UserId userId);
    void blockMember(brevont::domain::UserId userId, QWidget* parent);
    void unblockMember(brevont::domain::UserId userId, QWidget* parent);
    void openUserProfile(brevont::domain::UserId userId);

    // Own microphone and camera.
    void muteMyMic();
    void unmuteMyMic();
    void startMyBroadcast();
    void stopMyBroadcast();
    // Another member's camera in this room; `origin` says where the user asked for it.
    void viewUserWebcam(brevont::domain::UserId userId, int origin);
    void stopViewingUserWebcam(brevont::domain::UserId userId);

    // Gifts and stickers.
    void openGiftStoreForRoom(int origin, QWidget* parent);
    void sendGiftToMember(brevont::domain::UserId userId, QWidget* parent);
    void openGiftStoreForUsers(const QVector<brevont::domain::UserId>& userIds, int origin, QWidget* parent);
    void sendGiftToUsers(
        const QVector<brevont::domain::UserId>& userIds, int giftId, int origin, QWidget* parent);
    void replyGift(const ui::gifts::GiftReplyRequest& reply);
    void buyGiftSubscription(QWidget* parent);
    void openStickerStore(QWidget* parent);
    void openStickerPack(const QString& packId, int origin, QWidget* parent);
    // The room's send-gift panel, which remembers where it was opened from.
    void openSendGiftPanel(int origin);

    // Clipboard.
    void copyText(const QString& text);
    void copyUserId(brevont::domain::UserId userId);
    void copyNicknameAndUserId(brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId);
    void copyMessageText(brevont::domain::ClientMessageId messageId);
    void copyRoomId();
    void copyQuickJoinRoomCode();

    // Pages in the browser.
    void openRoomProfile();
    void openRoomRatingsInfo();
    void openUpgradeRoomPage(const QString& reference);

    // The room's admin console window, for an admin of a room that is not a transient private room;
    // it opens centred on the window that holds the room's widget.
    void setRoomWidget(QWidget* room);
    void showAdminConsole();
    void showPublicAdminConsole();
    void showPrivateAdminConsole();
    PublicAdminConsoleController* publicAdminConsole() const;
    PrivateAdminConsoleController* privateAdminConsole() const;

    // Person menus: each returns when its menu has closed.
    void showMemberContextMenu(brevont::domain::UserId userId, const QPoint& position, QWidget* parent);
    void showMessageContextMenu(brevont::domain::UserId userId, const QString& selectedText,
        brevont::domain::ClientMessageId messageId, const QPoint& position, QWidget* parent);
    // The member menu of a webcam tile, with "View next video" and "View Another Video" for that
    // tile; `closeWith` going away closes the menu (the tile changed meanwhile).
    void showVideoContextMenu(QSharedPointer<core::video::RoomVideoViewerSlot> slot,
        brevont::domain::UserId userId, const QPoint& position, QWidget* parent, QObject* closeWith = nullptr);

private:
    std::unique_ptr<RoomInteractorPrivate> d;
};

} // namespace ui::rooms
