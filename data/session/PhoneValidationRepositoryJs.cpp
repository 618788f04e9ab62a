#include "data/session/PhoneValidationRepositoryJs.h"
#include "data/session/PhoneValidationRepositoryJs_p.h"

#include <QDebug>
#include <QFile>
#include <QJSEngine>

#include <algorithm>

namespace brevont::data {

QString maskedPhoneNumber(const QString& number)
{
    return number.size() > 2 ? QStringLiteral("***") + number.right(2) : number;
}

namespace {

QString phoneDigitsOnly(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(c);
    }
    return digits;
}

} // namespace

PhoneValidationRepositoryJsPrivate::PhoneValidationRepositoryJsPrivate(
    PhoneValidationRepositoryJs* q, const QString& path)
    : q(q)
    , scriptPath(path)
{
}

PhoneValidationRepositoryJsPrivate::~PhoneValidationRepositoryJsPrivate() = default;

QJSEngine& PhoneValidationRepositoryJsPrivate::engine()
{
    if (!jsEngine) {
        jsEngine = std::make_unique<QJSEngine>();
        jsEngine->installExtensions(QJSEngine::AllExtensions);
        QFile script(scriptPath);
        if (!script.open(QIODevice::ReadOnly)) {
            qWarning() << "The phone-number library is missing; every number counts as invalid";
            return *jsEngine;
        }
        const QJSValue result = jsEngine->evaluate(QString::fromUtf8(script.readAll()), QString(), 1);
        if (result.isError())
            qWarning().noquote() << "The phone-number library did not load:" << result.toString();
    }
    return *jsEngine;
}

QJSValue PhoneValidationRepositoryJsPrivate::call(const QString& function, const QStringList& arguments)
{
    QJSValueList values;
    QStringList shown;
    for (const QString& argument : arguments) {
        values.append(QJSValue(argument));
        shown.append(maskedPhoneNumber(argument));
    }
    const QString callText
        = function + QLatin1Char('(') + shown.join(QStringLiteral(", ")) + QLatin1Char(')');
    qDebug().noquote() << "Executing:" << callText;
    QJSValue entry = engine().globalObject().property(function);
    if (!entry.isCallable())
        return QJSValue();
    const QJSValue result = entry.call(values);
    qDebug().noquote() << "Result:" << function
                       << (result.isBool() ? result.toString() : maskedPhoneNumber(result.toString()));
    return result;
}

QString PhoneValidationRepositoryJsPrivate::text(
    const QString& function, const QStringList& arguments, const QString& fallback)
{
    const QJSValue result = call(function, arguments);
    return result.isString() ? result.toString() : fallback;
}

PhoneValidationRepositoryJs::PhoneValidationRepositoryJs(const QString& scriptPath)
    : d(std::make_unique<PhoneValidationRepositoryJsPrivate>(this, scriptPath))
{
}

PhoneValidationRepositoryJs::~PhoneValidationRepositoryJs() = default;

bool PhoneValidationRepositoryJs::isValidPhoneNumber(const QString& number)
{
    const QJSValue result = d->call(QStringLiteral("KVAPI_isValidPhoneNumber"), { number });
    return result.isBool() && result.toBool();
}

QString PhoneValidationRepositoryJs::normalize(const QString& number)
{
    return d->text(QStringLiteral("KVAPI_normalize"), { number }, phoneDigitsOnly(number));
}

QString PhoneValidationRepositoryJs::toRegionalFormat(const QString& number)
{
    return d->text(QStringLiteral("KVAPI_toRegionalFormat"), { number }, number);
}

QString PhoneValidationRepositoryJs::toRegionalFormatPart(const QString& number, const QString& regionCode)
{
    return d->text(QStringLiteral("KVAPI_toRegionalFormatPart"), { regionCode, number }, number);
}

QString PhoneValidationRepositoryJs::normalizedRegionalFormat(const QString& number)
{
    // Counted on the "+digits" form: blanks or dashes in the typed number would otherwise
    // leave more of it visible.
    const QString plain = number.startsWith(QLatin1Char('+')) ? QLatin1Char('+') + normalize(number) : number;
    QString formatted = toRegionalFormat(plain);
    const QString national = numberWithoutCountryCode(plain);
    const int start = std::max(0, int(plain.size() - national.size() + 1));
    const int end = formatted.size() - 5;
    for (int i = start; i < end; ++i) {
        if (formatted.at(i).isDigit())
            formatted[i] = QLatin1Char('*');
    }
    return formatted;
}

QString PhoneValidationRepositoryJs::numberIsoCode(const QString& number)
{
    return d->text(QStringLiteral("KVAPI_numberIsoCode"), { number }, number).toLower();
}

QString PhoneValidationRepositoryJs::numberWithoutCountryCode(const QString& number)
{
    return d->text(QStringLiteral("KVAPI_numberWithoutCountryCode"), { number }, number);
}

} // namespace brevont::data
