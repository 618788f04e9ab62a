#pragma once

#include "domain/session/PhoneValidationRepository.h"

#include <QString>

#include <memory>

namespace brevont::data {

class PhoneValidationRepositoryJsPrivate;

// The phone-number library's script build in a script engine, loaded at the first question
// (evaluating it takes long enough to matter at start-up). GUI thread only. Without the library
// (missing, or not loaded) numbers are invalid and texts come back as typed, never as "undefined".
class PhoneValidationRepositoryJs final : public domain::PhoneValidationRepository
{
public:
    // `scriptPath`: the library with our entry functions after it (the resource the build makes).
    explicit PhoneValidationRepositoryJs(
        const QString& scriptPath = QStringLiteral(":/resources/javascript/libphonenumber.js"));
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
