#pragma once

#include <QString>

#include <array>

namespace core::autoupdate {

// A program version "a.b.c.d": four numbers, each 0..65535 like an executable's version
// resource. Anything else does not parse, and an invalid version is never newer than anything.
class VersionNumber
{
public:
    VersionNumber() = default;
    VersionNumber(quint16 major, quint16 minor, quint16 patch, quint16 build);

    // Strict: exactly four dot-separated decimal numbers of 1..5 digits, no signs or spaces.
    static VersionNumber fromString(const QString& text);

    bool isValid() const { return valid_; }
    QString toString() const;

    // True only when both are valid and this one is greater.
    bool isNewerThan(const VersionNumber& other) const;

private:
    std::array<quint16, 4> parts_ {};
    bool valid_ = false;
};

} // namespace core::autoupdate
