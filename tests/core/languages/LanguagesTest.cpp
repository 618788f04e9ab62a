/*
 * Checks how a language number turns into a code, native name, catalogue path and locale, in which
 * order the languages are offered, and how the Qt translation catalogue is swapped. Two
 * parameterised suites divide the numbers: known ones must give their own row without logging,
 * unknown ones must give the English values with warnings. The last two tests change state shared
 * by the whole process, the current language and the installed translator, and put it back at
 * their end.
 */
#include "core/languages/Languages.h"
#include "core/languages/QTranslatorFacade.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestNames.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The numbers have gaps (0, 2, 5, 7), so a row states its number outright and nothing may be
// derived from its position in the table.
struct LanguageCase
{
    int language;
    const char* code;
    const char* nativeName;
    // Bare file name; the test puts :/brevont/languages/ in front of it.
    const char* file;
    QLocale::Language localeLanguage;
    QLocale::Country country;
};

class LanguageTable : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(LanguageTable, CodeNameFileAndLocale)
{
    const LanguageCase& c = GetParam();
    // Has to exist before the first lookup, because a known number that slips into the fallback
    // shows itself only by its warning.
    testsupport::LogCapture capture;
    EXPECT_EQ(core::languageCode(c.language), QLatin1String(c.code));
    EXPECT_EQ(core::languageNativeName(c.language), QString::fromUtf8(c.nativeName));
    EXPECT_EQ(
        core::languageFilePath(c.language), QStringLiteral(":/brevont/languages/") + QLatin1String(c.file));
    const QLocale locale = core::localeForLanguage(c.language);
    EXPECT_EQ(locale.language(), c.localeLanguage);
    EXPECT_EQ(locale.country(), c.country);
    EXPECT_EQ(core::toSupportedLanguage(c.language), c.language);
    EXPECT_TRUE(capture.isEmpty()) << capture.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageTable,
    ::testing::Values(
        LanguageCase { 0, "en", "English", "english_en.qm", QLocale::English, QLocale::UnitedStates },
        LanguageCase { 2, "ar", "العربية", "arabic_ar.qm", QLocale::Arabic, QLocale::SaudiArabia },
        LanguageCase { 5, "nl", "Nederlands", "dutch_nl.qm", QLocale::Dutch, QLocale::Netherlands },
        LanguageCase { 7, "fr", "Français", "french_fr.qm", QLocale::French, QLocale::France },
        LanguageCase { 8, "de", "Deutsch", "german_de.qm", QLocale::German, QLocale::Germany },
        LanguageCase { 11, "it", "Italiano", "italian_it.qm", QLocale::Italian, QLocale::Italy },
        LanguageCase { 15, "pt", "Português", "portuguese_br.qm", QLocale::Portuguese, QLocale::Brazil },
        LanguageCase { 16, "es", "Español", "spanish_es.qm", QLocale::Spanish, QLocale::Spain },
        LanguageCase { 17, "sv", "Svenska", "swedish_sv.qm", QLocale::Swedish, QLocale::Sweden },
        LanguageCase { 19, "vi", "Tiếng Việt", "vietnamese_vn.qm", QLocale::Vietnamese, QLocale::Vietnam }),
    testsupport::rowNamedBy(&LanguageCase::code));

// Holds bare numbers, since the expected result is the same English row for each of them.
class UnknownLanguage : public ::testing::TestWithParam<int>
{
};

TEST_P(UnknownLanguage, FallsBackToEnglishWithWarning)
{
    const int value = GetParam();
    testsupport::LogCapture capture;
    EXPECT_EQ(core::toSupportedLanguage(value), 0);
    EXPECT_EQ(core::languageCode(value), QStringLiteral("en"));
    EXPECT_EQ(core::languageNativeName(value), QStringLiteral("English"));
    EXPECT_EQ(core::languageFilePath(value), QStringLiteral(":/brevont/languages/english_en.qm"));
    // The count covers the four lookups above together: exactly three of them may log this text,
    // so one that starts or stops warning breaks the test. Only whole messages equal to the text
    // are counted.
    EXPECT_EQ(capture.messages().count(QStringLiteral("Unexpected language type reached default case.")), 3);
}

// 1 and 3 fall into gaps between known numbers, 20 is one past the highest, and -1 and 1000 lie
// far from any row or below zero.
INSTANTIATE_TEST_SUITE_P(Values, UnknownLanguage, ::testing::Values(-1, 1, 3, 20, 1000),
    [](const ::testing::TestParamInfo<int>& info) {
        // A gtest parameter name can't hold a minus sign, so -1 becomes Minus1 while 20 stays 20.
        return (info.param < 0 ? "Minus" : "") + std::to_string(std::abs(info.param));
    });

TEST(Languages, DisplayOrderAndCurrentLanguage)
{
    // The offered order is a list of its own, not the numeric one: 7 (French) follows 11
    // (Italian). It must name the same ten numbers as the table above.
    EXPECT_EQ(core::supportedLanguages(), QVector<int>({ 0, 2, 5, 8, 11, 7, 16, 19, 17, 15 }));
    const int before = core::currentLanguage();
    core::setCurrentLanguage(core::Arabic);
    EXPECT_EQ(core::currentLanguage(), 2);
    core::setCurrentLanguage(before);
}

TEST(QTranslatorFacade, LoadsInstallsAndRemovesTheCatalogue)
{
    using brevont::translation::QTranslatorFacade;
    // Looks the text up afresh at each call. Where no installed translator knows it, Qt hands back
    // the source text, which is how the checks tell "not active" from "active".
    const auto translated = [] { return QCoreApplication::translate("LanguagesTest", "Sign in"); };
    ASSERT_TRUE(QTranslatorFacade::load(QStringLiteral(":/languagestest/test_de.qm")));
    // Loading alone changes nothing visible; the catalogue counts only once it is installed.
    EXPECT_EQ(translated(), QStringLiteral("Sign in"));
    ASSERT_TRUE(QTranslatorFacade::install());
    EXPECT_TRUE(QTranslatorFacade::isInstalled());
    EXPECT_EQ(translated(), QStringLiteral("Anmelden"));

    testsupport::LogCapture capture;
    EXPECT_FALSE(QTranslatorFacade::load(QStringLiteral(":/languagestest/missing.qm")));
    EXPECT_EQ(translated(), QStringLiteral("Sign in")); // a failed load leaves no stale catalogue

    // No second install is needed: the facade stayed installed through the failed load, so a good
    // load takes effect at once.
    ASSERT_TRUE(QTranslatorFacade::load(QStringLiteral(":/languagestest/test_de.qm")));
    EXPECT_EQ(translated(), QStringLiteral("Anmelden"));
    QTranslatorFacade::remove();
    EXPECT_FALSE(QTranslatorFacade::isInstalled());
    EXPECT_EQ(translated(), QStringLiteral("Sign in"));
}

} // namespace
