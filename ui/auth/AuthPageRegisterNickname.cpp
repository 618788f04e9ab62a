#include "ui/auth/AuthPageRegisterNickname.h"
#include "ui/auth/AuthPageRegisterNickname_p.h"

#include "diduda/CheckBox.h"
#include "diduda/ComboBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/animation/AnimationPlayer.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/AuthCheckmark.h"
#include "ui/auth/ErrorPopupWidget.h"
#include "ui/auth/RulesWidget.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace ui::auth {

namespace {

const char* const kNicknameRuleOpen = ":/resources/images/common/login_circle_check.svg";
const char* const kNicknameRuleMet = ":/resources/images/common/login_circle_check_ok.svg";
// Far enough down to leave the 36-pixel box: no arrow while there is nothing to choose.
constexpr int kHiddenArrowOffsetY = 100;
constexpr int kArrowOffsetX = -4;

QString linkAnchor(const char* href)
{
    return QStringLiteral(
        "<a href=\"%1\" style=\"text-decoration: underline; color: rgba(255, 255, 255, .75);\">")
        .arg(QLatin1String(href));
}

diduda::CheckBox* consentBox(QWidget* parent, const char* accessibleName)
{
    using namespace ui::helpers;
    auto* box = new diduda::CheckBox(parent);
    // A tick box rather than the library's default switch; its label is a separate rich text.
    box->setIndicator(new AuthCheckmark);
    box->setWordWrap(true);
    box->setFixedWidth(dpiScaledX(20));
    // The box has no text of its own: all of its 20 px go to the tick box.
    box->setSpacing(0);
    box->setMinimumHeight(dpiScaledY(18));
    box->setMaximumHeight(dpiScaledY(36));
    box->setFont(robotoNormalFontPt(12));
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    box->setIndicatorAlignment(Qt::AlignTop);
    box->setContentsMargins(dpiScaledMargins(QMargins(0, 1, 0, 0)));
    box->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and ticked with Space: a sign-up needs no mouse.
    box->setFocusPolicy(Qt::TabFocus);
    box->setAccessibleName(QString::fromLatin1(accessibleName));
    box->setAccessibleDescription(QString::fromLatin1(accessibleName));
    return box;
}

QLabel* consentLabel(QWidget* parent)
{
    using namespace ui::helpers;
    auto* label = new QLabel(parent);
    label->setContextMenuPolicy(Qt::NoContextMenu);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft);
    label->setFont(robotoMediumFontPx(dpiScaledY(12)));
    label->setFixedWidth(dpiScaledX(265));
    QPalette palette = label->palette();
    const QColor soft(255, 255, 255, 191);
    palette.setColor(QPalette::WindowText, soft);
    palette.setColor(QPalette::Active, QPalette::Link, soft);
    label->setPalette(palette);
    return label;
}

QHBoxLayout* consentRow(diduda::CheckBox* box, QLabel* label)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(box, 0, Qt::AlignTop);
    row->addSpacing(ui::helpers::dpiScaledX(13));
    row->addWidget(label, 0, Qt::AlignTop);
    row->addStretch();
    return row;
}

} // namespace

AuthPageRegisterNicknamePrivate::~AuthPageRegisterNicknamePrivate()
{
    // The handle has no parent; its bubble is a child of the page, which is still there.
    if (errorPopup)
        delete errorPopup.data();
}

AuthPageRegisterNickname::AuthPageRegisterNickname(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPageRegisterNicknamePrivate>())
{
    using namespace ui::helpers;
    d->q = this;

    d->backButton = helpers::makeBackButton(this);
    connect(d->backButton, &diduda::FlatButton::clicked, this, &AuthPageRegisterNickname::backRequested);

    d->header = new diduda::PlainText(this);
    d->header->setFont(robotoMediumFontPx(dpiScaledY(29)));
    d->header->setTextColor(Qt::white);
    d->header->setAccessibleName(QStringLiteral("Sign up (Header)"));
    d->header->setAccessibleDescription(QStringLiteral("Sign up (Header)"));

    d->nextButton = new diduda::FlatButton(this);
    d->nextButton->setFocusPolicy(Qt::TabFocus);
    d->nextButton->setObjectName(QStringLiteral("NicknameSignUp_NextButton"));
    d->nextButton->setFont(robotoNormalFontPx(dpiScaledY(15)));
    d->nextButton->setFixedHeight(dpiScaledY(37));
    d->nextButton->setBorderVisible(false);
    d->nextButton->setBorderRadius(dpiScaledXF(18));
    d->nextButton->setBackgroundColors(helpers::authPrimaryButtonBackgroundColors());
    d->nextButton->setTextColors(helpers::authPrimaryButtonTextColors());
    d->nextButton->setAnimationDuration(0);
    d->nextButton->setCursor(Qt::PointingHandCursor);
    d->nextButton->setFixedWidth(dpiScaledX(302));
    d->nextButton->setEnabled(false);
    d->nextButton->setAccessibleName(QStringLiteral("Next (Button)"));
    d->nextButton->setAccessibleDescription(QStringLiteral("Next (Button)"));
    connect(d->nextButton, &diduda::FlatButton::clicked, this, [this] { emit accepted(nickname()); });

    d->nicknameBox = new diduda::ComboBox(this);
    d->nicknameBox->setObjectName(QStringLiteral("NicknameSignUp_NicknameBox"));
    d->nicknameBox->setFixedSize(dpiScaledX(302), dpiScaledY(36));
    d->nicknameBox->setEditFont(helpers::authFieldFont());
    d->nicknameBox->setFont(helpers::authFieldFont());
    d->nicknameBox->setItemPadding(dpiScaledY(9));
    d->nicknameBox->setEditable(true);
    d->nicknameBox->setBackgroundColors(
        helpers::authFieldBackgroundColors(), helpers::authFieldFocusedBackgroundColors());
    d->nicknameBox->setEditTextColors(helpers::authFieldTextColors());
    d->nicknameBox->setPlaceholderColors(helpers::authFieldPlaceholderColors());
    d->nicknameBox->setEditContentsMargins(dpiScaledMargins(QMargins(10, 0, 0, 0)));
    d->nicknameBox->setEditAlignment(Qt::AlignLeft);
    d->nicknameBox->setEditFixedWidth(dpiScaledX(218));
    d->nicknameBox->setAnimationDuration(60);
    d->nicknameBox->setArrowOffset(dpiScaledX(kArrowOffsetX), 0);
    d->nicknameBox->setPopupRadius(dpiScaledX(4));
    d->nicknameBox->setPopupLimitedToWindow(true);
    d->nicknameBox->setPopupBorderVisible(false);
    // Takes no focus: typing goes on in the field while the list is open.
    d->nicknameBox->setPopupAsToolTip(true);
    d->nicknameBox->setAccessibleName(QStringLiteral("Nickname Auto Suggestion (Dropdown)"));
    d->nicknameBox->setAccessibleDescription(QStringLiteral("Nickname Auto Suggestion (Dropdown)"));
    d->nicknameBox->setEditAccessibleName(QStringLiteral("Nickname Text Box"));
    d->nicknameBox->setEditAccessibleDescription(QStringLiteral("Nickname Text Box"));
    d->applyBorderColors();
    connect(d->nicknameBox, &diduda::ComboBox::editTextChanged, d.get(),
        &AuthPageRegisterNicknamePrivate::nicknameEdited);
    connect(
        d->nicknameBox, &diduda::ComboBox::currentIndexChanged, d.get(),
        [this](int index) {
            if (index >= 0)
                d->nicknameEdited();
        },
        Qt::QueuedConnection);
    connect(d->nicknameBox, &diduda::ComboBox::returnPressed, this, [this] {
        if (d->nextButton->isEnabled())
            emit accepted(nickname());
    });
    d->hideArrow(true);

    d->rules = new RulesWidget(this);

    d->spinner = new diduda::animation::AnimationPlayer(dpiScaledSize(QSize(28, 28)), this);
    d->busyLabel = new diduda::PlainText(this);
    d->busyLabel->setObjectName(QStringLiteral("NicknameSignUp_BusyLabel"));
    d->busyLabel->setFont(robotoNormalFontPx(dpiScaledY(16)));
    d->busyLabel->setTextColor(Qt::white);

    d->agreements = new QWidget(this);
    d->agreements->setObjectName(QStringLiteral("NicknameSignUp_Agreements"));
    d->ageBox = consentBox(d->agreements, "Age accepted (Checkbox)");
    d->notificationsBox = consentBox(d->agreements, "Notifications accepted (Checkbox)");
    connect(d->ageBox, &diduda::CheckBox::clicked, this, &AuthPageRegisterNickname::ageAcceptedChanged);
    d->ageLabel = consentLabel(d->agreements);
    d->ageLabel->setObjectName(QStringLiteral("NicknameSignUp_AgeLabel"));
    d->ageLabel->setTextFormat(Qt::RichText);
    d->notificationsLabel = consentLabel(d->agreements);
    d->notificationsLabel->setObjectName(QStringLiteral("NicknameSignUp_NotificationsLabel"));
    d->notificationsLabel->setTextFormat(Qt::PlainText);
    connect(d->ageLabel, &QLabel::linkActivated, d.get(), &AuthPageRegisterNicknamePrivate::linkActivated);

    d->retranslate();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpiScaledMargins(QMargins(24, 28, 24, 28)));
    layout->setSpacing(0);
    layout->addWidget(d->backButton, 0, Qt::AlignLeft);
    layout->addSpacing(dpiScaledY(6));
    layout->addWidget(d->header, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(40));
    layout->addWidget(d->nicknameBox, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(15));
    layout->addWidget(d->rules, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledY(20));
    layout->addWidget(d->agreements, 0, Qt::AlignHCenter);
    layout->addWidget(d->nextButton, 0, Qt::AlignHCenter);
    // The 40 px above the busy row belong to it: with the agreements shown the column only fits the
    // 500 px window while the row is hidden.
    d->busyRow = new QWidget(this);
    d->busyRow->setObjectName(QStringLiteral("NicknameSignUp_BusyRow"));
    auto* busyRow = new QHBoxLayout(d->busyRow);
    busyRow->setContentsMargins(dpiScaledMargins(QMargins(0, 40, 0, 0)));
    busyRow->setSpacing(0);
    busyRow->addStretch();
    busyRow->addWidget(d->spinner, 0, Qt::AlignVCenter);
    busyRow->addSpacing(dpiScaledX(9));
    busyRow->addWidget(d->busyLabel, 0, Qt::AlignVCenter);
    busyRow->addStretch();
    layout->addWidget(d->busyRow);
    layout->addStretch();

    auto* agreementsLayout = new QVBoxLayout(d->agreements);
    agreementsLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 20)));
    agreementsLayout->setSpacing(0);
    agreementsLayout->addLayout(consentRow(d->ageBox, d->ageLabel));
    agreementsLayout->addSpacing(dpiScaledY(13));
    agreementsLayout->addLayout(consentRow(d->notificationsBox, d->notificationsLabel));

    d->validTick = new ui::widgets::SvgImage(QStringLiteral(":/resources/images/common/auth_input_valid.svg"),
        dpiScaledSize(QSize(10, 8)), d->nicknameBox);
    d->validTick->setObjectName(QStringLiteral("NicknameSignUp_ValidTick"));
    d->validTick->setAccessibleName(QStringLiteral("Nickname Validation (Failure)"));
    d->validTick->setAccessibleDescription(QStringLiteral("Nickname Validation (Failure)"));
    d->validTick->hide();

    // The page hands its focus to the nickname box (focusInEvent). Not as a focus proxy: Tab
    // from the page's last control would then land on the page, that is in the box again, and
    // never reach Back and Next.

    // Not busy until told: no spinner, no busy line.
    d->busyRow->hide();

    // The window exists only once the page sits in it.
    QTimer::singleShot(0, d.get(), [this] {
        QWindow* window = this->window()->windowHandle();
        if (!window)
            return;
        const auto closeList = [this] { d->nicknameBox->hidePopup(); };
        connect(window, &QWindow::xChanged, d.get(), closeList);
        connect(window, &QWindow::yChanged, d.get(), closeList);
    });
    connect(qApp, &QGuiApplication::applicationStateChanged, d.get(), [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && d->nicknameBox->isPopupVisible())
            d->nicknameBox->hidePopup();
    });
}

AuthPageRegisterNickname::~AuthPageRegisterNickname() = default;

QString AuthPageRegisterNickname::nickname() const
{
    return d->nicknameBox->currentText();
}

bool AuthPageRegisterNickname::isAgeAccepted() const
{
    return d->ageBox->isChecked() || !d->ageBox->isVisible();
}

bool AuthPageRegisterNickname::isNotificationsAccepted() const
{
    return d->notificationsBox->isChecked() || !d->notificationsBox->isVisible();
}

void AuthPageRegisterNickname::setNextEnabled(bool enabled)
{
    d->nextButton->setEnabled(enabled);
}

void AuthPageRegisterNickname::setNicknameAvailable(bool available)
{
    d->validTick->setVisible(available);
    if (available)
        d->validTick->raise();
}

void AuthPageRegisterNickname::setAgreementsVisible(bool visible)
{
    d->agreements->setVisible(visible);
}

void AuthPageRegisterNickname::setNicknameMaxLength(int length)
{
    d->nicknameBox->lineEdit()->setMaxLength(length);
}

void AuthPageRegisterNickname::setSuggestions(const QStringList& suggestions)
{
    // Only the list changes: what the user typed stays.
    d->nicknameBox->clearItems();
    for (const QString& suggestion : suggestions)
        d->nicknameBox->addItem(suggestion, suggestion, suggestion);
    if (suggestions.isEmpty())
        d->nicknameBox->hidePopup();
    else if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        d->nicknameBox->showPopup();
    d->hideArrow(suggestions.isEmpty());
}

void AuthPageRegisterNickname::setSigningUp(bool busy)
{
    d->busyRow->setVisible(busy);
    d->nicknameBox->setEnabled(!busy);
    d->ageBox->setEnabled(!busy);
    d->notificationsBox->setEnabled(!busy);
    if (busy) {
        d->nextButton->setEnabled(false);
        d->nextButton->hide();
        return;
    }
    d->nextButton->show();
    // The controller checks the nickname again and decides about Next.
    emit nicknameChanged(nickname());
}

void AuthPageRegisterNickname::setLengthRuleValid(bool valid)
{
    d->rules->setLengthIcon(QString::fromLatin1(valid ? kNicknameRuleMet : kNicknameRuleOpen));
}

void AuthPageRegisterNickname::setCharactersRuleValid(bool valid)
{
    d->rules->setCharactersIcon(QString::fromLatin1(valid ? kNicknameRuleMet : kNicknameRuleOpen));
}

void AuthPageRegisterNickname::setSpinnerAnimation(std::shared_ptr<diduda::animation::Animation> animation)
{
    d->spinner->setAnimation(std::move(animation));
}

void AuthPageRegisterNickname::showError(const QString& message)
{
    using namespace ui::helpers;
    d->hideErrorPopup();
    d->errorPopup = new ErrorPopupWidget(this);
    // Text of the service: the bubble shows it as it came.
    d->errorPopup->setText(message);
    d->errorPopup->setRadius(dpiScaledXF(4));
    const QRect box(d->nicknameBox->mapTo(this, QPoint(0, 0)), d->nicknameBox->size());
    d->errorPopup->showAt(QPoint(box.center().x(), box.top() - dpiScaledY(4)));
    connect(d->errorPopup.data(), &QObject::destroyed, d.get(), [this] { d->nicknameBox->hidePopup(); });
}

void AuthPageRegisterNickname::markNicknameInvalid()
{
    if (d->errorFlag)
        return;
    d->errorFlag = true;
    d->applyBorderColors();
}

void AuthPageRegisterNickname::reset()
{
    d->nicknameBox->clearItems();
    // A new sign-up: the nickname of an earlier one, taken by now, would open the page marked taken.
    d->nicknameBox->clearEditText();
    d->ageBox->setChecked(false);
    d->notificationsBox->setChecked(false);
    setLengthRuleValid(false);
    setCharactersRuleValid(false);
    d->hideErrorPopup();
    d->hideArrow(true);
    if (d->errorFlag) {
        d->errorFlag = false;
        d->applyBorderColors();
    }
}

void AuthPageRegisterNicknamePrivate::hideErrorPopup()
{
    if (!errorPopup)
        return;
    errorPopup->hide();
    errorPopup->deleteLater();
    errorPopup.clear();
}

void AuthPageRegisterNicknamePrivate::nicknameEdited()
{
    hideErrorPopup();
    if (errorFlag) {
        errorFlag = false;
        applyBorderColors();
    }
    emit q->nicknameChanged(nicknameBox->currentText());
}

void AuthPageRegisterNicknamePrivate::applyBorderColors()
{
    if (errorFlag)
        nicknameBox->setBorderColors(
            helpers::authFieldErrorBorderColors(), helpers::authFieldErrorFocusedBorderColors());
    else
        nicknameBox->setBorderColors(
            helpers::authFieldBorderColors(), helpers::authFieldFocusedBorderColors());
}

void AuthPageRegisterNicknamePrivate::linkActivated(const QString& link)
{
    if (link == QLatin1String("show_privacy"))
        emit q->privacyRequested();
    else if (link == QLatin1String("show_terms"))
        emit q->termsRequested();
}

void AuthPageRegisterNicknamePrivate::hideArrow(bool hidden)
{
    nicknameBox->setArrowOffset(
        ui::helpers::dpiScaledX(kArrowOffsetX), hidden ? ui::helpers::dpiScaledY(kHiddenArrowOffsetY) : 0);
    nicknameBox->repaint();
}

void AuthPageRegisterNicknamePrivate::retranslate()
{
    header->setText(QCoreApplication::translate("General", "Sign Up"));
    nicknameBox->setPlaceholderText(QCoreApplication::translate("General", "Choose a nickname"));
    rules->setTexts(QCoreApplication::translate("General", "Your nickname must have"),
        QCoreApplication::translate("General", "5-30 characters"),
        QCoreApplication::translate(
            "General", "Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores"));
    nextButton->setText(QCoreApplication::translate("Report", "Next"));
    busyLabel->setText(QCoreApplication::translate("General", "Signing Up..."));
    // All four placeholders at once, so an anchor never takes part in the next substitution.
    ageLabel->setText(QCoreApplication::translate(
        "General", "I am over the age of 18 and accept Brevont's %1Terms of Service%2 and %3Privacy Policy%4")
                          .arg(linkAnchor("show_terms"), QStringLiteral("</a>"), linkAnchor("show_privacy"),
                              QStringLiteral("</a>")));
    notificationsLabel->setText(QCoreApplication::translate("General",
        "I would like to receive updates about products & services, exclusive offers, events, and promotions "
        "from Brevont"));
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
}

void AuthPageRegisterNickname::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

void AuthPageRegisterNickname::mouseReleaseEvent(QMouseEvent* event)
{
    d->nicknameBox->hidePopup();
    QWidget::mouseReleaseEvent(event);
}

void AuthPageRegisterNickname::focusInEvent(QFocusEvent* event)
{
    d->nicknameBox->setFocus(event->reason());
}

void AuthPageRegisterNickname::showEvent(QShowEvent* event)
{
    d->validTick->move(d->nicknameBox->width() - ui::helpers::dpiScaledX(24), ui::helpers::dpiScaledY(15));
    QWidget::showEvent(event);
}

} // namespace ui::auth
