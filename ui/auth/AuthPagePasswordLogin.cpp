#include "ui/auth/AuthPagePasswordLogin.h"

#include "diduda/CheckBox.h"
#include "diduda/FlatButton.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"
#include "diduda/base/Presets.h"
#include "duzi/display/Fonts.h"
#include "ui/auth/AuthPagePasswordLogin_p.h"
#include "ui/auth/helpers/AuthButton.h"
#include "ui/auth/helpers/AuthStyle.h"
#include "ui/controls/NicknameComboBox.h"
#include "ui/helpers/Dpi.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace ui::auth {

using brevont::domain::UserLoginParams;
using ui::helpers::dpiScaledMargins;
using ui::helpers::dpiScaledSize;
using ui::helpers::dpiScaledX;
using ui::helpers::dpiScaledXF;
using ui::helpers::dpiScaledY;

namespace {

QString clearUserListText()
{
    return QCoreApplication::translate("Authentication", "Clear User List");
}

} // namespace

AuthPagePasswordLoginPrivate::AuthPagePasswordLoginPrivate(AuthPagePasswordLogin* q)
    : QObject(q)
    , q(q)
{
}

void AuthPagePasswordLoginPrivate::build()
{
    title = new diduda::PlainText(q);
    title->setFont(robotoMediumFontPx(dpiScaledY(29)));
    title->setTextColor(Qt::white);

    backButton = helpers::makeBackButton(q);

    nicknameBox = new ui::controls::NicknameComboBox(q);
    nicknameBox->setMinimumSize(dpiScaledSize(QSize(302, 36)));
    nicknameBox->setMaximumSize(dpiScaledSize(QSize(456, 36)));
    nicknameBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    nicknameBox->setFont(helpers::authFieldFont());
    nicknameBox->setItemPadding(dpiScaledY(9));
    nicknameBox->setEditable(true);
    nicknameBox->setEditFont(helpers::authFieldFont());
    nicknameBox->setPlaceholderText(QCoreApplication::translate("Authentication", "Nickname"));
    nicknameBox->setBorderColors(helpers::authFieldBorderColors(), helpers::authFieldFocusedBorderColors());
    nicknameBox->setBackgroundColors(
        helpers::authFieldBackgroundColors(), helpers::authFieldFocusedBackgroundColors());
    nicknameBox->setTextColors(helpers::authFieldTextColors());
    nicknameBox->setEditTextColors(helpers::authFieldTextColors());
    nicknameBox->setPlaceholderColors(helpers::authFieldPlaceholderColors());
    nicknameBox->setEditContentsMargins(QMargins(dpiScaledX(10), 0, 0, 0));
    nicknameBox->setEditAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nicknameBox->setEditFixedWidth(dpiScaledX(218));
    nicknameBox->setAnimationDuration(60);
    nicknameBox->setArrowOffset(dpiScaledX(-4), 0);
    nicknameBox->setPopupRadius(dpiScaledX(4));
    nicknameBox->setPopupLimitedToWindow(true);
    nicknameBox->setAccessibleName(QStringLiteral("Nickname List Dropdown"));
    nicknameBox->setAccessibleDescription(QStringLiteral("Nickname List Dropdown"));
    nicknameBox->setEditAccessibleName(QStringLiteral("Nickname Input Field"));
    nicknameBox->setEditAccessibleDescription(QStringLiteral("Nickname Input Field"));

    passwordEdit = new diduda::LineEdit(q);
    passwordEdit->setObjectName(QStringLiteral("LoginPasswordLineEdit"));
    passwordEdit->setMinimumSize(dpiScaledSize(QSize(302, 36)));
    passwordEdit->setMaximumSize(dpiScaledSize(QSize(456, 36)));
    passwordEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    passwordEdit->setFont(helpers::authFieldFont());
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setPlaceholderText(QCoreApplication::translate("Authentication", "Password"));
    passwordEdit->setBorderRadius(dpiScaledX(3));
    passwordEdit->setContentsMargins(dpiScaledX(5), 0, 0, 0);
    passwordEdit->setBorderColors(helpers::authFieldBorderColors());
    passwordEdit->setFocusedBorderColors(helpers::authFieldFocusedBorderColors());
    passwordEdit->setBackgroundColors(helpers::authFieldBackgroundColors());
    passwordEdit->setFocusedBackgroundColors(helpers::authFieldFocusedBackgroundColors());
    passwordEdit->setTextColors(helpers::authFieldTextColors());
    passwordEdit->setPlaceholderColors(helpers::authFieldPlaceholderColors());
    passwordEdit->setAccessibleName(QStringLiteral("Password Field"));
    passwordEdit->setAccessibleDescription(QStringLiteral("Password Field"));
    QPalette palette = passwordEdit->palette();
    palette.setColor(QPalette::Highlight, diduda::selectionHighlightColor());
    palette.setColor(QPalette::HighlightedText, QColor(0, 0, 0, 204));
    passwordEdit->setPalette(palette);

    rememberBox = new diduda::CheckBox(q);
    rememberBox->setObjectName(QStringLiteral("LoginRememberCheckBox"));
    rememberBox->setText(QCoreApplication::translate("Authentication", "Remember me"));
    rememberBox->setFocusPolicy(Qt::TabFocus);
    rememberBox->setTextColors(diduda::StateColors(QColor(255, 255, 255, 178)));
    rememberBox->setChecked(true);
    rememberBox->setCursor(Qt::PointingHandCursor);
    rememberBox->setAccessibleName(QStringLiteral("Remember Me (Checkbox)"));
    rememberBox->setAccessibleDescription(QStringLiteral("Remember Me (Checkbox)"));

    resetPasswordButton
        = new diduda::FlatButton(QCoreApplication::translate("Authentication", "Reset password"), q);
    resetPasswordButton->setFocusPolicy(Qt::TabFocus);
    resetPasswordButton->setObjectName(QStringLiteral("LoginResetPasswordButton"));
    resetPasswordButton->setFixedHeight(dpiScaledY(17));
    resetPasswordButton->setBorderRadius(dpiScaledX(8));
    resetPasswordButton->setContentsMargins(dpiScaledMargins(QMargins(12, 0, 12, 0)));
    resetPasswordButton->setBackgroundColors(helpers::authOutlineButtonBackgroundColors());
    resetPasswordButton->setBorderColors(helpers::authOutlineButtonBorderColors());
    resetPasswordButton->setTextColors(helpers::authOutlineButtonTextColors());
    resetPasswordButton->setFont(robotoNormalFontPt(8));
    resetPasswordButton->setCursor(Qt::PointingHandCursor);
    resetPasswordButton->setAccessibleName(QStringLiteral("Reset Password (Link)"));
    resetPasswordButton->setAccessibleDescription(QStringLiteral("Reset Password (Link)"));

    formContainer = new QWidget(q);
    formContainer->setMinimumWidth(dpiScaledX(256));
    formContainer->setMaximumWidth(dpiScaledX(456));
    formContainer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* form = new QVBoxLayout(formContainer);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    form->addWidget(nicknameBox);
    form->addSpacing(dpiScaledY(15));
    form->addWidget(passwordEdit);
    form->addSpacing(dpiScaledY(11));
    auto* options = new QHBoxLayout();
    options->setSpacing(dpiScaledX(14));
    options->setContentsMargins(0, dpiScaledY(2), 0, 0);
    options->addWidget(rememberBox);
    options->addStretch();
    auto* resetColumn = new QVBoxLayout();
    resetColumn->setSpacing(0);
    resetColumn->setContentsMargins(0, dpiScaledY(1), 0, 0);
    resetColumn->addStretch();
    resetColumn->addWidget(resetPasswordButton);
    options->addLayout(resetColumn);
    form->addLayout(options);
    form->addSpacing(dpiScaledY(27));
    form->addStretch();

    loginButton = new diduda::FlatButton(QCoreApplication::translate("Authentication", "Login"), q);
    loginButton->setFocusPolicy(Qt::TabFocus);
    loginButton->setObjectName(QStringLiteral("LoginLoginButton"));
    loginButton->setFont(robotoNormalFontPt(12));
    loginButton->setFixedSize(dpiScaledSize(QSize(302, 37)));
    loginButton->setBorderRadius(dpiScaledX(18));
    loginButton->setEnabled(false);
    loginButton->setCursor(Qt::PointingHandCursor);
    loginButton->setAccessibleName(QStringLiteral("Login (Button)"));
    loginButton->setAccessibleDescription(QStringLiteral("Login (Button)"));
    loginButton->setBackgroundColors(helpers::authPrimaryButtonBackgroundColors());
    loginButton->setBorderColors(helpers::authPrimaryButtonBackgroundColors());
    loginButton->setTextColors(
        diduda::StateColors(QColor("#ffffff"), QColor("#ffffff"), QColor("#ffffff"), QColor("#53A1C3")));

    auto* page = new QVBoxLayout(q);
    page->setContentsMargins(dpiScaledMargins(QMargins(24, 28, 24, 24)));
    page->setSpacing(0);
    page->addWidget(backButton, 0, Qt::AlignLeft);
    page->addSpacing(dpiScaledY(5));
    page->addWidget(title, 0, Qt::AlignHCenter);
    page->addSpacing(dpiScaledY(32));
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(formContainer);
    row->addStretch();
    page->addLayout(row);
    page->addWidget(loginButton, 0, Qt::AlignHCenter);
    page->addStretch();
}

void AuthPagePasswordLoginPrivate::connectAll()
{
    connect(backButton, &diduda::FlatButton::clicked, q, &AuthPagePasswordLogin::backRequested);
    connect(loginButton, &diduda::FlatButton::clicked, this, [this] {
        resetErrorLook();
        requestLogin();
    });

    using ui::controls::NicknameComboBox;
    connect(
        nicknameBox, &NicknameComboBox::currentIndexChanged, this, [this](int index) { fillFromRow(index); });
    connect(nicknameBox, &NicknameComboBox::activated, this, [this](int index) { onRowChosen(index); });
    connect(
        nicknameBox, &NicknameComboBox::editTextChanged, this, [this](const QString& text, bool inserted) {
            updateMatches(text, inserted);
            requestValidation();
        });
    connect(nicknameBox, &NicknameComboBox::showMatchingNicknames, this, [this] {
        updateMatches(nicknameBox->currentText(), false);
        requestValidation();
    });
    connect(nicknameBox, &NicknameComboBox::showAllNicknames, this, [this] { showAllNicknames(); });
    connect(nicknameBox, &diduda::ComboBox::focusLost, this, [this] { resetErrorLook(); });
    connect(nicknameBox, &NicknameComboBox::clicked, this, [this] { resetErrorLook(); });
    connect(nicknameBox, &NicknameComboBox::returnPressed, this, [this] { returnRule(); });

    connect(passwordEdit, &QLineEdit::textChanged, this, [this] {
        requestValidation();
        resetErrorLook();
    });
    connect(passwordEdit, &QLineEdit::returnPressed, this, [this] { returnRule(); });
    connect(passwordEdit, &diduda::LineEdit::mousePressed, this, [this] { resetErrorLook(); });
    connect(passwordEdit, &diduda::LineEdit::focusLost, this, [this] { resetErrorLook(); });

    connect(resetPasswordButton, &diduda::FlatButton::clicked, q,
        &AuthPagePasswordLogin::resetPasswordButtonRequested);

    requestValidation();
    QTimer::singleShot(0, this, [this] { followWindowMoves(); });
}

void AuthPagePasswordLoginPrivate::retranslate()
{
    title->setText(QCoreApplication::translate("General", "Log In"));
    nicknameBox->setPlaceholderText(QCoreApplication::translate("Authentication", "Nickname"));
    passwordEdit->setPlaceholderText(QCoreApplication::translate("Authentication", "Password"));
    rememberBox->setText(QCoreApplication::translate("Authentication", "Remember me"));
    resetPasswordButton->setText(QCoreApplication::translate("Authentication", "Reset password"));
    loginButton->setText(QCoreApplication::translate("Authentication", "Login"));
    backButton->setText(QCoreApplication::translate("Settings", "Back"));
}

void AuthPagePasswordLoginPrivate::requestLogin()
{
    emit q->loginRequested({ nicknameBox->currentText(), passwordEdit->text(), rememberBox->isChecked() });
}

void AuthPagePasswordLoginPrivate::requestValidation()
{
    const QString nickname = nicknameBox->currentText();
    emit q->userInputValidationRequested(nickname, passwordEdit->text());
    if (nickname.isEmpty())
        passwordEdit->clear();
}

void AuthPagePasswordLoginPrivate::returnRule()
{
    if (!passwordEdit->text().isEmpty())
        requestLogin();
    else if (!nicknameBox->currentText().isEmpty())
        passwordEdit->setFocus();
    else
        nicknameBox->setFocus();
}

void AuthPagePasswordLoginPrivate::focusFirstEmptyField()
{
    if (nicknameBox->currentText().isEmpty() && nicknameBox->isVisible())
        nicknameBox->setFocus();
    else if (passwordEdit->text().isEmpty() && passwordEdit->isVisible())
        passwordEdit->setFocus();
    else if (loginButton->isVisible())
        loginButton->setFocus();
}

void AuthPagePasswordLoginPrivate::resetErrorLook()
{
    setInputBorders(false);
    closeErrorPopup();
}

void AuthPagePasswordLoginPrivate::closeErrorPopup()
{
    if (!errorPopup)
        return;
    errorPopup->hide();
    errorPopup->deleteLater();
    errorPopup = nullptr;
}

void AuthPagePasswordLoginPrivate::setInputBorders(bool error)
{
    const diduda::StateColors border
        = error ? helpers::authFieldErrorBorderColors() : helpers::authFieldBorderColors();
    const diduda::StateColors focused
        = error ? helpers::authFieldErrorFocusedBorderColors() : helpers::authFieldFocusedBorderColors();
    nicknameBox->setBorderColors(border, focused);
    passwordEdit->setBorderColors(border);
    passwordEdit->setFocusedBorderColors(focused);
}

void AuthPagePasswordLoginPrivate::closeNicknameList()
{
    nicknameBox->hidePopup();
    nicknameBox->resetListMode();
}

void AuthPagePasswordLoginPrivate::followWindowMoves()
{
    QWindow* window = q->window()->windowHandle();
    if (window == movesOf)
        return;
    if (movesOf)
        disconnect(movesOf, nullptr, this, nullptr);
    movesOf = window;
    if (!window)
        return;
    connect(window, &QWindow::xChanged, this, [this] { closeNicknameList(); });
    connect(window, &QWindow::yChanged, this, [this] { closeNicknameList(); });
}

UserLoginParams AuthPagePasswordLoginPrivate::accountAt(int index) const
{
    const QVariant data = nicknameBox->itemData(index);
    if (!data.canConvert<UserLoginParams>())
        return {};
    return data.value<UserLoginParams>();
}

void AuthPagePasswordLoginPrivate::addAccountRow(const UserLoginParams& account)
{
    nicknameBox->addItem(account.nickname, account.nickname, QVariant::fromValue(account));
}

void AuthPagePasswordLoginPrivate::addClearRow()
{
    nicknameBox->setLastItem(clearUserListText(), clearUserListText(), QVariant());
}

void AuthPagePasswordLoginPrivate::fillFromRow(int index)
{
    if (index == -1)
        return;
    const UserLoginParams account = accountAt(index);
    if (account.rememberPassword)
        passwordEdit->setText(account.password);
    else
        passwordEdit->clear();
    rememberBox->setChecked(true);
    requestValidation();
}

void AuthPagePasswordLoginPrivate::onRowChosen(int index)
{
    if (index == nicknameBox->count() - 1 && nicknameBox->listMode() == 1) {
        nicknameBox->clearEditText();
        emit q->clearCredentialsRequested();
        return;
    }
    const UserLoginParams account = accountAt(index);
    nicknameBox->setEditText(account.nickname);
    nicknameBox->resetListMode();
    if (account.rememberPassword)
        passwordEdit->setText(account.password);
    else
        passwordEdit->clear();
    rememberBox->setChecked(true);
    focusFirstEmptyField();
    requestValidation();
}

void AuthPagePasswordLoginPrivate::showAllNicknames()
{
    for (const UserLoginParams& account : savedCredentials) {
        if (nicknameBox->findData(QVariant::fromValue(account)) == -1)
            addAccountRow(account);
    }
    if (nicknameBox->count() > 0) {
        nicknameBox->removeLastItem();
        addClearRow();
    }
    requestValidation();
    if (nicknameBox->count() < 2)
        closeNicknameList();
    else
        nicknameBox->showPopup();
}

void AuthPagePasswordLoginPrivate::updateMatches(const QString& text, bool inserted)
{
    const bool textWasEmpty = text.isEmpty();
    if (textWasEmpty) {
        nicknameBox->hidePopup();
        nicknameBox->setListMode(1);
        nicknameBox->setCurrentIndex(0);
        nicknameBox->clearEditText();
    }
    nicknameBox->removeLastItem();

    bool completed = false;
    int noted = -1;
    for (const UserLoginParams& account : savedCredentials) {
        const int row = nicknameBox->findData(QVariant::fromValue(account));
        if (account.nickname.startsWith(text, Qt::CaseInsensitive)) {
            if (row == -1)
                addAccountRow(account);
            if (inserted && !completed && text.size() < account.nickname.size()) {
                nicknameBox->setCompletionText(account.nickname);
                completed = true;
                noted = row;
            }
        } else if (row != -1) {
            nicknameBox->removeItem(row);
        }
    }

    fillPasswordFor(nicknameBox->currentText());

    if (nicknameBox->count() < 2 || textWasEmpty) {
        closeNicknameList();
    } else {
        nicknameBox->showPopup();
        if (noted != -1)
            nicknameBox->highlightItem(noted);
    }
    nicknameBox->setListMode(0);
}

void AuthPagePasswordLoginPrivate::fillPasswordFor(const QString& nickname)
{
    for (const UserLoginParams& account : savedCredentials) {
        if (account.nickname != nickname)
            continue;
        if (account.rememberPassword)
            passwordEdit->setText(account.password);
        else
            passwordEdit->clear();
        rememberBox->setChecked(true);
        return;
    }
    if (!savedCredentials.isEmpty())
        passwordEdit->clear();
}

AuthPagePasswordLogin::AuthPagePasswordLogin(QStackedWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AuthPagePasswordLoginPrivate>(this))
{
    // Rows are found by their account, and an account by its nickname whatever the case.
    if (!QMetaType::hasRegisteredComparators<UserLoginParams>())
        QMetaType::registerEqualsComparator<UserLoginParams>();
    d->build();
    // The title has no text until a language is applied: give every text now.
    d->retranslate();
    d->connectAll();
}

AuthPagePasswordLogin::~AuthPagePasswordLogin()
{
    if (d->errorPopup)
        delete d->errorPopup.data();
}

void AuthPagePasswordLogin::setCredentials(const QVector<UserLoginParams>& credentials)
{
    const QString kept = d->nicknameBox->currentText();
    d->nicknameBox->removeLastItem();
    d->nicknameBox->clear();
    d->nicknameBox->setEditText(kept);

    d->savedCredentials = credentials;
    for (const UserLoginParams& account : credentials)
        d->addAccountRow(account);
    if (credentials.isEmpty())
        d->passwordEdit->clear();
    else
        d->addClearRow();

    const QVariant current = d->nicknameBox->itemData(d->nicknameBox->currentIndex());
    if (current.canConvert<UserLoginParams>()) {
        const UserLoginParams account = current.value<UserLoginParams>();
        d->rememberBox->setChecked(account.rememberPassword);
        d->passwordEdit->setText(account.password);
    } else {
        d->passwordEdit->clear();
        d->rememberBox->setChecked(true);
    }
    d->focusFirstEmptyField();
    d->requestValidation();
}

void AuthPagePasswordLogin::selectNickname(const QString& nickname)
{
    if (d->nicknameBox->count() == 0)
        return;
    for (int i = 0; i < d->nicknameBox->count(); ++i) {
        const QVariant data = d->nicknameBox->itemData(i);
        if (data.canConvert<UserLoginParams>()
            && data.value<UserLoginParams>().nickname.compare(nickname, Qt::CaseInsensitive) == 0) {
            d->nicknameBox->setCurrentIndex(i);
            return;
        }
    }
    d->nicknameBox->setCurrentIndex(0);
}

void AuthPagePasswordLogin::setLoginButtonEnabled(bool enabled)
{
    d->loginButton->setEnabled(enabled);
}

bool AuthPagePasswordLogin::isLoginButtonEnabled() const
{
    return d->loginButton->isEnabled();
}

void AuthPagePasswordLogin::setNicknameMaxLength(int length)
{
    d->nicknameBox->lineEdit()->setMaxLength(length);
}

void AuthPagePasswordLogin::setPasswordMaxLength(int length)
{
    d->passwordMaxLength = length;
    // Any printable character, up to the service's length: passwords with spaces or punctuation
    // must still be typed. Longer pastes are cut to the length.
    const int limit = std::max(length, 1);
    auto validator = std::make_unique<QRegularExpressionValidator>(
        QRegularExpression(QStringLiteral("^[^\\p{Cc}]{1,%1}$").arg(limit)));
    d->passwordEdit->setMaxLength(limit);
    d->passwordEdit->setValidator(validator.get());
    d->passwordValidator = std::move(validator);
}

void AuthPagePasswordLogin::showError(const QString& message)
{
    d->setInputBorders(true);
    d->closeErrorPopup();
    d->errorPopup = new ErrorPopupWidget(this);
    d->errorPopup->setText(message);
    d->errorPopup->setRadius(dpiScaledXF(4));
    // Beside the nickname box: the title above it stays readable.
    d->errorPopup->showBeside(QRect(d->nicknameBox->mapTo(this, QPoint()), d->nicknameBox->size()));
    d->requestValidation();
}

void AuthPagePasswordLogin::clearPassword()
{
    d->passwordEdit->clear();
    d->rememberBox->setChecked(true);
}

void AuthPagePasswordLogin::keyPressEvent(QKeyEvent* event)
{
    // A Return the inputs already acted on (their returnPressed) comes on to the page as well:
    // only a Return that started elsewhere asks to log in here.
    QWidget* focused = focusWidget();
    const bool fromInput = focused
        && (focused == d->passwordEdit || focused == d->nicknameBox || d->nicknameBox->isAncestorOf(focused));
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !fromInput)
        d->requestLogin();
    QWidget::keyPressEvent(event);
}

void AuthPagePasswordLogin::mouseReleaseEvent(QMouseEvent* event)
{
    d->resetErrorLook();
    d->closeNicknameList();
    QWidget::mouseReleaseEvent(event);
}

void AuthPagePasswordLogin::showEvent(QShowEvent* event)
{
    d->focusFirstEmptyField();
    d->followWindowMoves();
    QWidget::showEvent(event);
}

void AuthPagePasswordLogin::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->retranslate();
    QWidget::changeEvent(event);
}

} // namespace ui::auth
