#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/RoomInteractor_p.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Message.h"
#include "core/events/Bus.h"
#include "core/events/CopyQuickJoinRoomCodeEvent.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/video/RoomVideoRepository.h"
#include "domain/rooms/RoomAdminConsole.h"
#include "duzi/base/Reply.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/admin/PrivateAdminConsoleController.h"
#include "ui/rooms/admin/PublicAdminConsoleController.h"
#include "ui/rooms/chatlog/ChatlogAreaWidgetController.h"
#include "ui/rooms/chatlog/ChatlogWidgetController.h"
#include "ui/rooms/gifts/SendGiftRoomWidgetController.h"
#include "ui/rooms/menus/RoomMemberContextMenuController.h"
#include "ui/rooms/video/SelectUserVideoMenu.h"
#include "ui/zez/MessageBoxes.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace ui::rooms {

namespace {

core::Router* interactorRouter()
{
    core::Core* c = core::Core::instance();
    return c ? c->router() : nullptr;
}

bool confirmed(duzi::base::Reply<bool>* reply)
{
    return reply && reply->hasValue() && reply->value();
}

} // namespace

RoomInteractorPrivate::RoomInteractorPrivate(RoomInteractor* q)
    : q(q)
{
}

RoomInteractorPrivate::~RoomInteractorPrivate() = default;

brevont::domain::RoomAdminConsole* RoomInteractorPrivate::console() const
{
    return session ? session->adminConsole().get() : nullptr;
}

void RoomInteractorPrivate::askDiscardEdit(quint64 messageId, QWidget* parent)
{
    ui::zez::confirmDiscardMessageEdit(parent)->subscribe(
        this, [this, messageId, parent = QPointer<QWidget>(parent)](duzi::base::Reply<bool>* reply) {
            if (!confirmed(reply) || !chatArea)
                return;
            chatArea->stopMessageEditing();
            if (chatArea->isEditingMessage())
                askDiscardEdit(messageId, parent);
            else
                chatArea->startMessageEditing(messageId);
        });
}

RoomInteractor::RoomInteractor(QSharedPointer<core::rooms::Session> session,
    QPointer<RoomHost> mainInteractor, std::shared_ptr<ui::gifts::GiftStoreController> giftStore,
    std::shared_ptr<SendGiftRoomWidgetController> sendGiftPanel, ChatlogWidgetController* chatlog,
    ChatlogAreaWidgetController* chatArea, RoomMemberContextMenuController* memberMenu)
    : d(std::make_unique<RoomInteractorPrivate>(this))
{
    d->session = std::move(session);
    d->mainInteractor = std::move(mainInteractor);
    d->giftStore = std::move(giftStore);
    d->sendGiftPanel = std::move(sendGiftPanel);
    d->chatlog = chatlog;
    d->chatArea = chatArea;
    d->memberMenu = memberMenu;
}

RoomInteractor::~RoomInteractor() = default;

// ---- moderation

void RoomInteractor::restrictMember(brevont::domain::UserId userId)
{
    if (auto* c = d->console())
        c->takeMic(userId);
}

void RoomInteractor::unrestrictMember(brevont::domain::UserId userId)
{
    if (auto* c = d->console())
        c->giveMic(userId);
}

void RoomInteractor::muteMember(brevont::domain::UserId userId)
{
    if (auto* c = d->console())
        c->muteUser(userId);
}

void RoomInteractor::bounceMember(brevont::domain::UserId userId, const QString& reason)
{
    if (auto* c = d->console())
        c->bounce(userId, reason);
}

void RoomInteractor::removeFromMicQueue(brevont::domain::UserId userId)
{
    if (auto* c = d->console())
        c->cancelMicRequest(userId);
}

void RoomInteractor::moveUpInMicQueue(brevont::domain::UserId userId)
{
    if (auto* c = d->console())
        c->moveMicRequestPlusOne(userId);
}

void RoomInteractor::moveDownInMicQueue(brevont::domain::UserId userId)
{
    if (auto* c = d->console())
        c->moveMicRequestMinusOne(userId);
}

void RoomInteractor::moveToTopOfMicQueue(brevont::domain::UserId userId)
{
    if (auto* c = d->console())
        c->moveMicRequestPlusTen(userId);
}

void RoomInteractor::moveToBottomOfMicQueue(brevont::domain::UserId userId)
{
    if (auto* c = d->console())
        c->moveMicRequestMinusTen(userId);
}

void RoomInteractor::setPresenter(brevont::domain::UserId userId)
{
    if (auto* c = d->console())
        c->setPresenter(userId);
}

void RoomInteractor::deleteAllMessagesFromUser(brevont::domain::ClientMessageId messageId, QWidget* parent)
{
    const auto chatlog = d->session->chatlog();
    const auto message = chatlog ? chatlog->findMessage(messageId) : nullptr;
    if (!message || !d->chatlog)
        return;
    const brevont::domain::UserId senderId = message->senderId;
    const QString nickname = d->chatlog->messageSenderNickname(messageId);
    if (nickname.isEmpty())
        return;
    ui::zez::confirmDeleteAllMessagesFromUser(nickname, parent)
        ->subscribe(d.get(), [this, senderId](duzi::base::Reply<bool>* reply) {
            if (!confirmed(reply))
                return;
            if (auto* c = d->console())
                c->deleteAllMessagesFromUser(senderId);
        });
}

// ---- messages

void RoomInteractor::requestMessageEditing(brevont::domain::ClientMessageId messageId, QWidget* parent)
{
    if (!d->chatArea)
        return;
    if (!d->chatArea->isEditingMessage()) {
        d->chatArea->startMessageEditing(messageId);
        return;
    }
    d->askDiscardEdit(messageId, parent);
}

void RoomInteractor::editMessage(
    brevont::domain::ClientMessageId messageId, const QString& text, QWidget* parent)
{
    if (d->chatArea)
        d->chatArea->stopMessageEditing();
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) {
        d->session->editMessage(messageId, trimmed);
        return;
    }
    deleteMessage(messageId, parent);
}

void RoomInteractor::deleteMessage(brevont::domain::ClientMessageId messageId, QWidget* parent)
{
    ui::zez::confirmDeleteMessage(parent)->subscribe(
        d.get(), [this, messageId](duzi::base::Reply<bool>* reply) {
            if (confirmed(reply))
                d->session->deleteMessage(messageId);
        });
}

void RoomInteractor::reportMessage(brevont::domain::ClientMessageId messageId, QWidget* parent)
{
    ui::zez::confirmReportContent(parent)->subscribe(
        d.get(), [this, messageId](duzi::base::Reply<bool>* reply) {
            if (confirmed(reply))
                d->session->reportMessage(messageId);
        });
}

// ---- members

void RoomInteractor::ignoreMember(brevont::domain::UserId userId, QWidget* parent)
{
    const QSharedPointer<core::rooms::IMember> member = d->session->member(userId);
    if (!member)
        return;
    ui::zez::confirmIgnoreUser(member->displayName(), parent)
        ->subscribe(d.get(), [this, userId](duzi::base::Reply<bool>* reply) {
            if (!confirmed(reply))
                return;
            // The member may have left while the question was open.
            if (const QSharedPointer<core::rooms::IMember> still = d->session->member(userId))
                still->setIgnored(true);
        });
}

void RoomInteractor::unignoreMember(brevont::domain::UserId userId)
{
    if (const QSharedPointer<core::rooms::IMember> member = d->session->member(userId))
        member->setIgnored(false);
}

void RoomInteractor::blockMember(brevont::domain::UserId userId, QWidget* parent)
{
    const QSharedPointer<core::rooms::IMember> member = d->session->member(userId);
    if (member && d->mainInteractor)
        d->mainInteractor->blockUserWithConfirmation(userId, member->displayName(), parent);
}

void RoomInteractor::unblockMember(brevont::domain::UserId userId, QWidget* parent)
{
    const QSharedPointer<core::rooms::IMember> member = d->session->member(userId);
    if (member && d->mainInteractor)
        d->mainInteractor->unblockUserWithConfirmation(userId, member->displayName(), parent);
}

void RoomInteractor::openUserProfile(brevont::domain::UserId userId)
{
    const QSharedPointer<core::rooms::IMember> member = d->session->member(userId);
    core::Router* router = interactorRouter();
    if (member && router && d->mainInteractor)
        d->mainInteractor->openUrl(router->userFullProfileUrl(member->nickname()));
}

// ---- own microphone

void RoomInteractor::muteMyMic()
{
    d->session->setVoiceActivationMode(false);
}

void RoomInteractor::unmuteMyMic()
{
    d->session->setVoiceActivationMode(true);
}

void RoomInteractor::startMyBroadcast()
{
    core::Core* c = core::Core::instance();
    if (c && c->roomVideoRepository())
        c->roomVideoRepository()->startMyBroadcast(d->session->info()->id());
}

void RoomInteractor::stopMyBroadcast()
{
    core::Core* c = core::Core::instance();
    if (c && c->roomVideoRepository())
        c->roomVideoRepository()->stopMyBroadcast(d->session->info()->id());
}

void RoomInteractor::viewUserWebcam(brevont::domain::UserId userId, int origin)
{
    core::Core* c = core::Core::instance();
    if (c && c->roomVideoRepository())
        c->roomVideoRepository()->startViewWebcam(d->session->info()->id(), userId, 0, origin);
}

void RoomInteractor::stopViewingUserWebcam(brevont::domain::UserId userId)
{
    core::Core* c = core::Core::instance();
    if (c && c->roomVideoRepository())
        c->roomVideoRepository()->stopViewWebcam(d->session->info()->id(), userId);
}

// ---- gifts and stickers

void RoomInteractor::openGiftStoreForRoom(int origin, QWidget* parent)
{
    if (d->giftStore)
        d->giftStore->openRoomGiftStore(
            d->session->info()->id(), d->session->info()->name(), parent, origin);
}

void RoomInteractor::sendGiftToMember(brevont::domain::UserId userId, QWidget* parent)
{
    openGiftStoreForUsers({ userId }, 2, parent);
}

void RoomInteractor::openGiftStoreForUsers(
    const QVector<brevont::domain::UserId>& userIds, int origin, QWidget* parent)
{
    if (d->giftStore)
        d->giftStore->openGiftWidget(
            userIds, d->session->info()->id(), d->session->info()->name(), parent, origin);
}

void RoomInteractor::sendGiftToUsers(
    const QVector<brevont::domain::UserId>& userIds, int giftId, int origin, QWidget* parent)
{
    if (d->giftStore)
        d->giftStore->openGiftWidgetForGift(
            userIds, d->session->info()->id(), d->session->info()->name(), giftId, parent, origin);
}

void RoomInteractor::replyGift(const ui::gifts::GiftReplyRequest& reply)
{
    if (d->giftStore)
        d->giftStore->openGiftStoreForRecipient(reply);
}

void RoomInteractor::buyGiftSubscription(QWidget*)
{
    if (d->giftStore)
        d->giftStore->openGiftSubscription(0);
}

void RoomInteractor::openStickerStore(QWidget* parent)
{
    if (d->giftStore)
        d->giftStore->openStickerStore(parent, 7);
}

void RoomInteractor::openStickerPack(const QString& packId, int origin, QWidget* parent)
{
    QTimer::singleShot(0, d.get(), [this, packId, origin, parent = QPointer<QWidget>(parent)] {
        if (d->giftStore)
            d->giftStore->openStickerPack(packId, parent, origin, 1);
    });
}

void RoomInteractor::openSendGiftPanel(int origin)
{
    if (d->sendGiftPanel)
        d->sendGiftPanel->show(origin);
}

// ---- clipboard

void RoomInteractor::copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void RoomInteractor::copyUserId(brevont::domain::UserId userId)
{
    copyText(QString::number(userId));
}

void RoomInteractor::copyNicknameAndUserId(
    brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId)
{
    const QString nickname = d->chatlog ? d->chatlog->messageSenderNickname(messageId) : QString();
    copyText(QStringLiteral("%1:%2").arg(nickname).arg(userId));
}

void RoomInteractor::copyMessageText(brevont::domain::ClientMessageId messageId)
{
    if (d->chatlog)
        copyText(d->chatlog->messageText(messageId));
}

void RoomInteractor::copyRoomId()
{
    copyText(QString::number(d->session->info()->id().groupId()));
}

void RoomInteractor::copyQuickJoinRoomCode()
{
    core::events::Bus::send(new core::events::CopyQuickJoinRoomCodeEvent(d->session->info()->id()));
}

// ---- pages

void RoomInteractor::openRoomProfile()
{
    core::Router* router = interactorRouter();
    if (router && d->mainInteractor)
        d->mainInteractor->openUrl(router->roomProfileUrl(d->session->info()->id()));
}

void RoomInteractor::openRoomRatingsInfo()
{
    core::Router* router = interactorRouter();
    if (router && d->mainInteractor)
        d->mainInteractor->openUrl(router->roomRatingsUrl());
}

void RoomInteractor::openUpgradeRoomPage(const QString& reference)
{
    core::Router* router = interactorRouter();
    const QUrl url = router ? router->upgradeRoomUrl(reference) : QUrl();
    // Only web pages leave the program this way.
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        QDesktopServices::openUrl(url);
}

// ---- admin console windows

void RoomInteractor::setRoomWidget(QWidget* room)
{
    d->roomWidget = room;
}

void RoomInteractor::showAdminConsole()
{
    if (!d->session || !d->session->isAdmin() || d->session->isTransientPrivateRoom())
        return;
    if (!d->session->isPrivateRoom())
        showPublicAdminConsole();
    else
        showPrivateAdminConsole();
}

void RoomInteractor::showPrivateAdminConsole()
{
    if (!d->privateAdminConsole)
        d->privateAdminConsole = std::make_unique<PrivateAdminConsoleController>(d->session);
    d->privateAdminConsole->show(d->roomWidget);
}

PrivateAdminConsoleController* RoomInteractor::privateAdminConsole() const
{
    return d->privateAdminConsole.get();
}

void RoomInteractor::showPublicAdminConsole()
{
    if (!d->publicAdminConsole) {
        d->publicAdminConsole = std::make_unique<PublicAdminConsoleController>(d->session);
        connect(d->publicAdminConsole.get(), &PublicAdminConsoleController::upgradeNowRequested, this,
            [this] { openUpgradeRoomPage(QStringLiteral("admin_console")); });
    }
    d->publicAdminConsole->show(d->roomWidget);
}

PublicAdminConsoleController* RoomInteractor::publicAdminConsole() const
{
    return d->publicAdminConsole.get();
}

// ---- person menus

void RoomInteractor::showMemberContextMenu(
    brevont::domain::UserId userId, const QPoint& position, QWidget* parent)
{
    if (d->memberMenu)
        d->memberMenu->showForMember(userId, position, parent);
}

void RoomInteractor::showMessageContextMenu(brevont::domain::UserId userId, const QString& selectedText,
    brevont::domain::ClientMessageId messageId, const QPoint& position, QWidget* parent)
{
    if (d->memberMenu)
        d->memberMenu->showForMessage(userId, selectedText, static_cast<int>(messageId), position, parent);
}

void RoomInteractor::showVideoContextMenu(QSharedPointer<core::video::RoomVideoViewerSlot> slot,
    brevont::domain::UserId userId, const QPoint& position, QWidget* parent, QObject* closeWith)
{
    if (!d->memberMenu)
        return;
    // Connected for this one showing only, so a later menu's choice does not act on this tile.
    QVector<QMetaObject::Connection> connections;
    connections << connect(d->memberMenu, &RoomMemberContextMenuController::viewNextVideoActionTriggered, this,
        [slot] {
            core::Core* c = core::Core::instance();
            if (c && c->roomVideoRepository() && slot)
                c->roomVideoRepository()->showNextVideo(slot);
        });
    const core::rooms::Id roomId = d->session->info()->id();
    QPointer<QWidget> anchor(parent);
    connections << connect(d->memberMenu, &RoomMemberContextMenuController::viewAnotherVideoActionTriggered, this,
        [slot, roomId, position, anchor] {
            if (slot)
                showSelectUserVideoMenuForRoom(slot, roomId, position, anchor.data());
        });
    QPointer<RoomInteractor> alive(this);
    QPointer<RoomMemberContextMenuController> menu(d->memberMenu);
    menu->showForVideo(userId, position, parent, closeWith);
    if (!alive)
        return;
    for (const auto& connection : qAsConst(connections))
        QObject::disconnect(connection);
}

} // namespace ui::rooms
