/*
 * Joins a chat log view to one room session and to the window around it. The constructor creates
 * the view controller, hands it the session's chat log and then wires both directions: signals
 * from the rows become calls on the session, the room interactor or the host, while session
 * signals scroll the view, switch its auto loading or show an error. The two interactors arrive
 * later through setters and may vanish at any time, so the handlers test them when they run.
 */
#include "ui/rooms/chatlog/ChatlogWidgetController.h"
#include "ui/rooms/chatlog/ChatlogWidgetController_p.h"

#include "core/Core.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/emote/StickerManager.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "domain/analytics/Analytics.h"
#include "ui/chatlog/BaseChatlogWidgetController.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/url/UrlOpener.h"
#include "ui/zez/MessageBoxes.h"

#include <QCursor>

namespace ui::rooms {

using ui::chatlog::BaseChatlogWidgetController;

ChatlogWidgetControllerPrivate::ChatlogWidgetControllerPrivate(
    ChatlogWidgetController* q, QSharedPointer<core::rooms::Session> s)
    : q(q)
    , session(std::move(s))
{
}

ChatlogWidgetControllerPrivate::~ChatlogWidgetControllerPrivate()
{
    // The view controller was created without a parent, so this frees it. It goes while the
    // session that supplied its chat log is still held, because members are destroyed after this
    // body.
    delete base;
}

QWidget* ChatlogWidgetControllerPrivate::anchor() const
{
    // base is null until the public constructor's body fills it, so nothing may ask for the anchor
    // earlier.
    return base->widget();
}

// The upgrade offer and links need nothing of the host's state, so they work before it is set.
void ChatlogWidgetControllerPrivate::openUpgradePage()
{
    // A living host takes over the whole job; returning here keeps the page from being opened a
    // second time below.
    if (mainInteractor) {
        mainInteractor->openRoomChatlogUpgradePage();
        return;
    }
    core::Core* c = core::Core::instance();
    if (!c)
        return;
    // Router and analytics are tested separately, so a missing router does not stop the analytics
    // call.
    if (c->router())
        ui::url::openUrl(c->router()->upgradeSubscriptionUrl(QStringLiteral("kvroomchatlog")),
            brevont::domain::LinkOrigin::Program);
    if (c->analytics())
        c->analytics()->upgradePageOpened(44);
}

void ChatlogWidgetControllerPrivate::openLink(const QUrl& url)
{
    // The pointer also reads null once the host has been destroyed, and links then go through the
    // free function again.
    if (mainInteractor)
        mainInteractor->openUrlWithLinkChecker(url, anchor());
    else
        ui::url::openUrlWithLinkChecker(url, anchor());
}

// Needs base to be set. This object is the context of the connections, so Qt removes them when it
// is destroyed.
void ChatlogWidgetControllerPrivate::connectBase()
{
    using B = BaseChatlogWidgetController;
    connect(base, &B::showMessageContextMenuRequested, this,
        [this](brevont::domain::UserId userId, brevont::domain::ClientMessageId messageId) {
            // Selection and cursor position are read when the signal arrives, so the menu gets the
            // state at the moment of the request.
            if (roomInteractor)
                roomInteractor->showMessageContextMenu(
                    userId, base->selectedText(messageId), messageId, QCursor::pos(), anchor());
        });
    connect(base, &B::sendGiftToUserClicked, this, [this](brevont::domain::UserId userId, int giftId) {
        if (roomInteractor)
            roomInteractor->sendGiftToUsers({ userId }, giftId, 3, anchor());
    });
    connect(base, &B::replyGiftClicked, this,
        [this](brevont::domain::UserId sender, int giftId,
            std::optional<brevont::domain::UserId> receiverUser,
            std::optional<brevont::domain::RoomId> receiverRoom, const QString& original) {
            if (!roomInteractor)
                return;
            ui::gifts::GiftReplyRequest reply;
            reply.senderUserId = sender;
            reply.giftId = giftId;
            reply.source = 3;
            // Both receivers are optional and pass through as they came; an absent one stays
            // absent.
            reply.userId = receiverUser;
            reply.roomId = receiverRoom;
            reply.parent = anchor();
            reply.message = original;
            roomInteractor->replyGift(reply);
        });
    connect(base, &B::stickerClicked, this, [this](const QString& stickerId) {
        core::Core* c = core::Core::instance();
        core::emote::StickerManager* stickers = c ? c->stickerManager() : nullptr;
        if (stickerId.isEmpty() || !stickers || !roomInteractor)
            return;
        // The row knows just the sticker, while the interactor opens packs, hence the lookup. An
        // empty pack id opens nothing.
        const QString pack = stickers->packIdForSticker(stickerId);
        if (!pack.isEmpty())
            roomInteractor->openStickerPack(pack, 3, anchor());
    });
    connect(base, &B::viewWebcamButtonClicked, this, [this](brevont::domain::UserId userId) {
        if (roomInteractor)
            roomInteractor->viewUserWebcam(userId, 1);
    });
    connect(base, &B::upgradeButtonClicked, this, [this] { openUpgradePage(); });
    connect(base, &B::linkClicked, this, [this](const QUrl& url) { openLink(url); });
    connect(base, &B::messageRetryActionRequested, this,
        [this](brevont::domain::ClientMessageId messageId) { session->retryMessageAction(messageId); });
}

// The session is shared and may outlive this object; with this object as context its later signals
// no longer reach the lambdas.
void ChatlogWidgetControllerPrivate::connectSession()
{
    using S = core::rooms::Session;
    connect(session.data(), &S::fullyJoined, this,
        [this] { base->setAutoLoadEnabled(session->hasChatHistory()); });
    connect(session.data(), &S::messageSent, this, [this] { base->scrollToPresent(); });
    connect(session.data(), &S::messageActionFailed, this,
        [this](const QString& errorText) { ui::zez::showSomethingWentWrong(errorText, anchor()); });
    connect(session.data(), &S::chatHistoryCleared, this, [this] { base->setScrolledToBottom(true); });
}

ChatlogWidgetController::ChatlogWidgetController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ChatlogWidgetControllerPrivate>(this, std::move(session)))
{
    // The order matters: base must exist before it gets a chat log, and both connect methods use
    // it or capture it through this object. The session must not be null, since it is dereferenced
    // here without a test.
    d->base = new BaseChatlogWidgetController();
    d->base->setChatlog(d->session->chatlog());
    d->connectBase();
    d->connectSession();
    // A session that joined before this controller existed has already passed the point where
    // fullyJoined is signalled, so its history setting is applied here by hand.
    if (d->session->isFullyJoined())
        d->base->setAutoLoadEnabled(d->session->hasChatHistory());
}

ChatlogWidgetController::~ChatlogWidgetController() = default;

QWidget* ChatlogWidgetController::widget() const
{
    return d->base->widget();
}

void ChatlogWidgetController::setMainInteractor(QPointer<RoomHost> mainInteractor)
{
    d->mainInteractor = std::move(mainInteractor);
}

void ChatlogWidgetController::setRoomInteractor(QPointer<RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

QString ChatlogWidgetController::messageText(brevont::domain::ClientMessageId messageId) const
{
    return d->base->messageText(messageId);
}

QString ChatlogWidgetController::messageSenderNickname(brevont::domain::ClientMessageId messageId) const
{
    return d->base->senderName(messageId);
}

QString ChatlogWidgetController::selectedText(brevont::domain::ClientMessageId messageId) const
{
    return d->base->selectedText(messageId);
}

ui::chatlog::BaseChatlogWidgetController* ChatlogWidgetController::base() const
{
    // Still owned by the private object: callers must not delete it or use it after this
    // controller is gone.
    return d->base;
}

} // namespace ui::rooms
