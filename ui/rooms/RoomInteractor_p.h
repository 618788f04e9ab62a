/*
 * Keeps the state behind RoomInteractor: the session, gift store and send-gift panel by shared
 * ownership, the room host and room widget through QPointer, three controllers by raw pointer, and
 * the two admin console controllers as its own.
 */
#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <memory>

namespace brevont::domain {
class RoomAdminConsole;
}

namespace core::rooms {
class Session;
}

namespace ui::gifts {
class GiftStoreController;
}

namespace ui::rooms {

class ChatlogAreaWidgetController;
class ChatlogWidgetController;
class RoomHost;
class RoomInteractor;
class RoomMemberContextMenuController;
class SendGiftRoomWidgetController;
class PublicAdminConsoleController;
class PrivateAdminConsoleController;

class RoomInteractorPrivate : public QObject
{
public:
    explicit RoomInteractorPrivate(RoomInteractor* q);
    ~RoomInteractorPrivate() override;

    brevont::domain::RoomAdminConsole* console() const;
    void askDiscardEdit(quint64 messageId, QWidget* parent);

    RoomInteractor* q;
    QSharedPointer<core::rooms::Session> session;
    QPointer<RoomHost> mainInteractor;
    std::shared_ptr<ui::gifts::GiftStoreController> giftStore;
    std::shared_ptr<SendGiftRoomWidgetController> sendGiftPanel;
    // Raw pointers are not cleared when their targets die, so these three controllers must outlive
    // every use made of them here.
    ChatlogWidgetController* chatlog = nullptr;
    ChatlogAreaWidgetController* chatArea = nullptr;
    RoomMemberContextMenuController* memberMenu = nullptr;
    // Null until a widget is set and again once it is destroyed.
    QPointer<QWidget> roomWidget;
    std::unique_ptr<PublicAdminConsoleController> publicAdminConsole;
    // Declared last, so it goes first.
    std::unique_ptr<PrivateAdminConsoleController> privateAdminConsole;
};

} // namespace ui::rooms
