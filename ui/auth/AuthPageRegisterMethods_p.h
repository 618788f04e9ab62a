#pragma once

#include "ui/auth/AuthPageRegisterMethods.h"

#include <QObject>

class QWidget;

namespace diduda {
class PlainText;
} // namespace diduda

namespace ui::auth {

namespace helpers {
class AuthButton;
} // namespace helpers

class AuthPageRegisterMethodsPrivate : public QObject
{
    Q_OBJECT

public:
    void retranslate();

    AuthPageRegisterMethods* q = nullptr;
    diduda::PlainText* header = nullptr;
    QWidget* bar = nullptr;
    diduda::PlainText* subtitle = nullptr;
    helpers::AuthButton* emailButton = nullptr;
    helpers::AuthButton* facebookButton = nullptr;
    helpers::AuthButton* googleButton = nullptr;
    helpers::AuthButton* appleButton = nullptr;
};

} // namespace ui::auth
