#pragma once

#include "data/pictureinfo/RoomProfilePictureInfoProvider.h"

#include <memory>

namespace brevont::domain {
class RoomInfoSource;
class SessionStateSource;
} // namespace brevont::domain

namespace brevont::data {

class RoomProfilePictureInfoProviderImplPrivate;

class RoomProfilePictureInfoProviderImpl : public RoomProfilePictureInfoProvider
{
    Q_OBJECT

public:
    // The room browser is not owned and must outlive the provider.
    RoomProfilePictureInfoProviderImpl(brevont::domain::RoomInfoSource* roomBrowser,
        std::shared_ptr<brevont::domain::SessionStateSource> sessionState);
    ~RoomProfilePictureInfoProviderImpl() override;

    void requestImageName(const brevont::domain::RoomId& roomId) override;
    std::optional<QString> imageName(const brevont::domain::RoomId& roomId) const override;
    QColor defaultImageColor(const brevont::domain::RoomId& roomId) override;

private:
    friend class RoomProfilePictureInfoProviderImplPrivate;
    std::unique_ptr<RoomProfilePictureInfoProviderImplPrivate> d;
};

} // namespace brevont::data
