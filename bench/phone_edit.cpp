// The phone field: building one (flags cut from the strip for every country, the shared country
// list) against a combo box with the same number of text-only entries, and a keystroke through the
// field with the program's phone library against the same with a library that only keeps digits
// (target: under 16 ms a key).
#include "core/Core.h"
#include "data/session/PhoneValidationRepositoryJs.h"
#include "diduda/ComboBox.h"
#include "diduda/LineEdit.h"
#include "domain/session/PhoneValidationRepository.h"
#include "ui/auth/PhoneEdit.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Digits in, digits out: the cost of the field alone.
class DigitsOnlyNumbers : public brevont::domain::PhoneValidationRepository
{
public:
    bool isValidPhoneNumber(const QString&) override { return false; }
    QString normalize(const QString& number) override
    {
        QString digits;
        for (const QChar c : number) {
            if (c.isDigit())
                digits.append(c);
        }
        return digits;
    }
    QString toRegionalFormat(const QString& number) override { return number; }
    QString toRegionalFormatPart(const QString& number, const QString&) override { return number; }
    QString normalizedRegionalFormat(const QString& number) override { return number; }
    QString numberIsoCode(const QString&) override { return QString(); }
    QString numberWithoutCountryCode(const QString& number) override { return number; }
};

void publishNumbers(std::shared_ptr<brevont::domain::PhoneValidationRepository> numbers)
{
    if (core::Core::instance())
        core::Core::destroy();
    core::Core::init();
    core::Core::Services services;
    services.phoneValidationRepository = std::move(numbers);
    core::Core::instance()->publish(std::move(services));
}

void BM_PhoneEditConstruction(benchmark::State& state)
{
    publishNumbers(std::make_shared<DigitsOnlyNumbers>());
    ui::auth::phoneCountries(); // the list is read once per process
    for (auto _ : state) {
        ui::auth::PhoneEdit field;
        benchmark::DoNotOptimize(field.phone());
    }
}
BENCHMARK(BM_PhoneEditConstruction)->Unit(benchmark::kMillisecond);

void BM_TextComboBoxBaseline(benchmark::State& state)
{
    const QVector<ui::auth::CountryInfo> countries = ui::auth::phoneCountries();
    for (auto _ : state) {
        diduda::ComboBox box;
        QVector<diduda::ComboBoxEntry> entries;
        for (const ui::auth::CountryInfo& country : countries)
            entries.append(
                { country.codeText + QLatin1Char(' ') + country.displayName, country.key, {}, {} });
        box.addItems(entries);
        box.setCurrentIndex(0);
    }
}
BENCHMARK(BM_TextComboBoxBaseline)->Unit(benchmark::kMillisecond);

// Types twelve digits into an empty field; the time is per key.
void typeTwelveDigits(benchmark::State& state)
{
    ui::auth::PhoneEdit field;
    auto* picker = field.findChild<diduda::ComboBox*>();
    picker->setCurrentIndex(picker->findData(QStringLiteral("us")));
    auto* edit = field.findChild<diduda::LineEdit*>();
    for (auto _ : state) {
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("415555267112"));
    }
    state.SetItemsProcessed(state.iterations() * 12);
}

void BM_PhoneEditTypingWithLibrary(benchmark::State& state)
{
    auto numbers = std::make_shared<brevont::data::PhoneValidationRepositoryJs>();
    numbers->isValidPhoneNumber(QStringLiteral("+1")); // loaded before timing
    publishNumbers(numbers);
    typeTwelveDigits(state);
}
BENCHMARK(BM_PhoneEditTypingWithLibrary)->Unit(benchmark::kMillisecond);

void BM_PhoneEditTypingDigitsOnlyBaseline(benchmark::State& state)
{
    publishNumbers(std::make_shared<DigitsOnlyNumbers>());
    typeTwelveDigits(state);
}
BENCHMARK(BM_PhoneEditTypingDigitsOnlyBaseline)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QDirIterator fonts(
        QStringLiteral(":/fonts"), { QStringLiteral("*.ttf") }, QDir::Files, QDirIterator::Subdirectories);
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (core::Core::instance())
        core::Core::destroy();
    return 0;
}
