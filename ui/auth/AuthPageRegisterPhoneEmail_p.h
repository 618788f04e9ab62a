/*
 * Declares the private half of the e-mail and phone page: its widgets, its mode and the chosen
 * tab, shared by the page and the slots here.
 */
#pragma once

#include <QObject>

class QStackedWidget;
class QWidget;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::auth {

class AuthPageRegisterPhoneEmail;
class EmailEdit;
class PhoneEdit;

class AuthPageRegisterPhoneEmailPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AuthPageRegisterPhoneEmailPrivate(AuthPageRegisterPhoneEmail* q);

    diduda::FlatButton* makeTab(QWidget** underline);
    void applyAddressRule();
    void applyPhoneRule();
    void send();
    void retranslate();

    AuthPageRegisterPhoneEmail* q = nullptr;
    // Starts as log-in; the page's constructor relies on that when it selects the first tab.
    bool signUpMode = false;
    // Kept as the caller gave it: 1 means phone, other values e-mail.
    int currentTab = 0;
    diduda::FlatButton* backButton = nullptr;
    diduda::PlainText* title = nullptr;
    QStackedWidget* inputStack = nullptr;
    diduda::FlatButton* phoneTabButton = nullptr;
    QWidget* phoneTabUnderline = nullptr;
    diduda::FlatButton* emailTabButton = nullptr;
    QWidget* emailTabUnderline = nullptr;
    PhoneEdit* phoneEdit = nullptr;
    EmailEdit* emailEdit = nullptr;
    diduda::FlatButton* sendButton = nullptr;
};

} // namespace ui::auth
