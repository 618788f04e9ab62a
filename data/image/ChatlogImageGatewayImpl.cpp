#include "data/image/ChatlogImageGatewayImpl.h"
#include "data/image/DecodedImageSize.h"

#include "core/download/DownloadManager.h"
#include "core/web/WebServices.h"
#include "domain/ServerGateway.h"
#include "domain/UploadImage.h"
#include "domain/gateway/ChatlogImage.h"
#include "duzi/base/Reply.h"
#include "duzi/base/WaitingReplies.h"

#include <QBuffer>
#include <QCache>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace brevont::data::image {

namespace {

constexpr int cleanUpIntervalMs = 3600000;
constexpr qint64 storedImageLifetimeSeconds = 86400;
constexpr int pixmapCacheCost = 64;
// Up to three tries per download.
constexpr int chatImageFirstAttempt = 1;
// A signature is reused while more than this is left of it.
constexpr qint64 signatureMarginSeconds = 10;
constexpr int defaultConfirmationTimeoutMs = 60000;
constexpr qint64 halvingThresholdPixels = 1000000;
// A picture the user picks is read at most this large: beyond it the decoder may need gigabytes.
constexpr int maxUploadSourceSide = 30000;
constexpr qint64 maxUploadSourcePixels = 200LL * 1000 * 1000;

} // namespace

using ImageReply = duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>;
using SignatureReply = duzi::base::Reply<brevont::domain::UploadImageSignature>;

class ChatlogImageGatewayImplPrivate : public QObject
{
public:
    // Uploads and pictures still awaited fail rather than outlive their producer unowned.
    ~ChatlogImageGatewayImplPrivate() override { duzi::base::failWaitingReplies(this); }

    // Every reply handed out belongs to the gateway until it completes.
    template <typename R> R* newReply()
    {
        auto* reply = new R();
        reply->setParent(this);
        return reply;
    }

    bool mayFetch(const QUrl& url) const
    {
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            return false;
        return !isAllowedUrl || isAllowedUrl(url);
    }
    qint64 nowSeconds() const { return clock() / 1000; }

    SignatureReply* signature();
    void withSignature(SignatureReply* reply, ImageReply* result, brevont::domain::UserId contact, const QString& path,
        brevont::domain::ClientMessageId clientMessageId);
    void uploaded(duzi::base::Reply<QString>* reply, ImageReply* result, brevont::domain::UserId contact,
        const QString& fileName, brevont::domain::ClientMessageId clientMessageId);
    void imageSent(const QString& uuid, const QString& imageUrl, const QString& thumbnailUrl);
    void imageSendError(const QString& uuid);
    void uploadError(const QString& errorString, const QString& imageFileName);

    ChatlogImageGatewayImpl* owner = nullptr;
    QTimer cleanUpTimer;
    QCache<QString, QPixmap> pixmaps;
    QString cachedSignature;
    qint64 cachedExpire = 0;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<core::web::WebServices> webServices;
    std::unique_ptr<core::DownloadManager> downloads;
    QHash<QString, QPointer<ImageReply>> awaitingConfirmation;
    QHash<QString, brevont::domain::UserId> uploadsInFlight;
    QString folder;
    std::function<bool(const QUrl&)> isAllowedUrl;
    std::function<qint64()> clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    int confirmationTimeoutMs = defaultConfirmationTimeoutMs;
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

QDateTime storedImageBornAt(const QString& path)
{
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    // Without a birth time the age would count from the epoch and every file would go at once.
    return born.isValid() ? born : info.lastModified();
}

QSize chatUploadSize(const QSize& size)
{
    const qint64 width = size.width();
    const qint64 height = size.height();
    if (width * height < halvingThresholdPixels)
        return size;
    // The side farther from 1000 (the height on a tie) names the power of two.
    const qint64 far = std::llabs(width - 1000) > std::llabs(height - 1000) ? width : height;
    const qint64 ratio = far / 1000;
    const int halvings = ratio >= 1 ? int(std::floor(std::log2(double(ratio)))) : 0;
    const double scale = std::ldexp(1.0, -halvings);
    return QSize(std::max(1, int(std::lround(width * scale))), std::max(1, int(std::lround(height * scale))));
}

std::optional<brevont::domain::UploadImage> makeChatUploadImage(const QString& path, qint64 nowMs)
{
    static quint32 uploadNameCounter = 0;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    reader.setAutoDetectImageFormat(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxUploadSourceSide || size.height() > maxUploadSourceSide
        || qint64(size.width()) * size.height() > maxUploadSourcePixels) {
        qWarning() << "[ChatImages] the picture to send is unreadable or too large:" << size;
        return std::nullopt;
    }
    const QSize target = chatUploadSize(size);
    if (target != size)
        reader.setScaledSize(target);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        qWarning() << "[ChatImages] the picture to send does not decode:" << reader.errorString();
        return std::nullopt;
    }
    brevont::domain::UploadImage image;
    QBuffer buffer(&image.data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(80);
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return std::nullopt;
    image.mimeType = QStringLiteral("image/jpeg");
    image.format = QStringLiteral("JPEG");
    image.fileName = QStringLiteral("%1_%2.%3").arg(nowMs).arg(++uploadNameCounter).arg(QStringLiteral("jpg"));
    return image;
}

SignatureReply* ChatlogImageGatewayImplPrivate::signature()
{
    auto* reply = newReply<SignatureReply>();
    if (cachedExpire - nowSeconds() > signatureMarginSeconds) {
        reply->setValue({ cachedSignature, int(cachedExpire) });
        reply->finishLater();
        return reply;
    }
    if (!webServices) {
        reply->finishLater();
        return reply;
    }
    webServices->getUploadImageSignature()->subscribe(this, [this, reply](SignatureReply* fetched) {
        if (fetched->hasValue()) {
            cachedSignature = fetched->value().signature;
            cachedExpire = fetched->value().expire;
            reply->setValue({ cachedSignature, int(cachedExpire) });
        }
        reply->finishLater();
    });
    return reply;
}

void ChatlogImageGatewayImplPrivate::withSignature(SignatureReply* reply, ImageReply* result,
    brevont::domain::UserId contact, const QString& path, brevont::domain::ClientMessageId clientMessageId)
{
    if (!reply->hasValue() || !webServices) {
        result->finishLater();
        return;
    }
    std::optional<brevont::domain::UploadImage> image = makeChatUploadImage(path, clock());
    if (!image) {
        result->finishLater();
        return;
    }
    uploadsInFlight.insert(image->fileName, contact);
    image->signature = reply->value().signature;
    image->expire = reply->value().expire;
    const QString fileName = image->fileName;
    webServices->uploadImage(*image)->subscribe(
        this, [this, result, contact, fileName, clientMessageId](duzi::base::Reply<QString>* uploaded) {
            this->uploaded(uploaded, result, contact, fileName, clientMessageId);
        });
}

void ChatlogImageGatewayImplPrivate::uploaded(duzi::base::Reply<QString>* reply, ImageReply* result,
    brevont::domain::UserId contact, const QString& fileName, brevont::domain::ClientMessageId clientMessageId)
{
    uploadsInFlight.remove(fileName);
    if (!reply->hasValue() || !gateway) {
        result->finishLater();
        return;
    }
    const QString uuid = reply->value();
    awaitingConfirmation.insert(uuid, result);
    gateway->webFileTransferV2(contact, uuid, clientMessageId);
    // Without a confirmation the row would wait forever: give up after the time-out.
    QTimer::singleShot(confirmationTimeoutMs, this, [this, uuid, result] {
        const auto it = awaitingConfirmation.find(uuid);
        if (it == awaitingConfirmation.end() || it.value() != result)
            return;
        awaitingConfirmation.erase(it);
        qWarning() << "[ChatImages] the service never confirmed a sent picture";
        if (result)
            result->finishLater();
    });
}

void ChatlogImageGatewayImplPrivate::imageSent(const QString& uuid, const QString& imageUrl, const QString& thumbnailUrl)
{
    const QPointer<ImageReply> result = awaitingConfirmation.take(uuid);
    if (!result)
        return;
    auto image = std::make_shared<brevont::domain::ChatlogImage>();
    image->thumbnailUrl = QUrl(thumbnailUrl);
    image->imageUrl = QUrl(imageUrl);
    image->size = QSize(240, 240);
    image->uuid = uuid;
    result->setValue(image);
    result->finishLater();
}

void ChatlogImageGatewayImplPrivate::imageSendError(const QString& uuid)
{
    const QPointer<ImageReply> result = awaitingConfirmation.take(uuid);
    if (result)
        result->finishLater();
}

void ChatlogImageGatewayImplPrivate::uploadError(const QString& errorString, const QString& imageFileName)
{
    emit owner->imageUploadError(errorString, uploadsInFlight.take(imageFileName));
}

ChatlogImageGatewayImpl::ChatlogImageGatewayImpl(std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<core::web::WebServices> webServices, const QString& folder,
    std::function<bool(const QUrl&)> isAllowedUrl, std::unique_ptr<core::DownloadManager> downloads, QObject* parent)
    : ChatlogImageGateway(parent)
    , d(std::make_unique<ChatlogImageGatewayImplPrivate>())
{
    d->owner = this;
    d->pixmaps.setMaxCost(pixmapCacheCost);
    d->gateway = std::move(gateway);
    d->webServices = std::move(webServices);
    d->downloads = downloads ? std::move(downloads) : std::make_unique<core::DownloadManager>();
    d->folder = folder;
    d->isAllowedUrl = std::move(isAllowedUrl);
    if (d->gateway) {
        connect(d->gateway.get(), &brevont::domain::ServerGateway::imageSent, d.get(),
            [this](const QString& uuid, const QString& imageUrl, const QString& thumbnailUrl) {
                d->imageSent(uuid, imageUrl, thumbnailUrl);
            });
        connect(d->gateway.get(), &brevont::domain::ServerGateway::imageSendError, d.get(),
            [this](const QString& uuid, const QString&) { d->imageSendError(uuid); });
        connect(d->gateway.get(), &brevont::domain::ServerGateway::logoutStarted, d.get(), [this] {
            d->cachedSignature.clear();
            d->cachedExpire = 0;
        });
    }
    if (d->webServices) {
        connect(d->webServices.get(), &core::web::WebServices::imageUploadError, d.get(),
            [this](const QString& errorString, const QString& imageFileName) {
                d->uploadError(errorString, imageFileName);
            });
    }
    removeOldImages();
    d->cleanUpTimer.setInterval(cleanUpIntervalMs);
    connect(&d->cleanUpTimer, &QTimer::timeout, this, &ChatlogImageGatewayImpl::removeOldImages);
    d->cleanUpTimer.start();
}

ChatlogImageGatewayImpl::~ChatlogImageGatewayImpl() = default;

void ChatlogImageGatewayImpl::setClock(std::function<qint64()> nowMs)
{
    d->clock = std::move(nowMs);
}

void ChatlogImageGatewayImpl::setConfirmationTimeoutMs(int ms)
{
    d->confirmationTimeoutMs = ms;
}

duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>* ChatlogImageGatewayImpl::uploadImage(
    brevont::domain::UserId imUserId, const QString& path, brevont::domain::ClientMessageId clientMessageId)
{
    auto* result = d->newReply<ImageReply>();
    const QPointer<ImageReply> guarded(result);
    d->signature()->subscribe(d.get(), [this, guarded, imUserId, path, clientMessageId](SignatureReply* reply) {
        if (guarded)
            d->withSignature(reply, guarded, imUserId, path, clientMessageId);
    });
    return result;
}

QString ChatlogImageGatewayImpl::imagePath(const QString& imageId) const
{
    const QByteArray hash = QCryptographicHash::hash(imageId.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(d->folder).filePath(QString::fromLatin1(hash));
}

std::optional<QString> ChatlogImageGatewayImpl::cachedImagePath(const QString& fileName) const
{
    const QString path = imagePath(fileName);
    if (fileName.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

duzi::base::Reply<QPixmap>* ChatlogImageGatewayImpl::requestPixmap(const QUrl& url)
{
    auto* reply = d->newReply<duzi::base::Reply<QPixmap>>();
    const QString key = url.toString();
    if (const QPixmap* cached = d->pixmaps.object(key)) {
        reply->setValue(*cached);
        reply->finishLater();
        return reply;
    }
    if (!d->mayFetch(url)) {
        qWarning() << "[ChatImages] a picture address that is no service address is not fetched";
        reply->finishLater();
        return reply;
    }
    const QPointer<duzi::base::Reply<QPixmap>> guarded(reply);
    d->downloads->download(url, chatImageFirstAttempt)
        ->subscribe(d.get(), [this, guarded, key](duzi::base::Reply<QByteArray>* bytes) {
            if (!guarded)
                return;
            if (bytes->hasValue()) {
                // Bytes that do not decode (or declare too large a size) are a failure, not an empty
                // picture: nothing is kept, so a later request asks again.
                const QPixmap pixmap = QPixmap::fromImage(decodeBoundedImage(bytes->value()));
                if (!pixmap.isNull()) {
                    d->pixmaps.insert(key, new QPixmap(pixmap), 1);
                    guarded->setValue(pixmap);
                }
            }
            guarded->finishLater();
        });
    return reply;
}

duzi::base::Reply<QString>* ChatlogImageGatewayImpl::downloadImage(const QUrl& url, const QString& fileName)
{
    auto* reply = d->newReply<duzi::base::Reply<QString>>();
    if (const auto cached = cachedImagePath(fileName)) {
        reply->setValue(*cached);
        reply->finishLater();
        return reply;
    }
    if (fileName.isEmpty() || !d->mayFetch(url)) {
        qWarning() << "[ChatImages] a picture address that is no service address is not fetched";
        reply->finishLater();
        return reply;
    }
    const QString path = imagePath(fileName);
    const QString folder = d->folder;
    const QPointer<duzi::base::Reply<QString>> guarded(reply);
    d->downloads->download(url, chatImageFirstAttempt)
        ->subscribe(d.get(), [guarded, path, folder](duzi::base::Reply<QByteArray>* bytes) {
            if (!guarded)
                return;
            const QByteArray data = bytes->hasValue() ? bytes->value() : QByteArray();
            // Only a picture that decodes within bounds is kept: whatever is on disk may be
            // opened; a write that does not complete is a failure, not a path to a torn file.
            if (!data.isEmpty() && !decodeBoundedImage(data).isNull() && QDir().mkpath(folder)) {
                QSaveFile file(path);
                if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
                    guarded->setValue(path);
            }
            guarded->finishLater();
        });
    return reply;
}

void ChatlogImageGatewayImpl::removeOldImages()
{
    QDir dir(d->folder);
    if (!dir.exists() && !QDir().mkpath(d->folder))
        return;
    const qint64 now = d->nowSeconds();
    const QStringList names = dir.entryList({ QStringLiteral("*") }, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        const QDateTime born = storedImageBornAt(path);
        if (born.isValid() && now - born.toSecsSinceEpoch() > storedImageLifetimeSeconds)
            QFile::remove(path);
    }
}

} // namespace brevont::data::image
