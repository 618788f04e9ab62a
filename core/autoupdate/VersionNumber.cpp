/*
 * Parses, prints and orders four-part version numbers. Text that breaks the strict form gives an
 * invalid value, which prints as an empty string and is not newer than another.
 */
#include "core/autoupdate/VersionNumber.h"

#include <QStringList>

namespace core::autoupdate {

VersionNumber::VersionNumber(quint16 major, quint16 minor, quint16 patch, quint16 build)
    : parts_ { major, minor, patch, build }
    , valid_(true)
{
}

VersionNumber VersionNumber::fromString(const QString& text)
{
    const QStringList items = text.split(QLatin1Char('.'));
    if (items.size() != 4)
        return {};
    std::array<quint16, 4> parts {};
    for (int i = 0; i < 4; ++i) {
        const QString& item = items.at(i);
        // Five digits at most keep toUInt from overflowing; 65536 still gets past this test and is
        // refused by the range check below.
        if (item.isEmpty() || item.size() > 5)
            return {};
        for (const QChar c : item) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        }
        const uint value = item.toUInt();
        if (value > 0xFFFF)
            return {};
        parts[size_t(i)] = quint16(value);
    }
    return VersionNumber(parts[0], parts[1], parts[2], parts[3]);
}

QString VersionNumber::toString() const
{
    if (!valid_)
        return {};
    return QStringLiteral("%1.%2.%3.%4").arg(parts_[0]).arg(parts_[1]).arg(parts_[2]).arg(parts_[3]);
}

bool VersionNumber::isNewerThan(const VersionNumber& other) const
{
    return valid_ && other.valid_ && parts_ > other.parts_;
}

} // namespace core::autoupdate
