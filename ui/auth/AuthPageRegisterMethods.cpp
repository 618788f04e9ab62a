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
    const AuthSocialButtons social = makeSocialButtons(this);
    d->facebookButton = social.facebook;
    d->googleButton = social.google;
    d->appleButton = social.apple;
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
    nameMethodPageParts(parts, "Sign Up for Brevont (Header)", "Choose a Sign Up Method (Subtitle)");
    d->retranslate();
    layOutMethodPage(this, parts, { d->googleButton, d->facebookButton, d->appleButton, d->emailButton });
}

AuthPageRegisterMethods::~AuthPageRegisterMethods() = default;

void AuthPageRegisterMethodsPrivate::retranslate()
{
    header->setText(QCoreApplication::translate("General", "Sign up for Brevont"));
    subtitle->setText(QCoreApplication::translate("General", "Choose a sign up method"));
    retranslateSocialButtons({ facebookButton, googleButton, appleButton });
    emailButton->setText(QCoreApplication::translate("General", "Sign up with email"));
}

void AuthPageRegisterMethods::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
