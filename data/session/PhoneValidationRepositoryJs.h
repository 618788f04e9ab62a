#pragma once

#include "domain/session/PhoneValidationRepository.h"

#include <memory>

namespace brevont::data {

class PhoneValidationRepositoryJsPrivate;

// The phone-number library's script build in a script engine, loaded at the first question
// (evaluating it takes long enough to matter at start-up). GUI thread only.
class PhoneValidationRepositoryJs final : public domain::PhoneValidationRepository
{
public:
    PhoneValidationRepositoryJs();
    ~PhoneValidationRepositoryJs() override;

    bool isValidPhoneNumber(const QString& number) override;
    QString normalize(const QString& number) override;
    QString toRegionalFormat(const QString& number) override;
    QString toRegionalFormatPart(const QString& number, const QString& regionCode) override;
    QString normalizedRegionalFormat(const QString& number) override;
    QString numberIsoCode(const QString& number) override;
    QString numberWithoutCountryCode(const QString& number) override;

private:
    std::unique_ptr<PhoneValidationRepositoryJsPrivate> d;
};

// A number for a log line: its last two characters only.
QString maskedPhoneNumber(const QString& number);

} // namespace brevont::data
