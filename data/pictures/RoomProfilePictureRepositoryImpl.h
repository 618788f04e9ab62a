#pragma once

#include "domain/ProfilePictureRepositories.h"

#include <memory>

namespace core {
class DownloadManager;
class Router;
} // namespace core

namespace brevont::data {

class ProfilePictureCache;
class RoomProfilePictureInfoProvider;
class RoomProfilePictureRepositoryImplPrivate;

// Room pictures: answered at once from the cache or as a default tile; the real picture is fetched
// behind the answer and announced.
class RoomProfilePictureRepositoryImpl : public brevont::domain::RoomProfilePictureRepository
{
    Q_OBJECT

public:
    // Takes the provider, the public-room and private-room caches and the download manager.
    RoomProfilePictureRepositoryImpl(std::shared_ptr<core::Router> router,
        std::unique_ptr<RoomProfilePictureInfoProvider> infoProvider,
        std::unique_ptr<ProfilePictureCache> publicRoomCache,
        std::unique_ptr<ProfilePictureCache> privateRoomCache,
        std::unique_ptr<core::DownloadManager> downloads, QObject* parent = nullptr);
    ~RoomProfilePictureRepositoryImpl() override;

    brevont::domain::ProfilePicture profilePicture(
        const brevont::domain::RoomId& roomId, const QSize& size) override;
    std::optional<QUrl> profilePictureUrl(const brevont::domain::RoomId& roomId) override;
    QColor defaultImageColor(const brevont::domain::RoomId& roomId) override;

private:
    friend class RoomProfilePictureRepositoryImplPrivate;
    std::unique_ptr<RoomProfilePictureRepositoryImplPrivate> d;
};

} // namespace brevont::data
