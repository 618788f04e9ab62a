#pragma once

#include <QWidget>

namespace ui::settings {

class TwoStepVerificationSettingsPrivate;

// The General page's two-step verification block: "Set up" while it is off; the phone number,
// "Change Phone Number" and "Turn Off" while it is on. Reports clicks only.
class TwoStepVerificationSettings : public QWidget
{
    Q_OBJECT

public:
    explicit TwoStepVerificationSettings(QWidget* parent = nullptr);
    ~TwoStepVerificationSettings() override;

    void setTwoStepVerificationEnabled(bool enabled);
    // Shown as given (already formatted for display).
    void setPhoneNumber(const QString& phone);

signals:
    void setupClicked();
    void changeClicked();
    void turnOffClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    TwoStepVerificationSettingsPrivate* d;
};

} // namespace ui::settings
