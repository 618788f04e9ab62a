#pragma once

#include "domain/session/PhoneValidationRepository.h"

#include <QHash>

#include <memory>

namespace brevont::data {

// Forwards every question to the implementation registered under the selected key; with none
// there, numbers are invalid and texts come back as given.
class PhoneValidationRepositoryOptions final : public domain::PhoneValidationRepository
{
public:
    void setOption(int key, std::shared_ptr<domain::PhoneValidationRepository> implementation);
    void setCurrentOption(int key);
    int currentOption() const;

    bool isValidPhoneNumber(const QString& number) override;
    QString normalize(const QString& number) override;
    QString toRegionalFormat(const QString& number) override;
    QString toRegionalFormatPart(const QString& number, const QString& regionCode) override;
    QString normalizedRegionalFormat(const QString& number) override;
    QString numberIsoCode(const QString& number) override;
    QString numberWithoutCountryCode(const QString& number) override;

private:
    domain::PhoneValidationRepository* current() const;

    QHash<int, std::shared_ptr<domain::PhoneValidationRepository>> options_;
    int current_ = 0;
};

} // namespace brevont::data
