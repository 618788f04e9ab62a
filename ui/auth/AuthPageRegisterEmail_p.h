#pragma once

#include <QObject>
#include <QPointer>

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace diduda::animation {
class AnimationPlayer;
}

namespace ui::auth {

class AuthPageRegisterEmail;
class EmailEdit;
class ErrorPopupWidget;

class AuthPageRegisterEmailPrivate : public QObject
{
    Q_OBJECT

public:
    explicit AuthPageRegisterEmailPrivate(AuthPageRegisterEmail* q);

    void applyAddressRule();
    void accept();
    void closeErrorPopup();
    void retranslate();

    AuthPageRegisterEmail* q = nullptr;
    QPointer<ErrorPopupWidget> errorPopup;
    diduda::FlatButton* backButton = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* subtitle = nullptr;
    diduda::PlainText* description = nullptr;
    EmailEdit* emailEdit = nullptr;
    diduda::FlatButton* doneButton = nullptr;
    diduda::animation::AnimationPlayer* spinner = nullptr;
    diduda::PlainText* busyText = nullptr;
};

} // namespace ui::auth
