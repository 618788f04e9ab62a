#include "ui/auth/AuthPageRegisterEmail.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/animation/AnimationPlayer.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/AuthPageRegisterEmail_p.h"
#include "ui/auth/EmailEdit.h"
#include "ui/auth/ErrorPopupWidget.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::auth {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

AuthPageRegisterEmailPrivate::AuthPageRegisterEmailPrivate(AuthPageRegisterEmail* q)
    : q(q)
{
}

void AuthPageRegisterEmailPrivate::closeErrorPopup()
{
    if (!errorPopup)
        return;
    errorPopup->hide();
    errorPopup->deleteLater();
    errorPopup.clear();
}

void AuthPageRegisterEmailPrivate::applyAddressRule()
{
    const bool acceptable = helpers::looksLikeEmail(emailEdit->email());
    doneButton->setEnabled(acceptable);
    emailEdit->setValidMarkVisible(acceptable);
    emailEdit->setError(false);
    closeErrorPopup();
}

void AuthPageRegisterEmailPrivate::accept()
{
    emit q->accepted(emailEdit->email());
}

void AuthPageRegisterEmailPrivate::retranslate()
{
    title->setText(QCoreApplication::translate("General", "Sign Up"));
    subtitle->setText(QCoreApplication::translate("General", "We need your email"));
    description->setText(QCoreApplication::translate("General",
        "This is needed to use some features on Brevont. Don\u2019t worry, we won\u2019t spam you."));
    doneButton->setText(QCoreApplication::translate("General", "Done"));
    busyText->setText(QCoreApplication::translate("General", "Signing Up..."));
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
}

AuthPageRegisterEmail::AuthPageRegisterEmail(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageRegisterEmailPrivate>(this))
{
    d->backButton = helpers::makeBackButton(this);
    connect(d->backButton, &diduda::FlatButton::clicked, this, &AuthPageRegisterEmail::backRequested);

    d->title = new diduda::PlainText(this);
    d->title->setFont(robotoMediumFontPx(dpiScaledY(29)));
    d->title->setTextColor(Qt::white);
    d->subtitle = new diduda::PlainText(this);
    d->subtitle->setFont(robotoMediumFontPx(dpiScaledY(18)));
    d->subtitle->setTextColor(Qt::white);
    d->description = new diduda::PlainText(this);
    d->description->setFont(robotoNormalFontPx(dpiScaledY(16)));
    d->description->setTextColor(Qt::white);
    d->description->setFixedWidth(dpiScaledX(360));
    d->description->setWordWrap(true);
    d->description->setAlignment(Qt::AlignHCenter);
    d->description->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);

    d->doneButton = new diduda::FlatButton(this);
    d->doneButton->setFocusPolicy(Qt::TabFocus);
    d->doneButton->setFont(robotoNormalFontPx(dpiScaledY(15)));
    d->doneButton->setFixedHeight(dpiScaledY(37));
    d->doneButton->setBorderVisible(false);
    d->doneButton->setBorderRadius(dpiScaledX(18));
    d->doneButton->setBackgroundColors(helpers::authPrimaryButtonBackgroundColors());
    d->doneButton->setTextColors(helpers::authPrimaryButtonTextColors());
    d->doneButton->setAnimationDuration(0);
    d->doneButton->setCursor(Qt::PointingHandCursor);
    d->doneButton->setEnabled(false);
    d->doneButton->setFixedWidth(dpiScaledX(302));
    d->doneButton->setAccessibleName(QStringLiteral("Send Code (Button)"));
    d->doneButton->setAccessibleDescription(QStringLiteral("Send Code (Button)"));
    connect(d->doneButton, &diduda::FlatButton::clicked, d.get(), &AuthPageRegisterEmailPrivate::accept);

    d->emailEdit = new EmailEdit(this);
    connect(d->emailEdit, &EmailEdit::emailChanged, d.get(), &AuthPageRegisterEmailPrivate::applyAddressRule);
    connect(d->emailEdit, &EmailEdit::returnPressed, d.get(), [this] {
        if (d->doneButton->isEnabled())
            d->accept();
    });

    d->spinner = new diduda::animation::AnimationPlayer(ui::helpers::dpiScaledSize(QSize(28, 28)), this);
    d->busyText = new diduda::PlainText(this);
    d->busyText->setFont(robotoNormalFontPx(dpiScaledY(16)));
    d->busyText->setTextColor(Qt::white);

    d->retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(24, 28, 24, 28)));
    layout->setSpacing(0);
    layout->addWidget(d->backButton, 0, Qt::AlignLeft);
    layout->addSpacing(dpiScaledY(6));
    layout->addWidget(d->title, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(24));
    layout->addWidget(d->subtitle, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(8));
    layout->addWidget(d->description, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(32));
    layout->addWidget(d->emailEdit, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(24));
    layout->addWidget(d->doneButton, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(40));
    auto* busyRow = new QHBoxLayout;
    busyRow->setContentsMargins(0, 0, 0, 0);
    busyRow->setSpacing(0);
    busyRow->addStretch();
    busyRow->addWidget(d->spinner, 0, Qt::AlignVCenter);
    busyRow->addSpacing(dpiScaledX(9));
    busyRow->addWidget(d->busyText, 0, Qt::AlignVCenter);
    busyRow->addStretch();
    layout->addLayout(busyRow);
    layout->addStretch();
}

AuthPageRegisterEmail::~AuthPageRegisterEmail()
{
    d->closeErrorPopup();
}

void AuthPageRegisterEmail::setBusy(bool busy)
{
    d->spinner->setVisible(busy);
    d->busyText->setVisible(busy);
    if (busy) {
        d->emailEdit->setEnabled(false);
        d->doneButton->setEnabled(false);
        return;
    }
    d->emailEdit->setEnabled(true);
    d->applyAddressRule();
}

void AuthPageRegisterEmail::showError(const QString& message)
{
    d->closeErrorPopup();
    d->errorPopup = new ErrorPopupWidget(this);
    d->errorPopup->setText(message);
    d->errorPopup->setRadius(4);
    d->errorPopup->showAt(d->emailEdit->mapTo(this, QPoint(d->emailEdit->width() / 2, -dpiScaledY(4))));
}

void AuthPageRegisterEmail::markEmailInvalid()
{
    d->emailEdit->setError(true);
    d->emailEdit->setValidMarkVisible(false);
}

void AuthPageRegisterEmail::reset()
{
    d->emailEdit->setError(false);
    d->emailEdit->clear();
}

void AuthPageRegisterEmail::setSpinnerAnimation(std::shared_ptr<diduda::animation::Animation> animation)
{
    d->spinner->setAnimation(std::move(animation));
}

void AuthPageRegisterEmail::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    d->emailEdit->setFocus();
}

void AuthPageRegisterEmail::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
