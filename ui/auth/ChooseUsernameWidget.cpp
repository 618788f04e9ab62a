/*
 * Builds two cards that list the nicknames linked to an account, one for logging in and one for
 * signing up. Both take their close button, scroll area, texts and nickname buttons from shared
 * helpers and get their list through setUsernames after construction. A click on a nickname emits
 * usernameChosen and then ends the card, with accept on the log-in card and with reject on the
 * sign-up card, where accept stands for creating another account. The sign-up card has a second
 * form, chosen by setCanCreateAccount, for an account that has reached its limit.
 */
#include "ui/auth/ChooseUsernameWidget.h"

#include "core/languages/Languages.h"
#include "diduda/FlatButton.h"
#include "diduda/IconedButton.h"
#include "diduda/MultiStateImageWidget.h"
#include "diduda/PlainText.h"
#include "diduda/ScrollArea.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/ChooseUsernameWidget_p.h"
#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <iterator>

namespace ui::auth {

using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledY;

namespace {

// In unscaled units; both size hints pass it through dpiScaledX.
constexpr int kCardWidth = 458;

diduda::IconedButton* makeChooserCloseButton(ChooseUsernameWidget* card)
{
    auto* button
        = new diduda::IconedButton(QStringLiteral(":/resources/images/common/report_button_close"), card);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(QStringLiteral("Close (X) Button"));
    button->setAccessibleDescription(QStringLiteral("Close (X) Button"));
    // The card is both parent and receiver, so the button and its connection last as long as the
    // card. The click ends the card as a rejection, with no nickname reported.
    QObject::connect(button, &diduda::IconedButton::clicked, card, &ChooseUsernameWidget::reject);
    return button;
}

diduda::ScrollArea* makeChooserScrollArea(ChooseUsernameWidget* card, QWidget* content)
{
    auto* area = new diduda::ScrollArea(card);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    area->setWheelStepFactor(0.4F);
    area->setWidget(content);
    return area;
}

diduda::PlainText* makeChooserText(QWidget* parent, const QFont& font, const QColor& color)
{
    auto* text = new diduda::PlainText(parent);
    text->setFont(font);
    text->setTextColor(color);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    return text;
}

// One button per nickname; the click handler holds the card weakly, so a card already gone is left
// alone.
diduda::FlatButton* makeNicknameButton(ChooseUsernameWidget* card, QWidget* parent, int index,
    const QString& nickname, std::function<void(ChooseUsernameWidget*)> finish)
{
    auto* button = new diduda::FlatButton(parent);
    button->setFocusPolicy(Qt::TabFocus);
    const int height = dpiScaledY(37);
    // Half the height as radius makes round ends: a scaled height of 37 gives 37 / 2 = 18 in whole
    // numbers.
    button->setBorderRadius(height / 2);
    button->setFixedHeight(height);
    button->setTextContentsMargins(dpiScaledMargins(QMargins(30, 0, 30, 0)));
    button->setAnimationDuration(0);
    button->setContentAlignment(Qt::AlignCenter);
    button->setBackgroundVisible(true);
    button->setBorderVisible(true);
    button->setBackgroundColors(ui::style::primaryButtonBackgroundColors());
    button->setBorderColors(ui::style::primaryButtonBorderColors());
    button->setTextColors(ui::style::primaryButtonTextColors());
    button->setFont(robotoNormalFontPx(dpiScaledY(15)));
    button->setText(nickname);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(nickname);
    button->setAccessibleDescription(nickname);
    QPointer<ChooseUsernameWidget> guarded(card);
    // The index is the nickname's position in the list given to setUsernames. It is captured by
    // value together with the text, since the loop that makes the buttons has ended long before a
    // click.
    QObject::connect(button, &diduda::FlatButton::clicked, card, [guarded, index, nickname, finish] {
        // A click that arrives after the card has finished is dropped, so the choice is not
        // reported twice.
        if (!guarded || guarded->isFinished())
            return;
        emit guarded->usernameChosen(index, nickname);
        // A slot connected to usernameChosen may delete the card, so the guard is tested again
        // before finish touches it.
        if (guarded)
            finish(guarded);
    });
    return button;
}

} // namespace

bool ChooseUsernameWidget::closesOnOutsideClick() const
{
    return false;
}

bool ChooseUsernameWidget::handlesKeys() const
{
    return false;
}

ChooseUsernameLoginWidgetPrivate::ChooseUsernameLoginWidgetPrivate(ChooseUsernameLoginWidget* q)
    : q(q)
{
}

// The nicknames are data and stay as they are; the title is this card's only translated text.
void ChooseUsernameLoginWidgetPrivate::retranslate()
{
    title->setText(QCoreApplication::translate("General", "Select a nickname to log in with:"));
}

ChooseUsernameLoginWidget::ChooseUsernameLoginWidget()
    : d(std::make_unique<ChooseUsernameLoginWidgetPrivate>(this))
{
    d->closeButton = makeChooserCloseButton(this);
    d->title = makeChooserText(this, robotoMediumFontPx(dpiScaledY(16)), Qt::black);
    d->title->setAccessibleName(QStringLiteral("Existing Nickname List"));
    d->title->setAccessibleDescription(QStringLiteral("Existing Nickname List"));
    auto* list = new QWidget;
    d->listLayout = new QVBoxLayout(list);
    d->listLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 18, 0)));
    d->listLayout->setSpacing(0);
    d->listLayout->addSpacing(dpiScaledY(20));
    d->scrollArea = makeChooserScrollArea(this, list);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(36, 11, 11, 16)));
    layout->setSpacing(0);
    layout->addWidget(d->closeButton, 0, Qt::AlignRight);
    layout->addSpacing(dpiScaledY(2));
    auto* titleBox = new QVBoxLayout;
    // The title ends 11 + 18 = 29 unscaled units from the right edge of the card, while the close
    // button above reaches to 11.
    titleBox->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 18, 0)));
    titleBox->setSpacing(0);
    titleBox->addWidget(d->title, 0, Qt::AlignLeft);
    layout->addLayout(titleBox);
    layout->addWidget(d->scrollArea);
    layout->addStretch();

    d->retranslate();
}

ChooseUsernameLoginWidget::~ChooseUsernameLoginWidget() = default;

void ChooseUsernameLoginWidget::setUsernames(const QStringList& usernames)
{
    QWidget* list = d->listLayout->parentWidget();
    // Buttons are added after the existing ones and nothing is cleared: a second call would
    // lengthen the list and start its indices at 0 again, so fill a card once.
    for (int i = 0; i < usernames.size(); ++i) {
        auto* button = makeNicknameButton(
            this, list, i, usernames.at(i), [](ChooseUsernameWidget* card) { card->accept(); });
        d->listLayout->addWidget(button);
        d->listLayout->addSpacing(dpiScaledY(8));
    }
    // Resizes the scrolled content to its new buttons, which must be in the layout by then.
    list->adjustSize();
}

QSize ChooseUsernameLoginWidget::sizeHint() const
{
    // As wide as the sign-up card; tall enough for every nickname up to what the window allows.
    const QSize content = ChooseUsernameWidget::sizeHint();
    // Three nicknames at a scale of 1 make the list 20 + 3 * (37 + 8) = 155 high, which is added
    // to the base hint; the gap after the last button counts too.
    QWidget* list = d->listLayout->parentWidget();
    const int height = content.height() + list->sizeHint().height();
    return QSize(dpiScaledX(kCardWidth), height);
}

void ChooseUsernameLoginWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    ChooseUsernameWidget::changeEvent(event);
}

ChooseUsernameSignUpWidgetPrivate::ChooseUsernameSignUpWidgetPrivate(
    ChooseUsernameSignUpWidget* q, SignUpMethod method)
    : method(method)
    , q(q)
{
}

void ChooseUsernameSignUpWidgetPrivate::retranslate()
{
    struct Texts
    {
        const char* title;
        const char* subtitle;
        const char* differentAccount;
        const char* limit;
    };
    // Rows are picked by the numeric value of SignUpMethod, so their order must follow the enum: 0
    // is Google, 1 Facebook, 2 Apple, 3 the phone number and 4 the email. A new method needs a row
    // at its own position. The macros only mark the strings for the translation tools; the lookup
    // happens at each call, which lets a language change take effect.
    static const Texts texts[] = {
        { QT_TRANSLATE_NOOP("General", "You have nicknames linked to this Google account"),
            QT_TRANSLATE_NOOP("General",
                "Login with an existing nickname below or continue by creating an additional account using "
                "this "
                "Google account."),
            QT_TRANSLATE_NOOP("General", "USE A DIFFERENT GOOGLE ACCOUNT"),
            QT_TRANSLATE_NOOP("General",
                "You\u2019ve reached the maximum number (%1) of accounts you can create using this Google "
                "account:") },
        { QT_TRANSLATE_NOOP("General", "You have nicknames linked to this Facebook account"),
            QT_TRANSLATE_NOOP("General",
                "Login with an existing nickname below or continue by creating an additional account using "
                "this "
                "Facebook account."),
            QT_TRANSLATE_NOOP("General", "USE A DIFFERENT FACEBOOK ACCOUNT"),
            QT_TRANSLATE_NOOP("General",
                "You\u2019ve reached the maximum number (%1) of accounts you can create using this Facebook "
                "account:") },
        { QT_TRANSLATE_NOOP("General", "You have nicknames linked to this Apple account"),
            QT_TRANSLATE_NOOP("General",
                "Login with an existing nickname below or continue by creating an additional account using "
                "this "
                "Apple account."),
            QT_TRANSLATE_NOOP("General", "USE A DIFFERENT APPLE ACCOUNT"),
            QT_TRANSLATE_NOOP("General",
                "You\u2019ve reached the maximum number (%1) of accounts you can create using this Apple "
                "account:") },
        { QT_TRANSLATE_NOOP("General", "You have nicknames linked to this phone number"),
            QT_TRANSLATE_NOOP("General",
                "Login with an existing nickname below or continue by creating an additional account using "
                "this "
                "phone number."),
            QT_TRANSLATE_NOOP("General", "USE A DIFFERENT PHONE NUMBER"),
            QT_TRANSLATE_NOOP("General",
                "You\u2019ve reached the maximum number (%1) of accounts you can create using this phone "
                "number:") },
        { QT_TRANSLATE_NOOP("General", "You have nicknames linked to this email"),
            QT_TRANSLATE_NOOP("General",
                "Login with an existing nickname below or continue by creating an additional account using "
                "this "
                "email."),
            QT_TRANSLATE_NOOP("General", "USE A DIFFERENT EMAIL"),
            QT_TRANSLATE_NOOP("General",
                "You\u2019ve reached the maximum number (%1) of accounts you can create using this email:") },
    };
    // A method outside the table, such as 5 or a negative value, must not index it and gets empty
    // texts instead.
    const bool known = method >= 0 && method < int(std::size(texts));
    // A pointer to member selects the column, so text(&Texts::title) with method 1 reads the
    // Facebook title.
    const auto text = [&](const char* Texts::*column) {
        return known ? QCoreApplication::translate("General", texts[method].*column) : QString();
    };

    cancelButton->setText(QCoreApplication::translate("General", "Cancel").toUpper());
    if (canCreateAccount) {
        title->setText(text(&Texts::title));
        subtitle->setText(text(&Texts::subtitle));
        // Upper case is applied after translation, so the button is in capitals however the
        // translated entry is written.
        createButton->setText(QCoreApplication::translate("General", "CREATE ADDITIONAL ACCOUNT").toUpper());
    } else {
        title->setText(QCoreApplication::translate("General", "Maximum accounts reached"));
        subtitle->setText(QCoreApplication::translate("General", "Select a nickname to log in with:"));
        createButton->setText(text(&Texts::differentAccount));
        // The stated maximum is simply the number of nicknames listed: with five of them, %1
        // becomes the result of localNumberText(5). An unknown method skips arg, because
        // QString::arg warns when the string has no place marker.
        limitText->setText(known ? text(&Texts::limit).arg(core::localNumberText(nicknameCount)) : QString());
    }
}

// One button has two meanings. Below the limit it emits accepted and then accepts the card; at the
// limit its text offers a different account, and the click rejects the card instead.
void ChooseUsernameSignUpWidgetPrivate::onCreateClicked()
{
    if (q->isFinished())
        return;
    if (!canCreateAccount) {
        q->reject();
        return;
    }
    // A slot on accepted may delete the card, so afterwards it is reached only through the guard.
    QPointer<ChooseUsernameSignUpWidget> guarded(q);
    emit q->accepted();
    if (guarded)
        guarded->accept();
}

ChooseUsernameSignUpWidget::ChooseUsernameSignUpWidget(SignUpMethod method)
    : d(std::make_unique<ChooseUsernameSignUpWidgetPrivate>(this, method))
{
    d->closeButton = makeChooserCloseButton(this);
    d->title = makeChooserText(this, robotoMediumFontPx(dpiScaledY(18)), Qt::black);
    d->title->setAccessibleName(QStringLiteral("Existing Nickname List"));
    d->title->setAccessibleDescription(QStringLiteral("Existing Nickname List"));

    // The text sits in a container of its own, so that hiding the container also takes away the 10
    // units of space below the text.
    d->limitContainer = new QWidget(this);
    d->limitText = makeChooserText(d->limitContainer, robotoNormalFontPx(dpiScaledY(14)), Qt::black);
    auto* limitRow = new QHBoxLayout(d->limitContainer);
    limitRow->setContentsMargins(0, 0, 0, dpiScaledY(10));
    limitRow->setSpacing(0);
    limitRow->addWidget(d->limitText, 0, Qt::AlignVCenter);

    d->accountText = makeChooserText(this, robotoNormalFontPx(dpiScaledY(14)), blackAlpha140());
    d->subtitle = makeChooserText(this, robotoNormalFontPx(dpiScaledY(14)), Qt::black);

    d->listContainer = new QWidget;
    static const char* const icons[] = { ":/resources/images/common/login_with_google",
        ":/resources/images/common/login_with_facebook", ":/resources/images/common/login_with_apple" };
    // There are pictures for methods 0 to 2 only; phone number and email get no icon, which is why
    // the layout code and setAccountRowVisible test the pointer.
    if (method >= 0 && method < int(std::size(icons)))
        d->providerIcon = new diduda::MultiStateImageWidget(QString::fromLatin1(icons[method]), this);

    // Draws neither background nor border and takes the fill colours of the nickname buttons as
    // its text colours.
    const auto makeTextButton = [this](const QString& accessible) {
        auto* button = new diduda::FlatButton(this);
        button->setFocusPolicy(Qt::TabFocus);
        button->setBorderRadius(dpiScaledY(37) / 2);
        button->setFixedHeight(dpiScaledY(14));
        button->setAnimationDuration(0);
        button->setContentAlignment(Qt::AlignCenter);
        button->setBackgroundVisible(false);
        button->setBorderVisible(false);
        button->setTextColors(ui::style::primaryButtonBackgroundColors());
        button->setFont(robotoBoldFontPx(dpiScaledY(13)));
        button->setCursor(Qt::PointingHandCursor);
        button->setTextContentsMargins(QMargins());
        button->setAccessibleName(accessible);
        button->setAccessibleDescription(accessible);
        return button;
    };
    d->cancelButton = makeTextButton(QStringLiteral("Cancel (Button)"));
    d->createButton = makeTextButton(QStringLiteral("Create Additional Account (Button)"));
    connect(d->cancelButton, &diduda::FlatButton::clicked, this, &ChooseUsernameSignUpWidget::reject);
    connect(d->createButton, &diduda::FlatButton::clicked, d.get(),
        &ChooseUsernameSignUpWidgetPrivate::onCreateClicked);

    d->scrollArea = makeChooserScrollArea(this, d->listContainer);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(36, 11, 11, 33)));
    layout->setSpacing(0);
    layout->addWidget(d->closeButton, 0, Qt::AlignRight);
    layout->addSpacing(dpiScaledY(2));
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 18, 0)));
    inner->setSpacing(0);
    inner->addWidget(d->title, 0, Qt::AlignHCenter);
    inner->addSpacing(dpiScaledY(10));
    inner->addWidget(d->limitContainer, 0, Qt::AlignHCenter);
    auto* accountRow = new QHBoxLayout;
    accountRow->setContentsMargins(0, 0, 0, 0);
    accountRow->setSpacing(dpiScaledX(8));
    // Stretches on both sides keep the icon and the text together in the middle.
    accountRow->addStretch();
    if (d->providerIcon)
        accountRow->addWidget(d->providerIcon, 0, Qt::AlignVCenter);
    accountRow->addWidget(d->accountText, 0, Qt::AlignVCenter);
    accountRow->addStretch();
    inner->addLayout(accountRow);
    inner->addSpacing(dpiScaledY(17));
    inner->addWidget(d->subtitle, 0, Qt::AlignHCenter);
    inner->addStretch();
    inner->addWidget(d->scrollArea);
    inner->addStretch();
    auto* bottomRow = new QHBoxLayout;
    bottomRow->setContentsMargins(0, dpiScaledY(8), 0, 0);
    bottomRow->setSpacing(0);
    bottomRow->addWidget(d->cancelButton);
    bottomRow->addStretch();
    bottomRow->addWidget(d->createButton);
    inner->addLayout(bottomRow);
    layout->addLayout(inner);

    d->listLayout = new QVBoxLayout(d->listContainer);
    d->listLayout->setContentsMargins(0, 0, 0, 0);

    d->retranslate();
    // The limit text starts hidden; setCanCreateAccount(false) is what shows it.
    d->limitContainer->hide();
}

ChooseUsernameSignUpWidget::~ChooseUsernameSignUpWidget() = default;

void ChooseUsernameSignUpWidget::setUsernames(const QStringList& usernames)
{
    for (int i = 0; i < usernames.size(); ++i) {
        auto* button = makeNicknameButton(
            this, d->listContainer, i, usernames.at(i), [](ChooseUsernameWidget* card) { card->reject(); });
        // Inside the card 458 - 36 - 11 - 18 = 393 unscaled units are left, so a width of 302
        // leaves room on both sides of the centred button.
        button->setFixedWidth(dpiScaledX(302));
        d->listLayout->addWidget(button, 0, Qt::AlignHCenter);
    }
    d->listContainer->adjustSize();
    // Stored before the calls below, as retranslate puts it into the limit text and the size hint
    // counts rows with it. Because the text is renewed here, setCanCreateAccount may be called
    // before or after this method.
    d->nicknameCount = usernames.size();
    if (!d->canCreateAccount)
        d->retranslate();
    resize(minimumSizeHint());
}

void ChooseUsernameSignUpWidget::setAccountText(const QString& text)
{
    d->accountText->setText(text);
}

void ChooseUsernameSignUpWidget::setAccountRowVisible(bool visible)
{
    if (d->providerIcon)
        d->providerIcon->setVisible(visible);
    d->accountText->setVisible(visible);
}

void ChooseUsernameSignUpWidget::setCanCreateAccount(bool canCreate)
{
    // Set before retranslate, which picks its texts by this flag, so title, subtitle and create
    // button change together with the limit row.
    d->canCreateAccount = canCreate;
    d->retranslate();
    d->limitContainer->setVisible(!canCreate);
}

QSize ChooseUsernameSignUpWidget::sizeHint() const
{
    const int n = d->nicknameCount;
    // Three nicknames at a scale of 1 give 2 * 8 + 3 * 37 + 240 = 367 in height; an empty list
    // gives -8 + 0 + 240 = 232.
    return QSize(dpiScaledX(kCardWidth), (n - 1) * dpiScaledY(8) + n * dpiScaledY(37) + dpiScaledY(240));
}

QSize ChooseUsernameSignUpWidget::minimumSizeHint() const
{
    // Equal to the full hint, so a layout that respects minimum sizes does not squeeze the card
    // below it; setUsernames resizes the card to this value.
    return sizeHint();
}

void ChooseUsernameSignUpWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    ChooseUsernameWidget::changeEvent(event);
}

} // namespace ui::auth
