#include "data/pictures/RoomProfilePictureRepositoryImpl.h"

#include "core/download/DownloadManager.h"
#include "core/router/Router.h"
#include "data/picturecache/ProfilePictureCache.h"
#include "data/pictureinfo/RoomProfilePictureInfoProvider.h"
#include "data/pictures/ProfilePictureDrawing.h"
#include "duzi/base/Reply.h"
#include "duzi/display/DisplayScale.h"

#include <QDebug>
#include <QSet>

namespace brevont::data {

namespace {

// The first try is the first of up to three.
constexpr int kRoomPictureFirstAttempt = 1;

} // namespace

class RoomProfilePictureRepositoryImplPrivate : public QObject
{
public:
    explicit RoomProfilePictureRepositoryImplPrivate(RoomProfilePictureRepositoryImpl* q)
        : q(q)
    {
    }
    ~RoomProfilePictureRepositoryImplPrivate() override
    {
        // Downloads the manager ends now must not reach a repository that is going.
        closing = true;
        downloads.reset();
    }

    static QString keyOf(const domain::RoomId& roomId)
    {
        return QString::number(roomId.isPrivate() ? roomId.privateId() : roomId.tableId());
    }
    ProfilePictureCache& cacheOf(const domain::RoomId& roomId)
    {
        return roomId.isPrivate() ? *privateRoomCache : *publicRoomCache;
    }
    QUrl templateOf(const domain::RoomId& roomId) const
    {
        if (!router)
            return {};
        return roomId.isPrivate() ? router->privateGroupImageUrl() : router->groupImageUrlV2();
    }
    // A public and a private room may share a number: each has its own download.
    static QString pendingKeyOf(const domain::RoomId& roomId)
    {
        return (roomId.isPrivate() ? QStringLiteral("private:") : QString()) + keyOf(roomId);
    }
    bool mayDownload(const domain::RoomId& roomId, const QString& name) const
    {
        return !name.isEmpty() && !pendingKeys.contains(pendingKeyOf(roomId))
            && !failedImageNames.contains(name);
    }

    void download(const domain::RoomId& roomId, const QString& imageName);
    void downloaded(
        const domain::RoomId& roomId, const QString& imageName, duzi::base::Reply<QByteArray>* bytes);
    void downloadFailed(const domain::RoomId& roomId, const QString& imageName);
    void imageNameChanged(const domain::RoomId& roomId);

    std::unique_ptr<ProfilePictureCache> publicRoomCache;
    std::unique_ptr<ProfilePictureCache> privateRoomCache;
    std::shared_ptr<core::Router> router;
    std::unique_ptr<core::DownloadManager> downloads;
    std::unique_ptr<RoomProfilePictureInfoProvider> infoProvider;
    QSet<QString> pendingKeys;
    QSet<QString> failedImageNames;
    RoomProfilePictureRepositoryImpl* q = nullptr;
    bool closing = false;
};

void RoomProfilePictureRepositoryImplPrivate::download(const domain::RoomId& roomId, const QString& imageName)
{
    const std::optional<QUrl> url = profilePictureAddress(templateOf(roomId), imageName);
    if (!url) {
        qWarning() << "Failed to generate valid download URL for image" << imageName
                   << ". Cannot start download.";
        return;
    }
    pendingKeys.insert(pendingKeyOf(roomId));
    downloads->download(*url, kRoomPictureFirstAttempt)
        ->subscribe(this, [this, roomId, imageName](duzi::base::Reply<QByteArray>* bytes) {
            if (!closing)
                downloaded(roomId, imageName, bytes);
        });
}

void RoomProfilePictureRepositoryImplPrivate::downloaded(
    const domain::RoomId& roomId, const QString& imageName, duzi::base::Reply<QByteArray>* bytes)
{
    const QString key = keyOf(roomId);
    pendingKeys.remove(pendingKeyOf(roomId));
    QPixmap picture = bytes->hasValue() ? decodeProfilePicture(bytes->value()) : QPixmap();
    if (picture.isNull()) {
        downloadFailed(roomId, imageName);
        return;
    }
    const QSize expected(kProfilePictureSide, kProfilePictureSide);
    if (picture.size() != expected) {
        qWarning() << "Downloaded image for room" << roomId << "(" << imageName << ")"
                   << "has unexpected size:" << picture.size() << ". Expected:" << expected
                   << ". Scaling image.";
        picture = picture.scaled(expected, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    cacheOf(roomId).insert(key, { picture, imageName, false });
    emit q->profilePictureChanged(roomId);
}

void RoomProfilePictureRepositoryImplPrivate::downloadFailed(
    const domain::RoomId& roomId, const QString& imageName)
{
    qWarning() << "Failed to load profile picture for room" << roomId;
    failedImageNames.insert(imageName);
    const QString key = keyOf(roomId);
    ProfilePictureCache& cache = cacheOf(roomId);
    const std::optional<ProfilePictureCacheEntry> entry = cache.value(key);
    // A default picture stays; a real picture of an older name goes.
    if (!entry || !entry->isDefault)
        cache.remove(key);
    emit q->profilePictureUpdateAborted(roomId);
}

void RoomProfilePictureRepositoryImplPrivate::imageNameChanged(const domain::RoomId& roomId)
{
    const QString name = infoProvider->imageName(roomId).value_or(QString());
    const QString key = keyOf(roomId);
    ProfilePictureCache& cache = cacheOf(roomId);
    if (!name.isEmpty()) {
        if (!cache.contains(key)) {
            emit q->profilePictureChanged(roomId);
            return;
        }
        const std::optional<ProfilePictureCacheEntry> entry = cache.value(key);
        if (mayDownload(roomId, name) && (!entry || name != entry->imageName))
            download(roomId, name);
        return;
    }
    const std::optional<ProfilePictureCacheEntry> entry = cache.value(key);
    if (entry && entry->isDefault)
        return;
    cache.remove(key);
    emit q->profilePictureChanged(roomId);
}

RoomProfilePictureRepositoryImpl::RoomProfilePictureRepositoryImpl(std::shared_ptr<core::Router> router,
    std::unique_ptr<RoomProfilePictureInfoProvider> infoProvider,
    std::unique_ptr<ProfilePictureCache> publicRoomCache,
    std::unique_ptr<ProfilePictureCache> privateRoomCache, std::unique_ptr<core::DownloadManager> downloads,
    QObject* parent)
    : RoomProfilePictureRepository(parent)
    , d(std::make_unique<RoomProfilePictureRepositoryImplPrivate>(this))
{
    d->publicRoomCache = std::move(publicRoomCache);
    d->privateRoomCache = std::move(privateRoomCache);
    d->router = std::move(router);
    d->downloads = downloads ? std::move(downloads) : std::make_unique<core::DownloadManager>();
    d->infoProvider = std::move(infoProvider);
    connect(d->infoProvider.get(), &RoomProfilePictureInfoProvider::imageNameChanged, d.get(),
        [this](const brevont::domain::RoomId& roomId) { d->imageNameChanged(roomId); });
}

RoomProfilePictureRepositoryImpl::~RoomProfilePictureRepositoryImpl() = default;

brevont::domain::ProfilePicture RoomProfilePictureRepositoryImpl::profilePicture(
    const brevont::domain::RoomId& roomId, const QSize& size)
{
    const QSize deviceSize = devicePixelSize(size);
    const QString key = d->keyOf(roomId);
    ProfilePictureCache& cache = d->cacheOf(roomId);
    std::optional<ProfilePictureCacheEntry> entry = cache.value(key);
    const std::optional<QString> name = d->infoProvider->imageName(roomId);
    brevont::domain::ProfilePicture answer;
    if (entry) {
        if (entry->isDefault && entry->pixmap.width() < kProfilePictureSide) {
            entry->pixmap = defaultRoomPicture(d->infoProvider->defaultImageColor(roomId), size);
            cache.insert(key, *entry);
        }
        const bool refresh = !entry->isDefault && entry->pixmap.width() < kProfilePictureSide;
        if (name && d->mayDownload(roomId, *name) && (*name != entry->imageName || refresh))
            d->download(roomId, *name);
        answer.pixmap = entry->pixmap.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        answer.isDefault = entry->isDefault;
    } else {
        answer.pixmap = defaultRoomPicture(d->infoProvider->defaultImageColor(roomId), size);
        answer.isDefault = true;
        cache.insert(key, { answer.pixmap, QString(), true });
        if (!name)
            d->infoProvider->requestImageName(roomId);
        else if (d->mayDownload(roomId, *name))
            d->download(roomId, *name);
    }
    answer.pixmap.setDevicePixelRatio(appDevicePixelRatio());
    answer.isLoading = d->pendingKeys.contains(d->pendingKeyOf(roomId));
    return answer;
}

std::optional<QUrl> RoomProfilePictureRepositoryImpl::profilePictureUrl(const brevont::domain::RoomId& roomId)
{
    const QString name = d->infoProvider->imageName(roomId).value_or(QString());
    if (name.isEmpty())
        return std::nullopt;
    return profilePictureAddress(d->templateOf(roomId), name);
}

QColor RoomProfilePictureRepositoryImpl::defaultImageColor(const brevont::domain::RoomId& roomId)
{
    return d->infoProvider->defaultImageColor(roomId);
}

} // namespace brevont::data
