#include "ui/auth/AuthPageRegisterMethods.h"
#include "ui/auth/AuthPageRegisterMethods_p.h"

#include "diduda/PlainText.h"
#include "ui/auth/AuthMethodPageParts.h"
#include "ui/auth/helpers/AuthButton.h"

#include <QCoreApplication>
#include <QEvent>

namespace ui::auth {

AuthPageRegisterMethods::AuthPageRegisterMethods(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageRegisterMethodsPrivate>())
{
    d->q = this;
    d->emailButton = makeMethodButton(
        this, ":/resources/images/common/register_with_email", "Sign up with Email (Button)");
    d->facebookButton = makeMethodButton(
        this, ":/resources/images/common/login_with_facebook", "Continue With Facebook (Button)");
    d->googleButton = makeMethodButton(
        this, ":/resources/images/common/login_with_google", "Continue With Google (Button)");
    d->appleButton = makeMethodButton(
        this, ":/resources/images/common/login_with_apple", "Continue With Apple (Button)");
    connect(
        d->emailButton, &helpers::AuthButton::clicked, this, &AuthPageRegisterMethods::emailOrPhoneRequested);
    connect(
        d->facebookButton, &helpers::AuthButton::clicked, this, &AuthPageRegisterMethods::facebookRequested);
    connect(d->googleButton, &helpers::AuthButton::clicked, this, &AuthPageRegisterMethods::googleRequested);
    connect(d->appleButton, &helpers::AuthButton::clicked, this, &AuthPageRegisterMethods::appleRequested);

    const AuthMethodPageParts parts = makeMethodPageParts(this);
    d->header = parts.header;
    d->bar = parts.bar;
    d->subtitle = parts.subtitle;
    d->header->setAccessibleName(QStringLiteral("Sign Up for Brevont (Header)"));
    d->header->setAccessibleDescription(QStringLiteral("Sign Up for Brevont (Header)"));
    d->subtitle->setAccessibleName(QStringLiteral("Choose a Sign Up Method (Subtitle)"));
    d->subtitle->setAccessibleDescription(QStringLiteral("Choose a Sign Up Method (Subtitle)"));
    d->retranslate();
    layOutMethodPage(this, parts, { d->googleButton, d->facebookButton, d->appleButton, d->emailButton });
}

AuthPageRegisterMethods::~AuthPageRegisterMethods() = default;

void AuthPageRegisterMethodsPrivate::retranslate()
{
    header->setText(QCoreApplication::translate("General", "Sign up for Brevont"));
    subtitle->setText(QCoreApplication::translate("General", "Choose a sign up method"));
    googleButton->setText(QCoreApplication::translate("General", "Continue with Google"));
    facebookButton->setText(QCoreApplication::translate("General", "Continue with Facebook"));
    appleButton->setText(QCoreApplication::translate("General", "Continue with Apple"));
    emailButton->setText(QCoreApplication::translate("General", "Sign up with email"));
}

void AuthPageRegisterMethods::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
