#include "core/web/js/BrevontWebBridge.h"

#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/events/PageRequestEvents.h"

#include <QDebug>

namespace core::web::js {

class BrevontWebBridgePrivate
{
public:
    QSharedPointer<BrevontWebBridgeNotifier> shared;
    // Emitted on by the calls; relays to the shared one through queued connections.
    std::unique_ptr<BrevontWebBridgeNotifier> own;
};

BrevontWebBridge::BrevontWebBridge(QObject* parent)
    : BaseBridge(parent)
    , d(std::make_unique<BrevontWebBridgePrivate>())
{
}

BrevontWebBridge::BrevontWebBridge(QSharedPointer<BrevontWebBridgeNotifier> notifier, QObject* parent)
    : BrevontWebBridge(parent)
{
    d->shared = std::move(notifier);
    if (!d->shared)
        return;
    globals::registerLinkOpeningTypes();
    d->own = std::make_unique<BrevontWebBridgeNotifier>();
    using N = BrevontWebBridgeNotifier;
    N* own = d->own.get();
    N* shared = d->shared.get();
    connect(own, &N::openHyperlinkRequested, shared, &N::openHyperlinkRequested, Qt::QueuedConnection);
    connect(own, &N::refreshRequested, shared, &N::refreshRequested, Qt::QueuedConnection);
    connect(own, &N::pageLoadCompleted, shared, &N::pageLoadCompleted, Qt::QueuedConnection);
    connect(own, &N::joinRoomRequested, shared, &N::joinRoomRequested, Qt::QueuedConnection);
    connect(own, &N::closeMyRoomRequested, shared, &N::closeMyRoomRequested, Qt::QueuedConnection);
    connect(own, &N::showIMChatLogRequested, shared, &N::showIMChatLogRequested, Qt::QueuedConnection);
    connect(own, &N::closeWindowRequested, shared, &N::closeWindowRequested, Qt::QueuedConnection);
    connect(own, &N::ssonFailed, shared, &N::ssonFailed, Qt::QueuedConnection);
    connect(own, &N::loginUserRequested, shared, &N::loginUserRequested, Qt::QueuedConnection);
}

BrevontWebBridge::~BrevontWebBridge() = default;

void BrevontWebBridge::openLink(const QString& hyperlink, globals::Sson sson, globals::Browser browser)
{
    qDebug() << "BrevontWebBridge: open" << hyperlink;
    if (d->own) {
        emit d->own->openHyperlinkRequested(hyperlink, sson, browser);
        return;
    }
    events::Bus::send(new events::HyperLinkClicked(
        hyperlink, browser == globals::Browser::Embedded, sson == globals::Sson::WithSson, page()));
}

void BrevontWebBridge::openHyperlink(const QString& hyperlink)
{
    openLink(hyperlink, globals::Sson::WithSson, globals::Browser::External);
}

void BrevontWebBridge::openHyperlinkEmbedded(const QString& hyperlink)
{
    openLink(hyperlink, globals::Sson::WithSson, globals::Browser::Embedded);
}

void BrevontWebBridge::openHyperlinkNoSson(const QString& hyperlink)
{
    openLink(hyperlink, globals::Sson::NoSson, globals::Browser::External);
}

void BrevontWebBridge::openHyperlinkEmbeddedNoSson(const QString& hyperlink)
{
    openLink(hyperlink, globals::Sson::NoSson, globals::Browser::Embedded);
}

void BrevontWebBridge::refresh()
{
    qDebug() << "BrevontWebBridge: Refresh triggered.";
    if (d->own)
        emit d->own->refreshRequested();
}

void BrevontWebBridge::pageLoadComplete()
{
    qDebug() << "BrevontWebBridge::pageLoadComplete: Invoked.";
    if (d->own) {
        emit d->own->pageLoadCompleted();
        return;
    }
    events::Bus::send(new events::PageCoreEvent(page(), events::types::PageLoadComplete));
}

void BrevontWebBridge::joinRoom(int tableId)
{
    qDebug() << "BrevontWebBridge::joinRoom: Invoked.";
    if (d->own) {
        emit d->own->joinRoomRequested(tableId);
        return;
    }
    events::Bus::send(new events::OpenMyRoom(rooms::Id::fromTableId(tableId), true, page()));
}

void BrevontWebBridge::joinMyRoom(int tableId)
{
    qDebug() << "BrevontWebBridge::joinMyRoom: GroupId:" << tableId;
    if (d->own) {
        emit d->own->joinRoomRequested(tableId);
        return;
    }
    events::Bus::send(new events::OpenMyRoom(rooms::Id::fromTableId(tableId), true, page()));
}

void BrevontWebBridge::closeMyRoom(int tableId)
{
    qDebug() << "BrevontWebBridge::closeMyRoom: GroupId:" << tableId;
    if (d->own) {
        emit d->own->closeMyRoomRequested(tableId);
        return;
    }
    events::Bus::send(new events::CloseMyRoom(rooms::Id::fromTableId(tableId), page()));
}

void BrevontWebBridge::showIMChatLog(int uid)
{
    qDebug() << "BrevontWebBridge::showIMChatLog: UID:" << uid;
    if (d->own) {
        emit d->own->showIMChatLogRequested(uid);
        return;
    }
    events::Bus::send(new events::OpenIm(uid, QString(), page()));
}

void BrevontWebBridge::closeWindow()
{
    qDebug() << "BrevontWebBridge::closeWindow: Invoked.";
    if (d->own) {
        emit d->own->closeWindowRequested();
        return;
    }
    events::Bus::send(new events::PageCoreEvent(page(), events::types::PageCloseWindow));
}

void BrevontWebBridge::ssonFailed(int uid, const QString& url, const QString& lk)
{
    // The key stays out of the log.
    qDebug() << "BrevontWebBridge::ssonFailed: UserID:" << uid << "Url:" << url;
    if (d->own) {
        emit d->own->ssonFailed(uid, url, lk);
        return;
    }
    events::Bus::send(new events::SsonFailure(uid, url, lk, page()));
}

void BrevontWebBridge::loginUser(const QString& nickname, const QString& password)
{
    qDebug() << "BrevontWebBridge::loginUser: Nickname:" << nickname;
    if (d->own) {
        emit d->own->loginUserRequested(nickname, password);
        return;
    }
    events::Bus::send(new events::LoginUserEvent(nickname, password, page()));
}

void BrevontWebBridge::openUserMiniProfile(int userId)
{
    events::Bus::send(new events::OpenUserMiniProfile(userId));
}

} // namespace core::web::js
