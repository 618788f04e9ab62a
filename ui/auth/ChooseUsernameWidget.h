#pragma once

#include "ui/zez/LayeredWidget.h"

#include <QStringList>

#include <memory>

namespace ui::auth {

// What a sign-up chooser names: 0 Google, 1 Facebook, 2 Apple, 3 phone number, 4 e-mail.
using SignUpMethod = int;

// The card laid over the sign-in pages when one identity is linked to several nicknames. Only its
// buttons end it: Return, Escape and clicks beside it are ignored.
class ChooseUsernameWidget : public ui::zez::LayeredWidget
{
    Q_OBJECT

public:
    using ui::zez::LayeredWidget::LayeredWidget;

    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;
    // One button per nickname, in list order.
    virtual void setUsernames(const QStringList& usernames) = 0;

signals:
    // index: the nickname's position in the list given to setUsernames.
    void usernameChosen(int index, const QString& username);
    void accepted();
};

class ChooseUsernameLoginWidgetPrivate;

// Logging in: the nickname clicked is the one to log in with (the card ends with true).
class ChooseUsernameLoginWidget : public ChooseUsernameWidget
{
    Q_OBJECT

public:
    ChooseUsernameLoginWidget();
    ~ChooseUsernameLoginWidget() override;

    void setUsernames(const QStringList& usernames) override;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ChooseUsernameLoginWidgetPrivate> d;
};

class ChooseUsernameSignUpWidgetPrivate;

// Signing up: lists the existing nicknames to log in with instead and offers one more account, or
// says that no more can be made with this identity. A nickname click ends the card with false.
class ChooseUsernameSignUpWidget : public ChooseUsernameWidget
{
    Q_OBJECT

public:
    explicit ChooseUsernameSignUpWidget(SignUpMethod method);
    ~ChooseUsernameSignUpWidget() override;

    void setUsernames(const QStringList& usernames) override;
    // Plain text: an address, a number or an account name.
    void setAccountText(const QString& text);
    void setAccountRowVisible(bool visible);
    void setCanCreateAccount(bool canCreate);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ChooseUsernameSignUpWidgetPrivate> d;
};

} // namespace ui::auth
