#include "data/pictures/UserProfilePictureRepositoryImpl.h"

#include "core/download/DownloadManager.h"
#include "data/picturecache/ProfilePictureCache.h"
#include "data/pictureinfo/UserProfilePictureInfoProvider.h"
#include "data/pictures/ProfilePictureDrawing.h"
#include "duzi/base/Reply.h"
#include "duzi/display/DisplayScale.h"

#include <QDebug>
#include <QSet>

namespace brevont::data {

namespace {

constexpr int kUserPictureFirstAttempt = 1;

// The service's own users show its icon, never a downloaded picture.
bool isServiceUser(brevont::domain::UserId userId)
{
    return userId == 10 || userId == 28;
}

QColor userTileColor(const QColor& chosen)
{
    // Black (opaque or the translucent shade) makes the white initials unreadable.
    if (chosen == QColor(0, 0, 0) || chosen == QColor(0, 0, 0, 180))
        return QColor(QStringLiteral("#afd7e8"));
    return chosen;
}

} // namespace

class UserProfilePictureRepositoryImplPrivate : public QObject
{
public:
    explicit UserProfilePictureRepositoryImplPrivate(UserProfilePictureRepositoryImpl* q)
        : q(q)
    {
    }
    ~UserProfilePictureRepositoryImplPrivate() override
    {
        closing = true;
        downloads.reset();
    }

    static QString keyOf(domain::UserId userId) { return QString::number(userId); }
    bool mayDownload(domain::UserId userId, const QString& name) const
    {
        return !name.isEmpty() && !pendingUserIds.contains(userId) && !failedImageNames.contains(name);
    }

    void download(domain::UserId userId, const QString& imageName);
    void downloaded(domain::UserId userId, const QString& imageName, duzi::base::Reply<QByteArray>* bytes);
    void downloadFailed(domain::UserId userId, const QString& imageName);
    void imageNameChanged(domain::UserId userId);
    void defaultImageColorChanged(domain::UserId userId);

    std::unique_ptr<ProfilePictureCache> cache;
    std::unique_ptr<core::DownloadManager> downloads;
    std::unique_ptr<UserProfilePictureInfoProvider> infoProvider;
    QSet<domain::UserId> pendingUserIds;
    QSet<QString> failedImageNames;
    QUrl urlTemplate;
    UserProfilePictureRepositoryImpl* q = nullptr;
    bool closing = false;
};

void UserProfilePictureRepositoryImplPrivate::download(domain::UserId userId, const QString& imageName)
{
    const std::optional<QUrl> url = profilePictureAddress(urlTemplate, imageName);
    if (!url) {
        qWarning() << "Failed to generate valid download URL for image" << imageName
                   << ". Cannot start download.";
        return;
    }
    pendingUserIds.insert(userId);
    downloads->download(*url, kUserPictureFirstAttempt)
        ->subscribe(this, [this, userId, imageName](duzi::base::Reply<QByteArray>* bytes) {
            if (!closing)
                downloaded(userId, imageName, bytes);
        });
}

void UserProfilePictureRepositoryImplPrivate::downloaded(
    domain::UserId userId, const QString& imageName, duzi::base::Reply<QByteArray>* bytes)
{
    pendingUserIds.remove(userId);
    QPixmap picture = bytes->hasValue() ? decodeProfilePicture(bytes->value()) : QPixmap();
    if (picture.isNull()) {
        downloadFailed(userId, imageName);
        return;
    }
    const QSize expected(kProfilePictureSide, kProfilePictureSide);
    if (picture.size() != expected) {
        qWarning() << "Downloaded image for user" << userId << "(" << imageName << ")"
                   << "has unexpected size:" << picture.size() << ". Expected:" << expected
                   << ". Scaling image.";
        picture = picture.scaled(expected, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    cache->insert(keyOf(userId), { picture, imageName, false });
    emit q->profilePictureChanged(userId);
}

void UserProfilePictureRepositoryImplPrivate::downloadFailed(domain::UserId userId, const QString& imageName)
{
    qWarning() << "Failed to load profile picture for user" << userId;
    failedImageNames.insert(imageName);
    const QString key = keyOf(userId);
    const std::optional<ProfilePictureCacheEntry> entry = cache->value(key);
    if (!entry || !entry->isDefault)
        cache->remove(key);
    emit q->profilePictureUpdateAborted(userId);
}

void UserProfilePictureRepositoryImplPrivate::imageNameChanged(domain::UserId userId)
{
    // The service's own users keep its icon whatever name they are given.
    if (isServiceUser(userId))
        return;
    const QString name = infoProvider->imageName(userId).value_or(QString());
    const QString key = keyOf(userId);
    if (!name.isEmpty()) {
        if (!cache->contains(key)) {
            emit q->profilePictureChanged(userId);
            return;
        }
        const std::optional<ProfilePictureCacheEntry> entry = cache->value(key);
        if (mayDownload(userId, name) && (!entry || name != entry->imageName))
            download(userId, name);
        return;
    }
    const std::optional<ProfilePictureCacheEntry> entry = cache->value(key);
    if (entry && entry->isDefault)
        return;
    cache->remove(key);
    emit q->profilePictureChanged(userId);
}

void UserProfilePictureRepositoryImplPrivate::defaultImageColorChanged(domain::UserId userId)
{
    const QString key = keyOf(userId);
    if (!cache->contains(key)) {
        emit q->profilePictureChanged(userId);
        return;
    }
    const std::optional<ProfilePictureCacheEntry> entry = cache->value(key);
    if (entry && !entry->isDefault)
        return;
    cache->remove(key);
    emit q->profilePictureChanged(userId);
}

UserProfilePictureRepositoryImpl::UserProfilePictureRepositoryImpl(std::unique_ptr<ProfilePictureCache> cache,
    std::unique_ptr<core::DownloadManager> downloads,
    std::unique_ptr<UserProfilePictureInfoProvider> infoProvider, QObject* parent)
    : UserProfilePictureRepository(parent)
    , d(std::make_unique<UserProfilePictureRepositoryImplPrivate>(this))
{
    d->cache = std::move(cache);
    d->downloads = downloads ? std::move(downloads) : std::make_unique<core::DownloadManager>();
    d->infoProvider = std::move(infoProvider);
    connect(d->infoProvider.get(), &UserProfilePictureInfoProvider::imageNameChanged, d.get(),
        [this](brevont::domain::UserId userId) { d->imageNameChanged(userId); });
    connect(d->infoProvider.get(), &UserProfilePictureInfoProvider::defaultImageColorChanged, d.get(),
        [this](brevont::domain::UserId userId) { d->defaultImageColorChanged(userId); });
}

UserProfilePictureRepositoryImpl::~UserProfilePictureRepositoryImpl() = default;

void UserProfilePictureRepositoryImpl::setUrlTemplate(const QUrl& urlTemplate)
{
    d->urlTemplate = urlTemplate;
}

brevont::domain::ProfilePicture UserProfilePictureRepositoryImpl::profilePicture(
    brevont::domain::UserId userId, const QString& nickname, const QSize& size)
{
    const QSize deviceSize = devicePixelSize(size);
    const QString key = d->keyOf(userId);
    brevont::domain::ProfilePicture answer;
    std::optional<ProfilePictureCacheEntry> entry = d->cache->value(key);
    if (isServiceUser(userId)) {
        QPixmap icon;
        if (entry) {
            icon = entry->pixmap;
        } else {
            icon = serviceIconPicture();
            // A default entry: kept in memory only.
            d->cache->insert(key, { icon, QString(), true });
        }
        answer.pixmap = icon.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        answer.pixmap.setDevicePixelRatio(appDevicePixelRatio());
        return answer;
    }
    const std::optional<QString> name = d->infoProvider->imageName(userId);
    const QColor color = userTileColor(d->infoProvider->defaultImageColor(userId));
    if (entry) {
        if (entry->isDefault && entry->pixmap.width() < deviceSize.width()) {
            entry->pixmap = defaultUserPicture(color, nickname, size);
            d->cache->insert(key, *entry);
        }
        const QSize stored(kProfilePictureSide, kProfilePictureSide);
        const bool refresh = !entry->isDefault && entry->pixmap.width() < deviceSize.width()
            && entry->pixmap.size() != stored;
        if (name && d->mayDownload(userId, *name) && (*name != entry->imageName || refresh))
            d->download(userId, *name);
        answer.pixmap = entry->pixmap.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        answer.isDefault = entry->isDefault;
    } else {
        answer.pixmap = defaultUserPicture(color, nickname, size);
        answer.isDefault = true;
        d->cache->insert(key, { answer.pixmap, QString(), true });
        if (!name)
            d->infoProvider->requestImageName(userId);
        else if (d->mayDownload(userId, *name))
            d->download(userId, *name);
    }
    answer.pixmap.setDevicePixelRatio(appDevicePixelRatio());
    answer.isLoading = d->pendingUserIds.contains(userId);
    return answer;
}

std::optional<QUrl> UserProfilePictureRepositoryImpl::profilePictureUrl(brevont::domain::UserId userId)
{
    const QString name = d->infoProvider->imageName(userId).value_or(QString());
    if (name.isEmpty())
        return std::nullopt;
    return profilePictureAddress(d->urlTemplate, name);
}

} // namespace brevont::data
