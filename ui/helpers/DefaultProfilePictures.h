/*
 * Declares user and room picture repositories that answer at once with locally drawn pictures and
 * have no URL to offer. The user repository keeps its cache behind a private class, whereas the
 * room repository adds no state of its own.
 */
#pragma once

#include "domain/ProfilePictureRepositories.h"

#include <memory>

namespace ui::helpers {

class DefaultUserProfilePictureRepositoryPrivate;

// Pictures until pictures are fetched from the service: a user's initials on grey, a grey room.
class DefaultUserProfilePictureRepository : public brevont::domain::UserProfilePictureRepository
{
public:
    explicit DefaultUserProfilePictureRepository(QObject* parent = nullptr);
    // Defined in the source file, where the private class is complete; unique_ptr could not delete
    // it from here.
    ~DefaultUserProfilePictureRepository() override;
    brevont::domain::ProfilePicture profilePicture(
        brevont::domain::UserId userId, const QString& nickname, const QSize& size) override;
    std::optional<QUrl> profilePictureUrl(brevont::domain::UserId) override { return std::nullopt; }

private:
    std::unique_ptr<DefaultUserProfilePictureRepositoryPrivate> d;
};

// The room id has no influence: every room gets the same grey, both as picture and as default
// colour.
class DefaultRoomProfilePictureRepository : public brevont::domain::RoomProfilePictureRepository
{
public:
    using RoomProfilePictureRepository::RoomProfilePictureRepository;
    brevont::domain::ProfilePicture profilePicture(
        const brevont::domain::RoomId& roomId, const QSize& size) override;
    std::optional<QUrl> profilePictureUrl(const brevont::domain::RoomId&) override { return std::nullopt; }
    QColor defaultImageColor(const brevont::domain::RoomId&) override;
};

} // namespace ui::helpers
