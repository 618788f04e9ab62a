#pragma once

#include "domain/ProfilePictureRepositories.h"

#include <memory>

namespace core {
class DownloadManager;
} // namespace core

namespace brevont::data {

class ProfilePictureCache;
class UserProfilePictureInfoProvider;
class UserProfilePictureRepositoryImplPrivate;

// User pictures: answered at once from the cache or as a round tile with initials; the real
// picture is fetched behind the answer and announced.
class UserProfilePictureRepositoryImpl : public brevont::domain::UserProfilePictureRepository
{
    Q_OBJECT

public:
    // Takes the cache, the download manager and the provider.
    UserProfilePictureRepositoryImpl(std::unique_ptr<ProfilePictureCache> cache,
        std::unique_ptr<core::DownloadManager> downloads,
        std::unique_ptr<UserProfilePictureInfoProvider> infoProvider, QObject* parent = nullptr);
    ~UserProfilePictureRepositoryImpl() override;

    // The address template with "[SIZE]" and "[IMAGE_NAME]"; read again whenever the configuration changes.
    void setUrlTemplate(const QUrl& urlTemplate);

    brevont::domain::ProfilePicture profilePicture(
        brevont::domain::UserId userId, const QString& nickname, const QSize& size) override;
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId userId) override;

private:
    friend class UserProfilePictureRepositoryImplPrivate;
    std::unique_ptr<UserProfilePictureRepositoryImplPrivate> d;
};

} // namespace brevont::data
