#include "data/pictureinfo/RoomProfilePictureInfoProviderImpl.h"

#include "data/pictureinfo/RoomProfilePictureInfoProviderImpl_p.h"

namespace brevont::data {

RoomProfilePictureInfoProviderImpl::RoomProfilePictureInfoProviderImpl(
    brevont::domain::RoomInfoSource* roomBrowser,
    std::shared_ptr<brevont::domain::SessionStateSource> sessionState)
    : d(std::make_unique<RoomProfilePictureInfoProviderImplPrivate>(
        this, roomBrowser, std::move(sessionState)))
{
}

RoomProfilePictureInfoProviderImpl::~RoomProfilePictureInfoProviderImpl() = default;

void RoomProfilePictureInfoProviderImpl::requestImageName(const brevont::domain::RoomId& roomId)
{
    d->requestImageName(roomId);
}

std::optional<QString> RoomProfilePictureInfoProviderImpl::imageName(
    const brevont::domain::RoomId& roomId) const
{
    const auto key = RoomProfilePictureInfoProviderImplPrivate::roomKey(roomId);
    if (!key)
        return std::nullopt;
    const auto it = d->names.constFind(*key);
    if (it == d->names.cend())
        return std::nullopt;
    return *it;
}

QColor RoomProfilePictureInfoProviderImpl::defaultImageColor(const brevont::domain::RoomId& roomId)
{
    return d->defaultImageColor(roomId);
}

} // namespace brevont::data
