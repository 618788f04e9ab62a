#pragma once

#include <QJsonValue>
#include <QtGlobal>

#include <limits>
#include <optional>

namespace duzi::utils {

// Converting a number outside an integer's range is undefined: the range is checked first (the
// comparisons also turn away NaN).

// The whole part of a number that fits 64 bits.
inline std::optional<qint64> wholeNumber(double number)
{
    // 2^63 is exact as a double.
    if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0))
        return std::nullopt;
    return qint64(number);
}

// A JSON number with an integral value that fits an int, else 0.
inline int jsonInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        return 0;
    const auto whole = static_cast<int>(number);
    return static_cast<double>(whole) == number ? whole : 0;
}

} // namespace duzi::utils
