#pragma once

#include "domain/RoomId.h"

#include <QList>
#include <QString>
#include <QUrl>

// The service's web pages: placeholder expansion, gift and sticker store pages, the local data
// files of the embedded web application and that application's own address. Everything is read
// from the service locator at the call; GUI thread only.
namespace brevont::data {

// Fills query values that are exactly a placeholder ("[UID]", "[LK]", ...) and appends the
// default items. The login key is filled only on the service's own hosts.
QUrl expandUrlPlaceholders(const QUrl& url);

QUrl buyCreditsUrl();
QUrl buyGiftSubscriptionUrl();
QUrl roomGiftStoreUrl(const domain::RoomId& room, int source, const QString& roomName);
QUrl roomMembersGiftUrl(
    const QList<int>& userIds, const domain::RoomId& room, int giftId, int source, const QString& roomName);
QUrl roomMembersGiftStoreUrl(
    const QList<int>& userIds, const domain::RoomId& room, int source, const QString& roomName);
// Gift id -1: none.
QUrl usersGiftStoreUrl(const QList<int>& userIds, int giftId, int source);
QUrl receivedGiftInfoUrl(
    int senderUid, int giftId, int source, bool receiverIsRoom, int receiverId, const QString& message);
QUrl stickerPackUrl(const QString& packId, int source);
QUrl stickerStoreUrl(int source);

QString localCategoriesDataUrl();
QString localGiftsAssetsDataUrl();
QString localGiftsDataUrl();
QUrl flutterWebAppUrl();

// "1,2,3"; empty for none.
QString joinUserIds(const QList<int>& userIds);

} // namespace brevont::data
