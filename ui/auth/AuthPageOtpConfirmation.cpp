/*
 * Shows the page where a six-digit code is typed, for sign-up, log-in and two-step verification.
 * It checks nothing itself: a full code, a resend, Back and the help link go out as signals, and
 * the caller answers through setVerifying(), showError() and startResendCountdown(). Resending is
 * possible only when the countdown is at zero and no code is being checked, and setVerifying() and
 * tick() each enforce their half of that rule. Mode, destination and language all end in the
 * private part's retranslate(), which rewrites every text from the stored state.
 */
#include "ui/auth/AuthPageOtpConfirmation.h"
#include "ui/auth/AuthPageOtpConfirmation_p.h"

#include "core/languages/Languages.h"
#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "diduda/animation/AnimationPlayer.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/AuthCheckmark.h"
#include "ui/auth/ErrorPopupWidget.h"
#include "ui/auth/SixDigitCodeWidget.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/devconsole/DeveloperPanelSwitch.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui::auth {

namespace {

// Counted in ticks of the timer, so it lasts 60 seconds only while the tick interval is one
// second.
constexpr int kResendCountdownSeconds = 60;

diduda::PlainText* otpText(QWidget* parent, const QFont& font, const QColor& color = Qt::white)
{
    auto* text = new diduda::PlainText(parent);
    text->setFont(font);
    text->setTextColor(color);
    return text;
}

} // namespace

AuthPageOtpConfirmationPrivate::~AuthPageOtpConfirmationPrivate()
{
    timer.stop();
    // The handle has no parent; its bubble is a child of the page, which is still there.
    if (errorPopup)
        delete errorPopup.data();
}

AuthPageOtpConfirmation::AuthPageOtpConfirmation(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageOtpConfirmationPrivate>())
{
    using namespace ui::helpers;
    // Set right after the private part is created, since its constructor takes no pointer to the
    // page.
    d->q = this;
    connect(&d->timer, &QTimer::timeout, d.get(), &AuthPageOtpConfirmationPrivate::tick);

    d->backButton = helpers::makeBackButton(this);
    // Back is placed by hand and is not part of the layout, so it doesn't push the centred header
    // aside.
    d->backButton->move(dpiScaledPoint(QPoint(12, 24)));
    connect(d->backButton, &diduda::FlatButton::clicked, this, &AuthPageOtpConfirmation::backRequested);

    d->header = otpText(this, robotoMediumFontPx(dpiScaledY(18)));
    d->header->setAccessibleName(QStringLiteral("Enter 6-digit code (Header)"));
    d->header->setAccessibleDescription(QStringLiteral("Enter 6-digit code (Header)"));
    d->subtitleContainer = new QWidget(this);
    d->subtitleContainer->setObjectName(QStringLiteral("OtpConfirmation_SubtitleContainer"));
    d->subtitle
        = otpText(d->subtitleContainer, robotoMediumFontPx(dpiScaledY(14)), QColor(255, 255, 255, 204));
    auto* subtitleLayout = new QHBoxLayout(d->subtitleContainer);
    subtitleLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 8)));
    subtitleLayout->setSpacing(0);
    subtitleLayout->addWidget(d->subtitle, 0, Qt::AlignVCenter);
    d->enterCodeLabel = otpText(this, robotoMediumFontPx(dpiScaledY(29)));
    d->sentToLabel = otpText(this, robotoNormalFontPx(dpiScaledY(16)));
    d->sentToLabel->setObjectName(QStringLiteral("OtpConfirmation_SentTo"));
    d->destinationLabel = otpText(this, robotoNormalFontPx(dpiScaledY(16)));
    d->destinationLabel->setObjectName(QStringLiteral("OtpConfirmation_Destination"));

    d->codeInput = new SixDigitCodeWidget(this);
    d->codeInput->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    d->codeInput->setCellSize(dpiScaledSize(QSize(44, 36)));
    d->codeInput->setFont(helpers::authFieldFont());
    d->codeInput->setBorderVisible(false);
    d->codeInput->setBackgroundColors(diduda::StateColors(QColor(QStringLiteral("#DDF3FF"))));
    d->codeInput->setFocusedBackgroundColors(diduda::StateColors(Qt::white));
    d->codeInput->setTextColors(helpers::authFieldTextColors());
    // The error goes away as soon as the user changes the code, which is why callers clear the
    // code before they show an error and not after.
    connect(d->codeInput, &SixDigitCodeWidget::textChanged, this, &AuthPageOtpConfirmation::hideError);
    connect(d->codeInput, &SixDigitCodeWidget::codeEntered, this, &AuthPageOtpConfirmation::codeAccepted);

    d->resendButton = helpers::makeSmallOutlineButton(this);
    d->resendButton->setObjectName(QStringLiteral("OtpConfirmation_ResendButton"));
    d->resendButton->setAccessibleName(QStringLiteral("Resend Code (Button)"));
    d->resendButton->setAccessibleDescription(QStringLiteral("Resend Code (Button)"));
    connect(d->resendButton, &diduda::FlatButton::clicked, this, &AuthPageOtpConfirmation::resendRequested);

    d->dontAskAgainBox = new diduda::CheckBox(this);
    // A tick box rather than the library's default switch.
    d->dontAskAgainBox->setIndicator(new AuthCheckmark);
    d->dontAskAgainBox->setObjectName(QStringLiteral("OtpConfirmation_DontAskAgain"));
    d->dontAskAgainBox->setAccessibleName(QStringLiteral("Don't ask again on this device (Checkbox)"));
    d->dontAskAgainBox->setAccessibleDescription(QStringLiteral("Don't ask again on this device (Checkbox)"));
    d->dontAskAgainBox->setWordWrap(true);
    // A long translation wraps at this width, and the height may grow from 18 to 36, twice the
    // minimum, to hold the second line.
    d->dontAskAgainBox->setMaximumWidth(dpiScaledX(551));
    d->dontAskAgainBox->setMinimumHeight(dpiScaledY(18));
    d->dontAskAgainBox->setMaximumHeight(dpiScaledY(36));
    d->dontAskAgainBox->setFont(robotoNormalFontPx(dpiScaledY(13)));
    d->dontAskAgainBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    d->dontAskAgainBox->setIndicatorAlignment(Qt::AlignTop);
    d->dontAskAgainBox->setContentsMargins(dpiScaledMargins(QMargins(0, 3, 0, 0)));
    d->dontAskAgainBox->setTextAlignment(Qt::AlignTop);
    d->dontAskAgainBox->setTextColors(diduda::StateColors(QColor(255, 255, 255, 179)));
    d->dontAskAgainBox->setCursor(Qt::PointingHandCursor);
    d->dontAskAgainBox->setTextContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));

    d->spinner = new diduda::animation::AnimationPlayer(dpiScaledSize(QSize(28, 28)), this);
    d->verifyingLabel = otpText(this, robotoNormalFontPx(dpiScaledY(16)));
    d->verifyingLabel->setObjectName(QStringLiteral("OtpConfirmation_Verifying"));

    d->helpButton = new diduda::FlatButton(this);
    d->helpButton->setFocusPolicy(Qt::TabFocus);
    d->helpButton->setObjectName(QStringLiteral("OtpConfirmation_HelpButton"));
    d->helpButton->setFont(robotoMediumFontPx(dpiScaledY(13)));
    d->helpButton->setBorderVisible(false);
    d->helpButton->setBackgroundVisible(false);
    d->helpButton->setTextColors(diduda::StateColors(Qt::white));
    d->helpButton->setAnimationDuration(0);
    d->helpButton->setCursor(Qt::PointingHandCursor);
    d->helpButton->setAccessibleName(QStringLiteral("Need Help? (Hyperlink)"));
    d->helpButton->setAccessibleDescription(QStringLiteral("Need Help? (Hyperlink)"));
    connect(d->helpButton, &diduda::FlatButton::clicked, this, &AuthPageOtpConfirmation::supportRequested);

    auto* layout = new QVBoxLayout(this);
    // The developer panel lies over the top of the sign-in window: the small title goes below it.
    const auto placeBelowDeveloperPanel = [layout](bool panelShown) {
        // The top margin is 28 without the panel and 28 + 36 = 64 with it, before scaling. The
        // other margins stay the same.
        layout->setContentsMargins(dpiScaledMargins(QMargins(24, panelShown ? 28 + 36 : 28, 24, 28)));
    };
    const DeveloperPanelSwitch& panelSwitch = developerPanelSwitch();
    // Both members of the switch may be unset, so each is tested before it is called. Without them
    // the page keeps the small margin.
    placeBelowDeveloperPanel(panelSwitch.isVisible && panelSwitch.isVisible());
    if (panelSwitch.subscribe)
        panelSwitch.subscribe(this, placeBelowDeveloperPanel);
    layout->setSpacing(0);
    layout->addWidget(d->header, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(40));
    layout->addWidget(d->subtitleContainer, 0, Qt::AlignHCenter);
    layout->addWidget(d->enterCodeLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(8));
    // The label and the destination sit in a row of their own, kept as a member because
    // retranslate() turns its direction with the language.
    d->sentToRow = new QHBoxLayout;
    d->sentToRow->setContentsMargins(0, 0, 0, 0);
    d->sentToRow->setSpacing(dpiScaledX(4));
    // One stretch on each side keeps the pair centred whatever the length of the destination.
    d->sentToRow->addStretch();
    d->sentToRow->addWidget(d->sentToLabel, 0, Qt::AlignVCenter);
    d->sentToRow->addWidget(d->destinationLabel, 0, Qt::AlignVCenter);
    d->sentToRow->addStretch();
    layout->addLayout(d->sentToRow);
    layout->addSpacing(dpiScaledY(32));
    layout->addWidget(d->codeInput, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(16));
    layout->addWidget(d->resendButton, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(31));
    layout->addWidget(d->dontAskAgainBox, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(9));
    auto* verifyingRow = new QHBoxLayout;
    verifyingRow->setContentsMargins(0, 0, 0, 0);
    verifyingRow->setSpacing(0);
    verifyingRow->addStretch();
    verifyingRow->addWidget(d->spinner, 0, Qt::AlignVCenter);
    verifyingRow->addSpacing(dpiScaledX(9));
    verifyingRow->addWidget(d->verifyingLabel, 0, Qt::AlignVCenter);
    verifyingRow->addStretch();
    layout->addLayout(verifyingRow);
    layout->addStretch();
    layout->addWidget(d->helpButton, 0, Qt::AlignHCenter);

    // Mode 0 until told otherwise; nothing is being checked.
    d->dontAskAgainBox->hide();
    d->subtitleContainer->hide();
    d->spinner->hide();
    d->verifyingLabel->hide();
    // Writes to nearly all the widgets above, including the row, so it can only run once they
    // exist.
    d->retranslate();
}

AuthPageOtpConfirmation::~AuthPageOtpConfirmation() = default;

// The tick box and the "2-step verification" line belong to the two-step mode alone. The texts are
// rewritten because the header depends on the mode too.
void AuthPageOtpConfirmation::setMode(int mode)
{
    d->mode = mode;
    const bool twoStep = mode == TwoStepVerification;
    d->dontAskAgainBox->setVisible(twoStep);
    d->subtitleContainer->setVisible(twoStep);
    d->retranslate();
}

int AuthPageOtpConfirmation::mode() const
{
    return d->mode;
}

// Stored and not just shown, because retranslate() writes the label again from this copy.
void AuthPageOtpConfirmation::setDestination(const QString& destination)
{
    d->destination = destination;
    d->retranslate();
}

void AuthPageOtpConfirmation::setVerifying(bool verifying)
{
    // tick() reads the spinner's hidden flag to learn whether a code is being checked, so the
    // spinner must be shown and hidden here explicitly.
    d->spinner->setVisible(verifying);
    d->verifyingLabel->setVisible(verifying);
    d->verifying = verifying ? 1 : 0;
    // Enabled before the focus is set below, since a disabled widget can't take the keyboard
    // focus.
    d->codeInput->setEnabled(!verifying);
    // Both conditions are needed. If a check ends with 25 on the countdown, the button stays
    // disabled and tick() enables it at zero. If the countdown ran out during the check, the
    // button is enabled here.
    if (!verifying && d->countdown == 0) {
        d->resendButton->setEnabled(true);
        d->refreshVerifyingText();
        d->codeInput->setFocus();
    } else {
        d->resendButton->setEnabled(false);
        d->refreshVerifyingText();
        // The button has to wait for the countdown, but the user can type another code straight
        // away.
        if (!verifying)
            d->codeInput->setFocus();
    }
}

void AuthPageOtpConfirmation::startResendCountdown()
{
    // Calling this during a countdown starts again from the full count, and the timer's current
    // interval begins anew as well.
    d->countdown = kResendCountdownSeconds;
    d->resendButton->setEnabled(false);
    // Shows that the button can't be used yet; tick() brings the hand back at zero.
    d->resendButton->setCursor(Qt::ForbiddenCursor);
    d->timer.start(d->tickInterval);
}

void AuthPageOtpConfirmation::setCountdownTickInterval(int milliseconds)
{
    d->tickInterval = milliseconds;
    // A running timer takes the new interval at once, while the count itself goes on from where it
    // was.
    if (d->timer.isActive())
        d->timer.start(milliseconds);
}

void AuthPageOtpConfirmationPrivate::tick()
{
    countdown -= 1;
    // Started at 60, the count reaches zero on the sixtieth tick, and stopping the timer there
    // keeps it from going negative.
    if (countdown == 0) {
        timer.stop();
        // Hidden explicitly exactly while no code is being checked, whether the page is shown or not.
        if (spinner->isHidden())
            resendButton->setEnabled(true);
        // Changed even if a check still keeps the button disabled, because setVerifying() later
        // enables the button without touching the cursor.
        resendButton->setCursor(Qt::PointingHandCursor);
    }
    refreshResendText();
}

void AuthPageOtpConfirmation::clearCode()
{
    d->codeInput->clear();
    // Clearing is followed by typing, so the keys go back to the cells.
    d->codeInput->setFocus();
}

void AuthPageOtpConfirmation::showError(const QString& message)
{
    using namespace ui::helpers;
    // Removes the previous popup first, so there is at most one and the pointer always means the
    // one on screen.
    hideError();
    d->errorPopup = new ErrorPopupWidget(this);
    d->errorPopup->setText(message);
    d->errorPopup->setRadius(dpiScaledXF(4));
    // Its arrow 4 px above the middle of the code's top edge.
    d->errorPopup->showAt(d->codeInput->mapTo(this, QPoint(d->codeInput->width() / 2, -dpiScaledY(4))));
}

void AuthPageOtpConfirmation::hideError()
{
    if (!d->errorPopup)
        return;
    // Hidden at once but deleted later, because this also runs from the input's textChanged
    // signal, in the middle of handling a key. Clearing the pointer makes a second call return
    // early and keeps the destructor from deleting the popup again.
    d->errorPopup->hide();
    d->errorPopup->deleteLater();
    d->errorPopup.clear();
}

bool AuthPageOtpConfirmation::dontAskAgain() const
{
    return d->dontAskAgainBox->isChecked();
}

void AuthPageOtpConfirmation::setDontAskAgain(bool dontAskAgain)
{
    d->dontAskAgainBox->setChecked(dontAskAgain);
}

void AuthPageOtpConfirmation::setSpinnerAnimation(std::shared_ptr<diduda::animation::Animation> animation)
{
    d->spinner->setAnimation(std::move(animation));
}

void AuthPageOtpConfirmationPrivate::retranslate()
{
    // Only the sign-up mode is titled "Sign Up"; the two-step check is part of logging in and
    // shares its title.
    header->setText(mode != AuthPageOtpConfirmation::SignUp
            ? QCoreApplication::translate("General", "Log In")
            : QCoreApplication::translate("General", "Sign Up"));
    subtitle->setText(QCoreApplication::translate("General", "2-step verification"));
    enterCodeLabel->setText(QCoreApplication::translate("General", "Enter 6-digit code"));
    const QString sentTo = QCoreApplication::translate("General", "Your code was sent to");
    sentToLabel->setText(sentTo);
    // The address or number as given: never markup, never translated.
    destinationLabel->setText(destination);
    // The direction follows the translated words themselves, not the application's layout
    // direction. With a right-to-left translation the label stands on the right and the
    // destination to its left.
    sentToRow->setDirection(sentTo.isRightToLeft() ? QBoxLayout::RightToLeft : QBoxLayout::LeftToRight);
    helpButton->setText(QCoreApplication::translate("General", "Need help?"));
    dontAskAgainBox->setText(QCoreApplication::translate("General", "Don\u2019t ask again on this device"));
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
    // Outside the layout: it takes the size of its text itself.
    backButton->adjustSize();
    // These two texts depend on the countdown and on the running check, so they have helpers that
    // are also called without a full retranslation.
    refreshResendText();
    refreshVerifyingText();
}

void AuthPageOtpConfirmationPrivate::refreshResendText()
{
    // With 59 left the text reads "Resend Code in 59s", the number written the way the language
    // writes it. Below 1 the plain "Resend Code" returns.
    resendButton->setText(countdown < 1
            ? QCoreApplication::translate("General", "Resend Code")
            : QCoreApplication::translate("General", "Resend Code in %1s").arg(core::localNumberText(countdown)));
}

void AuthPageOtpConfirmationPrivate::refreshVerifyingText()
{
    // The text is emptied as well as the label being hidden, so no old wording remains while
    // nothing is being checked.
    verifyingLabel->setText(verifying ? QCoreApplication::translate("General", "Verifying...") : QString());
}

void AuthPageOtpConfirmation::showEvent(QShowEvent* event)
{
    // The code is what this page is for: the keys go to its cells, not to Back above them.
    if (!d->verifying)
        d->codeInput->setFocus();
    QWidget::showEvent(event);
}

void AuthPageOtpConfirmation::changeEvent(QEvent* event)
{
    // The stored mode, destination and countdown are kept, so a language change in the middle of a
    // countdown alters only the wording.
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
