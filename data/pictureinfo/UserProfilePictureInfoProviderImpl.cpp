#include "data/pictureinfo/UserProfilePictureInfoProviderImpl.h"

#include "data/pictureinfo/UserProfilePictureInfoProviderImpl_p.h"

namespace brevont::data {

namespace {
const QColor fallbackDefaultImageColor(QStringLiteral("#afd7e8"));
}

UserProfilePictureInfoProviderImpl::UserProfilePictureInfoProviderImpl(
    std::shared_ptr<brevont::domain::OwnUserInfoSource> myUserInfo,
    brevont::domain::ContactSource* contactManager, brevont::domain::JoinedRoomSource* roomManager,
    std::shared_ptr<brevont::domain::UserInfoSource> userInfoQuery,
    std::shared_ptr<brevont::domain::SessionStateSource> sessionState)
    : d(std::make_unique<UserProfilePictureInfoProviderImplPrivate>(this, std::move(myUserInfo),
        contactManager, roomManager, std::move(userInfoQuery), std::move(sessionState)))
{
}

UserProfilePictureInfoProviderImpl::~UserProfilePictureInfoProviderImpl() = default;

void UserProfilePictureInfoProviderImpl::requestImageName(brevont::domain::UserId userId)
{
    d->requestImageName(userId);
}

std::optional<QString> UserProfilePictureInfoProviderImpl::imageName(brevont::domain::UserId userId) const
{
    const auto it = d->entries.constFind(userId);
    if (it == d->entries.cend())
        return std::nullopt;
    return it->imageName;
}

QColor UserProfilePictureInfoProviderImpl::defaultImageColor(brevont::domain::UserId userId) const
{
    const auto it = d->entries.constFind(userId);
    return it == d->entries.cend() ? fallbackDefaultImageColor : it->defaultImageColor;
}

} // namespace brevont::data
