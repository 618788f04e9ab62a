/*
 * Builds the footer and switches it between two looks. showLoginFlow() and showSignUpFlow() set
 * signUpLook, have retranslate() write the matching texts, then hide or show the legal notice.
 * Clicks and links only leave as signals; the footer never changes its own look in answer to them.
 */
#include "ui/auth/AuthFlowWidget.h"

#include "core/utils/EventSpy.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/AuthFlowWidget_p.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::auth {

using ui::helpers::dpiScaledY;

AuthFlowWidgetPrivate::AuthFlowWidgetPrivate(AuthFlowWidget* q)
    : q(q)
{
}

namespace {

// Laying out a label again costs more than comparing: the footer is told its flow more often than the
// flow changes.
void setButtonTextIfChanged(helpers::AuthButton* button, const QString& text)
{
    if (button->text() != text)
        button->setText(text);
}

} // namespace

// Writes the texts for the look in signUpLook, so that flag has to be set before the call. The
// notice is written only in the sign-up look; while logging in it is hidden, and showSignUpFlow()
// comes through here again before showing it, so a language change in between is caught up.
void AuthFlowWidgetPrivate::retranslate()
{
    if (signUpLook) {
        setButtonTextIfChanged(
            button, QCoreApplication::translate("General", "Already have an account? <b>Log In</b>"));
        const QString linkStart
            = QStringLiteral("<a href=\"%1\" style=\"text-decoration: underline; color: #FFFFFF;\">");
        // The translators' text holds only the markers %1 to %4, not the link markup. All four are
        // replaced in one call: %1 and %3 open the links, %2 and %4 close them, so a translation
        // may move them with the words they enclose.
        const QString legal = QCoreApplication::translate("General",
            "By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy "
            "Policy%2 and "
            "%3Terms of Service%4.")
                                  .arg(linkStart.arg(QStringLiteral("show_privacy")), QStringLiteral("</a>"),
                                      linkStart.arg(QStringLiteral("show_terms")), QStringLiteral("</a>"));
        if (legalText->text() != legal)
            legalText->setText(legal);
        // The accessible names stay in English and carry no markup, unlike the shown text.
        button->setAccessibleName(QStringLiteral("Already have an account? Log in (Button)"));
        button->setAccessibleDescription(QStringLiteral("Already have an account? Log in (Button)"));
    } else {
        setButtonTextIfChanged(
            button, QCoreApplication::translate("General", "Don\u2019t have an account? <b>Sign Up</b>"));
        button->setAccessibleName(QStringLiteral("Don\u2019t have an account? Sign Up (Button)"));
        button->setAccessibleDescription(QStringLiteral("Don\u2019t have an account? Sign Up (Button)"));
    }
}

// Receives the href of the clicked link. The two words compared here must match those
// retranslate() puts into the links; any other link is ignored.
void AuthFlowWidgetPrivate::onLinkActivated(const QString& link)
{
    if (link == QLatin1String("show_privacy"))
        emit q->privacyPolicyRequested();
    else if (link == QLatin1String("show_terms"))
        emit q->termsRequested();
}

AuthFlowWidget::AuthFlowWidget(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthFlowWidgetPrivate>(this))
{
    d->button = helpers::makeAuthButton(this, QString());
    d->button->setBorderVisible(true);
    d->button->setObjectName(QStringLiteral("LoginSignUpButton"));
    // The offer sets its second half in bold; the text is our own.
    if (auto* label = d->button->findChild<diduda::PlainText*>())
        label->setTextFormat(Qt::RichText);
    QFont font = robotoNormalFontPx(dpiScaledY(15));
    // Font matching prefers a style name to the weight. With none set, the weight counts, which
    // the bold half of the offer depends on.
    font.setStyleName(QString());
    d->button->setFont(font);
    d->button->setBackgroundColors(helpers::authOutlineButtonBackgroundColors());
    d->button->setBorderColors(helpers::authOutlineButtonBorderColors());
    d->button->setTextColors(helpers::authOutlineButtonTextColors());
    d->button->setAnimationDuration(40);
    d->button->setCursor(Qt::PointingHandCursor);
    connect(d->button, &diduda::FlatButton::clicked, this, &AuthFlowWidget::toggled);

    d->legalText = new diduda::PlainText(this);
    // The notice is as wide as the button, which follows the common width of the sign-in buttons.
    auto* spy = new brevont::utils::EventSpy(d->button, QEvent::Resize, d->button);
    // The width is taken over at each resize of the button, so the word-wrapped notice breaks its
    // lines at the button's edges.
    connect(spy, &brevont::utils::EventSpy::received, this,
        [this](QEvent*) { d->legalText->setFixedWidth(d->button->width()); });
    d->legalText->setTextFormat(Qt::RichText);
    d->legalText->setWordWrap(true);
    d->legalText->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont legalFont = robotoNormalFont();
    legalFont.setPixelSize(dpiScaledY(10));
    d->legalText->setFont(legalFont);
    d->legalText->setTextColor(Qt::white);
    QPalette palette = d->legalText->palette();
    palette.setColor(QPalette::Active, QPalette::Link, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::white);
    d->legalText->setPalette(palette);
    // The width is set by the resize handler above, so the layout must not stretch it. The height
    // may grow, and the bottom alignment then keeps the text next to the button.
    d->legalText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    connect(
        d->legalText, &diduda::PlainText::linkActivated, d.get(), &AuthFlowWidgetPrivate::onLinkActivated);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(24, 0, 24, 24)));
    layout->setSpacing(0);
    layout->addWidget(d->legalText, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(13));
    layout->addWidget(d->button, 0, Qt::AlignHCenter);

    // signUpLook is still false here, so the footer starts with the offer to sign up and without
    // the notice.
    d->retranslate();
    d->legalText->setVisible(d->signUpLook);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

AuthFlowWidget::~AuthFlowWidget() = default;

void AuthFlowWidget::showLoginFlow()
{
    d->signUpLook = false;
    d->retranslate();
    d->legalText->hide();
}

void AuthFlowWidget::showSignUpFlow()
{
    d->signUpLook = true;
    d->retranslate();
    d->legalText->show();
}

void AuthFlowWidget::changeEvent(QEvent* event)
{
    // The look stays as it is; only its texts are written again in the new language.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
