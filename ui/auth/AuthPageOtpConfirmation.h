#pragma once

#include <QWidget>

#include <memory>

namespace diduda::animation {
class Animation;
} // namespace diduda::animation

namespace ui::auth {

class AuthPageOtpConfirmationPrivate;

// Where the user types the six-digit code the service sent by e-mail or text message: for a sign-up,
// a log-in or the two-step verification. It only reports; the page controller decides.
class AuthPageOtpConfirmation : public QWidget
{
    Q_OBJECT

public:
    enum Mode : int {
        SignUp = 0,
        LogIn = 1,
        TwoStepVerification = 2,
    };

    explicit AuthPageOtpConfirmation(QWidget* parent = nullptr);
    ~AuthPageOtpConfirmation() override;

    void setMode(int mode);
    int mode() const;
    // Shown as given: the controller passes the address, or the number already masked.
    void setDestination(const QString& destination);
    // A code is being checked: busy line on, input and resend locked.
    void setVerifying(bool verifying);
    // Resend stays locked for 60 ticks from now.
    void startResendCountdown();
    // One tick of the countdown: 1000 ms unless changed (tests shorten it, also mid-count).
    void setCountdownTickInterval(int milliseconds);
    void clearCode();
    void showError(const QString& message);
    void hideError();
    bool dontAskAgain() const;
    void setDontAskAgain(bool dontAskAgain);
    void setSpinnerAnimation(std::shared_ptr<diduda::animation::Animation> animation);

signals:
    void backRequested();
    void codeAccepted(const QString& code);
    void resendRequested();
    void supportRequested();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class AuthPageOtpConfirmationPrivate;
    std::unique_ptr<AuthPageOtpConfirmationPrivate> d;
};

} // namespace ui::auth
