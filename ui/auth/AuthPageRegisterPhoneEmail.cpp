/*
 * Builds the page that asks for an e-mail address or a phone number and reports the accepted one
 * by signal. Each input sits on its own page of a stack, and one send button serves both: when an
 * input changes, its rule enables or disables the button and shows or hides the valid mark. Return
 * and a click both depend on that enabled state. Switching tabs empties both inputs and disables
 * the button again; sign-up mode hides the tabs and leaves the switching to the caller.
 */
#include "ui/auth/AuthPageRegisterPhoneEmail.h"

#include "diduda/FlatButton.h"
#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/AuthPageRegisterPhoneEmail_p.h"
#include "ui/auth/EmailEdit.h"
#include "ui/auth/PhoneEdit.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui::auth {

using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

AuthPageRegisterPhoneEmailPrivate::AuthPageRegisterPhoneEmailPrivate(AuthPageRegisterPhoneEmail* q)
    : q(q)
{
}

// Creates one tab and, through the out parameter, the bar below it. The constructor's layout
// places both; the bar starts hidden until setCurrentTab() shows the right one.
diduda::FlatButton* AuthPageRegisterPhoneEmailPrivate::makeTab(QWidget** underline)
{
    auto* tab = new diduda::FlatButton(QString(), q);
    tab->setFocusPolicy(Qt::TabFocus);
    tab->setCheckable(true);
    tab->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    tab->setFixedWidth(dpiScaledX(151));
    tab->setFont(robotoNormalFontPt(12));
    tab->setContentAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    tab->setTextContentsMargins(ui::helpers::dpiScaledMargins(QMargins(0, 0, 0, 11)));
    tab->setBackgroundVisible(false);
    tab->setBorderVisible(false);
    tab->setCursor(Qt::PointingHandCursor);
    diduda::StateColors colors;
    // Variant 0 is the unselected tab, variant 1 the selected one. The toggled handler below
    // switches between them, so checking a tab from code recolours it too.
    colors.setColors(0, QColor("#c0e2f3"), QColor("#ffffff"), QColor("#ffffff"), QColor("#b5d5e6"));
    colors.setColors(1, QColor("#ffffff"), QColor("#ffffff"), QColor("#ffffff"), QColor("#b5d5e6"));
    tab->setTextColors(colors);
    connect(
        tab, &diduda::BaseButton::toggled, tab, [tab](bool checked) { tab->setVariant(checked ? 1 : 0); });

    auto* bar = new QWidget(q);
    bar->setFixedSize(dpiScaledX(151), dpiScaledY(2));
    QPalette palette = bar->palette();
    // A plain widget paints its Window brush only with autoFillBackground on; without that the bar
    // would not be seen.
    palette.setBrush(QPalette::Window, Qt::white);
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    // A hidden underline keeps its room, so both tab texts stay on one line.
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
    bar->hide();
    *underline = bar;
    return tab;
}

// Runs when the address changes. The send button is shared with the phone input, so this result
// stands until the phone rule or setCurrentTab() overwrites it.
void AuthPageRegisterPhoneEmailPrivate::applyAddressRule()
{
    const bool acceptable = helpers::looksLikeEmail(emailEdit->email());
    sendButton->setEnabled(acceptable);
    emailEdit->setValidMarkVisible(acceptable);
}

void AuthPageRegisterPhoneEmailPrivate::applyPhoneRule()
{
    const bool acceptable = phoneEdit->isValid();
    sendButton->setEnabled(acceptable);
    phoneEdit->setValidMarkVisible(acceptable);
}

// Does not check the text itself: it relies on being reached through the send button, which the
// rules keep disabled for unacceptable input. A new caller has to test the button first, as the
// Return handlers do.
void AuthPageRegisterPhoneEmailPrivate::send()
{
    if (currentTab == 1)
        emit q->phoneAccepted(phoneEdit->phone());
    else
        emit q->emailAccepted(emailEdit->email());
}

// The title depends on the mode, so setSignUpMode() comes through here as well as a language
// change. Context and source text together are the lookup key; altering either loses the
// translation.
void AuthPageRegisterPhoneEmailPrivate::retranslate()
{
    title->setText(signUpMode ? QCoreApplication::translate("General", "Sign Up")
                              : QCoreApplication::translate("General", "Log In"));
    emailTabButton->setText(QCoreApplication::translate("General", "Email"));
    phoneTabButton->setText(QCoreApplication::translate("General", "Phone"));
    sendButton->setText(QCoreApplication::translate("General", "Send code"));
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
}

AuthPageRegisterPhoneEmail::AuthPageRegisterPhoneEmail(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageRegisterPhoneEmailPrivate>(this))
{
    d->backButton = helpers::makeBackButton(this);
    connect(d->backButton, &diduda::FlatButton::clicked, this, &AuthPageRegisterPhoneEmail::backRequested);

    d->title = new diduda::PlainText(this);
    d->title->setFont(robotoMediumFontPx(dpiScaledY(29)));
    d->title->setTextColor(Qt::white);

    d->sendButton = new diduda::FlatButton(this);
    d->sendButton->setFocusPolicy(Qt::TabFocus);
    d->sendButton->setFont(robotoNormalFontPx(dpiScaledY(15)));
    d->sendButton->setFixedHeight(dpiScaledY(37));
    d->sendButton->setBorderVisible(false);
    d->sendButton->setBorderRadius(dpiScaledX(18));
    d->sendButton->setBackgroundColors(helpers::authPrimaryButtonBackgroundColors());
    d->sendButton->setTextColors(helpers::authPrimaryButtonTextColors());
    d->sendButton->setAnimationDuration(0);
    d->sendButton->setCursor(Qt::PointingHandCursor);
    d->sendButton->setEnabled(false);
    d->sendButton->setFixedWidth(dpiScaledX(302));
    d->sendButton->setAccessibleName(QStringLiteral("Send Code (Button)"));
    d->sendButton->setAccessibleDescription(QStringLiteral("Send Code (Button)"));
    connect(d->sendButton, &diduda::FlatButton::clicked, d.get(), &AuthPageRegisterPhoneEmailPrivate::send);

    d->emailEdit = new EmailEdit(this);
    connect(d->emailEdit, &EmailEdit::emailChanged, d.get(),
        &AuthPageRegisterPhoneEmailPrivate::applyAddressRule);
    connect(d->emailEdit, &EmailEdit::returnPressed, d.get(), [this] {
        if (d->sendButton->isEnabled())
            emit emailAccepted(d->emailEdit->email());
    });

    d->phoneEdit = new PhoneEdit(this);
    d->phoneEdit->setTextColors(helpers::authFieldTextColors());
    d->phoneEdit->setPlaceholderColors(helpers::authFieldPlaceholderColors());
    d->phoneEdit->setFont(helpers::authFieldFont());
    connect(
        d->phoneEdit, &PhoneEdit::phoneChanged, d.get(), &AuthPageRegisterPhoneEmailPrivate::applyPhoneRule);
    connect(d->phoneEdit, &PhoneEdit::returnPressed, d.get(), [this] {
        if (d->sendButton->isEnabled())
            emit phoneAccepted(d->phoneEdit->phone());
    });

    d->emailTabButton = d->makeTab(&d->emailTabUnderline);
    d->emailTabButton->setAccessibleName(QStringLiteral("Email (Tab)"));
    // The tab is switched before the signal goes out, so a listener already finds the new
    // currentTab() and emptied inputs.
    connect(d->emailTabButton, &diduda::FlatButton::clicked, this, [this] {
        setCurrentTab(0);
        emit emailTabClicked();
    });
    d->phoneTabButton = d->makeTab(&d->phoneTabUnderline);
    d->phoneTabButton->setAccessibleName(QStringLiteral("Phone (Tab)"));
    connect(d->phoneTabButton, &diduda::FlatButton::clicked, this, [this] {
        setCurrentTab(1);
        emit phoneTabClicked();
    });

    d->inputStack = new QStackedWidget(this);
    d->inputStack->setFixedHeight(dpiScaledY(36));
    // The order fixes the stack indexes: e-mail 0, phone 1, the numbers setCurrentTab() uses.
    d->inputStack->addWidget(d->emailEdit);
    d->inputStack->addWidget(d->phoneEdit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::helpers::dpiScaledMargins(QMargins(24, 28, 24, 24)));
    layout->setSpacing(0);
    layout->addWidget(d->backButton, 0, Qt::AlignLeft);
    layout->addSpacing(dpiScaledY(6));
    layout->addWidget(d->title, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(40));
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(0);
    tabRow->addStretch();
    // Each tab and its bar share a column. With no spacing between the columns, two of 151 span
    // 302, the width of the send button.
    for (auto [tab, underline] : { std::pair { d->emailTabButton, d->emailTabUnderline },
             std::pair { d->phoneTabButton, d->phoneTabUnderline } }) {
        auto* pair = new QVBoxLayout;
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(dpiScaledY(4));
        pair->addWidget(tab, 0, Qt::AlignHCenter);
        pair->addWidget(underline, 0, Qt::AlignHCenter);
        tabRow->addLayout(pair);
    }
    tabRow->addStretch();
    layout->addLayout(tabRow);
    layout->addSpacing(dpiScaledY(14));
    layout->addWidget(d->inputStack, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(24));
    layout->addWidget(d->sendButton, 0, Qt::AlignHCenter);
    layout->addStretch();

    // Needs all the widgets above. signUpMode is still false here, so this also checks the e-mail
    // tab and shows its underline.
    setCurrentTab(0);
    d->retranslate();
}

// Defaulted here, where the private class is complete, as unique_ptr needs. The private object
// goes before QWidget deletes the child widgets, which also drops the connections that have it as
// receiver.
AuthPageRegisterPhoneEmail::~AuthPageRegisterPhoneEmail() = default;

// An index other than 1 selects the e-mail input, yet the number is stored as given: after
// setCurrentTab(5) the stack shows page 0, currentTab() returns 5 and send() reports the address.
// In sign-up mode the tabs and the focus are not touched.
void AuthPageRegisterPhoneEmail::setCurrentTab(int index)
{
    d->currentTab = index;
    d->inputStack->setCurrentIndex(index == 1 ? 1 : 0);
    if (!d->signUpMode) {
        const bool phone = index == 1;
        diduda::FlatButton* chosen = phone ? d->phoneTabButton : d->emailTabButton;
        diduda::FlatButton* other = phone ? d->emailTabButton : d->phoneTabButton;
        // The states are set outright, not toggled, so clicking the chosen tab again also leaves
        // it checked.
        other->setChecked(false);
        chosen->setChecked(true);
        d->phoneTabUnderline->setVisible(phone);
        d->emailTabUnderline->setVisible(!phone);
        if (phone) {
            d->phoneEdit->setFocus();
            d->phoneEdit->clear();
        } else {
            d->emailEdit->setFocus();
            d->emailEdit->clear();
        }
    }
    d->emailEdit->clear();
    d->phoneEdit->clear();
    // Has to come last: clearing an input may run its rule, which sets the button too.
    d->sendButton->setEnabled(false);
}

int AuthPageRegisterPhoneEmail::currentTab() const
{
    return d->currentTab;
}

// Changes the title and the visibility of tabs and underlines; inputs and focus stay as they are.
// The tabs' checked state is set by setCurrentTab() in log-in mode alone, so when going back to
// log-in call this first and setCurrentTab() second.
void AuthPageRegisterPhoneEmail::setSignUpMode(bool signUp)
{
    d->signUpMode = signUp;
    d->retranslate();
    d->emailTabButton->setVisible(!signUp);
    d->phoneTabButton->setVisible(!signUp);
    // Only the current tab is underlined, also before the caller picks a tab again.
    d->emailTabUnderline->setVisible(!signUp && d->currentTab != 1);
    d->phoneTabUnderline->setVisible(!signUp && d->currentTab == 1);
}

bool AuthPageRegisterPhoneEmail::isSignUpMode() const
{
    return d->signUpMode;
}

// The content of the input as it stands, whichever tab is current and whether or not it is
// acceptable.
QString AuthPageRegisterPhoneEmail::email() const
{
    return d->emailEdit->email();
}

QString AuthPageRegisterPhoneEmail::phone() const
{
    return d->phoneEdit->phone();
}

// Focus given to the page moves on to the current input, so a caller need not know which one is
// shown.
void AuthPageRegisterPhoneEmail::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (d->currentTab == 1)
        d->phoneEdit->setFocus();
    else
        d->emailEdit->setFocus();
}

void AuthPageRegisterPhoneEmail::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
