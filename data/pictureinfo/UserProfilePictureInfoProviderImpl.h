#pragma once

#include "data/pictureinfo/UserProfilePictureInfoProvider.h"

#include <memory>

namespace brevont::domain {
class ContactSource;
class JoinedRoomSource;
class OwnUserInfoSource;
class SessionStateSource;
class UserInfoSource;
} // namespace brevont::domain

namespace brevont::data {

class UserProfilePictureInfoProviderImplPrivate;

class UserProfilePictureInfoProviderImpl : public UserProfilePictureInfoProvider
{
    Q_OBJECT

public:
    // The contact manager and the room manager are not owned and must outlive the provider.
    UserProfilePictureInfoProviderImpl(std::shared_ptr<brevont::domain::OwnUserInfoSource> myUserInfo,
        brevont::domain::ContactSource* contactManager, brevont::domain::JoinedRoomSource* roomManager,
        std::shared_ptr<brevont::domain::UserInfoSource> userInfoQuery,
        std::shared_ptr<brevont::domain::SessionStateSource> sessionState);
    ~UserProfilePictureInfoProviderImpl() override;

    void requestImageName(brevont::domain::UserId userId) override;
    std::optional<QString> imageName(brevont::domain::UserId userId) const override;
    QColor defaultImageColor(brevont::domain::UserId userId) const override;

private:
    friend class UserProfilePictureInfoProviderImplPrivate;
    std::unique_ptr<UserProfilePictureInfoProviderImplPrivate> d;
};

} // namespace brevont::data
