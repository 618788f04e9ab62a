/*
 * Sends chat pictures to the service and fetches received ones, handing out replies that complete
 * later; a failure is a reply that finishes without a value. An upload passes through signature(),
 * withSignature(), upload() and uploaded(), then waits in awaitingConfirmation until a
 * confirmation, an error or the time-out takes its entry. Fetched pictures are either decoded into
 * a memory cache bounded in bytes or stored as files under hashed names. The folder of those files
 * is swept at construction and then every hour.
 */
#include "data/image/ChatlogImageGatewayImpl.h"

#include "core/download/DownloadManager.h"
#include "core/image/BoundedImage.h"
#include "core/image/UploadImageFile.h"
#include "core/web/WebServices.h"
#include "domain/ServerGateway.h"
#include "domain/UploadImage.h"
#include "domain/gateway/ChatlogImage.h"
#include "duzi/base/Reply.h"
#include "duzi/base/WaitingReplies.h"
#include "duzi/utils/SaveFiles.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

namespace brevont::data::image {

namespace {

constexpr int cleanUpIntervalMs = 3600000;
// One day. With an hour between sweeps, a file can stay for about 25 hours while the program runs.
constexpr qint64 storedImageLifetimeSeconds = 86400;
// Up to three tries per download.
constexpr int chatImageFirstAttempt = 1;
// A signature is reused while more than this is left of it.
constexpr qint64 signatureMarginSeconds = 10;
constexpr int defaultConfirmationTimeoutMs = 60000;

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

    // Only valid http and https addresses pass, and then the predicate given to the constructor
    // decides. Without a predicate all of those pass.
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
    void upload(brevont::domain::UploadImage image, const brevont::domain::UploadImageSignature& signature,
        ImageReply* result, brevont::domain::UserId contact, brevont::domain::ClientMessageId clientMessageId);
    void uploaded(duzi::base::Reply<QString>* reply, ImageReply* result, brevont::domain::UserId contact,
        const QString& fileName, brevont::domain::ClientMessageId clientMessageId);
    void imageSent(const QString& uuid, const QString& imageUrl, const QString& thumbnailUrl);
    void imageSendError(const QString& uuid);
    void uploadError(const QString& errorString, const QString& imageFileName);

    // Not owned: the gateway object owns this one, and uploadError() emits through it.
    ChatlogImageGatewayImpl* owner = nullptr;
    QTimer cleanUpTimer;
    // Costs are the decoded bytes, so the bound holds whatever sizes the pictures have.
    QCache<QString, QPixmap> pixmaps;
    QString cachedSignature;
    // In seconds since the epoch, as it is compared with nowSeconds(). 0 counts as expired, so a
    // new object and a logout both lead to a fresh fetch.
    qint64 cachedExpire = 0;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<core::web::WebServices> webServices;
    std::unique_ptr<core::DownloadManager> downloads;
    // Keyed by the uuid that the upload returned. Whichever of confirmation, error or time-out
    // comes first removes the entry and completes the reply; the others then find nothing to do.
    QHash<QString, QPointer<ImageReply>> awaitingConfirmation;
    // Maps the file name of a running upload to its contact, because an upload error names only
    // the file.
    QHash<QString, brevont::domain::UserId> uploadsInFlight;
    QString folder;
    std::function<bool(const QUrl&)> isAllowedUrl;
    // Milliseconds since the epoch; nowSeconds() divides it for expiry times and file ages.
    std::function<qint64()> clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    int confirmationTimeoutMs = defaultConfirmationTimeoutMs;
    quint32 uploadNameCounter = 0;
};

QDateTime storedImageBornAt(const QString& path)
{
    const QFileInfo info(path);
    const QDateTime born = info.birthTime();
    // Without a birth time the age would count from the epoch and every file would go at once.
    return born.isValid() ? born : info.lastModified();
}

SignatureReply* ChatlogImageGatewayImplPrivate::signature()
{
    auto* reply = newReply<SignatureReply>();
    // With an expiry of 1000, the signature is reused at second 989, when 11 seconds are left, but
    // fetched anew at 990, when only 10 are.
    if (cachedExpire - nowSeconds() > signatureMarginSeconds) {
        reply->setValue({ cachedSignature, int(cachedExpire) });
        // Completion is put off because the caller can subscribe only after this method has
        // returned the reply.
        reply->finishLater();
        return reply;
    }
    if (!webServices) {
        reply->finishLater();
        return reply;
    }
    webServices->getUploadImageSignature()->subscribe(this, [this, reply](SignatureReply* fetched) {
        // A failed fetch leaves the cached pair as it was, already too old to reuse, so the next
        // upload asks again.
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
    // No signature means no upload: the caller's reply finishes without a value before the file is
    // even read.
    if (!reply->hasValue() || !webServices) {
        result->finishLater();
        return;
    }
    const brevont::domain::UploadImageSignature signature = reply->value();
    // Read and encoded on a worker thread: a large photo would stop the window for seconds.
    const QPointer<ImageReply> guarded(result);
    core::image::prepareUploadImage(path)->subscribe(this,
        [this, guarded, contact, signature, clientMessageId](duzi::base::Reply<brevont::domain::UploadImage>* prepared) {
            // Preparing the file takes time, and the reply may have been deleted meanwhile. Then
            // nobody waits for the outcome and the upload is not started.
            if (guarded)
                upload(prepared->value(), signature, guarded, contact, clientMessageId);
        });
}

void ChatlogImageGatewayImplPrivate::upload(brevont::domain::UploadImage image,
    const brevont::domain::UploadImageSignature& signature, ImageReply* result, brevont::domain::UserId contact,
    brevont::domain::ClientMessageId clientMessageId)
{
    // Empty data means there is no picture to send, so the upload ends before a name is used up or
    // an entry made.
    if (image.data.isEmpty() || !webServices) {
        result->finishLater();
        return;
    }
    // Uploads in flight are told apart by name: two pictures of one millisecond get a counter.
    image.fileName = QStringLiteral("%1_%2.%3").arg(clock()).arg(++uploadNameCounter).arg(QStringLiteral("jpg"));
    // Entered before the upload starts, so that an error reported early still finds its contact.
    // The first two pictures, both sent at clock 5000, are called 5000_1.jpg and 5000_2.jpg.
    uploadsInFlight.insert(image.fileName, contact);
    image.signature = signature.signature;
    image.expire = signature.expire;
    const QString fileName = image.fileName;
    webServices->uploadImage(image)->subscribe(
        this, [this, result, contact, fileName, clientMessageId](duzi::base::Reply<QString>* uploaded) {
            this->uploaded(uploaded, result, contact, fileName, clientMessageId);
        });
}

void ChatlogImageGatewayImplPrivate::uploaded(duzi::base::Reply<QString>* reply, ImageReply* result,
    brevont::domain::UserId contact, const QString& fileName, brevont::domain::ClientMessageId clientMessageId)
{
    // Done on success and failure alike, so the table holds running uploads only. An upload error
    // can therefore name the contact only while this reply is still open.
    uploadsInFlight.remove(fileName);
    if (!reply->hasValue() || !gateway) {
        result->finishLater();
        return;
    }
    const QString uuid = reply->value();
    // Registered before the gateway is told, so that even an immediate confirmation finds its
    // reply.
    awaitingConfirmation.insert(uuid, result);
    gateway->webFileTransferV2(contact, uuid, clientMessageId);
    // Without a confirmation the row would wait forever: give up after the time-out.
    QTimer::singleShot(confirmationTimeoutMs, this, [this, uuid, result] {
        // The timer is not stopped by a confirmation or an error, so it checks that the entry
        // still exists and still belongs to this upload before giving up.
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
    // Taking the entry makes a repeated confirmation or the later time-out harmless to this
    // upload. The pointer is null for an unknown uuid as well as for a reply deleted meanwhile.
    const QPointer<ImageReply> result = awaitingConfirmation.take(uuid);
    if (!result)
        return;
    auto image = std::make_shared<brevont::domain::ChatlogImage>();
    image->thumbnailUrl = QUrl(thumbnailUrl);
    image->imageUrl = QUrl(imageUrl);
    // The event brings no dimensions, so a fixed size is set whatever the picture's shape.
    image->size = QSize(240, 240);
    image->uuid = uuid;
    result->setValue(image);
    result->finishLater();
}

void ChatlogImageGatewayImplPrivate::imageSendError(const QString& uuid)
{
    // The reply finishes without a value, and the time-out still running finds no entry.
    const QPointer<ImageReply> result = awaitingConfirmation.take(uuid);
    if (result)
        result->finishLater();
}

void ChatlogImageGatewayImplPrivate::uploadError(const QString& errorString, const QString& imageFileName)
{
    // A file name that is not in the table yields a default contact id, and the error is announced
    // all the same.
    emit owner->imageUploadError(errorString, uploadsInFlight.take(imageFileName));
}

ChatlogImageGatewayImpl::ChatlogImageGatewayImpl(std::shared_ptr<brevont::domain::ServerGateway> gateway,
    std::shared_ptr<core::web::WebServices> webServices, const QString& folder,
    std::function<bool(const QUrl&)> isAllowedUrl, std::unique_ptr<core::DownloadManager> downloads, QObject* parent)
    : ChatlogImageGateway(parent)
    , d(std::make_unique<ChatlogImageGatewayImplPrivate>())
{
    // Set before the connections below, since uploadError() emits through it.
    d->owner = this;
    d->pixmaps.setMaxCost(chatPixmapCacheBytes);
    d->gateway = std::move(gateway);
    d->webServices = std::move(webServices);
    d->downloads = downloads ? std::move(downloads) : std::make_unique<core::DownloadManager>();
    d->folder = folder;
    d->isAllowedUrl = std::move(isAllowedUrl);
    if (d->gateway) {
        // The private object is the context, so the handler is disconnected when that object goes,
        // even if others keep the server gateway alive.
        connect(d->gateway.get(), &brevont::domain::ServerGateway::imageSent, d.get(),
            [this](const QString& uuid, const QString& imageUrl, const QString& thumbnailUrl) {
                d->imageSent(uuid, imageUrl, thumbnailUrl);
            });
        connect(d->gateway.get(), &brevont::domain::ServerGateway::imageSendError, d.get(),
            [this](const QString& uuid, const QString&) { d->imageSendError(uuid); });
        // The signature is dropped at logout so that the next session fetches its own instead of
        // reusing one that has not expired.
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
    // Needs the folder set above, and creates it if it is missing. This first sweep catches files
    // that aged while the program was not running.
    removeOldImages();
    d->cleanUpTimer.setInterval(cleanUpIntervalMs);
    connect(&d->cleanUpTimer, &QTimer::timeout, this, &ChatlogImageGatewayImpl::removeOldImages);
    d->cleanUpTimer.start();
}

ChatlogImageGatewayImpl::~ChatlogImageGatewayImpl() = default;

void ChatlogImageGatewayImpl::setClock(std::function<qint64()> nowMs)
{
    // Must return milliseconds since the epoch, since the values are compared with signature
    // expiries and file birth times. The sweep in the constructor has already run on the system
    // clock, and the timers do not follow this one.
    d->clock = std::move(nowMs);
}

void ChatlogImageGatewayImpl::setConfirmationTimeoutMs(int ms)
{
    // Read when an upload starts to wait for its confirmation, so waits already running keep their
    // old limit.
    d->confirmationTimeoutMs = ms;
}

// Measured from the pictures themselves, not from the costs recorded when they were inserted. A
// picture of 100 by 50 pixels at 32 bits counts 100 * 50 * 32 / 8 = 20000 bytes.
qint64 ChatlogImageGatewayImpl::cachedPixmapBytes() const
{
    qint64 total = 0;
    for (const QString& key : d->pixmaps.keys()) {
        if (const QPixmap* pixmap = d->pixmaps.object(key))
            total += qint64(pixmap->width()) * pixmap->height() * pixmap->depth() / 8;
    }
    return total;
}

duzi::base::Reply<std::shared_ptr<brevont::domain::ChatlogImage>>* ChatlogImageGatewayImpl::uploadImage(
    brevont::domain::UserId imUserId, const QString& path, brevont::domain::ClientMessageId clientMessageId)
{
    // Returned at once, but given a value only when the service confirms the picture, not when its
    // bytes have been uploaded. Until then each stage may finish it without one.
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
    // Hashing turns any id into 64 hexadecimal characters, so separators or dots in it cannot lead
    // out of the folder, and the same id finds the same file again.
    const QByteArray hash = QCryptographicHash::hash(imageId.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(d->folder).filePath(QString::fromLatin1(hash));
}

std::optional<QString> ChatlogImageGatewayImpl::cachedImagePath(const QString& fileName) const
{
    const QString path = imagePath(fileName);
    // An empty name would hash to a valid path too, and all nameless pictures would share that
    // file.
    if (fileName.isEmpty() || !QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

duzi::base::Reply<QPixmap>* ChatlogImageGatewayImpl::requestPixmap(const QUrl& url)
{
    auto* reply = d->newReply<duzi::base::Reply<QPixmap>>();
    const QString key = url.toString();
    // The lookup also marks the picture as recently used, which delays its eviction. The reply
    // gets its own QPixmap, which stays valid when the cache deletes its object.
    if (const QPixmap* cached = d->pixmaps.object(key)) {
        reply->setValue(*cached);
        reply->finishLater();
        return reply;
    }
    // Checked after the cache, as only addresses that passed this test get into it.
    if (!d->mayFetch(url)) {
        qWarning() << "[ChatImages] a picture address that is no service address is not fetched";
        reply->finishLater();
        return reply;
    }
    const QPointer<duzi::base::Reply<QPixmap>> guarded(reply);
    // Nothing is cached until the picture is decoded, so a second request for the same address in
    // the meantime goes to the download manager as well.
    d->downloads->download(url, chatImageFirstAttempt)
        ->subscribe(d.get(), [this, guarded, key](duzi::base::Reply<QByteArray>* bytes) {
            if (!guarded)
                return;
            if (!bytes->hasValue()) {
                guarded->finishLater();
                return;
            }
            // Decoded on a worker thread; bytes that do not decode (or declare too large a size)
            // are a failure, not an empty picture: nothing is kept, so a later request asks again.
            core::image::decodeBoundedImageOnWorker(bytes->value(), true)
                ->subscribe(d.get(), [this, guarded, key](duzi::base::Reply<QImage>* decoded) {
                    // Checked again because the reply may have been deleted while the worker was
                    // decoding.
                    if (!guarded)
                        return;
                    // Pixmaps belong to the GUI thread, so the worker delivers a QImage and the
                    // conversion happens here. A null image gives a null pixmap, and the reply
                    // then finishes without a value.
                    const QPixmap pixmap = QPixmap::fromImage(decoded->value());
                    if (!pixmap.isNull()) {
                        // One larger than the whole budget is handed out but not kept.
                        const qint64 cost
                            = std::max<qint64>(1, qint64(pixmap.width()) * pixmap.height() * pixmap.depth() / 8);
                        if (cost <= chatPixmapCacheBytes)
                            d->pixmaps.insert(key, new QPixmap(pixmap), int(cost));
                        guarded->setValue(pixmap);
                    }
                    guarded->finishLater();
                });
        });
    return reply;
}

duzi::base::Reply<QString>* ChatlogImageGatewayImpl::downloadImage(const QUrl& url, const QString& fileName)
{
    auto* reply = d->newReply<duzi::base::Reply<QString>>();
    // A stored file answers the request without the network, so the address is not examined in
    // that case.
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
    // The path and folder are copied into the handler, which therefore needs nothing from this
    // object when the bytes arrive.
    const QString path = imagePath(fileName);
    const QString folder = d->folder;
    const QPointer<duzi::base::Reply<QString>> guarded(reply);
    d->downloads->download(url, chatImageFirstAttempt)
        ->subscribe(d.get(), [guarded, path, folder](duzi::base::Reply<QByteArray>* bytes) {
            if (!guarded)
                return;
            const QByteArray data = bytes->hasValue() ? bytes->value() : QByteArray();
            // Only a picture whose header declares a size within bounds is kept: whatever is on
            // disk may be opened. The header is enough; the viewer decodes the picture once, and a
            // write that does not complete is a failure, not a path to a torn file.
            if (core::image::headerWithinBounds(data) && QDir().mkpath(folder)) {
                // QSaveFile writes to a temporary file and replaces the target only on commit. If
                // a step fails, the target is left untouched, which matters because
                // cachedImagePath() tests only that the file exists.
                QSaveFile file(path);
                if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size()
                    && duzi::utils::commitWhole(file))
                    guarded->setValue(path);
            }
            guarded->finishLater();
        });
    return reply;
}

void ChatlogImageGatewayImpl::removeOldImages()
{
    QDir dir(d->folder);
    // A missing folder is created for later downloads; if that fails there is nothing to sweep.
    if (!dir.exists() && !QDir().mkpath(d->folder))
        return;
    const qint64 now = d->nowSeconds();
    // Every file directly in the folder is considered, hidden ones included and whatever its name,
    // so the folder must hold nothing but these pictures. Subfolders are left alone.
    const QStringList names = dir.entryList({ QStringLiteral("*") }, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        const QDateTime born = storedImageBornAt(path);
        // A file born at second 1000 is kept at 87400, when it is exactly 86400 seconds old, and
        // removed by a sweep from 87401 on.
        if (born.isValid() && now - born.toSecsSinceEpoch() > storedImageLifetimeSeconds)
            QFile::remove(path);
    }
}

} // namespace brevont::data::image
