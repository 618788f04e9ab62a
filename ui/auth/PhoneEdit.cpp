/*
 * Implements the phone field: a line edit with a flag picker, a calling-code label and a separator
 * laid over its left side. Each text change goes to onTextEdited(), which either recognises a
 * pasted international number and switches country, or reformats the national part and emits
 * phoneChanged. The country is stored only as the picker's current index, and currentCountry()
 * maps it back to a record. Number rules come from the validation repository, and each use has a
 * fallback for when there is none.
 */
#include "ui/auth/PhoneEdit.h"

#include "core/Core.h"
#include "diduda/ComboBox.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "domain/session/PhoneValidationRepository.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/PhoneEdit_p.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QPainter>

namespace ui::auth {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

// Counts the "+" and the calling code too: with "+49" in front, 14 national digits remain.
constexpr int kMaxPhoneLength = 17;

const QString& flagSpritePath()
{
    static const QString path = QStringLiteral(":/resources/flags/flags.png");
    return path;
}

// Every country's flag at its logical size, cut from the strip, which is decoded once per process.
// Kept per display scale; pictures are implicitly shared with every field.
QVector<QPixmap> flagPictures(const QVector<CountryInfo>& countries)
{
    static QHash<QString, QVector<QPixmap>> byScale;
    // Pixmaps go before the application does.
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { byScale.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit)
    QString key = QString::number(dpiScaledX(1000));
    // The keys go into the cache key in order, because the pictures are matched to countries by
    // position. For a scale where dpiScaledX(1000) is 1000, the list us, ca gives "1000 us ca".
    for (const CountryInfo& country : countries)
        key += QLatin1Char(' ') + country.key;
    auto found = byScale.constFind(key);
    if (found != byScale.constEnd())
        return *found;
    static const QImage sprite(flagSpritePath());
    QVector<QPixmap> flags;
    flags.reserve(countries.size());
    for (const CountryInfo& country : countries) {
        // The strip is drawn at twice the logical size, so a flag 20 wide is cut as 40 strip
        // pixels starting at its offset and then scaled down to the display size.
        const QImage cut = sprite.copy(country.offset, 0, 2 * country.width, 2 * country.height);
        flags.append(QPixmap::fromImage(cut.scaled(dpiScaledX(country.width), dpiScaledY(country.height),
            Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    byScale.insert(key, flags);
    return flags;
}

} // namespace

// The picker shows only the chosen flag in its box; the calling code is the label laid over it.
class CountryPicker : public diduda::ComboBox
{
public:
    using diduda::ComboBox::ComboBox;

    // Parallel to the picker's entries: flags[i] belongs to entry i. build() fills it.
    QVector<QPixmap> flags;

    void paintCurrentItem(QPainter* painter, const QRect&) override
    {
        const int index = currentIndex();
        // Covers both an empty selection (-1) and an index beyond the pictures; nothing is painted
        // then.
        if (index < 0 || index >= flags.size())
            return;
        const QPixmap& flag = flags.at(index);
        const QSize size = flag.size() / flag.devicePixelRatio();
        // Centred vertically: a flag 14 high in a picker 34 high starts at y = 10.
        painter->drawPixmap(QRect(QPoint(dpiScaledX(4), (height() - size.height()) / 2), size), flag);
    }
};

// No QObject parent is given, since the PhoneEdit already owns this object through a unique_ptr.
PhoneEditPrivate::PhoneEditPrivate(PhoneEdit* q)
    : q(q)
{
}

brevont::domain::PhoneValidationRepository* PhoneEditPrivate::repository()
{
    core::Core* core = core::Core::instance();
    return core ? core->phoneValidationRepository() : nullptr;
}

// Without a repository, everything except digits is dropped, so "(030) 12-34" becomes "0301234".
QString PhoneEditPrivate::normalized(const QString& text) const
{
    if (auto* phones = repository())
        return phones->normalize(text);
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(c);
    }
    return digits;
}

// Finds the record through the key stored in the picker entry. The result points into countries,
// so it is valid only while that vector is unchanged; it is null when no key matches, and callers
// check for that.
const CountryInfo* PhoneEditPrivate::currentCountry() const
{
    const QString key = countryPicker->itemData(countryPicker->currentIndex()).toString();
    for (const CountryInfo& country : countries) {
        if (country.key == key)
            return &country;
    }
    return nullptr;
}

QString PhoneEditPrivate::currentCodeText() const
{
    const CountryInfo* country = currentCountry();
    return country ? country->codeText : QString();
}

// Runs once, from the PhoneEdit constructor. Entries are added only after all child widgets exist,
// because a change of the current index calls onCountryChanged(), which uses the label, the
// separator and the edit.
void PhoneEditPrivate::build(const QVector<CountryInfo>& list)
{
    countries = list;

    countryPicker = new CountryPicker(q);
    countryPicker->setArrowImage(QStringLiteral(":/resources/images/common/flag_arrow"));
    countryPicker->setArrowOffset(0, 0);
    countryPicker->setFixedSize(ui::helpers::dpiScaledSize(QSize(26, 34)));
    countryPicker->setFrameVisible(false);
    countryPicker->setPopupLimitedToWindow(false);
    countryPicker->setBackgroundColors(diduda::StateColors(Qt::white), diduda::StateColors(Qt::white));
    countryPicker->setBorderColors(diduda::StateColors(Qt::white), diduda::StateColors(Qt::white));
    countryPicker->setCursor(Qt::PointingHandCursor);
    countryPicker->setAccessibleName(QStringLiteral("Country Code (Combo Box)"));
    connect(countryPicker, &diduda::ComboBox::currentIndexChanged, this, &PhoneEditPrivate::onCountryChanged);
    // A new country means the digits already typed need its formatting, so a choice in the picker
    // takes the same path as an edit.
    connect(countryPicker, &diduda::ComboBox::activated, this, &PhoneEditPrivate::onTextEdited);

    codeLabel = new diduda::PlainText(q);
    codeLabel->setFont(robotoNormalFontPx(dpiScaledY(15)));
    codeLabel->setTextColor(Qt::black);
    codeLabel->setFixedHeight(dpiScaledY(36));
    codeLabel->setAlignment(Qt::AlignVCenter);
    // The label lies on top of the picker; letting the mouse through means a click on the code
    // still reaches the picker.
    codeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    separator = new QWidget(q);
    separator->setFixedSize(ui::helpers::dpiScaledSize(QSize(1, 22)));
    QPalette separatorPalette = separator->palette();
    separatorPalette.setColor(QPalette::Window, blackAlpha26());
    separator->setPalette(separatorPalette);
    // A plain child widget does not fill its background by default, so without this the line would
    // not be drawn.
    separator->setAutoFillBackground(true);

    lineEdit = new diduda::LineEdit(q);
    lineEdit->setFont(robotoNormalFontPx(dpiScaledY(15)));
    lineEdit->setBorderVisible(true);
    lineEdit->setBackgroundColors(diduda::StateColors(Qt::white));
    lineEdit->setFocusedBackgroundColors(diduda::StateColors(Qt::white));
    lineEdit->setBorderColors(diduda::StateColors(Qt::white));
    lineEdit->setFocusedBorderColors(diduda::StateColors(Qt::white));
    lineEdit->setTextColors(diduda::StateColors(Qt::black));
    lineEdit->setPlaceholderColors(diduda::StateColors(blackAlpha140()));
    lineEdit->setBorderRadius(dpiScaledY(3));
    lineEdit->setFixedSize(dpiScaledX(302), dpiScaledY(36));
    lineEdit->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(12, 0, 6, 0)));
    lineEdit->setTextMargins(ui::helpers::dpiScaledMargins(QMargins(5, 1, 5, 0)));
    lineEdit->setAccessibleName(QStringLiteral("Phone Number (Text Box)"));
    lineEdit->setAccessibleDescription(QStringLiteral("Phone Number (Text Box)"));
    connect(lineEdit, &QLineEdit::textChanged, this, &PhoneEditPrivate::onTextEdited);
    connect(lineEdit, &QLineEdit::returnPressed, q, &PhoneEdit::returnPressed);

    // A child of the edit, so its position is in the edit's coordinates and it moves along with
    // it.
    validMark = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/auth_input_valid.svg"),
        ui::helpers::dpiScaledSize(QSize(10, 8)), lineEdit);
    validMark->hide();

    countryPicker->flags = flagPictures(countries);
    QVector<diduda::ComboBoxEntry> entries;
    entries.reserve(countries.size());
    const QString systemKey = countryKeyForLocale(QLocale::system().name());
    int selected = 0;
    for (int i = 0; i < countries.size(); ++i) {
        const CountryInfo& country = countries.at(i);
        // The picker entries, the flags and countries share one index order;
        // setInternationalNumber() and the painting rely on it. The key is stored as the entry's
        // data for currentCountry() to read.
        entries.append({ country.codeText + QLatin1Char(' ') + country.displayName, country.key, QString(),
            countryPicker->flags.at(i) });
        // The first match after position 0 wins. If the system country is not in the list, the
        // first entry stays selected.
        if (country.key == systemKey && selected == 0)
            selected = i;
    }
    countryPicker->addItems(entries);
    countryPicker->setCurrentIndex(selected);

    auto* layout = new QHBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the edit is managed by the layout. The picker, label and separator are positioned by
    // hand in showEvent() and onCountryChanged().
    layout->addWidget(lineEdit, 0, Qt::AlignRight);

    retranslate();
}

void PhoneEditPrivate::retranslate()
{
    lineEdit->setPlaceholderText(QCoreApplication::translate("General", "Phone number"));
}

// Refits the overlay to the width of the new calling code. With a text 20 wide at scale 1, the
// label gets 54, the picker 80, the separator moves to x = 80 and the edit's content starts at 84,
// clear of them all.
void PhoneEditPrivate::onCountryChanged()
{
    const QString codeText = currentCodeText();
    codeLabel->setText(codeText);
    const int w = QFontMetrics(codeLabel->font()).horizontalAdvance(codeText) + dpiScaledX(34);
    codeLabel->setFixedWidth(w);
    countryPicker->setFixedWidth(w + dpiScaledX(26));
    lineEdit->setContentsMargins(w + dpiScaledX(26 + 4), 0, dpiScaledX(6), 0);
    separator->move(w + dpiScaledX(26), dpiScaledY(7));
    lineEdit->setFocus();
}

// Formats the full number, then cuts the calling code off again, because the library needs the
// code to apply the country's rules. If it returns "+1 202-555-0123" for code "+1", one digit is
// passed, " 202-555-0123" remains, and skipping to the first digit gives "202-555-0123".
QString PhoneEditPrivate::formattedNationalNumber() const
{
    const CountryInfo* country = currentCountry();
    const QString region = country ? country->key.toUpper() : QString();
    const QString codeText = country ? country->codeText : QString();
    const QString number = q->phone().left(kMaxPhoneLength);
    auto* phones = repository();
    const QString formatted = phones ? phones->toRegionalFormatPart(number, region) : number;

    // Digits are counted instead of characters, since formatting may put separators between or
    // around the digits of the code.
    int codeDigits = 0;
    for (const QChar c : codeText) {
        if (c.isDigit())
            ++codeDigits;
    }
    int position = 0;
    for (int passed = 0; position < formatted.size() && passed < codeDigits; ++position) {
        if (formatted.at(position).isDigit())
            ++passed;
    }
    QString rest = formatted.mid(position);
    int start = 0;
    while (start < rest.size() && !rest.at(start).isDigit())
        ++start;
    return rest.mid(start);
}

void PhoneEditPrivate::onTextEdited()
{
    // The clipboard reaches the phone library only when it is what the edit now holds: anything else
    // on it (a copied password, a message) stays out of the library and its log.
    const QString clipboard = QGuiApplication::clipboard()->text().trimmed();
    if (!clipboard.isEmpty() && lineEdit->text().trimmed() == clipboard) {
        const QString candidate = QLatin1Char('+') + normalized(clipboard);
        auto* phones = repository();
        if (phones && phones->isValidPhoneNumber(candidate)) {
            // Setting the text in there fires textChanged and re-enters this method with the
            // national number, and that nested call does the formatting and emits phoneChanged.
            // Hence the return here.
            setInternationalNumber(candidate);
            return;
        }
    }
    const QString text = formattedNationalNumber();
    {
        // Writing the formatted text back would otherwise emit textChanged and call this method
        // again. The change is announced by phoneChanged below instead.
        const QSignalBlocker blocker(lineEdit);
        lineEdit->setText(text);
    }
    emit q->phoneChanged(text);
}

// Accepts the number with or without "+", as it is normalized and prefixed again. If there is no
// repository, or the list has no key exactly equal to the ISO code, both country and text stay as
// they are.
void PhoneEditPrivate::setInternationalNumber(const QString& number)
{
    auto* phones = repository();
    if (!phones)
        return;
    const QString full = QLatin1Char('+') + normalized(number);
    const QString iso = phones->numberIsoCode(full);
    for (int i = 0; i < countries.size(); ++i) {
        if (countries.at(i).key != iso)
            continue;
        // The country has to be set before the text: the text change triggers formatting, which
        // reads the current country.
        countryPicker->setCurrentIndex(i);
        lineEdit->setText(phones->numberWithoutCountryCode(full));
        return;
    }
}

void PhoneEditPrivate::placeValidMark()
{
    // At scale 1 the edit is 302 wide, so a mark 10 wide sits at x = 276, leaving 16 to its right.
    validMark->move(
        lineEdit->width() - validMark->width() - dpiScaledX(16), (q->height() - validMark->height()) / 2);
}

PhoneEdit::PhoneEdit(QWidget* parent)
    : PhoneEdit(phoneCountries(), parent)
{
}

PhoneEdit::PhoneEdit(const QVector<CountryInfo>& countries, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PhoneEditPrivate>(this))
{
    // Called after d is set, because the slots reach back through q->phone(), which goes through
    // d.
    d->build(countries);
}

// Defaulted here, where PhoneEditPrivate is a complete type, as the unique_ptr needs it to delete
// the object.
PhoneEdit::~PhoneEdit() = default;

QString PhoneEdit::phone() const
{
    // Code "+49" with "30 1234" in the edit gives "+49301234". Without a country the code part is
    // empty.
    return d->currentCodeText() + d->normalized(d->lineEdit->text());
}

bool PhoneEdit::isValid() const
{
    auto* phones = PhoneEditPrivate::repository();
    // Without a repository no number counts as valid.
    return phones && phones->isValidPhoneNumber(phone());
}

void PhoneEdit::clear()
{
    // Clearing existing text fires textChanged, so listeners are told through phoneChanged as
    // well.
    d->lineEdit->clear();
}

void PhoneEdit::setValidMarkVisible(bool visible)
{
    d->validMark->setVisible(visible);
    if (visible)
        d->validMark->raise();
}

void PhoneEdit::setValidMarkImage(const QString& path, const QSize& size)
{
    d->validMark->setSource(path);
    d->validMark->setFixedSize(size);
    // The size is used as given, without display scaling, so callers pass an already scaled one.
    // The mark is then placed again because its x depends on its width.
    d->validMark->setImageSize(size);
    d->placeValidMark();
}

void PhoneEdit::setBackgroundColors(const diduda::StateColors& colors)
{
    d->lineEdit->setBackgroundColors(colors);
    d->lineEdit->setFocusedBackgroundColors(colors);
    // The picker covers the left part of the edit, so it has to take the same colours to look like
    // one field.
    d->countryPicker->setBackgroundColors(colors, colors);
}

void PhoneEdit::setBorderColors(const diduda::StateColors& colors)
{
    d->lineEdit->setBorderColors(colors);
    d->lineEdit->setFocusedBorderColors(colors);
}

void PhoneEdit::setPlaceholderColors(const diduda::StateColors& colors)
{
    d->lineEdit->setPlaceholderColors(colors);
}

void PhoneEdit::setTextColors(const diduda::StateColors& colors)
{
    d->lineEdit->setTextColors(colors);
    // The label has a single colour, so it takes the one for the default button state.
    d->codeLabel->setTextColor(colors.color(diduda::ButtonState()));
}

void PhoneEdit::setFont(const QFont& font)
{
    d->lineEdit->setFont(font);
    d->codeLabel->setFont(font);
}

void PhoneEdit::setSeparatorVisible(bool visible)
{
    d->separator->setVisible(visible);
}

QString PhoneEdit::countryKey() const
{
    const CountryInfo* country = d->currentCountry();
    return country ? country->key : QString();
}

void PhoneEdit::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    d->lineEdit->setFocus();
}

// Stacks the overlay above the edit, the label after the picker so that the code stays readable.
// The separator is only raised, not shown, which preserves the choice made by
// setSeparatorVisible().
void PhoneEdit::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    d->countryPicker->move(1, 1);
    d->countryPicker->show();
    d->countryPicker->raise();
    d->codeLabel->move(dpiScaledX(34), dpiScaledY(1));
    d->codeLabel->show();
    d->codeLabel->raise();
    d->separator->raise();
    // Placed here because the vertical position depends on the field's height, which can still
    // change after build().
    d->placeValidMark();
}

void PhoneEdit::hideEvent(QHideEvent* event)
{
    // Close the popup before its picker disappears.
    d->countryPicker->hidePopup();
    d->countryPicker->hide();
    d->codeLabel->hide();
    QWidget::hideEvent(event);
}

void PhoneEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
