/*
 * Builds the page shown when a log-in names an account that is not registered, with one way on
 * into sign-up and two ways back. The constructor creates the widgets, fills them through
 * retranslate() and then lays them out. setMethod() and setIdentifier() store a value and run
 * retranslate() again, so they can be called in either order and the last call leaves the right
 * text. A language change takes the same path. The buttons only emit signals; moving to another
 * page is left to whoever listens.
 */
#include "ui/auth/AuthPageLoginEmptyState.h"
#include "ui/auth/AuthPageLoginEmptyState_p.h"

#include "diduda/PlainText.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::auth {

namespace {

// Source strings, not translations: QT_TRANSLATE_NOOP marks a literal for the translation tools
// and leaves it as it is. The lookup happens in retranslate(), so one table serves each language
// switched to at run time.
struct EmptyStateTexts
{
    const char* title;
    // Carries a %1 for the identifier in the phone and email rows only. A new row with a %1 also
    // needs its method named in the condition in retranslate().
    const char* message;
    const char* hint;
};

// Indexed by method. The apostrophes are typographic (U+2019), as the translations expect.
const EmptyStateTexts kEmptyStateTexts[] = {
    { QT_TRANSLATE_NOOP("General", "This Google account is not registered"),
        QT_TRANSLATE_NOOP("General",
            "Looks like you\u2019re trying to log in using a Google account that has not yet been registered "
            "on "
            "Brevont."),
        QT_TRANSLATE_NOOP("General",
            "Continue signing up with this Google account below or log in using a different social account "
            "by "
            "going back.") },
    { QT_TRANSLATE_NOOP("General", "This Facebook account is not registered"),
        QT_TRANSLATE_NOOP("General",
            "Looks like you\u2019re trying to log in using a Facebook account that has not yet been "
            "registered on "
            "Brevont."),
        QT_TRANSLATE_NOOP("General",
            "Continue signing up with this Facebook account below or log in using a different social account "
            "by "
            "going back.") },
    { QT_TRANSLATE_NOOP("General", "This Apple account is not registered"),
        QT_TRANSLATE_NOOP("General",
            "Looks like you\u2019re trying to log in using an Apple account that has not yet been registered "
            "on "
            "Brevont."),
        QT_TRANSLATE_NOOP("General",
            "Continue signing up with this Apple account below or log in using a different social account by "
            "going back.") },
    { QT_TRANSLATE_NOOP("General", "This phone number is not registered"),
        QT_TRANSLATE_NOOP("General",
            "Looks like you\u2019re trying to log in using a phone number (%1) that has not yet been "
            "registered on "
            "Brevont."),
        QT_TRANSLATE_NOOP("General",
            "Continue signing up with this phone number below or log in using a different social account by "
            "going "
            "back.") },
    { QT_TRANSLATE_NOOP("General", "This email is not registered"),
        QT_TRANSLATE_NOOP("General",
            "Looks like you\u2019re trying to log in using an email (%1) that has not yet been registered on "
            "Brevont."),
        QT_TRANSLATE_NOOP("General",
            "Continue signing up with this email below or log in using a different social account by going "
            "back.") },
};

// The label becomes a child of the page, which deletes it. Width, wrapping and alignment are left
// to the caller, because the four labels differ in them.
diduda::PlainText* emptyStateText(QWidget* page, const QFont& font)
{
    auto* text = new diduda::PlainText(page);
    text->setFont(font);
    text->setTextColor(Qt::white);
    return text;
}

} // namespace

AuthPageLoginEmptyState::AuthPageLoginEmptyState(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageLoginEmptyStatePrivate>())
{
    using namespace ui::helpers;
    d->q = this;

    d->backButton = helpers::makeBackButton(this);
    // Placed by hand and not added to the layout, so neither the margins nor the other widgets
    // move it.
    d->backButton->move(dpiScaledPoint(QPoint(24, 28)));
    connect(d->backButton, &diduda::FlatButton::clicked, this, &AuthPageLoginEmptyState::backRequested);

    // Goes over the addresses of the two members, so that each new label is stored in d and not
    // just in a loop variable.
    for (diduda::PlainText** text : { &d->message, &d->hint }) {
        *text = emptyStateText(this, robotoNormalFontPx(dpiScaledY(16)));
        (*text)->setWordWrap(true);
        (*text)->setFixedWidth(dpiScaledX(411));
        (*text)->setAlignment(Qt::AlignHCenter);
    }
    // The width is already fixed. Minimum makes the size hint the least height, so the layout may
    // give the wrapped message more room but does not squeeze its lines.
    d->message->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);

    // Created without text, like the second button below; retranslate() gives both their labels.
    d->continueButton = helpers::makeAuthButton(this, QString());
    d->continueButton->setFixedWidth(dpiScaledX(302));
    d->continueButton->setBackgroundColors(helpers::authPrimaryButtonBackgroundColors());
    d->continueButton->setTextColors(diduda::StateColors(Qt::white));
    connect(
        d->continueButton, &diduda::FlatButton::clicked, this, &AuthPageLoginEmptyState::continueRequested);

    d->backToMethodsButton = helpers::makeAuthButton(this, QString());
    d->backToMethodsButton->setBorderVisible(true);
    d->backToMethodsButton->setBackgroundColors(helpers::authOutlineButtonBackgroundColors());
    d->backToMethodsButton->setBorderColors(helpers::authOutlineButtonBorderColors());
    d->backToMethodsButton->setTextColors(helpers::authOutlineButtonTextColors());
    d->backToMethodsButton->setFixedWidth(dpiScaledX(302));
    // Emits the same signal as the back button at the top, so a listener handles both with one
    // connection.
    connect(
        d->backToMethodsButton, &diduda::FlatButton::clicked, this, &AuthPageLoginEmptyState::backRequested);

    d->header = emptyStateText(this, robotoMediumFontPx(dpiScaledY(18)));
    d->header->setAlignment(Qt::AlignHCenter);
    d->title = emptyStateText(this, robotoMediumFontPx(dpiScaledY(29)));
    d->title->setWordWrap(true);
    d->title->setAlignment(Qt::AlignHCenter);
    // A long title wraps within the room between the page's margins (710 - 2 x 99), with the height
    // of its lines there.
    d->title->setMaximumWidth(dpiScaledX(512));

    // Has to follow the creation of all seven widgets, since retranslate() uses each pointer
    // without a check. The method is still 0 here, so the page carries the Google texts until
    // setMethod() is called.
    d->retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(99, 21, 99, 24)));
    layout->setSpacing(0);
    // The centre alignment keeps each widget at its own width; without it the layout would stretch
    // them across the column.
    layout->addWidget(d->header, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(45));
    layout->addWidget(d->title, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(12));
    layout->addWidget(d->message, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(24));
    layout->addWidget(d->hint, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(32));
    layout->addWidget(d->backToMethodsButton, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(16));
    layout->addWidget(d->continueButton, 0, Qt::AlignHCenter);
    layout->addStretch();
}

// Defaulted here and not in the header, because unique_ptr needs the complete private class to
// delete it.
AuthPageLoginEmptyState::~AuthPageLoginEmptyState() = default;

// Stores the value unchecked; the range test is in retranslate(). For example, 3 picks the phone
// row, while 7 empties the title, message and hint but keeps the header and button labels.
void AuthPageLoginEmptyState::setMethod(int method)
{
    d->method = method;
    d->retranslate();
}

// May be set for a social method too. It is then kept but not shown, as retranslate() inserts it
// for phone and email only.
void AuthPageLoginEmptyState::setIdentifier(const QString& identifier)
{
    d->identifier = identifier;
    d->retranslate();
}

void AuthPageLoginEmptyStatePrivate::retranslate()
{
    header->setText(QCoreApplication::translate("General", "Sign Up"));
    // The table has five rows, so 0 to 4 are known and both -1 and 5 go to the else branch. The
    // size is cast to int to keep the comparison signed.
    const bool known = method >= 0 && method < int(std::size(kEmptyStateTexts));
    if (known) {
        // The method is used directly as the row number, so the rows must stay in the order of the
        // Method enum.
        const EmptyStateTexts& texts = kEmptyStateTexts[method];
        title->setText(QCoreApplication::translate("General", texts.title));
        QString text = QCoreApplication::translate("General", texts.message);
        // The other messages have no %1, and QString::arg() warns when there is no place marker to
        // fill. With Phone and the identifier "555 0100" the message reads "a phone number (555
        // 0100) that has not yet been registered".
        if (method == AuthPageLoginEmptyState::Phone || method == AuthPageLoginEmptyState::Email)
            text = text.arg(identifier);
        message->setText(text);
        hint->setText(QCoreApplication::translate("General", texts.hint));
    } else {
        // Without this, the texts of the method set before would stay on the page.
        title->clear();
        message->clear();
        hint->clear();
    }
    continueButton->setText(QCoreApplication::translate("General", "Continue sign up"));
    backToMethodsButton->setText(QCoreApplication::translate("General", "Take me back"));
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
    // Outside the layout: it takes the size of its text itself.
    backButton->adjustSize();
}

// Qt sends LanguageChange when a translator is installed or removed. The event still goes on to
// QWidget afterwards.
void AuthPageLoginEmptyState::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
