#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace ui::auth {

// One country of the phone field's picker.
struct CountryInfo
{
    QString key; // two-letter region, lower case
    QString displayName;
    int code = 0; // calling code without "+"
    QString codeText; // "+" and the code
    int height = 0; // logical flag size
    int width = 0;
    int offset = 0; // x of the flag in the strip, in strip pixels
    bool popular = false;
};

// Logical width of a key's flag: most are 20 wide, a few narrower.
int flagWidthForKey(const QString& key);

// The countries of a flag_info.json document, popular ones first, then by calling code and name.
// Anything but a JSON array gives an empty list.
QVector<CountryInfo> parseCountryList(const QByteArray& json);

// The compiled-in list, read once per process and shared by every phone field.
QVector<CountryInfo> phoneCountries();

// The region a locale name such as "de_DE" points at, lower case; "us" for a name without a country.
QString countryKeyForLocale(const QString& localeName);

} // namespace ui::auth
