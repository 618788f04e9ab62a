#pragma once

#include <QString>

namespace brevont::domain {

// What the sign-in pages ask about a phone number the user typed.
class PhoneValidationRepository
{
public:
    virtual ~PhoneValidationRepository() = default;

    virtual bool isValidPhoneNumber(const QString& number) = 0;
    // The digits alone.
    virtual QString normalize(const QString& number) = 0;
    // Written as its own country writes it.
    virtual QString toRegionalFormat(const QString& number) = 0;
    // Written as typed in that region.
    virtual QString toRegionalFormatPart(const QString& number, const QString& regionCode) = 0;
    // The regional form with the inner digits replaced by "*".
    virtual QString normalizedRegionalFormat(const QString& number) = 0;
    // The two-letter region in lower case.
    virtual QString numberIsoCode(const QString& number) = 0;
    virtual QString numberWithoutCountryCode(const QString& number) = 0;
};

} // namespace brevont::domain
