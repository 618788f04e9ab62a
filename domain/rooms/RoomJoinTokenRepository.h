#pragma once

#include <QString>

#include <optional>

namespace brevont::domain {

// The join tokens of private rooms, in memory only: the directory turns a private room's id into
// its token and a token back into the room's id.
class RoomJoinTokenRepository
{
public:
    virtual ~RoomJoinTokenRepository() = default;

    virtual std::optional<QString> tokenFor(int privateId) const = 0;
    // The smallest room id whose token equals the text exactly; a linear search.
    virtual std::optional<int> privateIdFor(const QString& token) const = 0;
    virtual void setToken(int privateId, const QString& token) = 0;
    virtual void clear() = 0;
};

} // namespace brevont::domain
