#pragma once

#include <QWidget>

#include <memory>

namespace diduda::animation {
class Animation;
}

namespace ui::auth {

class AuthPageRegisterEmailPrivate;

// The sign-up page that asks for an e-mail address ("We need your email"). It accepts any address
// with an "@"; sending a code and the service's answers are the page controller's.
class AuthPageRegisterEmail : public QWidget
{
    Q_OBJECT

public:
    explicit AuthPageRegisterEmail(QWidget* parent = nullptr);
    ~AuthPageRegisterEmail() override;

    void setBusy(bool busy);
    // The message is shown as plain text in a bubble over the address field.
    void showError(const QString& message);
    void markEmailInvalid();
    void reset();
    void setSpinnerAnimation(std::shared_ptr<diduda::animation::Animation> animation);

signals:
    void backRequested();
    void accepted(const QString& email);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AuthPageRegisterEmailPrivate> d;
};

} // namespace ui::auth
