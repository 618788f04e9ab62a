#pragma once

#include "domain/rooms/RoomJoinTokenRepository.h"

#include <memory>

namespace brevont::data {

class RoomJoinTokenRepositoryPrivate;

// The join tokens of private rooms, kept in memory in ascending room id order.
class RoomJoinTokenRepository : public domain::RoomJoinTokenRepository
{
public:
    RoomJoinTokenRepository();
    ~RoomJoinTokenRepository() override;

    std::optional<QString> tokenFor(int privateId) const override;
    std::optional<int> privateIdFor(const QString& token) const override;
    void setToken(int privateId, const QString& token) override;
    void clear() override;

private:
    std::unique_ptr<RoomJoinTokenRepositoryPrivate> d;
};

} // namespace brevont::data
