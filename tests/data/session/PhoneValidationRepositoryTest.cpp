/*
 * Exercises a phone number helper that runs a JavaScript library in a script engine, plus a
 * wrapper that forwards to one of several implementations. The tests cover the answers with the
 * library loaded, the masking of numbers for display and in the log, and the fallbacks when the
 * script is absent or throws. Tests that need the library share one engine through phoneLibrary(),
 * while the fallback test builds its own from other scripts.
 */
#include "data/session/PhoneValidationRepositoryJs.h"
#include "data/session/PhoneValidationRepositoryOptions.h"

#include "support/LogCapture.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

using brevont::data::PhoneValidationRepositoryJs;

// One engine for the suite: evaluating the library takes a while.
PhoneValidationRepositoryJs& phoneLibrary()
{
    // Built on first use and kept until the program exits, so its address can be handed out, as
    // the options test does.
    static PhoneValidationRepositoryJs library;
    return library;
}

TEST(PhoneValidation, AnswersOfTheRealLibrary)
{
    auto& phones = phoneLibrary();
    EXPECT_TRUE(phones.isValidPhoneNumber(QStringLiteral("+14155552671")));
    // Region codes come back in lower case, although the partial formatter below is given "US".
    EXPECT_EQ(phones.numberIsoCode(QStringLiteral("+14155552671")), QStringLiteral("us"));
    EXPECT_EQ(phones.toRegionalFormat(QStringLiteral("+14155552671")), QStringLiteral("+1 415-555-2671"));
    EXPECT_EQ(phones.numberWithoutCountryCode(QStringLiteral("+14155552671")), QStringLiteral("4155552671"));
    // Keeps the digits alone: the plus sign, blanks, brackets and dash all go.
    EXPECT_EQ(phones.normalize(QStringLiteral("+1 (415) 555-2671")), QStringLiteral("14155552671"));
    // Without "+" and a country code: invalid, and the region is the input itself.
    EXPECT_FALSE(phones.isValidPhoneNumber(QStringLiteral("4155552671")));
    EXPECT_EQ(phones.numberIsoCode(QStringLiteral("4155552671")), QStringLiteral("4155552671"));
    EXPECT_EQ(phones.toRegionalFormatPart(QString(), QStringLiteral("US")), QString());
    // Formats an unfinished number as it is being typed: six digits already get their separator.
    EXPECT_EQ(phones.toRegionalFormatPart(QStringLiteral("415555"), QStringLiteral("US")),
        QStringLiteral("415-555"));
    // Quotes stay data.
    EXPECT_FALSE(phones.isValidPhoneNumber(QStringLiteral("+1415'); throw 1; ('")));
    // A single quote would end a string literal if the text were pasted into a script. Here it
    // comes back whole, like other input without a region.
    EXPECT_EQ(phones.numberIsoCode(QStringLiteral("it's")), QStringLiteral("it's"));
}

// The number is formatted first and masked second. Both formatted numbers are 15 characters long,
// and the digits at positions 3 to 9, counted from zero, become stars. "+1 415-555-2671" therefore
// keeps its last four digits, while "+44 7400 123456" keeps five. Separators stay visible.
TEST(PhoneValidation, MaskedRegionalFormatHidesTheInnerDigitsWhateverTheTypedForm)
{
    auto& phones = phoneLibrary();
    struct Row
    {
        const char* number;
        const char* masked;
    };
    const Row rows[] = {
        { "+14155552671", "+1 ***-***-2671" },
        // Blanks and dashes as typed would shift the masked range.
        { "+1 415 555 2671", "+1 ***-***-2671" },
        { "+1-415-555-2671", "+1 ***-***-2671" },
        { "+447400123456", "+44 **** *23456" },
    };
    for (const Row& row : rows)
        EXPECT_EQ(phones.normalizedRegionalFormat(QLatin1String(row.number)), QLatin1String(row.masked))
            << row.number;
    // Too short to mask anything: unchanged.
    EXPECT_EQ(
        phones.normalizedRegionalFormat(QStringLiteral("+1")), phones.toRegionalFormat(QStringLiteral("+1")));
}

TEST(PhoneValidation, NoNumberReachesTheLog)
{
    testsupport::LogCapture logs(QStringLiteral("*.debug=true"));
    auto& phones = phoneLibrary();
    phones.isValidPhoneNumber(QStringLiteral("+14155552671"));
    phones.normalizedRegionalFormat(QStringLiteral("+1 415 555 2671"));
    phones.toRegionalFormatPart(QStringLiteral("4155552671"), QStringLiteral("US"));
    // Proves that the calls were logged at all, without which the absence of digits below would
    // mean nothing.
    EXPECT_TRUE(logs.contains(QStringLiteral("Executing:")));
    // The argument is logged with only its last two digits, so +14155552671 appears as ***71.
    EXPECT_TRUE(logs.contains(QStringLiteral("Calling KVAPI_isValidPhoneNumber(***71)")));
    // The pieces cover the number as plain digits, with dashes and with blanks, since each form
    // passes through one of the calls above.
    for (const char* part : { "4155552671", "415-555", "415 555", "555-2671", "5552671" })
        EXPECT_FALSE(logs.text().contains(QLatin1String(part))) << part;
}

// A library that is not there (not built in, or failed to load) leaves every entry function
// undefined: the field must get the typed text back, never the word "undefined".
TEST(PhoneValidation, WithoutTheLibraryNumbersAreInvalidAndTextsComeBackAsTyped)
{
    QTemporaryFile broken;
    ASSERT_TRUE(broken.open());
    // Fails halfway: the module object is already defined when the error is thrown, so the engine
    // is left with a partly evaluated script.
    broken.write("var module = { exports: {} }; throw new Error('half a library');");
    // Closing writes the text out so that it can be read by name; the file itself stays until the
    // QTemporaryFile is destroyed.
    broken.close();
    const QString scripts[] = { QStringLiteral(":/no/such/library.js"), broken.fileName() };
    for (const QString& script : scripts) {
        SCOPED_TRACE(script.toStdString());
        PhoneValidationRepositoryJs phones(script);
        EXPECT_FALSE(phones.isValidPhoneNumber(QStringLiteral("+14155552671")));
        // The digits are still extracted, so this result does not depend on the library.
        EXPECT_EQ(phones.normalize(QStringLiteral("+1 (415) 555-2671")), QStringLiteral("14155552671"));
        EXPECT_EQ(phones.toRegionalFormatPart(QStringLiteral("+1415"), QStringLiteral("US")),
            QStringLiteral("+1415"));
        EXPECT_EQ(phones.toRegionalFormat(QStringLiteral("+1415")), QStringLiteral("+1415"));
        EXPECT_EQ(phones.numberWithoutCountryCode(QStringLiteral("+1415")), QStringLiteral("+1415"));
        EXPECT_FALSE(phones.normalizedRegionalFormat(QStringLiteral("+14155552671"))
                         .contains(QLatin1String("undefined")));
    }
}

TEST(PhoneValidationOptions, ForwardsToTheSelectedImplementation)
{
    brevont::data::PhoneValidationRepositoryOptions options;
    // With no implementation set, numbers are invalid and the region is the input in lower case.
    EXPECT_FALSE(options.isValidPhoneNumber(QStringLiteral("+14155552671")));
    EXPECT_EQ(options.numberIsoCode(QStringLiteral("AB")), QStringLiteral("ab"));
    // The deleter does nothing because the object is a static owned by phoneLibrary(); an ordinary
    // shared_ptr would try to delete it.
    options.setOption(
        0, std::shared_ptr<brevont::domain::PhoneValidationRepository>(&phoneLibrary(), [](auto*) {}));
    EXPECT_EQ(options.currentOption(), 0);
    EXPECT_TRUE(options.isValidPhoneNumber(QStringLiteral("+14155552671")));
    EXPECT_EQ(
        options.normalizedRegionalFormat(QStringLiteral("+14155552671")), QStringLiteral("+1 ***-***-2671"));
    // Nothing was registered under 3, so the answer is invalid again and option 0 is no longer
    // asked.
    options.setCurrentOption(3);
    EXPECT_FALSE(options.isValidPhoneNumber(QStringLiteral("+14155552671")));
}

} // namespace
