#pragma once

#include "domain/image/ChatlogImageGateway.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace brevont::data::image {

class ChatlogImageGatewayImplPrivate;

// Fetches chat pictures over http(s) from the service's hosts only. Ids and addresses come from
// other users' messages: files are named by a hash of the id, and pictures whose declared size is
// too large are refused before they are decoded.
class ChatlogImageGatewayImpl : public QObject, public brevont::domain::image::ChatlogImageGateway
{
    Q_OBJECT

public:
    // The access manager is not owned; null makes one of its own.
    ChatlogImageGatewayImpl(QNetworkAccessManager* network, const QString& folder,
        std::function<bool(const QUrl&)> isAllowedUrl, QObject* parent = nullptr);
    ~ChatlogImageGatewayImpl() override;

    duzi::base::Reply<QPixmap>* thumbnail(const QUrl& thumbnailUrl) override;
    duzi::base::Reply<QString>* downloadImage(const QUrl& imageUrl, const QString& imageId) override;
    std::optional<QString> cachedImagePath(const QString& imageId) const override;

    // The file a picture id is kept in, inside the folder whatever the id holds.
    QString imagePath(const QString& imageId) const;

private:
    std::unique_ptr<ChatlogImageGatewayImplPrivate> d;
};

// Largest side and pixel count accepted before decoding.
constexpr int maxChatImageSide = 8192;
constexpr qint64 maxChatImagePixels = 64LL * 1000 * 1000;
// Decodes the picture, applying its stored orientation; a null image when it is unreadable or
// declares a size above the limits.
QImage decodeBoundedImage(const QByteArray& bytes);

} // namespace brevont::data::image
