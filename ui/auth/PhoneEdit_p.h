/*
 * Declares the working half of PhoneEdit: the child widgets, the country list and the slots that
 * keep text, country and layout in step. The public class forwards to it, and it reaches back
 * through q to read the full number and emit signals.
 */
#pragma once

#include "ui/auth/PhoneCountries.h"

#include <QObject>
#include <QPointer>
#include <QVector>

namespace brevont::domain {
class PhoneValidationRepository;
}

namespace diduda {
class LineEdit;
class PlainText;
} // namespace diduda

namespace ui::widgets {
class SvgImage;
}

namespace ui::auth {

class CountryPicker;
class PhoneEdit;

class PhoneEditPrivate : public QObject
{
    Q_OBJECT

public:
    explicit PhoneEditPrivate(PhoneEdit* q);

    void build(const QVector<CountryInfo>& list);
    // Null without a match; the pointer refers to an element of countries.
    const CountryInfo* currentCountry() const;
    QString currentCodeText() const;
    // Looked up at each use: the sign-in services may be replaced while the field lives.
    static brevont::domain::PhoneValidationRepository* repository();
    QString normalized(const QString& text) const;
    QString formattedNationalNumber() const;
    void onCountryChanged();
    void onTextEdited();
    void setInternationalNumber(const QString& number);
    void placeValidMark();
    void retranslate();

    // Must stay in the order of the picker's entries.
    QVector<CountryInfo> countries;
    CountryPicker* countryPicker = nullptr;
    diduda::PlainText* codeLabel = nullptr;
    QWidget* separator = nullptr;
    diduda::LineEdit* lineEdit = nullptr;
    // Child of lineEdit, unlike the other widgets, which are children of q.
    ui::widgets::SvgImage* validMark = nullptr;
    PhoneEdit* q = nullptr;
};

} // namespace ui::auth
