// The phone field: the country list and its order, the default country, formatting as typed through
// the phone library, a pasted international number choosing its country, and the clipboard kept
// away from the library unless it was pasted.

#include "ui/auth/PhoneEdit.h"

#include "core/Core.h"
#include "data/session/PhoneValidationRepositoryJs.h"
#include "diduda/ComboBox.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "domain/session/PhoneValidationRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Knows three countries: the United States (1), the United Kingdom (44) and Andorra (376); "+999..."
// is valid but of no known region. Formats as typed by fixed groups; records every argument.
class PhoneEditFakeNumbers : public brevont::domain::PhoneValidationRepository
{
public:
    // The numbers passed in, in call order; the clipboard test searches them. A region is not
    // logged, and toRegionalFormat and normalizedRegionalFormat return their argument without
    // logging it.
    QStringList seen;

    bool isValidPhoneNumber(const QString& number) override
    {
        seen << number;
        // Whole strings are compared, so a number with spaces or dashes, or without its plus sign,
        // counts as invalid: the field has to clean it first.
        return QStringList { "+14155552671", "+442079460958", "+376312345", "+999123456789" }.contains(
            number);
    }
    QString normalize(const QString& number) override
    {
        seen << number;
        // Keeps digits alone, so the plus sign goes too: "+44 20 7946 0958" becomes
        // "442079460958".
        QString digits;
        for (const QChar c : number) {
            if (c.isDigit())
                digits.append(c);
        }
        return digits;
    }
    QString toRegionalFormat(const QString& number) override { return number; }
    // Cuts the digits after the country code into the region's groups. For "US", "+14155552671"
    // leaves 4155552671, cut into 415, 555 and 2671, and comes back as "+1 415-555-2671". The code
    // is followed by a space whatever the joint between the groups is.
    QString toRegionalFormatPart(const QString& number, const QString& region) override
    {
        seen << number;
        struct Rule
        {
            const char* region;
            const char* code;
            QVector<int> groups;
            QChar joint;
        };
        const Rule rules[] = { { "US", "1", { 3, 3, 4 }, '-' }, { "GB", "44", { 2, 4, 4 }, ' ' },
            { "AD", "376", { 3, 3 }, ' ' } };
        for (const Rule& rule : rules) {
            const QString prefix = QStringLiteral("+") + rule.code;
            // Region and code must both fit. A British number with the region "US" passes through
            // all the rules and is returned as it came.
            if (region != rule.region || !number.startsWith(prefix))
                continue;
            QString rest = number.mid(prefix.size());
            QStringList parts;
            // Half-typed numbers are formatted as far as they go: "+1415555" fills two groups and
            // gives "+1 415-555".
            for (int size : rule.groups) {
                if (rest.isEmpty())
                    break;
                parts << rest.left(size);
                rest = rest.mid(size);
            }
            if (!rest.isEmpty())
                return number; // too long for the pattern: left as typed
            // With no digits after the code there is no trailing space either: "+1" stays "+1".
            return parts.isEmpty() ? prefix : prefix + ' ' + parts.join(rule.joint);
        }
        return number;
    }
    QString normalizedRegionalFormat(const QString& number) override { return number; }
    QString numberIsoCode(const QString& number) override
    {
        seen << number;
        // The three prefixes differ in their first digit, so the order of these tests does not
        // matter. Anything else, "+999" included, gets "zz".
        if (number.startsWith("+1"))
            return "us";
        if (number.startsWith("+44"))
            return "gb";
        if (number.startsWith("+376"))
            return "ad";
        return "zz";
    }
    QString numberWithoutCountryCode(const QString& number) override
    {
        seen << number;
        // "+999" is in this list although it has no region above, so its code can be cut off too:
        // "+999123456789" gives "123456789". A number with none of these codes comes back whole.
        for (const char* code : { "+1", "+44", "+376", "+999" }) {
            if (number.startsWith(code))
                return number.mid(int(strlen(code)));
        }
        return number;
    }
};

// The field's constructor takes no repository, so the fake is published through Core before a test
// builds a field. Fields are locals of the test bodies and are gone before TearDown destroys Core;
// a field kept as a member here would outlive it.
class PhoneEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        numbers_ = std::make_shared<PhoneEditFakeNumbers>();
        core::Core::init();
        core::Core::Services services;
        // The fixture keeps its own share of the fake, so a test can read the log after the
        // services have been moved away.
        services.phoneValidationRepository = numbers_;
        core::Core::instance()->publish(std::move(services));
        // The clipboard is shared by the whole process and often the desktop. Clearing it before
        // and after each test keeps foreign text from being taken for a paste.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        core::Core::destroy();
    }

    // Found by type alone, so this relies on the wanted edit being the first one in the field; the
    // same goes for the picker.
    static diduda::LineEdit* edit(ui::auth::PhoneEdit& field) { return field.findChild<diduda::LineEdit*>(); }
    static diduda::ComboBox* picker(ui::auth::PhoneEdit& field)
    {
        return field.findChild<diduda::ComboBox*>();
    }
    static int indexOfCountry(ui::auth::PhoneEdit& field, const QString& key)
    {
        return picker(field)->findData(key);
    }
    // Acts as a user's choice. setCurrentIndex does not emit activated, which Qt keeps for the
    // user's own picks, so the signal is emitted by hand after the index is set.
    static void choose(ui::auth::PhoneEdit& field, const QString& key)
    {
        const int index = indexOfCountry(field, key);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the country it had.
        ASSERT_GE(index, 0) << key.toStdString();
        picker(field)->setCurrentIndex(index);
        emit picker(field)->activated(index);
    }

    std::shared_ptr<PhoneEditFakeNumbers> numbers_;
};

TEST(PhoneCountriesTest, TheShippedListStartsWithThePopularCountriesThenCodeOneByName)
{
    const QVector<ui::auth::CountryInfo> countries = ui::auth::phoneCountries();
    // Fatal, because the reads by index below need the entries. The number has to change whenever
    // the shipped list gains or loses a country.
    ASSERT_EQ(countries.size(), 243);
    QStringList first;
    for (int i = 0; i < 11; ++i)
        first << countries.at(i).key;
    // Positions 0 to 8, "ca" to "sa", are the popular ones checked below. After them "as" comes
    // before "ai", so the key is not what sorts them.
    EXPECT_EQ(first.join(' '), "ca us fr gb de au vn in sa as ai");
    EXPECT_EQ(countries.at(4).displayName, "Germany (Deutschland)");
    for (int i = 0; i < countries.size(); ++i) {
        const ui::auth::CountryInfo& country = countries.at(i);
        SCOPED_TRACE(country.key.toStdString());
        EXPECT_EQ(country.codeText, QStringLiteral("+%1").arg(country.code));
        EXPECT_GE(country.height, 8);
        EXPECT_LE(country.height, 15);
        EXPECT_EQ(country.popular, i < 9);
    }
}

TEST(PhoneCountriesTest, ParsingSortsAndFillsWhatTheJsonLacks)
{
    // No entry gives a width, so the widths expected below come from the parser. "be" lacks height
    // and offset, and the last entry lacks even key and code.
    const QByteArray json = R"([
        {"key": "np", "code": 977, "displayName": "nepal", "height": 15, "offset": 88},
        {"key": "ch", "code": 41, "displayName": "Switzerland", "height": 15, "offset": 44},
        {"key": "gb", "code": 44, "displayName": "United Kingdom", "height": 10, "offset": 0},
        {"key": "be", "code": 977, "displayName": "Belgium"},
        {"displayName": "Nowhere"}
    ])";
    const QVector<ui::auth::CountryInfo> countries = ui::auth::parseCountryList(json);
    QStringList order;
    for (const ui::auth::CountryInfo& country : countries)
        order << QStringLiteral("%1 %2 %3 %4")
                     .arg(country.key, country.codeText)
                     .arg(country.width)
                     .arg(country.height);
    // "gb" leads although its code 44 is above 41 and 0, for it is a popular country. The others
    // follow by code: 0, 41, then both with 977, where "be" precedes "np" against their order in
    // the JSON. Missing values become an empty key, code 0 and height 0, so the nameless entry
    // reads " +0 20 0", starting with a space.
    EXPECT_EQ(
        order, (QStringList { "gb +44 20 10", " +0 20 0", "ch +41 15 15", "be +977 18 0", "np +977 13 15" }));
    // An object instead of an array, or no bytes at all, gives an empty list and no failure.
    EXPECT_TRUE(ui::auth::parseCountryList("{}").isEmpty());
    EXPECT_TRUE(ui::auth::parseCountryList("").isEmpty());
}

TEST(PhoneCountriesTest, TheLocaleNamesTheDefaultCountry)
{
    EXPECT_EQ(ui::auth::countryKeyForLocale("de_DE"), "de");
    // "en_GB" shows that the part after the underscore decides, not the language. The two names
    // below have no such part and fall back to "us".
    EXPECT_EQ(ui::auth::countryKeyForLocale("en_GB"), "gb");
    EXPECT_EQ(ui::auth::countryKeyForLocale("C"), "us");
    EXPECT_EQ(ui::auth::countryKeyForLocale(""), "us");
}

TEST_F(PhoneEditTest, TypedDigitsAreFormattedForTheCountryWithoutItsCode)
{
    ui::auth::PhoneEdit field;
    choose(field, "us");
    QSignalSpy changes(&field, &ui::auth::PhoneEdit::phoneChanged);
    QTest::keyClicks(edit(field), "4155552671");
    // The library's answer is "+1 415-555-2671"; the edit shows it without the code, which has its
    // own label. The signal carries this shown text, while phone() gives code and digits without
    // separators.
    EXPECT_EQ(edit(field)->text(), "415-555-2671");
    EXPECT_EQ(changes.last().at(0).toString(), "415-555-2671");
    EXPECT_EQ(field.phone(), "+14155552671");
    EXPECT_TRUE(field.isValid());

    // Beyond 17 characters of the whole number the input is dropped.
    QTest::keyClicks(edit(field), "123456789");
    // The plus sign and the code count towards the 17. "+14155552671" already has 12 characters,
    // so five of the nine keys typed here are accepted and the other four are lost.
    EXPECT_EQ(field.phone().size(), 17);
    EXPECT_FALSE(field.isValid());
}

TEST_F(PhoneEditTest, AnotherCountryKeepsTheDigitsAndReformatsThem)
{
    ui::auth::PhoneEdit field;
    choose(field, "us");
    QTest::keyClicks(edit(field), "2079460958");
    // Under "us" the digits read "207-946-0958". The dashes must be dropped before the British
    // groups of 2, 4 and 4 are applied, or they would end up among the digits.
    choose(field, "gb");
    EXPECT_EQ(field.countryKey(), "gb");
    EXPECT_EQ(edit(field)->text(), "20 7946 0958");
    EXPECT_EQ(field.phone(), "+442079460958");
}

TEST_F(PhoneEditTest, APastedInternationalNumberChoosesItsCountry)
{
    struct Case
    {
        const char* clipboard;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        { " +44 20 7946 0958 ", "gb", "20 7946 0958" },
        { "+376 312 345", "ad", "312 345" },
        // Valid, but no country of the list has its region: nothing changes.
        { "+999 123 456 789", "us", "+999 123 456 789" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        // A new field for each case, so the country chosen by one paste is not the starting point
        // of the next.
        ui::auth::PhoneEdit field;
        choose(field, "us");
        QGuiApplication::clipboard()->setText(c.clipboard);
        edit(field)->setFocus();
        // A real key press takes the edit's own paste path. Setting the text from code would not
        // show that the field notices a paste.
        QTest::keyClick(edit(field), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field.countryKey(), c.key);
        EXPECT_EQ(edit(field)->text(), c.text);
    }
}

TEST_F(PhoneEditTest, TheClipboardReachesThePhoneLibraryOnlyWhenItWasPasted)
{
    ui::auth::PhoneEdit field;
    QGuiApplication::clipboard()->setText("hunter2");
    QTest::keyClicks(edit(field), "5");
    // Without this the loop below could pass by having nothing to check.
    ASSERT_FALSE(numbers_->seen.isEmpty());
    // Both traces of the clipboard are looked for: its letters, and "+2", which is what remains of
    // "hunter2" once only digits are kept and a plus sign is put in front.
    for (const QString& argument : numbers_->seen)
        EXPECT_FALSE(argument.contains("hunter") || argument.contains("+2")) << argument.toStdString();
}

TEST_F(PhoneEditTest, TheCodeLabelWidensForALongerCodeAndTheEditMarginFollows)
{
    ui::auth::PhoneEdit field;
    auto* label = field.findChild<diduda::PlainText*>();
    choose(field, "us");
    const int narrow = label->width();
    // Margin and picker width both derive from the label's width: a label of 20 at normal scale
    // gives 50 and 46. They are compared again after the longer code, since a value computed once
    // would still fit the narrow label.
    EXPECT_EQ(edit(field)->contentsMargins().left(), narrow + ui::helpers::dpiScaledX(30));
    EXPECT_EQ(picker(field)->width(), narrow + ui::helpers::dpiScaledX(26));
    choose(field, "ad");
    EXPECT_GT(label->width(), narrow);
    EXPECT_EQ(edit(field)->contentsMargins().left(), label->width() + ui::helpers::dpiScaledX(30));
    EXPECT_EQ(picker(field)->width(), label->width() + ui::helpers::dpiScaledX(26));
}

TEST_F(PhoneEditTest, WithoutCountriesThePhoneIsTheDigitsAlone)
{
    ui::auth::PhoneEdit field(QVector<ui::auth::CountryInfo> {});
    EXPECT_EQ(picker(field)->count(), 0);
    QTest::keyClicks(edit(field), "12a3");
    // With no country there is no code to put in front, not even a plus sign; the letter is
    // dropped as usual.
    EXPECT_EQ(field.phone(), "123");
    EXPECT_EQ(field.countryKey(), QString());
}

TEST_F(PhoneEditTest, FlagsAreCutAtTwiceTheirSizeAndNarrowFlagsStayNarrow)
{
    const QVector<ui::auth::CountryInfo> countries = ui::auth::phoneCountries();
    const QImage sprite(":/resources/flags/flags.png");
    ASSERT_FALSE(sprite.isNull());
    for (const ui::auth::CountryInfo& country : countries) {
        SCOPED_TRACE(country.key.toStdString());
        // The flags lie side by side along the top of one picture, at twice their shown size: a
        // width of 20 at offset 0 takes columns 0 to 39. The bounds are checked because
        // QImage::copy does not fail outside the picture but fills in transparent pixels.
        EXPECT_LE(country.offset + 2 * country.width, sprite.width());
        EXPECT_LE(2 * country.height, sprite.height());
        // Every flag draws something in its rectangle.
        const QImage cut = sprite.copy(country.offset, 0, 2 * country.width, 2 * country.height);
        // Looks at the middle of the cut, for a flag of 20 by 10 the pixel at 20, 10. A wrong
        // offset that lands on an empty gap shows up as alpha 0.
        EXPECT_GT(qAlpha(cut.pixel(cut.width() / 2, cut.height() / 2)), 0);
        const int expected = country.key == "ch" || country.key == "va" ? 15
            : country.key == "np"                                       ? 13
            : country.key == "be" || country.key == "ne"                ? 18
            : country.key == "mc"                                       ? 19
                                                                        : 20;
        EXPECT_EQ(country.width, expected);
    }
}

TEST_F(PhoneEditTest, TheValidMarkShowsInsideTheEditsRightEnd)
{
    ui::auth::PhoneEdit field;
    // isVisible is true only when the parents are shown too, so without this the mark could never
    // count as visible.
    field.show();
    auto* mark = field.findChild<ui::widgets::SvgImage*>();
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->isVisible());
    field.setValidMarkVisible(true);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->parentWidget(), edit(field));
    // The mark is a child of the edit, so its x counts from the edit's left side: at normal scale,
    // an edit of 200 and a mark of 20 give 164.
    EXPECT_EQ(mark->x(), edit(field)->width() - mark->width() - ui::helpers::dpiScaledX(16));
    field.setValidMarkVisible(false);
    EXPECT_FALSE(mark->isVisible());
}

} // namespace

namespace {

// The same field over the phone library the program runs.
class PhoneEditLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip comes before Core is set up. GoogleTest still runs TearDown after a skipped
        // set-up, which is why that one checks the instance before destroying it.
        if (!QFile::exists(QStringLiteral(":/resources/javascript/libphonenumber.js")))
            GTEST_SKIP() << "the phone-number library was not built in (./dev deps)";
        core::Core::init();
        core::Core::Services services;
        services.phoneValidationRepository = std::make_shared<brevont::data::PhoneValidationRepositoryJs>();
        core::Core::instance()->publish(std::move(services));
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        if (core::Core::instance())
            core::Core::destroy();
    }
};

TEST_F(PhoneEditLibraryTest, NumbersAreFormattedAsTheirCountryWritesThemWithoutTheCode)
{
    struct Case
    {
        const char* key;
        const char* typed;
        const char* shown;
        const char* phone;
        bool valid;
    };
    // The last row is an unfinished number: it is shown as typed and still gets its code, but is
    // not valid.
    const Case cases[] = {
        { "us", "4155552671", "415-555-2671", "+14155552671", true },
        { "gb", "2079460958", "20 7946 0958", "+442079460958", true },
        { "de", "30123456", "30 123456", "+4930123456", true },
        { "us", "41", "41", "+141", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::auth::PhoneEdit field;
        auto* picker = field.findChild<diduda::ComboBox*>();
        const int index = picker->findData(QString::fromLatin1(c.key));
        picker->setCurrentIndex(index);
        // Emitted by hand for the same reason as in the other fixture's choose, which this class
        // does not inherit.
        emit picker->activated(index);
        QTest::keyClicks(field.findChild<diduda::LineEdit*>(), c.typed);
        EXPECT_EQ(field.findChild<diduda::LineEdit*>()->text(), c.shown);
        EXPECT_EQ(field.phone(), c.phone);
        EXPECT_EQ(field.isValid(), c.valid);
    }
}

TEST_F(PhoneEditLibraryTest, APastedNumberOfAnotherCountrySwitchesToIt)
{
    ui::auth::PhoneEdit field;
    auto* picker = field.findChild<diduda::ComboBox*>();
    // Starts from "us" whatever the machine's locale is; if "gb" were already the default, the
    // switch would prove nothing.
    picker->setCurrentIndex(picker->findData(QStringLiteral("us")));
    QGuiApplication::clipboard()->setText(QStringLiteral("+44 20 7946 0958"));
    auto* edit = field.findChild<diduda::LineEdit*>();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.countryKey(), "gb");
    EXPECT_EQ(edit->text(), "20 7946 0958");
    EXPECT_TRUE(field.isValid());
}

} // namespace
