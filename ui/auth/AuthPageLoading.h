#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthSlider;
class AuthPageLoadingPrivate;

// Page 1 of the sign-in widget while a log-in runs: logo, busy dots, "Logging in" and Cancel. It also
// hosts the panel that slides up over it (the secret question).
class AuthPageLoading : public QWidget
{
    Q_OBJECT

public:
    // What the sign-in window does once the panel has closed.
    enum SliderReaction : int {
        NoReaction = 0,
        ReturnToSignIn = 1,
        ReturnToSignInAfterCancel = 2,
    };
    Q_ENUM(SliderReaction)

    AuthPageLoading(AuthSlider* slider, QWidget* parent = nullptr);
    ~AuthPageLoading() override;

    void openSlider();
    void closeSlider();
    // Reported by closingFinished after the next closing.
    void setCloseReaction(SliderReaction reaction);

signals:
    void cancelClicked();
    // After the closing animation, only when a reaction other than NoReaction was stored.
    void closingFinished(ui::auth::AuthPageLoading::SliderReaction closePage);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class AuthPageLoadingPrivate;
    std::unique_ptr<AuthPageLoadingPrivate> d;
};

} // namespace ui::auth
