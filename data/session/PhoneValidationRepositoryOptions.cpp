#include "data/session/PhoneValidationRepositoryOptions.h"

namespace brevont::data {

void PhoneValidationRepositoryOptions::setOption(
    int key, std::shared_ptr<domain::PhoneValidationRepository> implementation)
{
    options_.insert(key, std::move(implementation));
}

void PhoneValidationRepositoryOptions::setCurrentOption(int key)
{
    current_ = key;
}

int PhoneValidationRepositoryOptions::currentOption() const
{
    return current_;
}

domain::PhoneValidationRepository* PhoneValidationRepositoryOptions::current() const
{
    return options_.value(current_).get();
}

bool PhoneValidationRepositoryOptions::isValidPhoneNumber(const QString& number)
{
    return current() && current()->isValidPhoneNumber(number);
}

QString PhoneValidationRepositoryOptions::normalize(const QString& number)
{
    return current() ? current()->normalize(number) : number;
}

QString PhoneValidationRepositoryOptions::toRegionalFormat(const QString& number)
{
    return current() ? current()->toRegionalFormat(number) : number;
}

QString PhoneValidationRepositoryOptions::toRegionalFormatPart(
    const QString& number, const QString& regionCode)
{
    return current() ? current()->toRegionalFormatPart(number, regionCode) : number;
}

QString PhoneValidationRepositoryOptions::normalizedRegionalFormat(const QString& number)
{
    return current() ? current()->normalizedRegionalFormat(number) : number;
}

QString PhoneValidationRepositoryOptions::numberIsoCode(const QString& number)
{
    return current() ? current()->numberIsoCode(number) : number.toLower();
}

QString PhoneValidationRepositoryOptions::numberWithoutCountryCode(const QString& number)
{
    return current() ? current()->numberWithoutCountryCode(number) : number;
}

} // namespace brevont::data
