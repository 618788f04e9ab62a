#pragma once

#include "ui/zez/LayeredWidget.h"

#include <memory>

namespace ui::settings {

// The flow a two-step verification change ran; also what SetupFinished announces.
enum class TwoStepVerificationFlow { Setup = 0, TurnOff = 1, ChangePhone = 2 };

class SetupPhonePrivate;
class SetupOtpPrivate;
class SetupFinishedPrivate;

// Asks for the phone number the codes go to; "Send code" only for a valid number.
class SetupPhone : public zez::LayeredWidget
{
    Q_OBJECT

public:
    SetupPhone();
    ~SetupPhone() override;

    bool closesOnOutsideClick() const override { return true; }
    bool handlesKeys() const override { return false; }

signals:
    void accepted(const QString& phone);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SetupPhonePrivate> d;
};

// Asks for the six-digit code sent to the phone; "Resend Code" after a 60 s count-down. Stays
// open after a code: the controller closes it on the outcome.
class SetupOtp : public zez::LayeredWidget
{
    Q_OBJECT

public:
    SetupOtp();
    ~SetupOtp() override;

    bool closesOnOutsideClick() const override { return true; }
    bool handlesKeys() const override { return false; }

    // Shown as given.
    void setPhoneNumber(const QString& phone);
    // Clears the code and shows the text over the cells, the cells in red.
    void showError(const QString& text);
    int secondsLeft() const;

signals:
    void accepted(const QString& code);
    void resendRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<SetupOtpPrivate> d;
};

// "2-Step Verification Enabled!", "Disabled!" or "Updated!" with a Close button.
class SetupFinished : public zez::LayeredWidget
{
    Q_OBJECT

public:
    explicit SetupFinished(TwoStepVerificationFlow announcement);
    ~SetupFinished() override;

    bool closesOnOutsideClick() const override { return true; }
    bool handlesKeys() const override { return false; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<SetupFinishedPrivate> d;
};

} // namespace ui::settings
