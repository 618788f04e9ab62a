#pragma once

#include "core/download/DownloadManager.h"
#include "domain/image/ChatlogImageGateway.h"

#include <QDateTime>
#include <QImage>

#include <functional>
#include <memory>

namespace brevont::domain {
class ServerGateway;
} // namespace brevont::domain

namespace core::web {
class WebServices;
} // namespace core::web

namespace brevont::data::image {

class ChatlogImageGatewayImplPrivate;

// Sends pictures to contacts (signature, upload, hand-over through the chat engine, the
// service's confirmation) and fetches chat pictures over http(s) from the service's hosts only.
// Ids and addresses come from other users' messages: files are named by a hash of the id, and
// pictures whose declared size is too large are refused before they are decoded. A hand-over
// the service never confirms fails after a time-out.
class ChatlogImageGatewayImpl : public brevont::domain::image::ChatlogImageGateway
{
    Q_OBJECT

public:
    // The folder keeps the stored pictures; null downloads make a manager of their own.
    ChatlogImageGatewayImpl(std::shared_ptr<brevont::domain::ServerGateway> gateway,
        std::shared_ptr<core::web::WebServices> webServices, const QString& folder,
        std::function<bool(const QUrl&)> isAllowedUrl, std::unique_ptr<core::DownloadManager> downloads = nullptr,
        QObject* parent = nullptr);
    ~ChatlogImageGatewayImpl() override;

    duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>* uploadImage(
        brevont::domain::UserId imUserId, const QString& path,
        brevont::domain::ClientMessageId clientMessageId) override;
    duzi::base::Reply<QPixmap>* requestPixmap(const QUrl& url) override;
    duzi::base::Reply<QString>* downloadImage(const QUrl& url, const QString& fileName) override;
    std::optional<QString> cachedImagePath(const QString& fileName) const override;

    // The file a picture id is kept in, inside the folder whatever the id holds.
    QString imagePath(const QString& imageId) const;
    // Deletes the stored pictures older than a day (run at construction and every hour).
    void removeOldImages();

    // For tests: the wall clock (ms since the epoch) and how long a hand-over may wait for its
    // confirmation (60000 ms).
    void setClock(std::function<qint64()> nowMs);
    void setConfirmationTimeoutMs(int ms);
    // For tests: the decoded bytes the picture cache holds.
    qint64 cachedPixmapBytes() const;

private:
    friend class ChatlogImageGatewayImplPrivate;
    std::unique_ptr<ChatlogImageGatewayImplPrivate> d;
};

// What the cache of fetched pictures may hold, in decoded bytes. A scrolled chat shows a few dozen
// thumbnails of about 225 KB each (240 x 240); this keeps a few hundred of them, while 64 pictures
// of the largest size allowed would have held 16 GB.
constexpr int chatPixmapCacheBytes = 64 * 1024 * 1024;

// When a stored picture counts as made: its birth time, or its last change where the file
// system keeps no birth time.
QDateTime storedImageBornAt(const QString& path);

} // namespace brevont::data::image
