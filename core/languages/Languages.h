#pragma once

#include <QLocale>
#include <QString>
#include <QVector>

namespace core {

// UI languages by their stored numbers.
enum Language : int {
    English = 0,
    Arabic = 2,
    Dutch = 5,
    French = 7,
    German = 8,
    Italian = 11,
    Portuguese = 15,
    Spanish = 16,
    Swedish = 17,
    Vietnamese = 19,
};

// The process's current UI language (English until set).
int currentLanguage();
void setCurrentLanguage(int language);

// The languages offered to the user, in display order.
QVector<int> supportedLanguages();
// The language itself when supported, else English.
int toSupportedLanguage(int language);

QString languageCode(int language);
QString languageNativeName(int language);
QString languageFilePath(int language);
QLocale localeForLanguage(int language);

// A number as the current UI language writes it (its digits, no group separators), so counts, ages
// and the chat's times share one form.
QString localNumberText(qint64 number);
// A name, a date or a time set inside a sentence, kept in its own reading order whichever way the
// sentence reads (Unicode first-strong isolate).
QString isolatedText(const QString& text);

} // namespace core
