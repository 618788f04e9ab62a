/*
 * Builds the three cards of the two-step verification flows: one takes the phone number, one takes
 * the code, and one announces the result. The cards call no service themselves: input leaves
 * through signals, while the number to show and the error text come in through methods of the code
 * card. Each constructor creates its widgets and lays them out before it calls retranslate, which
 * writes into those widgets and would meet null pointers earlier. A language change runs
 * retranslate again, so an open card changes its texts without losing what was typed.
 */
#include "ui/settings/TwoStepVerificationPages.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/ErrorPopupWidget.h"
#include "ui/auth/PhoneEdit.h"
#include "ui/auth/SixDigitCodeWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"
#include "ui/widgets/SvgImage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace ui::settings {

namespace {

// Also the number of timer ticks in a full count-down, as the timer fires once a second.
constexpr int kResendCountdownSeconds = 60;

// The callers wrap each text in QT_TRANSLATE_NOOP because lupdate cannot collect a string that
// reaches translate through a variable. The context named there must equal the one passed here, or
// the lookup misses and the English text is shown.
QString twoStepText(const char* text, const char* context = "General")
{
    return QCoreApplication::translate(context, text);
}

// "Send code", "Resend Code" and "Close".
diduda::FlatButton* createTwoStepCardButton()
{
    // Created without a parent: the card becomes its parent when the button is added to the card's
    // layout.
    auto* button = new diduda::FlatButton();
    button->setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));
    button->setFixedHeight(helpers::dpiScaledY(37));
    button->setBorderVisible(false);
    button->setBackgroundVisible(true);
    button->setBorderRadius(helpers::dpiScaledXF(18));
    button->setBackgroundColors(style::primaryButtonBorderColors());
    button->setTextColors(style::primaryButtonTextColors());
    button->setAnimationDuration(0);
    button->setCursor(Qt::PointingHandCursor);
    button->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(29, 0, 29, 0)));
    return button;
}

// The card is both parent and receiver, so a caller only has to place the button. The click goes
// to reject and not through accepted, so closing a card this way submits no number or code.
diduda::IconedButton* createTwoStepCloseButton(zez::LayeredWidget* card)
{
    auto* button = new diduda::IconedButton(QStringLiteral(":/resources/images/common/report_button_close"), card);
    QObject::connect(button, &diduda::BaseButton::clicked, card, &zez::LayeredWidget::reject);
    return button;
}

diduda::PlainText* createTwoStepText(const QFont& font, const QColor& color, QWidget* parent)
{
    auto* text = new diduda::PlainText(parent);
    text->setFont(font);
    text->setTextColor(color);
    text->setWordWrap(true);
    return text;
}

// The colour fills the first three states; the fourth keeps a faint dark tone of alpha 38 out of
// 255, about 15 percent, whether the cells are normal, focused or red.
diduda::StateColors codeBorderColors(const QColor& color)
{
    return diduda::StateColors(color, color, color, QColor(26, 29, 31, 38));
}

} // namespace

// The widgets belong to the card through their Qt parents. The pointers here own nothing, so there
// is nothing to delete.
class SetupPhonePrivate
{
public:
    void retranslate();

    SetupPhone* owner = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* prompt = nullptr;
    auth::PhoneEdit* phoneEdit = nullptr;
    diduda::FlatButton* sendButton = nullptr;
};

void SetupPhonePrivate::retranslate()
{
    // Upper-cased after the lookup, because the key has to match the catalogue exactly.
    // Translators therefore supply the text in ordinary case.
    title->setText(twoStepText(QT_TRANSLATE_NOOP("General", "Setup 2-Step Verification")).toUpper());
    prompt->setText(twoStepText(QT_TRANSLATE_NOOP("General", "ENTER YOUR PHONE NUMBER")));
    sendButton->setText(twoStepText(QT_TRANSLATE_NOOP("General", "Send code")));
}

SetupPhone::SetupPhone()
    : d(std::make_unique<SetupPhonePrivate>())
{
    d->owner = this;
    d->closeButton = createTwoStepCloseButton(this);
    d->title = createTwoStepText(robotoBoldFontPx(helpers::dpiScaledY(17)), Qt::black, this);
    d->title->setAlignment(Qt::AlignHCenter);
    d->prompt = createTwoStepText(robotoBoldFontPx(helpers::dpiScaledY(14)), QColor(26, 29, 31, 165), this);
    d->phoneEdit = new auth::PhoneEdit(this);
    d->phoneEdit->setBackgroundColors(diduda::StateColors(Qt::white));
    d->phoneEdit->setBorderColors(diduda::StateColors(QColor(24, 149, 210)));
    d->phoneEdit->setSeparatorVisible(false);
    d->phoneEdit->setValidMarkImage(QStringLiteral(":/resources/images/common/valid_check_mark_big_icon.svg"), QSize(24, 24));
    d->phoneEdit->setValidMarkVisible(false);
    d->sendButton = createTwoStepCardButton();
    // The handler of phoneChanged is connected further down and runs only on a change, so the
    // starting state of button and mark is set by hand.
    d->sendButton->setEnabled(false);

    auto* header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(helpers::dpiScaledX(16));
    header->addWidget(d->title, 0, Qt::AlignLeft);
    header->addWidget(d->closeButton, 0, Qt::AlignRight | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(24, 24, 24, 24)));
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addSpacing(helpers::dpiScaledY(27));
    layout->addWidget(d->prompt);
    layout->addSpacing(helpers::dpiScaledY(8));
    layout->addWidget(d->phoneEdit);
    layout->addSpacing(helpers::dpiScaledY(16));
    layout->addWidget(d->sendButton);
    layout->addStretch();
    // Focus given to the card lands in the number field, so the user can type at once.
    setFocusProxy(d->phoneEdit);
    d->retranslate();

    connect(d->phoneEdit, &auth::PhoneEdit::phoneChanged, this, [this] {
        // One result drives both the button and the check mark, so they cannot disagree.
        const bool valid = d->phoneEdit->isValid();
        d->sendButton->setEnabled(valid);
        d->phoneEdit->setValidMarkVisible(valid);
    });
    // The signal comes before accept, so the number is read while the field is certain to exist. A
    // directly connected receiver has finished its work, such as opening the next card, before
    // this one closes.
    const auto send = [this] {
        emit accepted(d->phoneEdit->phone());
        accept();
    };
    // Return does not pass through the button, so the button's state is tested here; without that
    // an invalid number could be sent from the keyboard.
    connect(d->phoneEdit, &auth::PhoneEdit::returnPressed, this, [this, send] {
        if (d->sendButton->isEnabled())
            send();
    });
    connect(d->sendButton, &diduda::BaseButton::clicked, this, send);
}

SetupPhone::~SetupPhone() = default;

void SetupPhone::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    zez::LayeredWidget::changeEvent(event);
}

// The card is in one of two states: counting down, with the line shown, the timer running and the
// resend button hidden, or ready to resend, with all three reversed. restartCountdown enters the
// first state and the timeout handler the second.
class SetupOtpPrivate
{
public:
    void retranslate();
    void setCountdownText();
    void restartCountdown();
    void useNormalColours();
    void dropErrorPopup();

    SetupOtp* owner = nullptr;
    diduda::IconedButton* closeButton = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* prompt = nullptr;
    diduda::PlainText* sentTo = nullptr;
    diduda::PlainText* phone = nullptr;
    auth::SixDigitCodeWidget* code = nullptr;
    diduda::PlainText* countdown = nullptr;
    diduda::FlatButton* resendButton = nullptr;
    // Turns null once the popup is deleted, so dropErrorPopup may be called at any time, also when
    // no error was shown.
    QPointer<auth::ErrorPopupWidget> errorPopup;
    QTimer* timer = nullptr;
    // Runs from 60 down to 0 and stays at 0 until a resend starts it again.
    int secondsLeft = kResendCountdownSeconds;
};

void SetupOtpPrivate::retranslate()
{
    title->setText(twoStepText(QT_TRANSLATE_NOOP("General", "Setup 2-Step Verification")).toUpper());
    prompt->setText(twoStepText(QT_TRANSLATE_NOOP("General", "Enter 6-digit code")));
    sentTo->setText(twoStepText(QT_TRANSLATE_NOOP("General", "Your code was sent to")));
    resendButton->setText(twoStepText(QT_TRANSLATE_NOOP("General", "Resend Code")));
    // This line contains a number, so it is rebuilt from the current seconds; a language change
    // does not restart the count.
    setCountdownText();
}

void SetupOtpPrivate::setCountdownText()
{
    // The number is put in after the translation, so a language may place %1 where it needs it.
    // With 42 seconds left the English pattern gives "Resend Code in 42s".
    countdown->setText(twoStepText(QT_TRANSLATE_NOOP("General", "Resend Code in %1s")).arg(core::localNumberText(secondsLeft)));
}

void SetupOtpPrivate::restartCountdown()
{
    countdown->show();
    resendButton->hide();
    // The line and the button differ in height, so the card is fitted again after one replaces the
    // other.
    owner->adjustSize();
    // Reset before the text is written; otherwise the line would first show the old value, 0 after
    // a full run.
    secondsLeft = kResendCountdownSeconds;
    // Starting a timer that already runs restarts its interval, so the first second is a whole
    // one.
    timer->start(1000);
    setCountdownText();
}

// The state outside an error: a grey border, blue when focused. It takes back the red of
// showError.
void SetupOtpPrivate::useNormalColours()
{
    code->setBorderColors(codeBorderColors(QColor(26, 29, 31, 89)));
    code->setFocusedBorderColors(codeBorderColors(QColor(24, 149, 210)));
}

void SetupOtpPrivate::dropErrorPopup()
{
    if (errorPopup) {
        errorPopup->hide();
        // hide takes the popup off the screen at once, while the deletion waits for the event
        // loop, so a handler still running on the popup does not lose it.
        errorPopup->deleteLater();
    }
}

SetupOtp::SetupOtp()
    : d(std::make_unique<SetupOtpPrivate>())
{
    d->owner = this;
    d->closeButton = createTwoStepCloseButton(this);
    d->title = createTwoStepText(robotoBoldFontPx(helpers::dpiScaledY(18)), Qt::black, this);
    d->title->setFixedHeight(helpers::dpiScaledY(28));
    d->title->setAlignment(Qt::AlignVCenter);
    d->prompt = createTwoStepText(robotoBoldFontPx(helpers::dpiScaledY(18)), QColor(26, 29, 31), this);
    d->prompt->setFixedHeight(helpers::dpiScaledY(28));
    d->prompt->setAlignment(Qt::AlignVCenter);
    d->sentTo = createTwoStepText(robotoNormalFontPx(helpers::dpiScaledY(15)), QColor(26, 29, 31, 165), this);
    d->sentTo->setFixedHeight(helpers::dpiScaledY(20));
    d->sentTo->setAlignment(Qt::AlignVCenter);
    d->phone = createTwoStepText(robotoMediumFontPx(helpers::dpiScaledY(15)), QColor(26, 29, 31, 165), this);
    d->phone->setFixedHeight(helpers::dpiScaledY(20));
    d->phone->setAlignment(Qt::AlignVCenter);
    d->countdown = createTwoStepText(robotoMediumFontPx(helpers::dpiScaledY(14)), QColor(26, 29, 31, 127), this);
    d->resendButton = createTwoStepCardButton();
    d->code = new auth::SixDigitCodeWidget(this);
    // Maximum makes the size hint the upper limit, so the layout cannot stretch the cells across
    // the card.
    d->code->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    d->code->setCellSize(helpers::dpiScaledSize(QSize(52, 44)));
    d->code->setFont(robotoNormalFontPx(helpers::dpiScaledY(15)));
    d->code->setBorderVisible(true);
    d->code->setBackgroundColors(diduda::StateColors(Qt::white));
    d->code->setFocusedBackgroundColors(diduda::StateColors(Qt::white));
    d->code->setTextColors(diduda::StateColors(QColor(26, 29, 31)));
    d->useNormalColours();
    // A child, so it stops with the card.
    d->timer = new QTimer(this);

    auto* header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(helpers::dpiScaledX(16));
    header->addWidget(d->title, 0, Qt::AlignLeft | Qt::AlignTop);
    header->addWidget(d->closeButton, 0, Qt::AlignRight | Qt::AlignTop);
    auto* sentToRow = new QHBoxLayout();
    sentToRow->setContentsMargins(0, 0, 0, 0);
    sentToRow->setSpacing(0);
    sentToRow->addWidget(d->sentTo, 0, Qt::AlignVCenter);
    sentToRow->addSpacing(helpers::dpiScaledX(3));
    sentToRow->addWidget(d->phone, 0, Qt::AlignVCenter);
    sentToRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(24, 24, 24, 24)));
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addWidget(d->prompt);
    layout->addSpacing(helpers::dpiScaledY(8));
    layout->addLayout(sentToRow);
    layout->addSpacing(helpers::dpiScaledY(24));
    layout->addWidget(d->code);
    layout->addSpacing(helpers::dpiScaledY(16));
    layout->addWidget(d->countdown);
    layout->addWidget(d->resendButton);
    layout->addStretch();
    setFocusProxy(d->code);
    d->retranslate();
    // Opening the card counts as the first sending, so the wait starts here. It needs the timer,
    // the line and the button, which all exist by now.
    d->restartCountdown();

    connect(d->timer, &QTimer::timeout, this, [this] {
        // The first tick after a start makes 59 of 60. The sixtieth reaches 0, stops the timer and
        // puts the button in place of the line.
        --d->secondsLeft;
        if (d->secondsLeft <= 0) {
            d->timer->stop();
            d->countdown->hide();
            d->resendButton->show();
            adjustSize();
        }
        d->setCountdownText();
    });
    connect(d->resendButton, &diduda::BaseButton::clicked, this, [this] {
        // The request goes out first. Then the error of the earlier code is removed and the button
        // hidden, so the next resend has to wait for another full count-down.
        emit resendRequested();
        d->useNormalColours();
        d->dropErrorPopup();
        d->restartCountdown();
    });
    // Signal to signal: the card has no confirm button, so codeEntered alone submits the code.
    connect(d->code, &auth::SixDigitCodeWidget::codeEntered, this, &SetupOtp::accepted);
    // The first edit after an error removes the red and the popup, as they referred to the
    // previous code.
    connect(d->code, &auth::SixDigitCodeWidget::textChanged, this, [this] {
        d->useNormalColours();
        d->dropErrorPopup();
    });
}

SetupOtp::~SetupOtp() = default;

void SetupOtp::setPhoneNumber(const QString& phone)
{
    d->phone->setText(phone);
}

void SetupOtp::showError(const QString& text)
{
    {
        // Clearing the cells is no typing of the user's: the red stays.
        const QSignalBlocker quiet(d->code);
        d->code->clear();
    }
    // The emptied cells take the focus, so the next attempt can be typed without a click.
    d->code->setFocus();
    const QColor red(207, 47, 47);
    d->code->setBorderColors(codeBorderColors(red));
    d->code->setFocusedBorderColors(codeBorderColors(red));
    // The earlier popup must go before the pointer is overwritten, or nothing here could remove it
    // any more.
    d->dropErrorPopup();
    d->errorPopup = new auth::ErrorPopupWidget(this);
    d->errorPopup->setText(text);
    d->errorPopup->setRadius(helpers::dpiScaledX(4));
    // The popup is a child of the card, and geometry is in the card's coordinates, so no mapping
    // is needed. For cells at x 24, y 200 and 312 wide, the unscaled point is (179, 196): the
    // middle of the row, 4 above its top.
    const QRect cells = d->code->geometry();
    d->errorPopup->showAt(QPoint(cells.center().x(), cells.top() - helpers::dpiScaledY(4)));
}

// 0 means that the resend button is on offer.
int SetupOtp::secondsLeft() const
{
    return d->secondsLeft;
}

void SetupOtp::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    zez::LayeredWidget::changeEvent(event);
}

class SetupFinishedPrivate
{
public:
    void retranslate();

    TwoStepVerificationFlow announcement = TwoStepVerificationFlow::Setup;
    widgets::SvgImage* icon = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::FlatButton* closeButton = nullptr;
};

void SetupFinishedPrivate::retranslate()
{
    switch (announcement) {
    case TwoStepVerificationFlow::Setup:
        title->setText(twoStepText(QT_TRANSLATE_NOOP("General", "2-Step Verification Enabled!")).toUpper());
        break;
    case TwoStepVerificationFlow::TurnOff:
        title->setText(twoStepText(QT_TRANSLATE_NOOP("General", "2-Step Verification Disabled!")).toUpper());
        break;
    case TwoStepVerificationFlow::ChangePhone:
        title->setText(twoStepText(QT_TRANSLATE_NOOP("General", "2-Step Verification Updated!")).toUpper());
        break;
    // A value outside the enumeration leaves the title empty, and the card can still be closed.
    default:
        title->clear();
        break;
    }
    // This text lives in the "Authentication" context, so the context is named twice: once for
    // collecting the string and once for the lookup.
    closeButton->setText(twoStepText(QT_TRANSLATE_NOOP("Authentication", "Close"), "Authentication"));
}

SetupFinished::SetupFinished(TwoStepVerificationFlow announcement)
    : d(std::make_unique<SetupFinishedPrivate>())
{
    // Set before retranslate, which picks the title from it.
    d->announcement = announcement;
    d->icon = new widgets::SvgImage(QStringLiteral(":/resources/images/common/2fa_finished.svg"),
        helpers::dpiScaledSize(QSize(24, 24)), this);
    d->title = createTwoStepText(robotoBoldFontPx(helpers::dpiScaledY(17)), Qt::black, this);
    d->closeButton = createTwoStepCardButton();
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(helpers::dpiScaledX(16));
    row->addWidget(d->icon);
    row->addWidget(d->title);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(24, 24, 24, 24)));
    layout->setSpacing(helpers::dpiScaledY(24));
    layout->addLayout(row);
    layout->addWidget(d->closeButton);
    d->retranslate();
    connect(d->closeButton, &diduda::BaseButton::clicked, this, &SetupFinished::accept);
}

SetupFinished::~SetupFinished() = default;

void SetupFinished::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    zez::LayeredWidget::changeEvent(event);
}

// Return does the same as the Close button. The keypad's Enter is a different key, Qt::Key_Enter,
// and goes on to the base class with the rest.
void SetupFinished::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return && d->closeButton->isEnabled()) {
        event->accept();
        accept();
        return;
    }
    // Escape, as on every card.
    zez::LayeredWidget::keyPressEvent(event);
}

} // namespace ui::settings
