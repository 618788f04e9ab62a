/*
 * Maps private room ids to join tokens through one QMap. A lookup by id uses the key, while a
 * lookup by token walks the entries, so there is no second index to keep in step.
 */
#include "data/rooms/RoomJoinTokenRepository.h"
#include "data/rooms/RoomJoinTokenRepository_p.h"

namespace brevont::data {

RoomJoinTokenRepository::RoomJoinTokenRepository()
    : d(std::make_unique<RoomJoinTokenRepositoryPrivate>())
{
    d->q = this;
}

RoomJoinTokenRepository::~RoomJoinTokenRepository() = default;

std::optional<QString> RoomJoinTokenRepository::tokenFor(int privateId) const
{
    const auto it = d->tokens.constFind(privateId);
    if (it == d->tokens.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<int> RoomJoinTokenRepository::privateIdFor(const QString& token) const
{
    // Keys ascend, so if two rooms carry the same token the lowest id is returned.
    for (auto it = d->tokens.constBegin(); it != d->tokens.constEnd(); ++it) {
        if (it.value() == token)
            return it.key();
    }
    return std::nullopt;
}

void RoomJoinTokenRepository::setToken(int privateId, const QString& token)
{
    // Replaces a token already stored for this id.
    d->tokens.insert(privateId, token);
}

void RoomJoinTokenRepository::clear()
{
    d->tokens.clear();
}

} // namespace brevont::data
