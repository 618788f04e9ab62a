/*
 * Maps the number of a UI language to its code, native name, catalogue path and locale through one
 * static table, and holds the process's current language number. Lookups that return text or a
 * locale replace an unlisted number by English. Setting the current language only stores the
 * number: it loads no catalogue and notifies nobody.
 */
#include "core/languages/Languages.h"

#include <QDebug>

#include <atomic>

namespace core {

namespace {

// Atomic, so threads can read and set it without a data race. The setter stores any number as
// given; an unlisted one is resolved to English when it is looked up.
std::atomic<int> g_currentLanguage { English };

// The code and file name are plain ASCII and are read as Latin-1, while the native name has to go
// through fromUtf8.
struct LanguageInfo
{
    int language;
    const char* code;
    const char* nativeName; // UTF-8
    const char* fileName;
    QLocale::Language localeLanguage;
    QLocale::Country country;
};

// In display order.
const LanguageInfo languages[] = {
    { English, "en", "English", "english_en.qm", QLocale::English, QLocale::UnitedStates },
    { Arabic, "ar", "العربية", "arabic_ar.qm", QLocale::Arabic, QLocale::SaudiArabia },
    { Dutch, "nl", "Nederlands", "dutch_nl.qm", QLocale::Dutch, QLocale::Netherlands },
    { German, "de", "Deutsch", "german_de.qm", QLocale::German, QLocale::Germany },
    { Italian, "it", "Italiano", "italian_it.qm", QLocale::Italian, QLocale::Italy },
    { French, "fr", "Français", "french_fr.qm", QLocale::French, QLocale::France },
    { Spanish, "es", "Español", "spanish_es.qm", QLocale::Spanish, QLocale::Spain },
    { Vietnamese, "vi", "Tiếng Việt", "vietnamese_vn.qm", QLocale::Vietnamese, QLocale::Vietnam },
    { Swedish, "sv", "Svenska", "swedish_sv.qm", QLocale::Swedish, QLocale::Sweden },
    { Portuguese, "pt", "Português", "portuguese_br.qm", QLocale::Portuguese, QLocale::Brazil },
};

const LanguageInfo* find(int language)
{
    for (const auto& info : languages) {
        if (info.language == language)
            return &info;
    }
    return nullptr;
}

// Unknown numbers fall back to English with a warning.
const LanguageInfo& infoOrEnglish(int language)
{
    if (const LanguageInfo* info = find(language))
        return *info;
    qWarning() << "Unexpected language type reached default case.";
    // English must stay the first row, because the fallback takes it by position.
    return languages[0];
}

} // namespace

int currentLanguage()
{
    return g_currentLanguage.load();
}

void setCurrentLanguage(int language)
{
    g_currentLanguage.store(language);
}

QVector<int> supportedLanguages()
{
    QVector<int> result;
    for (const auto& info : languages)
        result.append(info.language);
    return result;
}

int toSupportedLanguage(int language)
{
    // Unlike infoOrEnglish this gives no warning: an unlisted number such as 3 quietly becomes 0.
    return find(language) ? language : English;
}

QString languageCode(int language)
{
    return QLatin1String(infoOrEnglish(language).code);
}

QString languageNativeName(int language)
{
    return QString::fromUtf8(infoOrEnglish(language).nativeName);
}

QString languageFilePath(int language)
{
    return QStringLiteral(":/brevont/languages/") + QLatin1String(infoOrEnglish(language).fileName);
}

QLocale localeForLanguage(int language)
{
    const LanguageInfo& info = infoOrEnglish(language);
    return QLocale(info.localeLanguage, info.country);
}

QString localNumberText(qint64 number)
{
    // The language is read on each call, so a change shows from the next call on. In English
    // 1234567 gives "1234567", not "1,234,567".
    QLocale locale = localeForLanguage(currentLanguage());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

QString isolatedText(const QString& text)
{
    // The closing mark ends the isolate, so the text after it is laid out independently. Even an
    // empty text yields these two invisible characters, so the result is never empty.
    return QChar(0x2068) + text + QChar(0x2069);
}

} // namespace core
