#include "ui/gifts/GiftStoreController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "domain/analytics/Analytics.h"
#include "ui/url/UrlOpener.h"
#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>
#include <QDebug>

namespace ui::gifts {

namespace {

// One store window at a time: an open one is re-captioned and raised.
void showStore(QPointer<QWidget>& window, const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* page = qobject_cast<widgets::CaptionedPage*>(window.data());
    if (!page) {
        page = new widgets::CaptionedPage(objectName, caption);
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->setWindowTitle(caption);
        page->resize(600, 500);
        window = page;
    }
    page->setCaption(caption);
    if (parent && parent->window())
        page->move(parent->window()->geometry().center() - page->rect().center());
    page->show();
    page->raise();
    page->activateWindow();
}

} // namespace

GiftStoreController::GiftStoreController() = default;

GiftStoreController::~GiftStoreController()
{
    delete giftStore_;
    delete stickerStore_;
}

void GiftStoreController::openGiftStore(
    const QVector<brevont::domain::UserId>& recipients, int roomTableId, QWidget* parent, int source)
{
    qDebug().noquote() << "[GiftStore] open for" << recipients.size() << "recipient(s), room" << roomTableId
                       << "source" << source;
    showStore(giftStore_, QStringLiteral("GiftWidget"), QCoreApplication::translate("General", "Gift Store"),
        parent);
}

void GiftStoreController::openGiftSubscriptionPage(QWidget* parent, int source)
{
    qDebug().noquote() << "[GiftStore] gift subscription, source" << source;
    showStore(giftStore_, QStringLiteral("GiftWidget"),
        QCoreApplication::translate("General", "Gift Subscription"), parent);
}

void GiftStoreController::openRoomGiftWidget(
    const brevont::domain::RoomId& roomId, const QString& roomName, QWidget* parent, int source)
{
    openGiftWidget({}, roomId, roomName, parent, source);
}

void GiftStoreController::openGiftWidget(const QVector<brevont::domain::UserId>& recipients,
    const brevont::domain::RoomId& roomId, const QString& roomName, QWidget* parent, int source)
{
    qDebug().noquote() << "[GiftStore] open for" << recipients.size() << "recipient(s) in room"
                       << roomId.toString() << "source" << source;
    room_ = roomId;
    recipients_ = recipients;
    showStore(giftStore_, QStringLiteral("GiftWidget"),
        QCoreApplication::translate("General", "Gift Store") + QStringLiteral(" - ") + roomName, parent);
}

void GiftStoreController::openGiftWidgetWithGift(const QVector<brevont::domain::UserId>& recipients,
    const brevont::domain::RoomId& roomId, const QString& roomName, int giftId, QWidget* parent, int source)
{
    qDebug().noquote() << "[GiftStore] gift" << giftId << "preselected";
    openGiftWidget(recipients, roomId, roomName, parent, source);
}

void GiftStoreController::openGiftStoreForRecipient(const GiftReply& reply)
{
    qDebug().noquote() << "[GiftStore] reply to gift" << reply.giftId << "source" << reply.origin;
    room_ = reply.receiverRoomId;
    recipients_ = { reply.senderUserId };
    showStore(giftStore_, QStringLiteral("GiftWidget"), QCoreApplication::translate("General", "Gift Store"),
        reply.parent);
}

void GiftStoreController::openStickerPack(const QString& packId, QWidget* parent, int source, int flag)
{
    qDebug().noquote() << "[GiftStore] sticker pack" << packId << "source" << source << "flag" << flag;
    showStore(stickerStore_, QStringLiteral("StickerWidget"),
        QCoreApplication::translate("General", "Sticker Store"), parent);
}

void GiftStoreController::closeForRoom(const brevont::domain::RoomId& roomId)
{
    if (!room_ || room_->groupId() != roomId.groupId())
        return;
    room_.reset();
    recipients_.clear();
    if (giftStore_)
        giftStore_->close();
}

void GiftStoreController::openStickerStore(QWidget* parent, int reference)
{
    qDebug().noquote() << "[GiftStore] sticker store, reference" << reference;
    showStore(stickerStore_, QStringLiteral("StickerWidget"),
        QCoreApplication::translate("General", "Sticker Store"), parent);
}

void GiftStoreController::buyCredits(int source)
{
    core::Router* router = core::Core::instance() ? core::Core::instance()->router() : nullptr;
    const QUrl url = router ? router->buyCreditsUrl() : QUrl();
    qDebug().noquote() << "[GiftStore] buy credits, source" << source;
    if (url.isValid()) {
        // The login key goes only to the service's own hosts.
        url::openUrl(url::withLoginKey(url));
    } else {
        qWarning().noquote() << "[GiftStore] no credits purchase page is configured";
    }
    core::Core* locator = core::Core::instance();
    if (locator && locator->analytics())
        locator->analytics()->buyCreditsOpened(source);
}

} // namespace ui::gifts
