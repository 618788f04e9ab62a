#pragma once

#include <QLocale>
#include <QStringList>

namespace core {

// The eight sign-up reminder texts for a UI language; English for a language without its own list.
QStringList registrationReminderTexts(QLocale::Language language);

} // namespace core
