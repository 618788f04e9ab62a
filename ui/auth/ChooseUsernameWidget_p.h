#pragma once

#include "ui/auth/ChooseUsernameWidget.h"

#include <QObject>

class QVBoxLayout;

namespace diduda {
class FlatButton;
class IconedButton;
class MultiStateImageWidget;
class PlainText;
class ScrollArea;
} // namespace diduda

namespace ui::auth {

class ChooseUsernameLoginWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit ChooseUsernameLoginWidgetPrivate(ChooseUsernameLoginWidget* q);

    void retranslate();

    diduda::IconedButton* closeButton = nullptr;
    diduda::ScrollArea* scrollArea = nullptr;
    QVBoxLayout* listLayout = nullptr;
    diduda::PlainText* title = nullptr;
    ChooseUsernameLoginWidget* q = nullptr;
};

class ChooseUsernameSignUpWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    ChooseUsernameSignUpWidgetPrivate(ChooseUsernameSignUpWidget* q, SignUpMethod method);

    void retranslate();
    void onCreateClicked();

    SignUpMethod method = 0;
    int nicknameCount = 0;
    bool canCreateAccount = true;
    diduda::IconedButton* closeButton = nullptr;
    diduda::ScrollArea* scrollArea = nullptr;
    QWidget* listContainer = nullptr;
    QVBoxLayout* listLayout = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* limitText = nullptr;
    QWidget* limitContainer = nullptr;
    diduda::MultiStateImageWidget* providerIcon = nullptr;
    diduda::PlainText* accountText = nullptr;
    diduda::PlainText* subtitle = nullptr;
    diduda::FlatButton* cancelButton = nullptr;
    diduda::FlatButton* createButton = nullptr;
    ChooseUsernameSignUpWidget* q = nullptr;
};

} // namespace ui::auth
