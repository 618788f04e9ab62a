#pragma once

#include <QMetaType>

namespace brevont::domain {

// A user's big-spender decoration level (0: none); compared by its number.
class BigSpenderTier
{
public:
    constexpr BigSpenderTier() = default;
    constexpr explicit BigSpenderTier(int value)
        : value_(value)
    {
    }

    constexpr int value() const { return value_; }

    constexpr bool operator==(const BigSpenderTier& other) const { return value_ == other.value_; }
    constexpr bool operator!=(const BigSpenderTier& other) const { return value_ != other.value_; }

private:
    int value_ = 0;
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::BigSpenderTier)
