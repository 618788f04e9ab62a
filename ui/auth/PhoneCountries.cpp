/*
 * Turns the bundled JSON country list into sorted CountryInfo records for the phone field.
 * phoneCountries() reads the resource on its first call and passes the bytes to
 * parseCountryList(), which adds the derived fields (flag width, code text, popularity) before
 * sorting. The locale helper does not consult the list; it only yields a key to look up in it.
 */
#include "ui/auth/PhoneCountries.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace ui::auth {

namespace {

const QString& countryListPath()
{
    static const QString path = QStringLiteral(":/resources/flags/flag_info.json");
    return path;
}

bool isPopularCountry(const QString& key)
{
    static const QStringList popular { QStringLiteral("us"), QStringLiteral("ca"), QStringLiteral("gb"),
        QStringLiteral("de"), QStringLiteral("vn"), QStringLiteral("sa"), QStringLiteral("in"),
        QStringLiteral("fr"), QStringLiteral("au") };
    // The comparison is case-sensitive, so keys have to arrive in lower case.
    return popular.contains(key);
}

} // namespace

int flagWidthForKey(const QString& key)
{
    static const QHash<QString, int> narrow { { QStringLiteral("be"), 18 }, { QStringLiteral("ch"), 15 },
        { QStringLiteral("mc"), 19 }, { QStringLiteral("ne"), 18 }, { QStringLiteral("np"), 13 },
        { QStringLiteral("va"), 15 } };
    // Keys missing from the table get the default: "ch" gives 15, "de" gives 20.
    return narrow.value(key, 20);
}

QVector<CountryInfo> parseCountryList(const QByteArray& json)
{
    const QJsonArray array = QJsonDocument::fromJson(json).array();
    QVector<CountryInfo> countries;
    countries.reserve(array.size());
    for (const QJsonValue& value : array) {
        // An element with missing fields is still kept; those fields become empty strings or 0.
        const QJsonObject object = value.toObject();
        CountryInfo country;
        country.key = object.value(QStringLiteral("key")).toString();
        country.height = object.value(QStringLiteral("height")).toInt();
        country.width = flagWidthForKey(country.key);
        country.offset = object.value(QStringLiteral("offset")).toInt();
        country.code = object.value(QStringLiteral("code")).toInt();
        country.codeText = QStringLiteral("+%1").arg(country.code);
        country.displayName = object.value(QStringLiteral("displayName")).toString();
        country.popular = isPopularCountry(country.key);
        countries.append(country);
    }
    std::stable_sort(countries.begin(), countries.end(), [](const CountryInfo& a, const CountryInfo& b) {
        // A popular country with code 44 thus comes before an unpopular one with code 7; the name
        // decides only between equal codes, such as two countries sharing 1.
        if (a.popular != b.popular)
            return a.popular;
        if (a.code != b.code)
            return a.code < b.code;
        return a.displayName.compare(b.displayName, Qt::CaseInsensitive) < 0;
    });
    return countries;
}

QVector<CountryInfo> phoneCountries()
{
    // Thread-safe one-time initialisation; every caller gets an implicitly shared copy.
    static const QVector<CountryInfo> countries = [] {
        QFile file(countryListPath());
        // A failed open gives an empty list, which then stays cached for the rest of the process.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QVector<CountryInfo>();
        return parseCountryList(file.readAll());
    }();
    return countries;
}

QString countryKeyForLocale(const QString& localeName)
{
    if (!localeName.contains(QLatin1Char('_')))
        return QStringLiteral("us");
    // Taking the last part skips a script in the middle: "zh_Hans_CN" gives "cn".
    return localeName.split(QLatin1Char('_')).last().toLower();
}

} // namespace ui::auth
