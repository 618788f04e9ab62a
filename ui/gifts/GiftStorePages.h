#pragma once

#include "domain/RoomId.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class QWidget;

namespace ui::gifts {

// The embedded web application's store: one top-level widget that takes the store data as an
// event once it is shown.
class GiftStoreWebApp : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~GiftStoreWebApp() override;

    // The widget showing the application, made without parent.
    virtual QWidget* widget() = 0;
    virtual void sendEvent(const QVariantMap& event) = 0;

signals:
    void shown();
};

// What the store controller needs from layers it may not include: the store addresses, which the
// data layer builds from the configuration, and the web application store. The start-up installs
// them; a missing builder gives an empty address.
struct GiftStorePages
{
    std::function<QUrl(const brevont::domain::RoomId& room, int source, const QString& roomName)> roomGiftStoreUrl;
    std::function<QUrl(const QList<int>& userIds, const brevont::domain::RoomId& room, int giftId, int source,
        const QString& roomName)>
        roomMembersGiftUrl;
    std::function<QUrl(
        const QList<int>& userIds, const brevont::domain::RoomId& room, int source, const QString& roomName)>
        roomMembersGiftStoreUrl;
    // Gift id -1: none.
    std::function<QUrl(const QList<int>& userIds, int giftId, int source)> usersGiftStoreUrl;
    std::function<QUrl(int senderUid, int giftId, int source, bool receiverIsRoom, int receiverId,
        const QString& message)>
        receivedGiftInfoUrl;
    std::function<QUrl(const QString& packId, int source)> stickerPackUrl;
    std::function<QUrl(int source)> stickerStoreUrl;
    // The local HTTP server's documents for the web application.
    std::function<QString()> localCategoriesDataUrl;
    std::function<QString()> localGiftsDataUrl;
    std::function<QString()> localGiftsAssetsDataUrl;
    // A new web application store for a page kind; empty while the client has none, and the store
    // then opens as a web page.
    std::function<GiftStoreWebApp*(const QString& pageKind, QWidget* parent)> createWebApp;
};

void setGiftStorePages(GiftStorePages pages);
const GiftStorePages& giftStorePages();

} // namespace ui::gifts
