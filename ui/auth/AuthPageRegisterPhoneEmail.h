#pragma once

#include <QWidget>

#include <memory>

namespace ui::auth {

class AuthPageRegisterPhoneEmailPrivate;

// The page that takes the e-mail address or phone number a one-time code goes to. Logging in it
// offers both through two tabs; signing up it shows the input the page controller selects.
class AuthPageRegisterPhoneEmail : public QWidget
{
    Q_OBJECT

public:
    explicit AuthPageRegisterPhoneEmail(QWidget* parent = nullptr);
    ~AuthPageRegisterPhoneEmail() override;

    // 0 the e-mail input, 1 the phone input; both inputs are emptied.
    void setCurrentTab(int index);
    int currentTab() const;
    void setSignUpMode(bool signUp);
    bool isSignUpMode() const;
    QString email() const;
    QString phone() const;

signals:
    void backRequested();
    void phoneAccepted(const QString& phone);
    void emailAccepted(const QString& email);
    void emailTabClicked();
    void phoneTabClicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<AuthPageRegisterPhoneEmailPrivate> d;
};

} // namespace ui::auth
