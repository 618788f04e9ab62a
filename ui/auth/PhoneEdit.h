#pragma once

#include "diduda/base/StateColors.h"
#include "ui/auth/PhoneCountries.h"

#include <QWidget>

#include <memory>

namespace ui::auth {

class PhoneEditPrivate;

// The phone-number field: a country picker with flags, the chosen calling code, and an edit for the
// national number that is reformatted for the country as the user types. A valid international
// number pasted into it picks its country by itself.
class PhoneEdit : public QWidget
{
    Q_OBJECT

public:
    explicit PhoneEdit(QWidget* parent = nullptr);
    // With a country list of the caller's instead of the compiled-in one.
    PhoneEdit(const QVector<CountryInfo>& countries, QWidget* parent = nullptr);
    ~PhoneEdit() override;

    // The calling code and the digits typed: "+" and digits only.
    QString phone() const;
    bool isValid() const;
    void clear();

    void setValidMarkVisible(bool visible);
    void setValidMarkImage(const QString& path, const QSize& size);
    void setBackgroundColors(const diduda::StateColors& colors);
    void setBorderColors(const diduda::StateColors& colors);
    void setPlaceholderColors(const diduda::StateColors& colors);
    void setTextColors(const diduda::StateColors& colors);
    void setFont(const QFont& font);
    void setSeparatorVisible(bool visible);

    // The key of the chosen country ("us"), empty without countries.
    QString countryKey() const;

signals:
    // The formatted national number now in the edit.
    void phoneChanged(const QString& phone);
    void returnPressed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class PhoneEditPrivate;
    std::unique_ptr<PhoneEditPrivate> d;
};

} // namespace ui::auth
