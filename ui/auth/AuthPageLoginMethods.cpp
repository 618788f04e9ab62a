/*
 * Builds the page that offers the five ways to log in, from buttons and page parts made by shared
 * helpers. Each click is passed on as a signal of the page, which starts no log-in itself.
 * retranslate() writes the texts, once during construction and again on each language change.
 */
#include "ui/auth/AuthPageLoginMethods.h"
#include "ui/auth/AuthPageLoginMethods_p.h"

#include "diduda/PlainText.h"
#include "ui/auth/AuthMethodPageParts.h"
#include "ui/auth/helpers/AuthButton.h"

#include <QCoreApplication>
#include <QEvent>

namespace ui::auth {

AuthPageLoginMethods::AuthPageLoginMethods(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageLoginMethodsPrivate>())
{
    d->q = this;
    d->nicknameButton = makeMethodButton(
        this, ":/resources/images/common/login_with_nickname", "Log in with Nickname (Button)");
    d->emailOrPhoneButton = makeMethodButton(
        this, ":/resources/images/common/login_with_email", "Log in with Email or Phone (Button)");
    const AuthSocialButtons social = makeSocialButtons(this);
    d->facebookButton = social.facebook;
    d->googleButton = social.google;
    d->appleButton = social.apple;
    connect(d->nicknameButton, &helpers::AuthButton::clicked, this, &AuthPageLoginMethods::nicknameRequested);
    connect(d->emailOrPhoneButton, &helpers::AuthButton::clicked, this,
        &AuthPageLoginMethods::emailOrPhoneRequested);
    connect(d->facebookButton, &helpers::AuthButton::clicked, this, &AuthPageLoginMethods::facebookRequested);
    connect(d->googleButton, &helpers::AuthButton::clicked, this, &AuthPageLoginMethods::googleRequested);
    connect(d->appleButton, &helpers::AuthButton::clicked, this, &AuthPageLoginMethods::appleRequested);

    const AuthMethodPageParts parts = makeMethodPageParts(this);
    d->header = parts.header;
    d->bar = parts.bar;
    d->subtitle = parts.subtitle;
    nameMethodPageParts(parts, "Log in to Brevont (Header)", "Choose a Login Method (Subtitle)");
    // Needs the header, the subtitle and all five buttons, which it uses without a check, so it
    // stays below their creation.
    d->retranslate();
    // Google leads this list, although the nickname button is created first.
    layOutMethodPage(this, parts,
        { d->googleButton, d->facebookButton, d->appleButton, d->nicknameButton, d->emailOrPhoneButton });
}

// Defaulted here because unique_ptr needs the complete private class to delete it.
AuthPageLoginMethods::~AuthPageLoginMethods() = default;

void AuthPageLoginMethodsPrivate::retranslate()
{
    header->setText(QCoreApplication::translate("General", "Log In to Brevont"));
    subtitle->setText(QCoreApplication::translate("General", "Choose a log in method"));
    // Passed by position as Facebook, Google, Apple, which is not the order used for the layout. A
    // swap could go unnoticed by the compiler and put the wrong label on a button.
    retranslateSocialButtons({ facebookButton, googleButton, appleButton });
    nicknameButton->setText(QCoreApplication::translate("General", "Log in with nickname"));
    emailOrPhoneButton->setText(QCoreApplication::translate("General", "Log in with email or phone"));
}

// Renews the texts after a translator is installed or removed, then lets QWidget handle the event
// as well.
void AuthPageLoginMethods::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
