#include "data/image/ChatlogImageGatewayImpl.h"
#include "data/image/DecodedImageSize.h"

#include "duzi/base/Reply.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>

namespace brevont::data::image {

class ChatlogImageGatewayImplPrivate
{
public:
    bool mayFetch(const QUrl& url) const
    {
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            return false;
        return !isAllowedUrl || isAllowedUrl(url);
    }

    QNetworkAccessManager* network = nullptr;
    std::unique_ptr<QNetworkAccessManager> ownNetwork;
    QString folder;
    std::function<bool(const QUrl&)> isAllowedUrl;
    QHash<QUrl, QPixmap> thumbnails;
};

QImage decodeBoundedImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = decodedImageSize(reader, bytes);
    if (!size.isValid() || size.width() > maxChatImageSide || size.height() > maxChatImageSide
        || qint64(size.width()) * size.height() > maxChatImagePixels)
        return {};
    return reader.read();
}

ChatlogImageGatewayImpl::ChatlogImageGatewayImpl(QNetworkAccessManager* network, const QString& folder,
    std::function<bool(const QUrl&)> isAllowedUrl, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ChatlogImageGatewayImplPrivate>())
{
    if (!network) {
        d->ownNetwork = std::make_unique<QNetworkAccessManager>();
        network = d->ownNetwork.get();
    }
    d->network = network;
    d->folder = folder;
    d->isAllowedUrl = std::move(isAllowedUrl);
}

ChatlogImageGatewayImpl::~ChatlogImageGatewayImpl() = default;

QString ChatlogImageGatewayImpl::imagePath(const QString& imageId) const
{
    const QByteArray hash = QCryptographicHash::hash(imageId.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(d->folder).filePath(QString::fromLatin1(hash));
}

std::optional<QString> ChatlogImageGatewayImpl::cachedImagePath(const QString& imageId) const
{
    const QString path = imagePath(imageId);
    if (imageId.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

duzi::base::Reply<QPixmap>* ChatlogImageGatewayImpl::thumbnail(const QUrl& thumbnailUrl)
{
    auto* reply = new duzi::base::Reply<QPixmap>;
    const auto cached = d->thumbnails.constFind(thumbnailUrl);
    if (cached != d->thumbnails.constEnd()) {
        reply->setValue(*cached);
        reply->finishLater();
        return reply;
    }
    if (!d->mayFetch(thumbnailUrl)) {
        qWarning() << "[ChatImages] a thumbnail address that is no service address is not fetched";
        reply->finishLater();
        return reply;
    }
    QNetworkReply* download = d->network->get(QNetworkRequest(thumbnailUrl));
    QPointer<ChatlogImageGatewayImpl> self(this);
    connect(download, &QNetworkReply::finished, reply, [self, download, reply, thumbnailUrl] {
        download->deleteLater();
        if (self && download->error() == QNetworkReply::NoError) {
            const QImage image = decodeBoundedImage(download->readAll());
            if (!image.isNull()) {
                const QPixmap pixmap = QPixmap::fromImage(image);
                self->d->thumbnails.insert(thumbnailUrl, pixmap);
                reply->setValue(pixmap);
            }
        }
        reply->finishLater();
    });
    return reply;
}

duzi::base::Reply<QString>* ChatlogImageGatewayImpl::downloadImage(
    const QUrl& imageUrl, const QString& imageId)
{
    auto* reply = new duzi::base::Reply<QString>;
    if (const auto cached = cachedImagePath(imageId)) {
        reply->setValue(*cached);
        reply->finishLater();
        return reply;
    }
    if (imageId.isEmpty() || !d->mayFetch(imageUrl)) {
        qWarning() << "[ChatImages] a picture address that is no service address is not fetched";
        reply->finishLater();
        return reply;
    }
    QNetworkReply* download = d->network->get(QNetworkRequest(imageUrl));
    const QString path = imagePath(imageId);
    const QString folder = d->folder;
    connect(download, &QNetworkReply::finished, reply, [download, reply, path, folder] {
        download->deleteLater();
        const QByteArray bytes
            = download->error() == QNetworkReply::NoError ? download->readAll() : QByteArray();
        // Only a picture that decodes within bounds is kept: whatever is on disk may be opened.
        if (!bytes.isEmpty() && !decodeBoundedImage(bytes).isNull() && QDir().mkpath(folder)) {
            QSaveFile file(path);
            if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
                reply->setValue(path);
        }
        reply->finishLater();
    });
    return reply;
}

} // namespace brevont::data::image
